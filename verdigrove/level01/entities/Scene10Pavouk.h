#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level01::entities {

// The spider of scene 10 (clip `pavouk`): a tap rouses it from the leaves; pulled down far enough by
// its thread (`drag`, shown by the pull clip `zatahnuti`) it tears loose and floats off under a
// balloon, whose pop gives the card `pavouk`. Scene 10's `pavouk` keeps 0 (hidden), 1 (hanging)
// or 2 (flown off).
class Scene10Pavouk : public core::entities::Entity {
  public:
    static constexpr int PULL_REST = 20;
    static constexpr int PULL_FULL = 120;
    static constexpr int FLY_END = 562;
    static constexpr int BALLOON_POPPED = 52;

    Scene10Pavouk();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // Scene 10's walk-out: no more taps or pulls.
    void removeButtons();

    // Where the finger was (game units, truncated) when the current pull began.
    int startDragY = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void dragStartHandler();
    void mouseMoveHandler();
    void mouseUpHandler();
    void flyClickHandler();
    platform::Value& record() const;
    // The balloon's tap area, when the flight is on the clip.
    std::shared_ptr<platform::Sprite> balloonButton() const;
    void setSceneTravelButtonsAllowed(bool value);
};

}  // namespace verdigrove::level01::entities
