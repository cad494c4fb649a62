// The fly on the leaf of scene 8, on the scene's movie.
#include <gtest/gtest.h>

#include "SceneVisitSupport.h"
#include "verdigrove/level01/entities/Scene08Muska.h"
#include "verdigrove/level01/scenes/Level01Scene08.h"

namespace verdigrove::level01::testing {
namespace {

using entities::Scene08Muska;

// The scene-8 record key "muskaStateId" holds the fly's step: 0 on frame 1, 1 on FIRST_STOP and 2
// on LAST_STOP.
class Scene08MuskaTest : public SceneVisitTest {
  protected:
    void arriveWithFly(int state) {
        // The state is written into scene 8's record before arrival, and the clip is fetched
        // afresh each time.
        arrive(8, 6, 0, [state](Records& r) { r[8]["muskaStateId"] = state; });
        fly = clip("muska");
    }
    int state() const { return record(8)["muskaStateId"].toInt(); }

    std::shared_ptr<platform::MovieClip> fly;
};

TEST_F(Scene08MuskaTest, TwoTapsPlayTheTwoSegmentsAndTheFlyStaysAtTheEnd) {
    arriveWithFly(0);
    EXPECT_EQ(fly->currentFrame(), 1);
    tapOn("muska.listButton");
    // The tap records the new state at once, before the segment has played.
    EXPECT_EQ(state(), 1);
    // Mid-segment taps find no hot spot.
    ASSERT_TRUE(tickUntil([&] { return fly->currentFrame() == 40; }, 60));
    tapOn("muska.listButton");
    EXPECT_EQ(state(), 1);
    // The 80-tick bound covers the rest of the first segment after frame 40.
    ASSERT_TRUE(tickUntil([&] { return fly->currentFrame() == Scene08Muska::FIRST_STOP; }, 80));
    tick(3);
    // Three more ticks show the fly holds on FIRST_STOP.
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::FIRST_STOP);
    tapOn("muska.listButton");
    EXPECT_EQ(state(), 2);
    ASSERT_TRUE(tickUntil([&] { return fly->currentFrame() == Scene08Muska::LAST_STOP; }, 200));
    tick(3);
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::LAST_STOP);
    // A third tap on LAST_STOP leaves the frame unchanged, because there is no third segment.
    tapOn("muska.listButton");
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::LAST_STOP);
}

TEST_F(Scene08MuskaTest, TheStepReachedComesBackOnTheNextVisit) {
    arriveWithFly(1);
    // A stored state of 1 places the fly straight on FIRST_STOP.
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::FIRST_STOP);
    tick();
    tapOn("muska.listButton");
    EXPECT_EQ(state(), 2);
    // Right after the tap the frame is already past FIRST_STOP, so the second segment starts
    // without delay.
    EXPECT_GT(fly->currentFrame(), Scene08Muska::FIRST_STOP);

    arriveWithFly(2);
    // A stored state of 2 places the fly on LAST_STOP, where taps change neither the frame nor the
    // state.
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::LAST_STOP);
    tick(3);
    tapOn("muska.listButton");
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::LAST_STOP);
    EXPECT_EQ(state(), 2);
}

TEST_F(Scene08MuskaTest, ATapOffItsRestFramesOnlyTakesTheHotSpotAway) {
    arriveWithFly(0);
    // Frame 50 is not one of the fly's rest frames, so a tap there changes neither the state nor
    // the frame.
    fly->gotoAndStop(50);
    tapOn("muska.listButton");
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(fly->currentFrame(), 50);
    // Back on frame 1 a tap still changes nothing, because the earlier off-rest tap took the hot
    // spot away.
    fly->gotoAndStop(1);
    tapOn("muska.listButton");
    EXPECT_EQ(state(), 0);
}

TEST_F(Scene08MuskaTest, LeavingDuringASegmentRestoresItsEnd) {
    arriveWithFly(0);
    tapOn("muska.listButton");
    // Calling exitSceneHandler directly stands for leaving during the first segment, after the tap
    // has already stored state 1.
    scene<scenes::Level01Scene08>()->muska->exitSceneHandler();
    tick(150);
    // The frame handler no longer runs: nothing stops the fly on 90.
    EXPECT_NE(fly->currentFrame(), Scene08Muska::FIRST_STOP);
    // Arriving with state 1 puts the fly on FIRST_STOP even though the segment never reached it.
    arriveWithFly(state());
    EXPECT_EQ(fly->currentFrame(), Scene08Muska::FIRST_STOP);
}

}  // namespace
}  // namespace verdigrove::level01::testing
