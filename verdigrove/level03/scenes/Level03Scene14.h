#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene14Zizala;
}

namespace verdigrove::level03::scenes {

// Scene 14, a dead end beside scene 13 with its only exit back there. It hosts the worm, the source
// of the item `zizala`, and drives it every frame; after the summoning of scene 13 it shows its dark
// background.
class Level03Scene14 : public Level03SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene14"; }

    std::shared_ptr<entities::Scene14Zizala> zizala() const { return zizala_; }

  private:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void fEnter();
    void button13ClickHandler();

    std::shared_ptr<entities::Scene14Zizala> zizala_;
};

}  // namespace verdigrove::level03::scenes
