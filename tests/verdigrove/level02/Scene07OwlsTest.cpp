// The owl choir of scene 7 on its movie: owls opening under a finger, singing and closing, the three
// songs, the card, the big owl and the return from it, the volumes and the errors of each step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level02TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/level02/entities/Scene07Owls.h"
#include "verdigrove/level02/scenes/Level02Scene07.h"

namespace verdigrove::level02::testing {
namespace {

using entities::Scene07Owls;
using platform::cat;
using scenes::Level02Scene07;

class Scene07OwlsTest : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene07> scene07() const { return scene<Level02Scene07>(); }
    std::shared_ptr<Scene07Owls> owls() const { return scene07() ? scene07()->owls : nullptr; }
    int owlsFrameOf(const std::string& label) const {
        for (const auto& l : clip("owls")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    int stage() const { return record(7)["owlState"].toInt(); }
    int owlState(int n) const { return record(7)[cat("owl0", n, "state")].toInt(); }
    // Resumed in scene 7 in the given stage, at the crossroads.
    void resumeInStage(int stage) {
        resume(7, [stage](Records& r) { r[7]["owlState"] = stage; });
        ASSERT_TRUE(tickUntil([&] { return scene07() && scene07()->travelButtonsAllowed(); }, 20));
        tick(2);
    }
    // A finger held on owl n's tap area (the big owl itself for 8) for `frames` frames, then lifted.
    void hold(int n, int frames) {
        auto area = n == 8 ? owls()->owl(8) : child(cat("owls.owl0", n, "Button"));
        ASSERT_TRUE(area);
        auto bounds = area->getBounds(&platform::Player::instance().stage());
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        touchBegin(x, y);
        tick(frames);
        touchEnd(x, y);
        tick();
    }
};

TEST_F(Scene07OwlsTest, TheFirstTouchSwapsTheLevelLoopForTheOwlsBedOnce) {
    resumeInStage(0);
    EXPECT_TRUE(sounds()->loopedMusic());
    hold(1, 3);
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_EQ(playing(2), "scene07podklad_ptak");
    tick(130);
    EXPECT_NEAR(sounds()->getVolume(2), 0.7, 1e-9);
    sounds()->stopChannel(2);
    hold(1, 3);
    EXPECT_EQ(playing(2), "");
}

TEST_F(Scene07OwlsTest, OwlOneOpeningFullyStartsTheFirstSongAndSingsItsCountdown) {
    resumeInStage(0);
    auto owl1 = owls()->owl(1);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(playing(Scene07Owls::channelOf(n)), Scene07Owls::songOf(n)) << n;
    EXPECT_DOUBLE_EQ(sounds()->getVolume(8), 1 / 75.0);
    hold(1, 10);
    EXPECT_EQ(owlState(1), 1);
    EXPECT_NEAR(owl1->currentFrame(), 11, 1);
    // Opening goes on without the finger.
    ASSERT_TRUE(tickUntil([&] { return owlState(1) == 2; }, 80));
    EXPECT_EQ(owl1->currentFrame(), Scene07Owls::SMALL_OPEN);
    EXPECT_EQ(stage(), 1);
    EXPECT_EQ(clip("owls")->currentFrame(), owlsFrameOf("sova01sing"));
    EXPECT_DOUBLE_EQ(owls()->owlTimers[0], 300);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(8), 77 / 75.0);
    ASSERT_TRUE(tickUntil([&] { return clip("owls")->currentFrame() == owlsFrameOf("sova02"); }, 40));
    tick(5);
    EXPECT_EQ(clip("owls")->currentFrame(), owlsFrameOf("sova02"));
    // It sings 300 frames, then closes one frame a frame; a finger on it sends it back to opening.
    ASSERT_TRUE(tickUntil([&] { return owlState(1) == 3; }, 320));
    EXPECT_LT(owls()->owlTimers[0], 0);
    tick(10);
    const int frame = owl1->currentFrame();
    EXPECT_NEAR(frame, 67, 1);
    hold(1, 1);
    EXPECT_EQ(owlState(1), 1);
    EXPECT_GT(owl1->currentFrame(), frame);
    EXPECT_EQ(stage(), 1);
}

TEST_F(Scene07OwlsTest, EachStageNeedsItsOwlsSingingTogether) {
    struct Case {
        int stage;
        int owls;  // owls 1 … owls must sing in the same frame
        int next;
        const char* song;
        int countdown;
    };
    const Case cases[] = {{1, 3, 2, "sova02sing", 550}, {2, 7, 3, "sova03sing", 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        level_.reset();
        resumeInStage(c.stage);
        for (int n = 1; n < c.owls; ++n) {
            hold(n, 79);
            EXPECT_EQ(owlState(n), 2);
            // Opened in this stage: its countdown started from the stage's singing time.
            EXPECT_GT(owls()->owlTimers[size_t(n - 1)], c.countdown - 5) << n;
            EXPECT_LE(owls()->owlTimers[size_t(n - 1)], c.countdown) << n;
            EXPECT_EQ(stage(), c.stage);
        }
        hold(c.owls, 79);
        EXPECT_EQ(stage(), c.next);
        EXPECT_GT(clip("owls")->currentFrame(), owlsFrameOf(c.song) - 1);
    }
}

TEST_F(Scene07OwlsTest, TheThirdSongOpensAllSevenForGoodAndGivesTheCardOnce) {
    resumeInStage(2);
    for (int n = 1; n <= 7; ++n)
        hold(n, 79);
    EXPECT_EQ(stage(), 3);
    ASSERT_TRUE(tickUntil([&] { return clip("owls")->currentFrame() == owlsFrameOf("sova04"); }, 40));
    tick();
    const int index = global()["cardIndex"].toInt();
    EXPECT_EQ(card("sova").toInt(), index);
    EXPECT_EQ(global()["lastCard"].toString(), "sova");
    // Owls 4, 5 and 6 sit in their bushes and are still stepped there.
    EXPECT_TRUE(child("foreground.bez02.bg.owl04"));
    EXPECT_TRUE(child("foreground.bez01.bg.owl05"));
    EXPECT_TRUE(child("foreground.bez04.bg.owl06"));
    EXPECT_FALSE(child("owls.owl05"));
    tick(100);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(owlState(n), 2) << n;
        EXPECT_EQ(owls()->owl(n)->currentFrame(), Scene07Owls::SMALL_OPEN) << n;
        EXPECT_DOUBLE_EQ(sounds()->getVolume(Scene07Owls::channelOf(n)), 1) << n;
    }

    // A visit in stage 3 puts them all open again; the card is not given twice.
    level_.reset();
    resumeInStage(3);
    tick(60);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(owls()->owl(n)->currentFrame(), Scene07Owls::SMALL_OPEN) << n;
    EXPECT_DOUBLE_EQ(sounds()->getVolume(14), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

TEST_F(Scene07OwlsTest, ReEnteringStagesOneAndTwoStartsTheOwlsClosedAtTheRestingFrame) {
    for (const auto& [s, label, present] : {std::tuple{1, "sova02", 3}, std::tuple{2, "sova03", 7}}) {
        SCOPED_TRACE(s);
        level_.reset();
        resumeInStage(s);
        EXPECT_EQ(clip("owls")->currentFrame(), owlsFrameOf(label));
        for (int n = 1; n <= present; ++n) {
            EXPECT_EQ(owlState(n), 0);
            EXPECT_EQ(owls()->owl(n)->currentFrame(), 1);
            EXPECT_DOUBLE_EQ(sounds()->getVolume(Scene07Owls::channelOf(n)), 1 / 75.0);
        }
    }
}

TEST_F(Scene07OwlsTest, TheBigOwlOpensOnlyFromStageThreeAndArmsTheWayIn) {
    resumeInStage(3);
    EXPECT_FALSE(scene07()->sovaDistanceButton);
    hold(8, 3);
    EXPECT_EQ(owlState(8), 1);
    ASSERT_TRUE(tickUntil([&] { return owlState(8) == 2; }, 80));
    EXPECT_EQ(owls()->owl(8)->currentFrame(), Scene07Owls::BIG_OPEN);
    EXPECT_TRUE(scene07()->sovaDistanceButton);
    EXPECT_TRUE(scene07()->travelButtonsAllowed());
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 1);
}

TEST_F(Scene07OwlsTest, BackFromTheOwlItStaysOpenFiftyFramesThenClosesForGood) {
    resumeInStage(3);
    arrive(7, 30);
    ASSERT_TRUE(owls());
    tick(2);
    EXPECT_EQ(stage(), 4);
    EXPECT_EQ(owlState(8), 4);
    auto big = owls()->owl(8);
    EXPECT_EQ(big->currentFrame(), Scene07Owls::BIG_OPEN);
    ASSERT_TRUE(tickUntil([&] { return owlState(8) == 5; }, 60));
    ASSERT_TRUE(tickUntil([&] { return big->currentFrame() == 2; }, 100));
    tick(5);
    EXPECT_EQ(big->currentFrame(), 2);
    hold(8, 10);
    EXPECT_EQ(owlState(8), 5);
    EXPECT_EQ(big->currentFrame(), 2);
}

TEST_F(Scene07OwlsTest, AFingerOnAnOwlAtTheCrossroadsHoldsTheExitsBelowStageThree) {
    for (int s : {0, 3}) {
        SCOPED_TRACE(s);
        level_.reset();
        resumeInStage(s);
        auto bounds = child("owls.owl01Button")->getBounds(&platform::Player::instance().stage());
        touchBegin(bounds.x + 5, bounds.y + 5);
        tick(2);
        EXPECT_EQ(scene07()->travelButtonsAllowed(), s >= 3);
        touchEnd(bounds.x + 5, bounds.y + 5);
        tick(2);
        EXPECT_TRUE(scene07()->travelButtonsAllowed());
    }
}

TEST_F(Scene07OwlsTest, ErrorsOfEveryStepAreLoggedAndTheChoirGoesOn) {
    resumeInStage(1);
    auto errors = [](const platform::LogCapture& log) {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.rfind("ERR:", 0) == 0) ++n;
        return n;
    };
    // Owl 1 is expected on every frame: without it the touch and state step fail, and say so.
    platform::LogCapture log;
    auto owlsClip = clip("owls");
    owlsClip->removeChild(owlsClip->getChildByName("owl01"));
    tick(3);
    const int touchErrors = errors(log);
    EXPECT_GE(touchErrors, 3);
    // The label step fails on it at "sova03" and still records the frame: one line, not one a frame.
    owlsClip->gotoAndStop(owlsFrameOf("sova03"));
    tick(3);
    EXPECT_GE(errors(log), touchErrors + 3 + 1);
    EXPECT_LE(errors(log), touchErrors + 3 + 1 + 1);
    EXPECT_TRUE(scene07()->travelButtonsAllowed());
}

}  // namespace
}  // namespace verdigrove::level02::testing
