// Scene 21's pig herd on its movie: the jump windows of the sucking clip, a jump that stays armed
// through the herd's rest, the tap window only while the child is held, and leaving while the
// button's flash is pending.
#include <gtest/gtest.h>

#include <memory>

#include "Scene21TestSupport.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene21Prasnitec;
using scenes::Level03Scene21;

using Scene21PrasnitecTest = Scene21VisitTest;

TEST_F(Scene21PrasnitecTest, AnArmedJumpStartsOnlyInsideTheSuckingClipsTwoWindows) {
    struct Case {
        int frame;
        bool jumps;
    };
    for (const Case& c : {Case{56, false}, Case{57, true}, Case{64, true}, Case{65, false}, Case{104, false},
                          Case{105, true}, Case{125, true}, Case{126, false}}) {
        SCOPED_TRACE(c.frame);
        restart();
        jumpOntoTheBranch();
        tapTheHerdInItsWindow();
        ASSERT_TRUE(herd()->inJump);
        auto sucking = herdClip("prasnitecNasavani");
        ASSERT_TRUE(sucking);
        ASSERT_LT(sucking->currentFrame(), 57);
        sucking->gotoAndStop(c.frame);
        tick();
        EXPECT_EQ(herdClip("skok")->visible(), c.jumps);
        EXPECT_EQ(sucking->visible(), !c.jumps);
        EXPECT_EQ(movie()->currentFrame() > frameOf("21-skok01"), c.jumps);
    }
}

TEST_F(Scene21PrasnitecTest, AJumpArmedTooLateStaysArmedUntilTheHerdPlaysAgain) {
    jumpOntoTheBranch();
    tapTheHerdInItsWindow();
    // The sucking ends before a window comes: the herd goes back to rest with the jump armed.
    herdClip("prasnitecNasavani")->gotoAndStop(Scene21Prasnitec::SUCKING_REST_FRAME);
    ASSERT_TRUE(tickUntil([&] { return herdResting(); }, 5));
    EXPECT_TRUE(herd()->inJump);
    // The tap took the exits away; the branch is the way on.
    EXPECT_TRUE(atLabel("21-rozcesti02"));
    EXPECT_FALSE(standing());
    ASSERT_TRUE(tickUntil([&] { return visible("vetevButton"); }, 5));
    tapOn("vetevButton");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() > frameOf("21-skok01"); }, 200));
    EXPECT_EQ(herdClip("prasnitecNasavani")->currentFrame(), 57);
    ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02"); }, 60));
    EXPECT_EQ(record(21)["kastanState"].toInt(), 2);
    EXPECT_FALSE(herd()->inJump);
}

TEST_F(Scene21PrasnitecTest, TheTapWindowOpensOnlyWhileTheChildIsHeld) {
    for (int kastan : {1, 2}) {
        SCOPED_TRACE(kastan);
        restart();
        jumpOntoTheBranch(kastan);
        tapTheHerdInItsWindow();
        EXPECT_EQ(herd()->inJump, kastan == 1);
        EXPECT_FALSE(herdClip("skok")->visible());
        // The window closes at "buttonEnd" in either case.
        ASSERT_TRUE(
            tickUntil([&] { return herd()->movie()->currentFrame() > herdFrameOf("buttonEnd"); }, 200));
        EXPECT_FALSE(visible("prasnitec.button"));
    }
}

TEST_F(Scene21PrasnitecTest, TheStoryCuesPlayAndTheAcornsBringUpTheSecondMusicLayer) {
    jumpOntoTheBranch();
    ASSERT_TRUE(
        tickUntil([&] { return playing(Scene21Prasnitec::STORY_CHANNEL) == "21prasata_prichazeji"; }, 20));
    ASSERT_TRUE(
        tickUntil([&] { return playing(Scene21Prasnitec::ACTION_CHANNEL) == "scene21shazuji_zaludy"; }, 20));
    // The acorns end the snoring.
    ASSERT_TRUE(tickUntil([&] { return playing(Scene21Prasnitec::SNORE_CHANNEL).empty(); }, 20));
    ASSERT_TRUE(
        tickUntil([&] { return sounds()->getVolume(Level03Scene21::SUCKING_BED_CHANNEL) > 0.99; }, 60));
    ASSERT_TRUE(tickUntil(
        [&] { return playing(Scene21Prasnitec::STORY_CHANNEL) == "21prasata_odchezeji_doleva"; }, 200));
    EXPECT_LT(sounds()->getVolume(Level03Scene21::SUCKING_BED_CHANNEL), 0.99);
    ASSERT_TRUE(tickUntil([&] { return herdResting(); }, 200));
    EXPECT_EQ(playing(Scene21Prasnitec::SNORE_CHANNEL), "scene21chrapani_prasat");
}

TEST_F(Scene21PrasnitecTest, LeavingWhileTheButtonFlashesEndsTheFlashAndTheHerdsSounds) {
    jumpOntoTheBranch();
    tapTheHerdInItsWindow();
    auto button = herd()->movie()->getChildByName("button");
    ASSERT_TRUE(platform::TweenMax::isTweening(button));
    level()->changeScene(10);
    ASSERT_TRUE(tickUntil([&] { return scene<Level03Scene21>() == nullptr && entered(); }, 120));
    EXPECT_FALSE(platform::TweenMax::isTweening(button));
    const double alpha = button->alpha();
    tick(25);
    EXPECT_EQ(button->alpha(), alpha);
    for (int channel :
         {Scene21Prasnitec::STORY_CHANNEL, Scene21Prasnitec::SNORE_CHANNEL, Scene21Prasnitec::ACTION_CHANNEL,
          Level03Scene21::BED_CHANNEL, Level03Scene21::SUCKING_BED_CHANNEL})
        EXPECT_EQ(playing(channel), "") << channel;
}

}  // namespace
}  // namespace verdigrove::level03::testing
