#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 2: between scenes 1 and 3. The party's first arrival plays the opening with the crunching
// creatures; the first stand at a crossroads finds the card "zloVelke". Two standing places, kept in
// `exitId` (0 and 1) for a restore.
class Level03Scene02 : public Level03SceneBase {
  public:
    static constexpr int CRUNCH_CHANNEL = 8;
    static constexpr int CRUNCH_LOOPS = 10000000;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene02"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button1ClickHandler();
    void button3ClickHandler();
    // The common exit: the walk ending in A from the first standing place, else B.
    void leaveBy(const std::string& button, const std::string& walk);
    void removeExits();
};

}  // namespace verdigrove::level03::scenes
