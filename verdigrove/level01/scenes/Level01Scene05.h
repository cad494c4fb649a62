#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 5: a feather lies on a leaf. The first three taps on the leaf each bring out a bee; the
// fourth makes the feather fly off, and the party follows it to scene 4, where it falls. The only
// exit leads back to scene 4 too.
class Level01Scene05 : public Level01SceneBase {
  public:
    // The bees' resting frames.
    static constexpr int BEE01_REST = 102;
    static constexpr int BEE02_REST = 65;
    static constexpr int BEE03_REST = 93;

    Level01Scene05();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene05"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void sceneFrameHandler(platform::Event* event = nullptr) override;
    void fEnter();

  private:
    void listButtonClickHandler();
    void button4ClickHandler();
    // The feather leaves the leaf: its flight, its sound and, half a second later, the shout.
    void featherFlies();
    void featherShout();
};

}  // namespace verdigrove::level01::scenes
