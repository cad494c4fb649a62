#pragma once

#include <memory>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The second bean of the garden (scene 9), the clip "pomelin.fazolek2". Hidden while the garden is
// dark; once the sun has lit it the bean hops in (seven hops, a sound each), grows the ball on its
// stretchy stalk and one of the wood's seeds, and rests in one of four poses; a tap moves it on to the
// next, and the first full round of poses gives the card "fazolek".
//
// The ball is torn off: pressed and dragged, the stalk turns toward the finger (inside a window) and
// stretches with its distance from the stalk's pivot, the pull sound rising in five bands; released
// early the stalk springs back; held at full stretch for TEAR_FRAMES frames the ball tears off, flies
// to the ground and bounces, and a tap there takes it into the panel. The seed is taken with a tap.
// The garden runs the bean's frame pass; the scene runs its pull (`enterFrameExecutor`).
class Scene09Fazolek2 : public core::entities::Entity {
  public:
    // Record 9's `mic`: not grown, hanging, lying on the ground (then held, used: the level's values).
    static constexpr int MIC_NONE = 0;
    static constexpr int MIC_HANGING = 1;
    static constexpr int MIC_LYING = 2;
    // The grown clips rest here.
    static constexpr int MIC_GROWN = 14;
    static constexpr int PECKA_GROWN = 13;
    // The stalk's pivot on the stage is the ball clip's position plus this.
    static constexpr int PIVOT_X = 600;
    static constexpr int PIVOT_Y = 415;
    // The finger's direction is held in this window; the stalk is drawn turned by ROTATION_OFFSET.
    static constexpr int ANGLE_MIN = -35;
    static constexpr int ANGLE_MAX = 45;
    static constexpr int ROTATION_OFFSET = -30;
    // Stretch: relaxed up to RELAXED, full at FULL (stalk frames 1 … 201).
    static constexpr double RELAXED = 100;
    static constexpr double FULL = 400;
    static constexpr double FRAME_STEP = 1.5;
    static constexpr double BAND = 70;
    static constexpr int TEAR_FRAMES = 25;
    // Where the torn-off ball comes to rest, in the stalk's space.
    static constexpr double GROUND_X = 420;
    static constexpr double GROUND_Y = 260;
    static constexpr int PULL_CHANNEL = 15;
    static constexpr int HOP_CHANNEL = 12;
    static constexpr int GROW_CHANNEL = 13;
    static constexpr int SEED_CHANNEL = 14;
    // After the tear-off: the impacts, the ball settling, the ball tappable.
    static constexpr double IMPACT1 = 0.7;
    static constexpr double IMPACT2 = 1.5;
    static constexpr double SETTLE = 2.1;
    static constexpr double TAKE_DELAY = 2.2;
    static constexpr double TAKE_SOUND_DELAY = 0.1;
    static constexpr double SPRING_BACK = 2;

    // One frame of the pull from the finger's direction `a` and distance `d` (from the pivot), the
    // stalk's direction and the frames beyond full stretch so far.
    struct PullStep {
        double angle;    // the direction held in the window
        double stretch;  // the distance held in RELAXED … FULL
        int counter;     // frames beyond full stretch, this one counted
        int rotation;    // the smoothed direction (`micRotation`)
        int stalkFrame;  // 1 … 201
        int band;        // the pull sound's band, 1 … 5
        bool tearsOff;   // the TEAR_FRAMES-th frame beyond full stretch
    };
    static PullStep pullStep(double a, double d, int micRotation, int dragCounter);

    Scene09Fazolek2();
    ~Scene09Fazolek2() override;

    void exitSceneHandler() override;

    int micFrame = 0;
    int peckaFrame = 0;
    int micRotation = 0;
    int dragCounter = 0;
    int dragSound = 0;
    int lastDragSound = 0;

    // The handlers, public for the tests that drive them.
    virtual void buttonHandler();
    virtual void peckaHandler();
    virtual void micHandler();
    virtual void micUpHandler();
    virtual void takeMicDelay();
    virtual void micTakeHandler();
    virtual void micBack();

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    platform::Value& record() const;
    void tearOff(double angle);
    void playLater(double delay, const char* sound, int channel);
    std::shared_ptr<platform::MovieClip> stalk() const;
    std::shared_ptr<platform::MovieClip> ball() const;
    void setExits(bool allowed);
};

}  // namespace verdigrove::level05::entities
