// Street V02 on its real movie (data/04/4_19): the guard's count of 100 frames and the run back 8
// frames after it went off, by the count or by a tap; the way back that stops the count; the arrivals
// (resumed, from the nest, from a scene with no walk here); and a run back still waiting when the
// street is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level04/scenes/Level04Scene19.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene19;
using Changes = std::vector<std::pair<int, int>>;

constexpr int V02_SCENE = 19;

class Level04Scene19Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene19> street() const { return scene<Level04Scene19>(); }
    bool runningBack() const { return movie()->currentFrame() >= frameOf("V02-z-V02-do-Mrav01"); }
    void atRest() {
        ASSERT_NE(resume(V02_SCENE), nullptr);
        ASSERT_NE(street(), nullptr);
        level()->holdChanges = true;
        tick(2);
        ASSERT_EQ(movie()->currentFrame(), frameOf("V02-z-Mrav01-do-V02end"));
        ASSERT_TRUE(street()->travelButtonsAllowed());
    }
    // The guard went off `elapsed` frames after the frame it went off in: the run back starts exactly
    // RUN_BACK_FRAMES after that frame and ends in the nest.
    void runsBackAfterEightFrames(int elapsed) {
        EXPECT_GE(street()->strazCounter, Level04Scene19::COUNT_DONE);
        EXPECT_TRUE(shown("mravenec"));
        EXPECT_FALSE(shown("mravenecStatik"));
        EXPECT_EQ(playing(10), "18krupnuti_mravence");
        EXPECT_EQ(playing(11), "18leknou_se_mravence");
        for (const char* name : {"buttonMrav", "buttonIn", "button"})
            EXPECT_FALSE(shown(name)) << name;
        // No hot spot answers any more.
        tapOn("buttonMrav");
        tick(Level04Scene19::RUN_BACK_FRAMES - 3 - elapsed);
        EXPECT_FALSE(runningBack());
        tick();
        EXPECT_TRUE(runningBack());
        EXPECT_EQ(playing(16), "behani_hlasite");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (Changes{{20, 0}}));
    }
};

TEST_F(Level04Scene19Test, StandingStillTheGuardGoesOffAfter100FramesLeavingTheExitsAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    EXPECT_LT(street()->strazCounter, 10) << "the count starts again on a resumed visit";
    ASSERT_TRUE(tickUntil([&] { return street()->strazCounter >= Level04Scene19::GUARD_FRAMES - 1; }, 200));
    EXPECT_FALSE(shown("mravenec"));
    tick();
    EXPECT_TRUE(street()->travelButtonsAllowed()) << "the count leaves the exits allowed";
    ASSERT_NO_FATAL_FAILURE(runsBackAfterEightFrames(0));
}

TEST_F(Level04Scene19Test, ATapOnTheWayOnOrOnTheGuardSetsItOffAtOnce) {
    for (const char* hotSpot : {"buttonIn", "button"}) {
        SCOPED_TRACE(hotSpot);
        ASSERT_NO_FATAL_FAILURE(atRest());
        const auto from = centre(hotSpot);
        touchBegin(from.x, from.y);
        tick();
        EXPECT_FALSE(street()->travelButtonsAllowed());
        touchEnd(from.x, from.y);
        tick();
        // The touch came before its tick's frames, which count as the first of the eight.
        ASSERT_NO_FATAL_FAILURE(runsBackAfterEightFrames(2));
    }
}

TEST_F(Level04Scene19Test, TheWayBackStopsTheCountAndRunsQuietlyToTheNest) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("buttonMrav");
    EXPECT_GE(street()->strazCounter, Level04Scene19::COUNT_DONE);
    EXPECT_TRUE(runningBack());
    EXPECT_EQ(playing(16), "behani_tissi");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(Level04Scene19::GUARD_FRAMES);
    EXPECT_FALSE(shown("mravenec"));
    EXPECT_EQ(playing(10), "");
    EXPECT_EQ(level()->heldChanges, (Changes{{20, 0}}));
}

TEST_F(Level04Scene19Test, FromTheNestThePartyWalksInWithTheStreetsMusicRunningOn) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tick(20);
    const double position = sounds()->getPosition(Level04Scene19::STREET_MUSIC_CHANNEL);
    ASSERT_NE(arrive(V02_SCENE, 20), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("V02-z-Mrav01-do-V02"));
    EXPECT_FALSE(street()->travelButtonsAllowed());
    EXPECT_EQ(playing(Level04Scene19::STREET_MUSIC_CHANNEL), "18podklad");
    EXPECT_GE(sounds()->getPosition(Level04Scene19::STREET_MUSIC_CHANNEL), position);
    ASSERT_TRUE(tickUntil([&] { return street()->travelButtonsAllowed(); }, 40));
    EXPECT_TRUE(record(V02_SCENE)["visited"].toBoolean());
}

TEST_F(Level04Scene19Test, FromASceneWithNoWalkHereThePartyStandsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    platform::LogCapture log;
    ASSERT_NE(arrive(V02_SCENE, 18), nullptr);
    EXPECT_TRUE(log.contains("scene19 no walk from scene:18"));
    tick(2);
    EXPECT_EQ(movie()->currentFrame(), frameOf("V02-z-Mrav01-do-V02end"));
    EXPECT_TRUE(street()->travelButtonsAllowed());
}

// The run back is the street's own delayed call: leaving before it comes ends it.
TEST_F(Level04Scene19Test, ARunBackStillWaitingWhenTheStreetIsLeftNeverComes) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("button");
    auto left = street();
    auto leftMovie = movie();
    EXPECT_EQ(left->schedule().pendingTweens(), 1);
    const int frame = leftMovie->currentFrame();
    ASSERT_NE(arrive(20, V02_SCENE), nullptr);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    tick(Level04Scene19::RUN_BACK_FRAMES + 2);
    EXPECT_NE(playing(16), "behani_hlasite");
    EXPECT_EQ(leftMovie->currentFrame(), frame);
}

}  // namespace
}  // namespace verdigrove::level04::testing
