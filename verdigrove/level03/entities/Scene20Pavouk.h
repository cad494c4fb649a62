#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace platform {
class Sprite;
class Timer;
}  // namespace platform

namespace verdigrove::level03::entities {

// The spider of scene 20 (the scene's clip "pavouk"). It comes down its thread, then hangs from the
// branch by both legs (`pavoukState` 1): the body "head" pulled far enough tears the right leg loose
// (2); that leg dragged onto the scene's far side ("hotspot") grips there and the spider is a bridge
// (3). The legs are drawn by code into "legs" as curves from the body to two invisible foot sprites;
// an idle timer sways the hanging spider now and then.
class Scene20Pavouk : public core::entities::Entity {
  public:
    static constexpr int LEG_DISTANCE = 153;
    static constexpr int LEG_TEAR_DISTANCE = 350;
    static constexpr int HANGING_FRAME = 58;
    static constexpr int BRIDGE_FRAME = 59;
    static constexpr double IDLE_DELAY_MS = 3000;
    static constexpr int ARRIVAL_CHANNEL = 8;
    static constexpr int TEAR_CHANNEL = 9;
    static constexpr int STRETCH_CHANNEL = 10;
    static constexpr int GRIP_CHANNEL = 11;

    Scene20Pavouk();
    ~Scene20Pavouk() override;

    // Every touch registration of the spider off (the party leaves, or the scene is torn down).
    void removeButtons();
    void exitSceneHandler() override;

    // What tests and the scene read.
    bool inited() const { return inited_; }
    bool bodyDragging() const { return bodyDragging_; }
    bool footDragging() const { return footLeftDragging_; }
    int stretchLevel() const { return tahaniSound; }
    double bodyDistance() const { return bodyDistance_; }
    const std::shared_ptr<platform::Sprite>& footLeft() const { return footLeft_; }
    const std::shared_ptr<platform::Sprite>& footRight() const { return footRight_; }
    const std::shared_ptr<platform::MovieClip>& legContainer() const { return legContainer_; }
    const std::shared_ptr<platform::Timer>& animationTimer() const { return animationTimer_; }
    std::shared_ptr<platform::MovieClip> head() const;
    // The stretch sound's level for a body this far from the branch (1-5).
    static int stretchLevelFor(double distance);

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    int state() const;
    void setState(int value);
    void setExitsAllowed(bool value);

    void init();
    void initHangingState();
    void initOneLegHangingState(bool atOnce);
    void initCompleteState(bool animate = false);
    void drawLegsHanging();
    void drawLegsTear();
    void drawLegsHangingOneLeg();
    // Clears the legs' drawing, sets its line and answers the midpoint controls of both legs.
    struct Controls {
        double lcx, lcy, rcx, rcy;
    };
    Controls beginLegs();
    void drawLeg(double fromX, double fromY, double cx, double cy, const platform::Sprite& foot);

    void bodyDragStartHandler();
    void bodyDraggingHandler();
    void bodyDragStopHandler();
    void bodyBack();
    void footLeftDragStartHandler();
    void footLeftDraggingHandler();
    void footLeftDragStopHandler();
    void footBack();
    void playStretchSound();
    void hangingAnimationTimerHander(platform::Event& event);
    void hangingOneLegAnimationTimerHander(platform::Event& event);
    // One idle step of the Tweener kit ("easeInOutCubic"), redrawing with `update` when given.
    void tween(const std::shared_ptr<platform::DisplayObject>& target, double x, double y, double time,
               double delay, void (Scene20Pavouk::*update)());

    platform::Listener hangingListener();
    platform::Listener oneLegListener();

    bool bodyDragging_ = false;
    bool footLeftDragging_ = false;
    bool inited_ = false;
    int tahaniSound = 0;
    int lastTahaniSound = 0;
    double bodyDistance_ = LEG_DISTANCE;
    std::shared_ptr<platform::MovieClip> legContainer_;
    std::shared_ptr<platform::Sprite> footLeft_;
    std::shared_ptr<platform::Sprite> footRight_;
    std::shared_ptr<platform::Timer> animationTimer_;
};

}  // namespace verdigrove::level03::entities
