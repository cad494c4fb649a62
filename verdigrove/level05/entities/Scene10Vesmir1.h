#pragma once

#include <vector>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The growth of scene 10's near side ("vesmir1"): six small planets stuck to it ("vyprosteni1" … 6).
// A planet is pressed and pulled: every frame with the finger beyond REACH of its pivot and inside the
// planet's window of directions steps its clip one frame; at PULLED it comes loose, plays its release
// and lands on the growth ("nador", whose frame counts the landings, with "p1" … "p6" shown as they
// land). The last landing leaves the growth open to the party's pulls (record 10's `nadorHit` 3).
class Scene10Vesmir1 : public core::entities::Entity {
  public:
    static constexpr int PIVOT_X = 480;
    static constexpr int PIVOT_Y = 300;
    static constexpr double REACH = 100;
    static constexpr int PULLED = 30;
    static constexpr int RELEASE = 31;
    static constexpr int LANDED = 40;
    static constexpr int RESTING = 41;
    static constexpr int PULL_CHANNEL = 10;
    static constexpr int LAND_CHANNEL = 11;
    static constexpr int MELODY_CHANNEL = 4;
    static constexpr int SOUND_STEP_MS = 45;
    static constexpr int LOOSE_MS = 1560;
    static constexpr int STUCK_HIT = -10;
    static constexpr int OPEN_HIT = 3;

    // A planet's window of directions (open bounds; `wraps`: outside min … max instead of inside).
    struct Window {
        double min;
        double max;
        bool wraps;
        bool holds(double a) const { return wraps ? (a < min || a > max) : (a > min && a < max); }
    };
    static const std::vector<Window>& windows();

    Scene10Vesmir1();
    ~Scene10Vesmir1() override;

    int isDragging = 0;
    bool isDraggingSound = false;

    void hide();
    void planetkyCheck();
    void exitSceneHandler() override;
    // Handlers, public for the tests.
    void vyprosteniHandler(int index);
    void upHandler();
    void vyprosteni1Handler();
    void vyprosteni2Handler();
    void vyprosteni3Handler();
    void vyprosteni4Handler();
    void vyprosteni5Handler();
    void vyprosteni6Handler();

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    virtual void traseni();

  private:
    platform::Value& record() const;
    void setSigns(bool enabled);
    void press(int index);
};

}  // namespace verdigrove::level05::entities
