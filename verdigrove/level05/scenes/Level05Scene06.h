#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05::scenes {

// The lump ("hrouda") between the crossroads of scenes 2 and 3 and the wood's centre (16), which eats
// the wood's seeds. Seed 6 lies here and is eaten the moment it is tapped; the seeds carried in the
// panel are dragged onto the lump ("hrouda.button", tested by its shape under the drawn seed), all of
// them with one drop. Each eaten seed opens one of the lump's eight eyes when the swallow ends; the
// eighth gives the star artefact (record 20's `artefaktHvezda`, its panel slot 2.1 s later, kept by
// the level across a departure) and the card "hrouda". Open eyes and the mouth look at a pressed
// finger near them. The lump never counts more than eight seeds, whatever the records hold.
class Level05Scene06 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 6;
    static constexpr int LANTERNS = 44;
    static constexpr int SIGNS = 4;
    static constexpr int BED = 1;
    static constexpr int EYES = 8;
    static constexpr int SEEDS_NEEDED = 8;
    static constexpr int EATEN_CHANNEL = 8;
    static constexpr int SUCKED_CHANNEL = 9;
    static constexpr int EYES_CHANNEL = 10;
    static constexpr int ARTEFACT_CHANNEL = 11;
    // The star's panel slot comes this long after the star leaves the lump.
    static constexpr double STAR_DELAY = 2.1;
    // The feeding clip "pecka": seed 6 from frame 2, a panel seed from PANEL_SEED; the mouth opens,
    // the lump swallows, the seed is eaten.
    static constexpr int OWN_SEED = 2;
    static constexpr int OWN_MOUTH = 50;
    static constexpr int OWN_SWALLOW = 75;
    static constexpr int OWN_EATEN = 105;
    static constexpr int PANEL_SEED = 107;
    static constexpr int PANEL_MOUTH = 130;
    static constexpr int PANEL_SWALLOW = 155;
    static constexpr int PANEL_SUCKED = 170;
    static constexpr int PANEL_EATEN = 186;
    // The lump's clip swallows from SWALLOW to SWALLOWED; the star's clip is gone at STAR_GONE.
    static constexpr int SWALLOW = 20;
    static constexpr int SWALLOWED = 72;
    static constexpr int STAR_GONE = 113;
    static constexpr int MOUTH_OPEN = 150;
    static constexpr double MOUTH_TIME = 1;
    // An eye opens up to OPENED; looks over 100 … 199 and ends a look at LOOK_END.
    static constexpr int OPENED = 16;
    static constexpr int LOOK_END = 200;
    static constexpr int OPEN_FROM = 30;
    static constexpr int OPEN_SPREAD = 20;
    // The eyes' positions are inside the lump, which stands here on the stage.
    static constexpr int LUMP_X = 397;
    static constexpr int LUMP_Y = 20;
    static constexpr double LOOK_DISTANCE = 200;
    static constexpr double LOOK_MARGIN = 30;
    static constexpr const char* REST = "hrouda-krizovatka";

    // One eye (or the mouth): the window of directions it follows, in degrees, the frames shown at
    // its two ends, and its idle loop (loop end → loop start, a look's end → return frame).
    struct Eye {
        const char* clip;
        int lowLimit;
        int highLimit;
        int lowFrame;
        int highFrame;
        int loopEnd;
        int loopStart;
        int returnFrame;
    };
    // "oko1" … "oko8", then "pusa".
    static const std::vector<Eye>& eyes();
    // Whether an eye looks at a finger `distance` away in direction `degrees`, pressed or not.
    static bool follows(const Eye& eye, double distance, double degrees, bool pressed);
    // The frame an eye following the finger in direction `degrees` goes to from `current`: a fifth
    // of the way to the direction's frame, kept inside its looking range.
    static int followFrame(const Eye& eye, double degrees, int current);
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene06();
    ~Level05Scene06() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene06"; }

    // The seeds the lump has eaten, at most eight.
    int seedsEaten() const;
    // The seeds' drag out of the panel (null outside the visit).
    const std::shared_ptr<core::InventoryItemDrag>& seedDrag() const { return peckaDrag; }
    // The eighth seed has just been eaten: the swallow's end lets the star out.
    bool artefaktOut = false;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void frameActionsHander();
    virtual void fEnter();

    void peckaTakeHandler();
    void peckaObjectiveHandler();
    void checkArtefakt();
    void button2Handler();
    void button3Handler();
    void button16Handler();

  private:
    void swallowed();
    void lookAtFinger();
    void feedPanelSeed();
    void dropMissedHandler();
    void armSeeds();
    // The exits' taps and the seed's: no seed is taken on the way out.
    void removeExits() override;
    void leaving() override;
    std::shared_ptr<platform::MovieClip> part(const std::string& name) const;

    std::shared_ptr<core::InventoryItemDrag> peckaDrag;
};

}  // namespace verdigrove::level05::scenes
