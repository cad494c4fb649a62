#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 3: a dead end off scene 4 where the level's third feather drifts along random curved paths
// until the player catches it. The catch lights the feather bar and plays a celebration.
class Level01Scene03 : public Level01SceneBase {
  public:
    // A flight's end point is kept inside this box; its control points are wrapped once, against a
    // right edge 20 units further out.
    static constexpr int BOX_LEFT = 100;
    static constexpr int BOX_RIGHT = 860;
    static constexpr int CONTROL_RIGHT = 880;
    static constexpr int BOX_TOP = 100;
    static constexpr int BOX_BOTTOM = 500;
    // The feather takes touches this long after it starts flying.
    static constexpr double FEATHER_TOUCH_DELAY = 1.8;

    Level01Scene03();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene03"; }

    // The end point of a flight to (tx, ty), wrapped into the box.
    static int wrapEndX(int x);
    static int wrapEndY(int y);
    // A control point, wrapped once (x first, then y; the right edge of control points is 880).
    static void wrapControlPoint(int& x, int& y);
    // A flight's duration in seconds for the unwrapped target.
    static double flightDuration(int tx, int ty);

    int flyingFeatherAfterTween = -1;
    int point1X = 0;
    int point1Y = 0;
    int point2X = 0;
    int point2Y = 0;
    int point3X = 0;
    int point3Y = 0;
    int point4X = 0;
    int point4Y = 0;
    std::shared_ptr<platform::MovieClip> flyingFeather;

  protected:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void addFlyingFeather();
    void flyingFeatherFly();

  private:
    void featherUpdate();
    void flyingFeatherHandler();
    void button4ClickHandler();
    void enableFeather();
    void startCelebration();
};

}  // namespace verdigrove::level01::scenes
