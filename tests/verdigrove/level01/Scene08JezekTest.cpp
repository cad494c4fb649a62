// The hedgehog of scene 8, on the scene's movie.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level01/entities/Scene08Jezek.h"
#include "verdigrove/level01/scenes/Level01Scene08.h"

namespace verdigrove::level01::testing {
namespace {

// Labels of the seven rest frames in tap order: after tap i (counted from 0) the hedgehog stops on
// RESTS[i], so a stored step of 4 means it rests on RESTS[3], "list04", as the third test checks.
const char* const RESTS[] = {"list01", "list02", "list03", "list04", "list05", "dyne01", "dyne02"};

// The scene-8 record key "jezek" holds the hedgehog's step, from 0 to 7, and the helpers read it
// and look up label frames on the hedgehog clip.
class Scene08JezekTest : public SceneVisitTest {
  protected:
    void arriveWithStep(int step) {
        // The prepare callback writes the step into scene 8's record before arrival; the clip is
        // fetched again after every arrival because some tests arrive twice.
        arrive(8, 6, 0, [step](Records& r) { r[8]["jezek"] = step; });
        hedgehog = clip("jezek");
    }
    int step() const { return record(8)["jezek"].toInt(); }
    // This is a linear search of the hedgehog clip's labels, and it returns 0 when the label is
    // absent.
    int frameOf(const std::string& label) const {
        for (const auto& l : hedgehog->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // Taps and waits for the hedgehog to rest again.
    void tapAndRest() {
        tapOn("jezek.button");
        // The 200-tick bound makes a hedgehog that never stops fail the test instead of hanging
        // it; the extra tick settles the rest before the next tap.
        ASSERT_TRUE(tickUntil([&] { return !hedgehog->isPlaying(); }, 200));
        tick();
    }

    std::shared_ptr<platform::MovieClip> hedgehog;
};

TEST_F(Scene08JezekTest, EachTapPlaysItsSoundAndTheNextSegmentToTheNextRest) {
    arriveWithStep(0);
    EXPECT_EQ(hedgehog->currentFrame(), 1);
    // Seven taps walk the step from 0 to 7: tap i plays "jezek" i+1 on channel 7 and stores i+1,
    // so i = 2 plays "jezek3", rests on "list03" and stores 3.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        tapOn("jezek.button");
        EXPECT_EQ(playing(7), platform::cat("jezek", i + 1));
        ASSERT_TRUE(tickUntil([&] { return hedgehog->currentFrame() == frameOf(RESTS[i]); }, 40));
        // Two more ticks show the clip holds on the rest instead of passing through it.
        tick(2);
        EXPECT_EQ(hedgehog->currentFrame(), frameOf(RESTS[i]));
        EXPECT_EQ(step(), i + 1);
    }
}

TEST_F(Scene08JezekTest, TheEighthTapGivesTheCardOnceAndTheFinaleEndsOnFrame1) {
    arriveWithStep(7);
    EXPECT_EQ(hedgehog->currentFrame(), frameOf("dyne02"));
    tick();
    // The index is read before the tap because the card is set to cardIndex + 1 on that tap; an
    // index of 3 gives the card 4.
    const int index = global()["cardIndex"].toInt();
    tapOn("jezek.button");
    // The eighth tap resets the step to 0 at once, before the finale has played.
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(playing(7), "jezek8");
    EXPECT_EQ(card("jezek").toInt(), index + 1);
    ASSERT_TRUE(tickUntil([&] { return hedgehog->currentFrame() == frameOf("naraziSound"); }, 40));
    EXPECT_EQ(playing(15), "08obri_narazi");
    // The finale's impact on channel 15 is expected at volume 2.5.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 2.5);
    ASSERT_TRUE(tickUntil([&] { return hedgehog->currentFrame() == 1; }, 40));
    tick(3);
    EXPECT_EQ(hedgehog->currentFrame(), 1);
    EXPECT_FALSE(hedgehog->isPlaying());
    EXPECT_EQ(step(), 0);

    // A second round in the same visit gives no second card.
    for (int i = 0; i < 8; ++i)
        tapAndRest();
    // After a second full round of eight taps, neither the card nor cardIndex has moved.
    EXPECT_EQ(card("jezek").toInt(), index + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    EXPECT_EQ(hedgehog->currentFrame(), 1);
}

TEST_F(Scene08JezekTest, AStepComesBackAtItsRestAndTheNextTapTakesItsSound) {
    arriveWithStep(4);
    EXPECT_EQ(hedgehog->currentFrame(), frameOf("list04"));
    tick();
    tapOn("jezek.button");
    EXPECT_EQ(playing(7), "jezek5");
}

TEST_F(Scene08JezekTest, LeavingMidSegmentRestoresThePreviousRestAndFadesItsChannel) {
    arriveWithStep(2);
    tick();
    tapOn("jezek.button");
    EXPECT_EQ(playing(7), "jezek3");
    // Arriving again mid-segment with the stored step must land on "list02" and replay "jezek3",
    // so the step still reads 2 while the third segment plays.
    arriveWithStep(step());
    EXPECT_EQ(hedgehog->currentFrame(), frameOf("list02"));
    // Within 15 ticks the left segment's sound on channel 7 must be gone.
    tick(15);
    EXPECT_FALSE(sounds()->hasChannel(7));
    tapOn("jezek.button");
    EXPECT_EQ(playing(7), "jezek3");
}

}  // namespace
}  // namespace verdigrove::level01::testing
