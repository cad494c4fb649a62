#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene02Snek;
}

namespace verdigrove::level02::scenes {

// Scene 2, the crossroads of scenes 1, 3 and 4, with the snail under its fruit. The climb to scene 3
// fails (and the party comes back) until the snail has eaten the fallen fruit.
class Level02Scene02 : public Level02SceneBase {
  public:
    Level02Scene02();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene02"; }

    std::shared_ptr<entities::Scene02Snek> snek;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button1ClickHandler();
    void button3ClickHandler();
    void button4ClickHandler();
    void removeExits();
    // The walks to scenes 1 and 4.
    void leave(const char* tapped, const std::string& walk, int sceneId);
};

}  // namespace verdigrove::level02::scenes
