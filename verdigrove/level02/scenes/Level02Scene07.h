#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/entities/Scene07Owls.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 7 of level 2: the crossroads of the owl choir (entity Scene07Owls), with exits to scenes 5,
// 8 and 9 and, once the big owl has opened, the way into it (scene 30) by the owl or its arrow.
class Level02Scene07 : public Level02SceneBase {
  public:
    Level02Scene07();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;
    // The big owl has opened fully: the way into it is armed, with the exits.
    void addSovaButtonHandler();

    // While true the owl's arrow shows how near the finger is to the owl.
    bool sovaDistanceButton = false;
    std::shared_ptr<entities::Scene07Owls> owls;

    std::string className() const override { return "Level02Scene07"; }

  private:
    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event);
    void arrowStep();
    void fEnter();
    void button5ClickHandler();
    void button8ClickHandler();
    void button9ClickHandler();
    void goIntoOwlHandler();
    void addExits();
    void removeExits();
    void leave(const std::string& exit, const std::string& walk, int sceneId);
};

}  // namespace verdigrove::level02::scenes
