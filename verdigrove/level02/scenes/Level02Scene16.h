#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene16Duch;
class Scene16Nosal;
class Scene16Strasilka;
}  // namespace verdigrove::level02::entities

namespace verdigrove::level02::scenes {

// Scene 16, a forest crossroads to scenes 15, 17 and 18: the scarecrow (card `strasilka`), the nose
// creature (card `nosal`) and the ghost while it waits here. It starts or keeps the forest ambience
// that scenes 17 and 18 share and fades it away only when the party walks on to scene 15.
class Level02Scene16 : public Level02SceneBase {
  public:
    Level02Scene16();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene16"; }

    std::shared_ptr<entities::Scene16Duch> duch;
    std::shared_ptr<entities::Scene16Nosal> nosal;
    std::shared_ptr<entities::Scene16Strasilka> strasilka;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void removeEntityButtons();
    void button15ClickHandler();
    void button17ClickHandler();
    void button18ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();
};

}  // namespace verdigrove::level02::scenes
