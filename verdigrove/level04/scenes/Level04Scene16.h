#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level04::entities {
class Scene16Ciferniky;
class Scene16Vrtulnik;
}  // namespace verdigrove::level04::entities

namespace verdigrove::level04::scenes {

// House 16, the scientist's laboratory. The party rests at "D16-rozcesti01". While the creature
// sleeps the scientist runs round it (`frankUvod`); the revive button wakes it once the scientist is
// in a window of his loop that can take it, and the cut-scene ends with the creature awake
// (`zombieWaked` 1) and the card "frankenstein". The five cuckoo clocks (card "kukacka") and the six
// toy helicopters (card "vrtulnik") are the house's props. The ball stand plays while the creature
// sleeps, the ball button plays a party animation. On a later visit with the creature awake, the egg
// dragged from the bar into the device and the revive button hatch chicken 1 (`kure01`).
//
// State: house 16's `zombieWaked`, `usedVejce` (1 the egg in the device, 2 hatched) and
// `cifernik1` … `cifernik5`; house 3's `vejce` (10 held, 20 used); house 1's `kure01`.
class Level04Scene16 : public HouseScene {
  public:
    static constexpr int HOUSE = 16;
    static constexpr int HELICOPTERS = 6;
    static constexpr const char* REST = "D16-rozcesti01";

    static constexpr int HELICOPTER_CHANNEL = 3;
    static constexpr int BALL1_CHANNEL = 4;
    static constexpr int BALL2_CHANNEL = 5;
    static constexpr int BALL3_CHANNEL = 7;
    static constexpr int SCIENTIST_CHANNEL = 10;
    static constexpr int STAND_CHANNEL = 11;
    static constexpr int CHICKEN_CHANNEL = 12;
    static constexpr int DEVICE_CHANNEL = 13;
    static constexpr int UPSTAIRS_CHANNEL = 14;

    // `frankUvod`: its loop ends at 195, the reactions start at 196 (the sound 7710 ms in) and 209,
    // the end is 219 and the hidden rest 220.
    static constexpr int UVOD_LOOP_END = 195;
    static constexpr int UVOD_REACTION = 196;
    static constexpr int UVOD_REACTION_LATE = 209;
    static constexpr int UVOD_END = 219;
    static constexpr int UVOD_HIDDEN = 220;
    static constexpr int UVOD_SOUND_START_MS = 7710;
    // The stand's tap animation ends at 29; the egg rests at 36 (placed from 2); the chicken's run
    // ends at 27.
    static constexpr int STAND_END = 29;
    static constexpr int EGG_PLACED_END = 35;
    static constexpr int EGG_RESTING = 36;
    static constexpr int CHICKEN_GONE = 27;
    // The chicken runs off this long after "kureTake" (seconds).
    static constexpr double CHICKEN_DELAY = 1.0;

    // Where a revive tap sends `frankUvod` from frame `f`: 196, 209, or 0 (it waits for a later frame).
    static int reviveEntry(int f);

    Level04Scene16();
    ~Level04Scene16() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene16"; }
    std::string restLabel() const override { return REST; }

    // The six helicopters (null before the entry and after the teardown); each reads the others'
    // flight through them.
    const std::array<std::shared_ptr<entities::Scene16Vrtulnik>, HELICOPTERS>& helicopters() const {
        return vrtulniky;
    }
    const std::shared_ptr<entities::Scene16Ciferniky>& clocks() const { return ciferniky; }
    const std::shared_ptr<core::InventoryItemDrag>& eggDrag() const { return vejceDrag; }
    bool reviveWaiting() const { return oziveniClicked; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    std::string departureLabel() const override;

  private:
    // The label reactions; true when the party has left (the pass ends at once).
    bool reactToLabel();
    void watchClips();
    void watchUvod();
    void oziveniButtonHandler();
    void kouleHandler();
    void podstavecHandler();
    void vejceObjectiveHandler();
    void kureRunsOff();
    void creatureAwake();
    void creatureAsleep();
    void enableProps();
    void disableProps();
    void removeRoomTaps();
    bool awake() const;

    bool oziveniClicked = false;
    std::shared_ptr<entities::Scene16Ciferniky> ciferniky;
    std::array<std::shared_ptr<entities::Scene16Vrtulnik>, HELICOPTERS> vrtulniky{};
    std::shared_ptr<core::InventoryItemDrag> vejceDrag;
    // `frankSachy`'s frame on the previous pass: its sound restarts once per arrival at frame 1.
    int sachyFrame_ = 0;
};

}  // namespace verdigrove::level04::scenes
