#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::scenes {
class Level05Scene10;
}

namespace verdigrove::level05::entities {

// One of the six planets drifting on the far side of scene 10 ("vesmir2.pN.pohyb"). A tap plays the
// next stretch of its timeline with a click; the timeline parks at "stop1" and "stop2", where the
// planet stores its state (record 10's `planetkaN`), takes taps again and tells the scene (its exits,
// its card). Some taps advance the scene's melody. The six share this pattern; how each differs is
// its `Design` (the table of the subclasses Scene10Planetka1 … 6); planet 3 (the sheep and the seed)
// and planet 5 (the chase) add their own.
class Scene10Planetka : public core::entities::Entity {
  public:
    // The click of a tap by the state stored at the tap: its sound and channel (none: silent) and
    // whether it is a melody tap.
    struct TapSound {
        int state;
        const char* sound;
        int channel;
        bool melody;
    };
    // What the frame pass does at a label (none: frame 1), tested in order.
    enum class Act {
        Park,        // stop, taps back, store `state`, the card where `card`
        BackTo,      // stand at `target` (frame 1 when none), tested again next frame
        ReplayInto,  // play from the frame before `target`
        Sound,       // `sound` on `channel`
        Chase,       // planet 5's chase loop
    };
    struct Row {
        const char* label;
        Act act;
        int state = 0;
        bool clearCheck = false;
        bool card = false;
        const char* target = nullptr;
        const char* sound = nullptr;
        int channel = 0;
    };
    // Where a stored state parks the clip at binding: frame 1 and tappable (label none) or a label.
    struct Park {
        int state;
        const char* label;
    };
    struct Design {
        int number;
        // The clip below the scene movie; planet 5's moving wrapper ("" none).
        const char* clip;
        const char* wrapper;
        std::vector<const char*> buttons;
        std::vector<TapSound> taps;
        TapSound otherTap;
        std::vector<Row> rows;
        std::vector<Park> parks;
    };
    // The six planets' tables, 1 … 6.
    static const Design& design(int number);

    explicit Scene10Planetka(const Design& design);
    ~Scene10Planetka() override;

    const Design& planet() const { return design_; }
    bool isPlaying = false;

    virtual void show();
    virtual void addButton();
    virtual void removeButton();
    virtual void buttonHandler();
    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    // Planet 3 sets its sheep and seed before the clip is parked; planet 5 runs its chase.
    virtual void beforePark() {}
    virtual void chase() {}
    // The state's park at binding (the table's, planet 3 its own).
    virtual const char* parkLabel(int state, bool& known) const;
    // The pass after the label actions (planet 3's sheep and seed).
    virtual void afterLabels() {}

    platform::Value& record(size_t index = 10) const;
    int state() const;
    void setState(int value);
    std::shared_ptr<scenes::Level05Scene10> scene10() const;
    void armButtons();
    void disarmButtons();
    void park(const Row& row);
    void tapSound(int state);
    void melody();
    std::string key() const;

  private:
    Design design_;
};

}  // namespace verdigrove::level05::entities
