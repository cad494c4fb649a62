// The glutton of scene 10 on its movie: the bee's flight with its halts, the catch window of the
// snap (frames 2-49 when the bee passes), the catch with its gulp, shakes and card given once, the
// miss, and the glutton's snap at the miss halt that also sends the bee on.
#include <gtest/gtest.h>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene10Zrout.h"
#include "verdigrove/level03/scenes/Level03Scene10.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene10Zrout;

class Scene10ZroutTest : public Level03SceneTest {
  protected:
    std::shared_ptr<platform::MovieClip> zrout() const { return clip("zrout"); }
    // Scans the glutton clip's labels by name; when a label is missing it records a failure and
    // returns 0, which the caller's wait then compares against.
    int zroutLabel(const std::string& label) const {
        for (const auto& l : zrout()->currentLabels())
            if (l.name == label) return l.frame;
        ADD_FAILURE() << "no label " << label;
        return 0;
    }
    // The bee flown to its first halt.
    void beeAtFirstHalt() {
        resume(10);
        flyToFirstHalt();
    }
    // Kept apart from beeAtFirstHalt so the catch test can fly the bee again and again within one
    // scene.
    void flyToFirstHalt() {
        tapOn("zrout.vcelaButton");
        EXPECT_EQ(playing(Scene10Zrout::BEE_CHANNEL), "10bzuceni_let");
        // Waits up to 20 ticks for list2, then two more ticks and an exact check prove that the
        // clip halts there rather than passing through.
        ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == zroutLabel("list2"); }, 20));
        tick(2);
        ASSERT_EQ(zrout()->currentFrame(), zroutLabel("list2"));
    }
};

// snapFrame is the frame the snap clip is stopped on before the bee's second tap; caught is the
// expected outcome.
struct ZroutWindow {
    int snapFrame;
    bool caught;
};

TEST_F(Scene10ZroutTest, TheSnapCatchesTheBeeOnlyOnItsFrames2To49) {
    // The boundaries on both sides: 1 and 50 miss, while 2 and 49 catch.
    const ZroutWindow cases[] = {{1, false}, {2, true}, {49, true}, {50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snapFrame);
        beeAtFirstHalt();
        clip("zrout.kousnuti")->gotoAndStop(c.snapFrame);
        tapOn("zrout.vcelaButton2");
        // The halt waited for is picked by the expected outcome: zroutAnim for a catch, zrout-nic
        // for a miss.
        const int halt = zroutLabel(c.caught ? "zroutAnim" : "zrout-nic");
        ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == halt; }, 40));
        root->backToMenu();
        level_.reset();
        tick();
    }
}

TEST_F(Scene10ZroutTest, ACatchGulpsShakesTheLeafGivesTheCardOnceAndReturnsToRest) {
    // A single resume, so both rounds run in the same scene and the second one tests that the card
    // is not given again.
    resume(10);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        flyToFirstHalt();
        // Frame 10 lies inside the catch window.
        clip("zrout.kousnuti")->gotoAndStop(10);
        tapOn("zrout.vcelaButton2");
        ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == zroutLabel("zroutAnim"); }, 40));
        EXPECT_EQ(playing(Scene10Zrout::GLUTTON_CHANNEL), "10zrout_schlamstne");
        // The snap is hidden during the gulp and must be visible again once the glutton is back at
        // rest.
        EXPECT_FALSE(child("zrout.kousnuti")->visible());
        ASSERT_TRUE(
            tickUntil([&] { return playing(Scene10Zrout::LEAF_CHANNEL) == "10zatrese_se_list"; }, 10));
        ASSERT_TRUE(tickUntil([&] { return card("zrout").toInt() != 0; }, 30));
        EXPECT_EQ(playing(Scene10Zrout::BEE_CHANNEL), "10bzuceni_let");
        ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == 1; }, 20));
        EXPECT_TRUE(child("zrout.kousnuti")->visible());
        // At rest means frame 1 with the clip stopped, ready for the next flight.
        EXPECT_FALSE(zrout()->isPlaying());
    }
    // Two catches leave the card index at 1, so only the first catch gave the card.
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
}

TEST_F(Scene10ZroutTest, AnIdleGluttonMissesAndTheBeeHalts) {
    beeAtFirstHalt();
    // No snap frame is set, so the snap is at rest, outside the catch window, and the bee is
    // missed.
    tapOn("zrout.vcelaButton2");
    ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == zroutLabel("zrout-nic"); }, 40));
    EXPECT_EQ(card("zrout").toInt(), 0);
}

TEST_F(Scene10ZroutTest, TheGluttonsTapAtTheMissHaltSnapsAndSendsTheBeeOn) {
    beeAtFirstHalt();
    tapOn("zrout.vcelaButton2");
    ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == zroutLabel("zrout-nic"); }, 30));
    tick(2);
    // The flight sound is stopped first, so the check below proves that the glutton's tap itself
    // sends the bee on.
    sounds()->stopChannel(Scene10Zrout::BEE_CHANNEL);
    tapOn("zrout.kousnuti.button");
    EXPECT_EQ(playing(Scene10Zrout::GLUTTON_CHANNEL), "10zrout_naprazdno");
    EXPECT_EQ(playing(Scene10Zrout::BEE_CHANNEL), "10bzuceni_let");
    EXPECT_GT(clip("zrout.kousnuti")->currentFrame(), 1);
    // The glutton returns to frame 1 first; the snap then gets up to SNAP_END + 5 ticks to finish
    // and reset.
    ASSERT_TRUE(tickUntil([&] { return zrout()->currentFrame() == 1; }, 30));
    // The snap runs to its end and is reset to rest.
    ASSERT_TRUE(
        tickUntil([&] { return clip("zrout.kousnuti")->currentFrame() == 1; }, Scene10Zrout::SNAP_END + 5));
}

}  // namespace
}  // namespace verdigrove::level03::testing
