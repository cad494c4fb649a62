/*
 * Tests the tween plugins and the ways a tween reaches properties beyond the built-in display
 * ones. The tweens step one tick at a time through the shared fixture and check the result after
 * each. They cover MovieClip frames, bezier paths with orientation, short rotation, sound volume
 * and pan, colour, blur, autoAlpha, visible and matrix plugins. Objects outside the display tree
 * expose numbers through NumericProperties or through accessors registered with
 * TweenProperty::define. FakeChannel and Gauge stand in for such objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/AutoAlphaPlugin.h"
#include "platform/tween/BezierPlugin.h"
#include "platform/tween/BezierThroughPlugin.h"
#include "platform/tween/ColorTransformPlugin.h"
#include "platform/tween/FramePlugin.h"
#include "platform/tween/Linear.h"
#include "platform/tween/NumericProperties.h"
#include "platform/tween/SoundTransformPlugin.h"
#include "platform/tween/TintPlugin.h"
#include "platform/tween/TransformMatrixPlugin.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/VolumePlugin.h"

using namespace platform;
using platform::test::TweenTest;

namespace {

TweenVars pluginLinearFrames() {
    // A linear ease counted in frames, so each tick moves a tween by exactly 1/n of its change.
    return TweenVars().ease(Linear::easeNone).useFrames();
}

// Builds a timeline with the given number of frames and instantiates it as a root MovieClip
// through the shared SymbolLibrary.
std::shared_ptr<MovieClip> clipWithFrames(int frames) {
    MovieBuilder b("frames.movie.json");
    b.timeline().frames(frames);
    return SymbolLibrary::instance().instantiateRoot(b.build());
}

// A sound channel as the volume plugins see it.
class FakeChannel : public Object, public NumericProperties {
  public:
    // Only "volume" and "pan" are known; any other name gives no value.
    std::optional<double> numericProperty(std::string_view name) const override {
        if (name == "volume") return volume;
        if (name == "pan") return pan;
        return std::nullopt;
    }
    // Returns false for any other name, so the caller can tell an unknown property from a written
    // one.
    bool setNumericProperty(std::string_view name, double value) override {
        if (name == "volume")
            volume = value;
        else if (name == "pan")
            pan = value;
        else
            return false;
        // Counts successful writes only.
        ++writes;
        return true;
    }
    double volume = 1, pan = 0;
    int writes = 0;
};

// A class of another library that cannot implement the interface: accessors defined for its type.
class Gauge : public Object {
  public:
    // Has no NumericProperties interface, so its level is reached only through accessors given to
    // TweenProperty::define.
    double level = 0;
};

}  // namespace

TEST_F(TweenTest, ThePluginsAreActivatedOnceAtStartUp) {
    // Registers the listed plugin types. The loop also finds shortRotation, blurFilter, autoAlpha
    // and visible, which this call does not list.
    TweenPlugin::activate<FramePlugin, BezierPlugin, BezierThroughPlugin, SoundTransformPlugin, VolumePlugin,
                          TintPlugin, ColorTransformPlugin, TransformMatrixPlugin>();
    for (const char* name :
         {"frame", "bezier", "bezierThrough", "soundTransform", "volume", "tint", "colorTransform",
          "transformMatrix", "shortRotation", "blurFilter", "autoAlpha", "visible"}) {
        EXPECT_TRUE(TweenPlugin::find(name)) << name;
    }
}

TEST_F(TweenTest, TheFramePluginPutsTheClipOnTheRoundedFrameAndStopsIt) {
    auto clip = clipWithFrames(200);
    player().stage().addChild(clip);
    clip->play();
    std::vector<int> frames;
    // From frame 1 to 10 in 9 ticks is one frame per tick, and the tween stops the playing clip.
    TweenMax::to(clip, 9, pluginLinearFrames().frame(10));
    for (int i = 0; i < 9; ++i) {
        player().tick();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(clip->isPlaying());
    run(3);
    // Stopped, the clip stays on frame 10 after the tween ends.
    EXPECT_EQ(clip->currentFrame(), 10);

    // Rounded to the nearest frame; relative; kept inside the clip.
    TweenMax::to(clip, 4, pluginLinearFrames().set("frame", "3"));
    // The "3" is added to frame 10; after one of four ticks it is 10.75, rounded to 11.
    run(1);
    EXPECT_EQ(clip->currentFrame(), 11);  // 10.75
    run(3);
    EXPECT_EQ(clip->currentFrame(), 13);
    TweenMax::to(clip, 2, pluginLinearFrames().frame(900));
    run(2);
    // A target past the last frame is held at frame 200.
    EXPECT_EQ(clip->currentFrame(), 200);

    // A jump one frame later, as the scenes do it.
    TweenMax::delayedCall(
        1, callback(clip.get(), static_cast<void (MovieClip::*)(int)>(&MovieClip::gotoAndStop), 5), true);
    // The jump is deferred by one tick, so the clip is still on 200 here.
    EXPECT_EQ(clip->currentFrame(), 200);
    run(1);
    EXPECT_EQ(clip->currentFrame(), 5);

    // A frame script that fails during the tween is reported; the tween still ends and calls back.
    LogCapture log;
    int done = 0;
    // The script at frame 20 throws during the tween; it is logged under "Uncaught error in frame
    // script".
    clip->addFrameScript(20, Callback([] { throw std::runtime_error("script failed"); }));
    TweenMax::to(clip, 2, pluginLinearFrames().frame(21).onComplete(Callback([&] { ++done; })));
    run(3);
    EXPECT_TRUE(log.contains("Uncaught error in frame script"));
    EXPECT_TRUE(log.contains("script failed"));
    // The completion still runs once despite the failing script.
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, BezierThroughPassesEveryPointAndOrientsAlongThePath) {
    // From (0, 0) through (100, 0) to (100, 100): point k of n at progress k/n.
    auto tween =
        TweenMax::to(sprite, 4, pluginLinearFrames().bezierThrough({{100, 0}, {100, 100}}).orientToBezier());
    run(2);
    // With two points, the first is passed at progress 1/2 and the second at 2/2.
    EXPECT_NEAR(sprite->x(), 100, 1e-9);
    EXPECT_NEAR(sprite->y(), 0, 1e-9);
    EXPECT_NEAR(sprite->rotation(), 45, 1e-9);  // heading from (0, 0) towards (100, 100)
    EXPECT_DOUBLE_EQ(tween->currentProgress(), 0.5);
    run(2);
    EXPECT_NEAR(sprite->x(), 100, 1e-9);
    EXPECT_NEAR(sprite->y(), 100, 1e-9);
    EXPECT_NEAR(sprite->rotation(), 90, 1e-9);

    // Control points: the inner point pulls the curve, the last one ends it.
    auto other = std::make_shared<Sprite>();
    // bezier treats (100, 0) as a control point. At t = 0.5 the curve is at x = 2 * 0.5 * 0.5 *
    // 100 + 0.25 * 100 = 75 and y = 0.25 * 100 = 25.
    TweenMax::to(other, 2, pluginLinearFrames().bezier({{100, 0}, {100, 100}}).orientToBezier());
    run(1);
    EXPECT_NEAR(other->x(), 75, 1e-9);
    EXPECT_NEAR(other->y(), 25, 1e-9);
    EXPECT_NEAR(other->rotation(), 45, 1e-9);
    run(1);
    EXPECT_NEAR(other->x(), 100, 1e-9);
    EXPECT_NEAR(other->y(), 100, 1e-9);
    EXPECT_NEAR(other->rotation(), 90, 1e-9);
}

TEST_F(TweenTest, ABezierFlightCanStartPartWayAlong) {
    auto tween = TweenMax::to(sprite, 10, pluginLinearFrames().bezierThrough({{50, 0}, {100, 0}}));
    // A quarter of the path puts x at 25, and five more of the ten ticks bring progress to 0.75,
    // or x 75.
    tween->setCurrentProgress(0.25);
    EXPECT_NEAR(sprite->x(), 25, 1e-9);
    run(5);
    EXPECT_NEAR(sprite->x(), 75, 1e-9);
}

TEST_F(TweenTest, ShortRotationTurnsTheShorterWay) {
    sprite->setRotation(170);
    // 170 to -170 turns 20 degrees through 180 rather than 340 the other way; halfway is 180 or
    // -180, hence the abs.
    TweenMax::to(sprite, 2, pluginLinearFrames().shortRotation(-170));
    run(1);
    EXPECT_NEAR(std::abs(sprite->rotation()), 180, 1e-9);
    run(1);
    EXPECT_NEAR(sprite->rotation(), -170, 1e-9);

    sprite->setRotation(-90);
    TweenMax::to(sprite, 2, pluginLinearFrames().shortRotation(200));  // 200 is -160: 70 degrees further
    run(1);
    // Halfway through the 70-degree turn: -90 - 35 = -125.
    EXPECT_NEAR(sprite->rotation(), -125, 1e-9);
}

TEST_F(TweenTest, VolumeAndSoundTransformTweenAChannelsNumericProperties) {
    auto channel = std::make_shared<FakeChannel>();
    // Volume falls from 1 to 0 over 4 ticks, so it is 0.5 after 2.
    TweenMax::to(channel, 4, pluginLinearFrames().volume(0));
    run(2);
    EXPECT_DOUBLE_EQ(channel->volume, 0.5);
    // soundTransform starts volume from the 0.5 left by the ended tween and pan from 0, reaching
    // 0.4 and -1.
    TweenMax::to(channel, 2, pluginLinearFrames().soundTransform(0.4, -1));
    run(2);
    EXPECT_DOUBLE_EQ(channel->volume, 0.4);
    EXPECT_DOUBLE_EQ(channel->pan, -1);
    EXPECT_FALSE(TweenMax::isTweening(channel));

    // Registers accessors for Gauge's level; undefineAll at the end drops them so later tests do
    // not see them.
    TweenProperty::define<Gauge>(
        "level", [](Gauge& g) { return g.level; }, [](Gauge& g, double v) { g.level = v; });
    auto gauge = std::make_shared<Gauge>();
    TweenMax::to(gauge, 2, pluginLinearFrames().prop("level", 8));
    run(1);
    EXPECT_EQ(gauge->level, 4);
    // Gauge has no volume, so the volume plugin is refused when the tween is made.
    EXPECT_THROW(TweenMax::to(gauge, 1, TweenVars().volume(1)), ArgumentError);
    TweenProperty::undefineAll();
}

TEST_F(TweenTest, ColourPluginsWriteTheColourTransform) {
    // Brightness 2 over 2 ticks: after one tick the multipliers are 0.5 and the offsets 127.5; at
    // the end they are 0 and 255.
    TweenMax::to(sprite, 2, pluginLinearFrames().brightness(2));
    run(1);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().blueOffset, 127.5);
    run(1);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().greenMultiplier, 0);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().greenOffset, 255);

    auto seed = std::make_shared<Sprite>();
    seed->setScaleX(1);
    // from() shows the tint and the 0.05 scale at once, then tweens back to the identity colour
    // transform and scaleX 1.
    TweenMax::from(seed, 2, pluginLinearFrames().tint(0xFF8000).scaleX(0.05));
    EXPECT_DOUBLE_EQ(seed->colorTransform().redOffset, 255);
    EXPECT_DOUBLE_EQ(seed->colorTransform().greenOffset, 128);
    EXPECT_DOUBLE_EQ(seed->colorTransform().redMultiplier, 0);
    EXPECT_DOUBLE_EQ(seed->scaleX(), 0.05);
    run(2);
    EXPECT_EQ(seed->colorTransform(), ColorTransform{});
    EXPECT_DOUBLE_EQ(seed->scaleX(), 1);
}

TEST_F(TweenTest, BlurAutoAlphaVisibleAndMatrixPlugins) {
    // blurX 0 to 5 over 2 ticks gives 2.5 after one tick, on one blur filter.
    TweenMax::to(sprite, 2, pluginLinearFrames().blurFilter(Value::object({{"blurX", 5}})));
    run(1);
    ASSERT_EQ(sprite->filters().size(), 1u);
    EXPECT_DOUBLE_EQ(sprite->filters()[0].blurX, 2.5);
    run(1);
    // With remove set, the filter is taken off when the tween to blurX 0 ends.
    TweenMax::to(sprite, 1, pluginLinearFrames().blurFilter(Value::object({{"blurX", 0}, {"remove", true}})));
    run(1);
    EXPECT_TRUE(sprite->filters().empty());

    TweenMax::to(sprite, 2, pluginLinearFrames().autoAlpha(0));
    run(1);
    // autoAlpha keeps the sprite visible until alpha reaches 0 at the end.
    EXPECT_TRUE(sprite->visible());
    run(1);
    EXPECT_FALSE(sprite->visible());
    TweenMax::to(sprite, 2, pluginLinearFrames().autoAlpha(1));
    run(1);
    // Fading back in makes it visible in the first tick.
    EXPECT_TRUE(sprite->visible());
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);

    auto shown = std::make_shared<Sprite>();
    TweenMax::to(shown, 2, pluginLinearFrames().alpha(0).visible(false));
    run(1);
    // visible(false) takes effect only when the tween ends.
    EXPECT_TRUE(shown->visible());
    run(1);
    EXPECT_FALSE(shown->visible());

    auto moved = std::make_shared<Sprite>();
    // The matrix's tx and scaleX are applied as the sprite's x and scaleX.
    TweenMax::to(moved, 2, pluginLinearFrames().transformMatrix(Value::object({{"tx", 40}, {"scaleX", 3}})));
    run(2);
    EXPECT_DOUBLE_EQ(moved->x(), 40);
    EXPECT_DOUBLE_EQ(moved->scaleX(), 3);
}

TEST_F(TweenTest, GameClassesExposeTheirOwnNumericProperties) {
    // A display class can add its own numbers through NumericProperties, and they tween alongside
    // built-in ones.
    class Bush : public Sprite, public NumericProperties {
      public:
        std::optional<double> numericProperty(std::string_view name) const override {
            return name == "sway" ? std::optional<double>(sway) : std::nullopt;
        }
        bool setNumericProperty(std::string_view name, double v) override {
            if (name != "sway") return false;
            sway = v;
            return true;
        }
        double sway = 0;
    };
    auto bush = std::make_shared<Bush>();
    TweenMax::to(bush, 4, pluginLinearFrames().prop("sway", 8).x(4));
    run(1);
    // sway moves 8 / 4 = 2 per tick and x moves 1 per tick, both in the same tween.
    EXPECT_EQ(bush->sway, 2);
    EXPECT_EQ(bush->x(), 1);
}
