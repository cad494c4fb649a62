#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene16Komar;
}

namespace verdigrove::level03::scenes {

// Scene 16, a crossroads to scenes 10, 17 (paths A and B) and 20, with the mosquito on the pears.
// Arrivals from scene 17 come by the exit id scene 17 gave: 0 and 1 on path A, 2 and 3 on path B.
class Level03Scene16 : public Level03SceneBase {
  public:
    Level03Scene16();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene16"; }

    // The walk-in for the scene the party comes from and the exit id it took ("" for none).
    static std::string arrivalWalk(int previousSceneId, int exitId);

    std::shared_ptr<entities::Scene16Komar> komar;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button10ClickHandler();
    void button17aClickHandler();
    void button17bClickHandler();
    void button20ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId, int exitId);
    void removeExits();
};

}  // namespace verdigrove::level03::scenes
