#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 3: the crossroads to scenes 2, 4, 5 and 6 (the road to 6 turns back there). The walks to and
// from scene 2 play on the scene's own timeline, the others on the walk clip.
class Level03Scene03 : public Level03SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene03"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button2ClickHandler();
    void button4ClickHandler();
    void button5ClickHandler();
    void button6ClickHandler();
    // The common start of every exit.
    void leaving(const std::string& button);
    void removeExits();
};

}  // namespace verdigrove::level03::scenes
