// The shots of scene 3's maze and the key they carry (Scene03PlodAnimation) on the real movie: the
// key's road from place 0 to 3 by shots A, B and D, the card, the tap that takes key 1, the cheer,
// the shots that leave the key alone, the state after a resume, and the errors of a shot step.
#include <gtest/gtest.h>

#include <string>

#include "Scene03TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"

namespace verdigrove::level02::testing {
namespace {

using platform::cat;

class Scene03PlodAnimationTest : public Scene03World {
  protected:
    std::shared_ptr<platform::MovieClip> shots() const { return clip("plodAnimation"); }
    int shotFrame(const std::string& label) const { return plod()->labels()->frame(label); }
    // The resting place shown (0 … 3), or -1 when none is.
    int placeShown() const {
        int shown = -1;
        for (int n = 0; n <= 3; ++n)
            if (child(cat("plodAnimation.klicPosition", n))->visible()) shown = shown == -1 ? n : -2;
        return shown;
    }
    bool klicShown() const { return child("plodAnimation.klic")->visible(); }
    // Plays a shot as the seed's hole would and runs it to its end, back on frame 1.
    void fire(const std::string& shot) {
        plod()->playAnimation(shot, 0);
        ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == 1 && !shots()->isPlaying(); }, 80));
        tick();
    }
};

TEST_F(Scene03PlodAnimationTest, ShotsABAndDCarryTheKeyToTheTapThatWinsKey1) {
    auto s = resumed();
    ASSERT_TRUE(s);
    parkCreatures(*s);
    EXPECT_EQ(placeShown(), 0);
    EXPECT_FALSE(klicShown());

    struct Step {
        double degrees;
        const char* shot;
        const char* sound;
        int place;
    };
    for (const Step& step :
         {Step{TO_HOLE1, "A01", "scene03vystreleni4", 1}, Step{TO_HOLE2, "B01", "scene03vystreleni5", 2},
          Step{TO_HOLE4, "D04", "scene03vystreleni7", 3}}) {
        SCOPED_TRACE(step.shot);
        flick(step.degrees);
        ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame(step.shot); }, 200));
        EXPECT_EQ(keyShotState(), step.place);
        EXPECT_EQ(placeShown(), -1);
        EXPECT_TRUE(klicShown());
        EXPECT_EQ(playing(9), step.sound);
        for (int n = 0; n <= 2; ++n)
            EXPECT_FALSE(child(cat("klicButton", n))->visible());
        ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == 1; }, 60));
        EXPECT_EQ(placeShown(), step.place);
        if (step.place < 3) {
            EXPECT_TRUE(child(cat("klicButton", step.place))->visible());
        }
        ASSERT_TRUE(tickUntil([&] { return !s->otvorNasavaSeminko; }, 100));
    }
    EXPECT_EQ(card("bunky").toInt(), card("cardIndex").toInt());
    EXPECT_EQ(card("lastCard").toString(), "bunky");

    tapOn("plodAnimation.button");
    EXPECT_TRUE(record(3)["keyFound"].toBoolean());
    EXPECT_EQ(keyShotState(), 4);
    EXPECT_EQ(level()->keysFound(), 1);
    EXPECT_EQ(playing(12), "ziskaji_klic_tesne_pred_juchu");
    EXPECT_FALSE(child("button2")->visible());
    advance(1.0);
    EXPECT_EQ(playing(12), "splnen_ukol_s_klicem");
    EXPECT_GE(movie()->currentFrame(), frameOf("juchu"));
    EXPECT_EQ(playing(8), "juchu");
    EXPECT_EQ(placeShown(), -1);
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame("klic-finalend"); }, 60));
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("03-rozcesti"); }, 60));
    tick();
    EXPECT_TRUE(child("button2")->visible());
    for (int n = 0; n <= 2; ++n)
        EXPECT_FALSE(child(cat("klicButton", n))->visible());
}

// Leaving and resuming from the saved records shows the scene as it was left.
TEST_F(Scene03PlodAnimationTest, AResumeShowsTheKeyWhereItWasLeft) {
    struct Case {
        int state;
        bool found;
        int place;  // shown, -1 none
        bool tapArmed;
    };
    for (const Case& c : {Case{1, false, 1, false}, Case{3, false, 3, true}, Case{4, true, -1, false}}) {
        SCOPED_TRACE(c.state);
        level_.reset();
        TearDown();
        SetUp();
        const int cards = card("cardIndex").toInt();
        auto s = resumed([&](Records& r) {
            r[3]["keyShotState"] = c.state;
            r[3]["keyFound"] = c.found;
        });
        ASSERT_TRUE(s);
        EXPECT_EQ(placeShown(), c.place);
        EXPECT_FALSE(klicShown());
        EXPECT_EQ(card("cardIndex").toInt(), cards);
        EXPECT_EQ(level()->keysFound(), c.found ? 1 : 0);
        if (c.found) {
            EXPECT_EQ(shots()->currentFrame(), shotFrame("klic-finalend"));
        }
        tapOn("plodAnimation.button");
        EXPECT_EQ(record(3)["keyFound"].toBoolean(), c.found || c.tapArmed);
    }
}

// A shot from another hole, or from the right hole while the key rests elsewhere, leaves it there.
TEST_F(Scene03PlodAnimationTest, ShotsThatDoNotCarryTheKeyLeaveItResting) {
    struct Case {
        int state;
        const char* shot;
        bool travels;
    };
    const Case cases[] = {{0, "B01", false}, {0, "D04", false}, {1, "A01", false}, {1, "D04", false},
                          {2, "C01", true},  {2, "A01", false}, {3, "D04", false}, {0, "C01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(cat(c.state, " ", c.shot));
        level_.reset();
        TearDown();
        SetUp();
        auto s = resumed([&](Records& r) { r[3]["keyShotState"] = c.state; });
        ASSERT_TRUE(s);
        plod()->playAnimation(c.shot, 0);
        tick();
        EXPECT_EQ(klicShown(), c.travels);
        EXPECT_EQ(placeShown(), c.travels ? -1 : c.state);
        ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == 1; }, 60));
        EXPECT_EQ(keyShotState(), c.state);
        if (c.state <= 2) {
            EXPECT_TRUE(child(cat("klicButton", c.state))->visible());
        }
    }
}

// The key's own sounds sound only while it travels; label 7 names a sound no list binds (silent).
TEST_F(Scene03PlodAnimationTest, KeySoundsPlayOnlyWhileTheKeyTravels) {
    auto s = resumed([](Records& r) { r[3]["keyShotState"] = 2; });
    ASSERT_TRUE(s);
    plod()->playAnimation("D04", 0);
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame("klicSound7"); }, 40));
    EXPECT_EQ(playing(10), "");
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame("klicSound8"); }, 40));
    EXPECT_EQ(playing(10), "scene03vystreleni3");

    level_.reset();
    TearDown();
    SetUp();
    resumed();
    plod()->playAnimation("B01", 0);
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame("klicSound4"); }, 40));
    EXPECT_EQ(playing(10), "");
}

// Shot C shows the key travelling without moving it on; the stop at its end shows frame 1, whose
// step puts the resting key back at once. Shot G's end stops the clip a frame later than the others.
TEST_F(Scene03PlodAnimationTest, ShotCReturnsTheKeyToItsPlaceAndShotGEndsAFrameLate) {
    auto s = resumed([](Records& r) { r[3]["keyShotState"] = 2; });
    ASSERT_TRUE(s);
    plod()->playAnimation("C01", 0);
    tick();
    EXPECT_TRUE(klicShown());
    EXPECT_EQ(placeShown(), -1);
    EXPECT_EQ(playing(9), "scene03vystreleni6");
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == 1; }, 60));
    EXPECT_FALSE(klicShown());
    EXPECT_EQ(placeShown(), 2);
    EXPECT_EQ(keyShotState(), 2);
    EXPECT_TRUE(child("klicButton2")->visible());

    shots()->gotoAndPlay(shotFrame("G01"));
    EXPECT_EQ(playing(9), "scene03vystreleni4");
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == shotFrame("G01end"); }, 40));
    EXPECT_TRUE(shots()->isPlaying());
    tick();
    EXPECT_EQ(shots()->currentFrame(), 1);
    EXPECT_FALSE(shots()->isPlaying());
    EXPECT_EQ(placeShown(), 2);
}

// Leaving within the second after the tap ends the pending take: no cheer on the next scene.
TEST_F(Scene03PlodAnimationTest, LeavingBeforeTheKeyIsTakenEndsThePendingTake) {
    auto s = resumed([](Records& r) { r[3]["keyShotState"] = 3; });
    ASSERT_TRUE(s);
    tapOn("plodAnimation.button");
    EXPECT_TRUE(record(3)["keyFound"].toBoolean());
    arrive(3, 3);
    advance(2.0);
    EXPECT_NE(playing(12), "splnen_ukol_s_klicem");
    EXPECT_NE(playing(8), "juchu");
    EXPECT_EQ(movie()->currentFrame(), frameOf("03-rozcesti"));
}

// An error in a shot's step is written to the console once; the frame is not tried again and the
// shot runs on to its end.
TEST_F(Scene03PlodAnimationTest, AShotStepErrorIsLoggedAndNotRetried) {
    auto s = resumed();
    ASSERT_TRUE(s);
    shots()->removeChild(child("plodAnimation.klic"));
    platform::LogCapture log;
    plod()->playAnimation("A01", 0);
    tick();
    const auto errors = [&] { return countPrefix(log, "TypeError: Error #1009"); };
    EXPECT_EQ(errors(), 1u);
    // The frames up to the first key sound react to nothing.
    ticks(shotFrame("klicSound1") - shots()->currentFrame() - 1);
    EXPECT_EQ(errors(), 1u);
    ASSERT_TRUE(tickUntil([&] { return shots()->currentFrame() == 1; }, 60));
    EXPECT_EQ(keyShotState(), 0);
}

}  // namespace
}  // namespace verdigrove::level02::testing
