#pragma once

#include <optional>

#include "platform/geom/Point.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The spring feather of the circus clearing (scene 4). Held, the feather leans toward the finger
// within a quarter turn (the finger's angle kept between straight up and straight right) and the
// spring stretches or squeezes with the finger's distance from the press; the stretching sound swells
// while the finger moves. Let go, feather and spring swing back with an elastic bounce, and every
// release counts as the act for the card "zouzele".
class Scene04Pero : public core::entities::Entity {
  public:
    static constexpr int CHANNEL = 10;
    static constexpr const char* SOUND = "04natahovani_pruziny";
    // The spring's length at scale 1, and the lengths it is held between.
    static constexpr int SPRING = 111;
    static constexpr int SHORTEST = 50;
    static constexpr int LONGEST = 270;
    // The spring's bend: frame BEND_FIRST at no lean, BEND_FIRST + 70 at a quarter turn.
    static constexpr int BEND_FIRST = 35;
    static constexpr double BEND_PER_DEGREE = 0.7777777777777778;
    static constexpr double REST_ROTATION = 43.5;
    static constexpr double SWING_TIME = 2;
    static constexpr double VOLUME_STEP = 0.2;
    // A strong pull: farther than this from the middle of the quarter turn, or longer than this.
    static constexpr double STRONG_ANGLE = 30;
    static constexpr double STRONG_DISTANCE = 200;
    static constexpr double STRONG_VOLUME = 1.5;
    static constexpr double STRONG_FADE = 1;
    static constexpr double SOFT_FADE = 0.3;

    Scene04Pero();
    ~Scene04Pero() override;

    void exitSceneHandler() override;
    void enableButton();
    void disableButton();

    // The finger's angle as the feather takes it (−90 … 0).
    static double clampAngle(double angle);
    // The spring's scale for a length value (whole units, held between SHORTEST and LONGEST).
    static double springScale(double length);
    // The spring's frame for the feather's lean.
    static int bendFrame(double rotation);
    static bool strongPull(double lastRotation, double lastDistance);

    bool held() const { return startDragPoint.has_value(); }
    double dragVolume() const { return dragVolume_; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void enterFrameHandler(platform::Event* event) override;
    virtual void dragStartHandler();
    virtual void dragUpHandler();
    virtual void dragBack();

  private:
    std::optional<platform::Point> startDragPoint;
    int startDistance = 0;
    double lastMouseRotation = 0;
    double lastMouseDistance = 0;
    double dragVolume_ = 0;
};

}  // namespace verdigrove::level05::entities
