#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 8: a dead end beside scene 7. The party walks in from scene 7 and can only walk back; both
// walks play on the scene's own timeline. The music of the level's first half and the scene's own
// loop (channel 9) play while the party is here.
class Level03Scene08 : public Level03SceneBase {
  public:
    static constexpr int LOOP_CHANNEL = 9;
    static constexpr int CUE_CHANNEL = 10;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene08"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button7ClickHandler();
};

}  // namespace verdigrove::level03::scenes
