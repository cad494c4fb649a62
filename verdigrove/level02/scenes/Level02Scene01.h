#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene01Kastan;
}

namespace verdigrove::level02::scenes {

// Scene 1, the crossroads where the party arrives from level 1 (card "houby" on that first
// arrival). Exits lead to scenes 2 and 15; the one towards scene 9 is only a failed jump back to the
// crossroads. The storyteller stands here: on the first visit the exits stay closed until its
// story lets the party go.
class Level02Scene01 : public Level02SceneBase {
  public:
    Level02Scene01();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene01"; }

    std::shared_ptr<entities::Scene01Kastan> kastan;

  private:
    void partyFrameHandler(platform::Event& event);
    // The party stands at the crossroads: exits armed (open once the scene has been visited).
    void fEnter();
    void button2ClickHandler();
    void button15ClickHandler();
    void button9ClickHandler();
    // The walks to scenes 2 and 15.
    void leave(const char* tapped, const std::string& walk, int sceneId);
    void stopAtCrossroads();
};

}  // namespace verdigrove::level02::scenes
