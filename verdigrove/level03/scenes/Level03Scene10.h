#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene10Pidalka;
class Scene10Zrout;
}  // namespace verdigrove::level03::entities

namespace verdigrove::level03::scenes {

// Scene 10: a crossroads of the second map half (exits to scenes 9, 11 and 16) with two props, the
// creature "pidalka" and the glutton "zrout", each with its card. The walks play on the clip "run".
class Level03Scene10 : public Level03SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene10"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button9ClickHandler();
    void button11ClickHandler();
    void button16ClickHandler();
    void removeExits();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);

    std::shared_ptr<entities::Scene10Pidalka> pidalka;
    std::shared_ptr<entities::Scene10Zrout> zrout;
};

}  // namespace verdigrove::level03::scenes
