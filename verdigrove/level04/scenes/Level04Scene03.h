#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level04::scenes {

// House 3: the shaman's hut. The shaman dances to the hut's dance layer; the first three taps on him
// play the three stages of his startle (the third crosses the music to the conjuring layer), every
// later tap a story. After the third stage the coin held in the bar can be dragged onto him: he
// trades it for the egg (the card "saman"), the hanging egg gives way to the hanging coin, and a tap
// on him then takes the egg into the bar. Thirteen hanging objects and the egg or coin swing when a
// finger sweeps across them.
//
// State: house 3's `saman` (stages played, 0-3) and `vejce` (1 offered, 10 held); the coin's
// `penizek` in record 21 (10 held, 20 given).
class Level04Scene03 : public HouseScene {
  public:
    static constexpr int STAGES = 3;
    static constexpr int EGG_OFFERED = 1;
    // The thirteen hanging objects, then the hanging egg or coin.
    static constexpr int HANGING = 13;
    static constexpr int SWING_SLOTS = 15;
    // Frames before a clip may swing: after entry, and again after each swing.
    static constexpr int FIRST_SWING_PAUSE = 10;
    static constexpr int SWING_PAUSE = 75;
    // Pause of the swing sound, counted down once per swinging clip and frame.
    static constexpr int SOUND_PAUSE = 120;
    // A finger moving this far in a frame or less swings nothing.
    static constexpr double MIN_SPEED = 1;
    static constexpr int MAX_SWING = 10;
    // The offered egg's own timeline stops here once it has been taken.
    static constexpr int EGG_LAST_FRAME = 36;
    // The story's sound starts this far into its file.
    static constexpr int STORY_START_MS = 11600;

    static constexpr int SWING_CHANNEL = 5;
    static constexpr int DANCE_CHANNEL = 10;
    static constexpr int CONJURE_CHANNEL = 11;
    static constexpr int SHAMAN_CHANNEL = 12;
    static constexpr int SHOUT_CHANNEL = 13;
    static constexpr int CUE_CHANNEL = 14;
    static constexpr int EGG_CHANNEL = 15;

    Level04Scene03();
    ~Level04Scene03() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene03"; }

    // The swing a finger gives a clip: against the clip's own rotation, by the finger's direction
    // (degrees) and speed, truncated toward zero and held within ±MAX_SWING.
    static int swingStrength(double fingerDegrees, double rotation, double speed);

    // What swings now, and the frames before each may swing again.
    const std::vector<std::shared_ptr<platform::MovieClip>>& swinging() const { return artefakty; }
    int swingPause(size_t index) const { return allowTweens.at(index); }
    int swingSoundPause() const { return allowSound; }
    const std::shared_ptr<core::InventoryItemDrag>& coinDrag() const { return penizekDrag; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    void enterFramehandler(platform::Event& event);
    void animate(int index);

  private:
    bool reactToLabel();
    void standAtRest();
    void backToDance(double fadeTime);
    void toConjuring(double fadeTime);
    void samanButtonHandler();
    void vejceButtonHandler();
    void penizekObjectiveHandler();
    void gotoPenizek();
    void endExchange();
    // The thirteen hanging objects, then `last` unless it is empty.
    void hangUp(const std::string& last);
    int coin() const;
    int stages() const;
    int egg() const;

    int allowSound = 0;
    std::vector<std::shared_ptr<platform::MovieClip>> artefakty;
    std::vector<int> allowTweens;
    std::shared_ptr<core::InventoryItemDrag> penizekDrag;
};

}  // namespace verdigrove::level04::scenes
