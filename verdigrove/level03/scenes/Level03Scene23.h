#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene23Hrusak;
class Scene23Snek;
class Scene23Listovec;
}  // namespace verdigrove::level03::entities

namespace verdigrove::level03::scenes {

// Scene 23, a dead end beside scene 22 with its only exit back there. It hosts the pear creature,
// whose drops fill the snail until the snail drives off to scene 22 (`snekState` 1), and the leaf
// creature; it drives them every frame. Only the nature bed plays here.
class Level03Scene23 : public Level03SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene23"; }

    // Set on entry, cleared at teardown; the pear creature reaches the snail through `snek`.
    std::shared_ptr<entities::Scene23Hrusak> hrusak;
    std::shared_ptr<entities::Scene23Snek> snek;
    std::shared_ptr<entities::Scene23Listovec> listovec;

  private:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void fEnter();
    void button22ClickHandler();
};

}  // namespace verdigrove::level03::scenes
