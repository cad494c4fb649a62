#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/NumericProperties.h"
#include "platform/tween/Tween.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level04 {
class Level04;
}  // namespace verdigrove::level04

namespace verdigrove::level04::scenes {
class Level04Scene02;
}

namespace verdigrove::level04::entities {

// The inside of house 2, bound to the scene clip "slepicarna". Dark until the jar (held from house 12)
// is dropped on it; the lighting sequence then shows the brooding hen, the coin hen and the chicken
// running on a rope, and ends with the card "slepice". The egg (from house 3) hatches under the
// brooding hen into chicken 1; the coin hen, lifted, lets her coin be rolled out and taken; the rope,
// pulled down far enough while the chicken is near its middle, flings chicken 3 into the ceiling,
// from where a tap brings it down to the party.
//
// The rope is a quadratic curve from (-400, -25) to (350, -25) of the clip through the control point
// (`controlX`, `controlY`), drawn by the entity; the chicken's run along it is a 2 s tween rebuilt at
// the same fraction whenever the control point moves.
class Scene02Slepicarna : public core::entities::Entity, public platform::NumericProperties {
  public:
    static constexpr double ROPE_LEFT_X = -400;
    static constexpr double ROPE_RIGHT_X = 350;
    static constexpr double ROPE_END_Y = -25;
    static constexpr int REST_CONTROL_X = 0;
    static constexpr int REST_CONTROL_Y = 120;
    static constexpr int CONTROL_MIN_X = -150;
    static constexpr int CONTROL_MAX_X = 150;
    static constexpr int CONTROL_MIN_Y = 60;
    static constexpr int CONTROL_MAX_Y = 300;
    // A release flings the chicken when the rope is pulled down this far and the chicken is between
    // the two bounds of x.
    static constexpr int FLING_Y = 250;
    static constexpr double FLING_MIN_X = -110;
    static constexpr double FLING_MAX_X = 90;
    // A miss pulled down this far twangs long.
    static constexpr int LONG_TWANG_Y = 221;
    static constexpr double RUN_SECONDS = 2;
    static constexpr double RUN_START_PROGRESS = 0.65;
    static constexpr double SPRING_SECONDS = 0.6;
    static constexpr int AMBIENT_FRAMES = 175;
    // The egg rides this far above the finger while it is dragged.
    static constexpr double VEJCE_LIFT = 15;

    // The frames the code relies on.
    static constexpr int VEJCE_HATCHED = 248;
    static constexpr int VEJCE_REST = 249;
    static constexpr int KURE_BODY_GONE = 27;
    static constexpr int KURE_BODY_REST = 28;
    static constexpr int VEJCE_NADZVEDNUTI_DOWN = 30;
    static constexpr int NADZVEDNUTI_DOWN = 24;
    static constexpr int KURE_MINCE_UP = 5;
    static constexpr int KURE_MINCE_DOWN = 30;
    static constexpr int MINCE_OUT = 46;
    static constexpr int MINCE_REST = 47;
    static constexpr int MINCE_BODY_TAKEN = 26;
    static constexpr int MINCE_BODY_GONE = 27;
    static constexpr int KURE_HIT_CEILING = 20;
    static constexpr int KURE_HIT_WAIT = 21;
    static constexpr int KURE_HIT_LANDED = 42;
    static constexpr int KURE_HIT_HOME = 50;
    static constexpr int KURE_HIT_GONE = 90;
    static constexpr int KURE_HIT_LAST = 91;

    // The start frame of an ambient clip for a draw r in [0, 1): the whole part of r × 175, at least 1
    // (the clips count their frames from 1).
    static int ambientStartFrame(double r);
    // Whether a release of the rope with this control point and the chicken at x flings it.
    static bool isFling(int controlY, double kureX);
    // The control point for a finger displaced by (dx, dy) from where it grabbed the rope.
    static int controlXFor(double dx);
    static int controlYFor(double dy);

    Scene02Slepicarna();

    // The door was tapped: the jar and the egg can no longer be dragged here.
    void removeInventoryButtons();
    // A run along the rope has ended: the chicken turns and runs back.
    void kureRunOnLano();
    void exitSceneHandler() override;

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

    // The rope's control point (tweened back to its rest after a release).
    int controlX = 0;
    int controlY = 0;

    int direction() const { return kureRunDirection; }
    const std::shared_ptr<platform::Tween>& runTween() const { return kureRunTween; }
    const std::shared_ptr<platform::Sprite>& rope() const { return lanoSprite; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    std::shared_ptr<Level04> level04() const;
    std::shared_ptr<scenes::Level04Scene02> house() const;
    platform::Value& record(int index) const;
    void allowDvere();
    void disallowDvere();

    void labelReactions();
    void watchers();
    void fEnter();
    void delayAnim();
    void lightAmbient();
    void awardSlepice();

    // The jar and the egg dragged from the bar.
    void armBanka();
    void armVejce();
    void bankaObjectiveHandler();
    void vejceObjectiveHandler();
    // The dragged icon back at its place in the bar (it leaves the bar by its own animation).
    static void iconHome(const std::shared_ptr<core::InventoryItemDrag>& drag);

    void takeVejceKureHandler();
    void kureMinceHandler();
    void takeMinceHandler();
    void nadzvednutiHandler();
    void vejceKlipNadzvednutiHandler();
    // The two hens that lift themselves when tapped.
    void liftHen(const std::string& name, void (Scene02Slepicarna::*handler)());
    void watchLift(const std::string& name, int& listening, int downFrame,
                   void (Scene02Slepicarna::*handler)());

    // The rope and the chicken on it.
    void drawRope();
    void startKureRun();
    void startRun(int direction, bool fromEnd, double progress);
    void lanoFrameHandler();
    void kureButtonHandler();
    void lanoMoveHandler();
    void lanoUpHandler();
    void kureHitPlayHandler();
    void kureHitWatcher();
    void joy();

    int nListener1 = 0;
    int nListener2 = 0;
    bool kureRunStarted = false;
    int startDragX = 0;
    int startDragY = 0;
    int lastControlX = 0;
    int lastControlY = 0;
    int kureRunDirection = 0;
    std::shared_ptr<platform::Sprite> lanoSprite;
    std::shared_ptr<platform::Tween> kureRunTween;
    std::shared_ptr<core::InventoryItemDrag> bankaDrag;
    std::shared_ptr<core::InventoryItemDrag> vejceDrag;
    // The flung chicken's frame the landing sound was last played for (a frame is heard once, however
    // many passes of one tick see it).
    int kureHitHeard = 0;
};

}  // namespace verdigrove::level04::entities
