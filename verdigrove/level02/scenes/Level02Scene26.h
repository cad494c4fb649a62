#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 26, a wish place: the player pulls a flush lever down with a finger; pulled past the
// bottom it fires, a visitor brings a gift (card "santa") and a tap on the gift sends the party
// back to the genie of scene 24. The lever springs back up while it is not held.
class Level02Scene26 : public Level02SceneBase {
  public:
    // The lever's travel: its rest height, and the finger height that maps onto it.
    static constexpr int LEVER_TOP = 115;
    static constexpr int LEVER_BOTTOM = 215;
    static constexpr int FINGER_OFFSET = 245 - LEVER_TOP;
    static constexpr int LEVER_RISE = 3;
    static constexpr int LEVER_FIRE_FRAME = 40;
    static constexpr int LEVER_LAST_FRAME = 88;
    static constexpr int SNOW_LAST_FRAME = 240;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    bool splachovadloMove() const { return _splachovadloMove; }

    std::string className() const override { return "Level02Scene26"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void splachovadloDownHandler();
    void splachovadloMoveHandler();
    void splachovadloUpHandler();
    void buttonHandler();
    void endDrag();

    bool _splachovadloMove = false;
};

}  // namespace verdigrove::level02::scenes
