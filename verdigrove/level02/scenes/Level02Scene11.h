#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene11Tykve;
}

namespace verdigrove::level02::scenes {

// Scene 11: a desert dead end (one exit, back to scene 10) with the pumpkin creature, which holds
// the exit closed while it moves.
class Level02Scene11 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene11"; }

    std::shared_ptr<entities::Scene11Tykve> tykve;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button10ClickHandler();
};

}  // namespace verdigrove::level02::scenes
