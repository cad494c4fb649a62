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

// House 10: the altar. The chicken `kure11` sits on the altar; a tap on it brings the priest, who
// refuses, and the party is sent back to the square. The idol (`modla`, from house 15) dragged from the
// bar onto the chicken takes the chicken's place: the party gets the chicken and the card "knez".
// Once the party has left with the idol on the altar, later visits find the worshippers, with the
// children's voices and the priest's singing. A curtain of eight bead strings swings and rattles when
// a finger brushes it.
//
// State: house 10's `modlaRevisit` (1 once the party left after the gift); house 15's `modla` (10 held,
// 20 on the altar); house 1's `kure11`.
class Level04Scene10 : public HouseScene {
  public:
    static constexpr int STRINGS = 8;
    // Frames before a string may swing: after entry, and again after each swing.
    static constexpr int FIRST_SWING_PAUSE = 10;
    static constexpr int SWING_PAUSE = 75;
    // Pause of the rattle, counted down once per string and frame.
    static constexpr int SOUND_PAUSE = 12;
    // A finger moving this far in a frame or less pushes nothing.
    static constexpr double MIN_SPEED = 1;
    static constexpr int MAX_PUSH = 3;
    // The priest's exit clip: his steps fade at 207, he is parked at 208.
    static constexpr int KNEZ_LAST_STEP = 207;
    static constexpr int KNEZ_GONE = 208;

    static constexpr int SINGING_CHANNEL = 5;
    static constexpr int CHILDREN_CHANNEL = 7;
    static constexpr int CUE_CHANNEL = 10;
    static constexpr int VOICE_CHANNEL = 11;
    static constexpr int KNEZ_CHANNEL = 13;
    static constexpr int RATTLE_RIGHT_CHANNEL = 14;
    static constexpr int RATTLE_LEFT_CHANNEL = 15;

    Level04Scene10();
    ~Level04Scene10() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene10"; }

    // The push a finger gives a string: against the string's rotation, by the finger's direction
    // (degrees) and speed, truncated toward zero and held within ±MAX_PUSH.
    static int pushStrength(double fingerDegrees, double rotation, double speed);

    const std::vector<std::shared_ptr<platform::MovieClip>>& strings() const { return koralky; }
    int swingPause(size_t index) const { return allowTweens.at(index); }
    int rattlePause() const { return allowSound; }
    const std::shared_ptr<core::InventoryItemDrag>& idolDrag() const { return modlaDrag; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    std::string arrivalLabel() const override;
    void enterFramehandler(platform::Event& event);
    void animate(int index);

  private:
    // The label reactions; true when the handler must return at once (the party has left).
    bool reactToLabel();
    bool reactToCue();
    void leaveToSquare();
    void kureButtonHandler();
    void modlaObjectiveHandler();
    void startMusic();
    int idol() const;
    bool revisit() const;

    bool hideKnez = false;
    int allowSound = 0;
    std::vector<std::shared_ptr<platform::MovieClip>> koralky;
    std::vector<int> allowTweens;
    std::vector<int> rotations;
    std::shared_ptr<core::InventoryItemDrag> modlaDrag;
};

}  // namespace verdigrove::level04::scenes
