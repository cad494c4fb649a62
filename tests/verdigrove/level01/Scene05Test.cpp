// Scene 5 on its real movie: the arrival, the three bees of the leaf, the feather's flight that
// takes the party to scene 4 where it falls, the exit, and the entries from a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneVisitSupport.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"
#include "verdigrove/level01/scenes/Level01Scene05.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene05;

// Fixture shared by the scene 5 tests; every helper reads the live scene and movie that
// SceneVisitTest sets up.
class Scene05Test : public SceneVisitTest {
  protected:
    // Tests compare against frames resolved from the scene's own labels, so they hold even if the
    // movie's frame numbers shift.
    int frameOf(const std::string& label) const { return level_->currentScene->labels()->frame(label); }
    // The party has arrived from scene 4 and stands with the exit and the leaf armed.
    std::shared_ptr<Level01Scene05> arrived(int pirkoStateId = 0) {
        // Enters scene 5 coming from scene 4; the lambda writes the wanted tap count into record 5
        // before the scene reads it, so a test can start at any point of the leaf's sequence.
        arrive(5, 4, 0, [&](Records& r) { r[5]["pirkoStateId"] = pirkoStateId; });
        auto s = scene<Level01Scene05>();
        // A missing scene is returned as null without ticking, and callers ASSERT on it; otherwise
        // frames run until the walk-in ends and the exits are live.
        if (s) tickUntil([&] { return s->travelButtonsAllowed(); });
        return s;
    }
    // Bee clips are named by joining "bee0" and the number, so bee 2 is "bee02".
    bool beeShown(int n) const { return child(platform::cat("bee0", n))->visible(); }
};

TEST_F(Scene05Test, TheArrivalFromScene4ArmsTheExitAndTheLeaf) {
    arrive(5, 4);
    auto s = scene<Level01Scene05>();
    ASSERT_TRUE(s);
    // GE rather than EQ because the walk-in may already have run past its first labelled frame by
    // the time arrive returns.
    EXPECT_GE(movie()->currentFrame(), frameOf("05-z-04-do-05"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(beeShown(n));
    // tickUntil returns false if the condition never holds within its frame budget, which fails
    // the test here instead of hanging.
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_EQ(movie()->currentFrame(), frameOf("05-z-04-do-05end"));
    EXPECT_TRUE(child("listButton")->visible());
    EXPECT_TRUE(child("button4")->visible());
}

// pirkoStateId counts the leaf taps: 1 to 3 wake one bee each, 4 is the flight and 5 means the
// feather has reached scene 4.
TEST_F(Scene05Test, ThreeTapsWakeTheBeesAndTheFourthSendsTheFeatherToScene4) {
    auto s = arrived();
    ASSERT_TRUE(s);
    const char* sounds[] = {"scene051vcela", "scene052vcela", "scene053vcela"};
    // Indexed by n - 1 like the sounds above, so bee n must stop on its own rest frame.
    const int rests[] = {Level01Scene05::BEE01_REST, Level01Scene05::BEE02_REST, Level01Scene05::BEE03_REST};
    for (int n = 1; n <= 3; ++n) {
        tapOn("listButton");
        EXPECT_EQ(record(5)["pirkoStateId"].toInt(), n);
        EXPECT_TRUE(beeShown(n));
        // Each bee sounds on its own channel, 7 + n, so bee 1 uses channel 8 and bee 3 uses
        // channel 10.
        EXPECT_EQ(playing(7 + n), sounds[n - 1]);
        auto bee = clip(platform::cat("bee0", n));
        // Up to 200 frames for the bee's animation to stop before its rest frame is checked.
        ASSERT_TRUE(tickUntil([&] { return !bee->isPlaying(); }, 200));
        EXPECT_EQ(bee->currentFrame(), rests[n - 1]);
    }
    // The stored count must stay an integer value, not just convert to one.
    EXPECT_TRUE(record(5)["pirkoStateId"].isInt());

    // The capture starts only now, so sceneChanges sees the change caused by the fourth tap and
    // nothing earlier.
    platform::LogCapture log;
    tapOn("listButton");
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 4);
    // During the flight both the exit and the leaf are disarmed, and the leaf's button is hidden.
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(child("listButton")->visible());
    EXPECT_EQ(playing(11), "scene05vyleti_pirko");
    EXPECT_GE(movie()->currentFrame(), frameOf("05-pirko01"));
    // The second flight sound starts only after a delay, so half a second is run before channel 18
    // is checked.
    advance(0.5);
    EXPECT_EQ(playing(18), "skujek_pirko");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"4"});
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 5);
    EXPECT_TRUE(record(4)["pirkoFalling"].toBoolean());
    // The flight leaves through exit 0, the same one the walk to scene 4 uses below.
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);

    // Scene 4 lets the feather fall into its hollow.
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level01Scene04>(); }));
    // Scene 4 clears pirkoFalling once the feather lands in the hollow, which is what the next
    // check confirms.
    ASSERT_TRUE(tickUntil([&] { return record(4)["pirkoInHole"].toBoolean(); }));
    EXPECT_FALSE(record(4)["pirkoFalling"].toBoolean());
}

// With three bees already counted in the record, the next tap is the flight; no bee appears
// because bees are drawn only on the tap that wakes them.
TEST_F(Scene05Test, WithThreeBeesOutTheNextTapShowsNoBeeAndTheFeatherFlies) {
    auto s = arrived(3);
    ASSERT_TRUE(s);
    platform::LogCapture log;
    tapOn("listButton");
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(beeShown(n));
    EXPECT_EQ(playing(11), "scene05vyleti_pirko");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 5);
    EXPECT_TRUE(record(4)["pirkoFalling"].toBoolean());
}

// At state 5 the leaf tap changes nothing and shows no bee, while button4 still walks the party
// back to scene 4.
TEST_F(Scene05Test, OnceTheFeatherHasLeftOnlyTheExitWorks) {
    auto s = arrived(5);
    ASSERT_TRUE(s);
    tapOn("listButton");
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 5);
    EXPECT_FALSE(beeShown(1));

    platform::LogCapture log;
    tapOn("button4");
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_GE(movie()->currentFrame(), frameOf("05-z-05-do-04"));
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"4"});
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    // A plain walk back must not mark the feather as falling in scene 4.
    EXPECT_FALSE(record(4)["pirkoFalling"].toBoolean());
}

// Resuming at state 4 plays the flight from its start label with no tap, and it ends in scene 4
// just as a tapped flight does.
TEST_F(Scene05Test, ASaveTakenDuringTheFlightPlaysItAgainWithoutATap) {
    platform::LogCapture log;
    resume(5, [](Records& r) { r[5]["pirkoStateId"] = 4; });
    ASSERT_TRUE(scene<Level01Scene05>());
    EXPECT_GE(movie()->currentFrame(), frameOf("05-pirko01"));
    EXPECT_EQ(playing(11), "scene05vyleti_pirko");
    advance(0.5);
    EXPECT_EQ(playing(18), "skujek_pirko");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"4"});
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 5);
}

// A resumed save arms the exits within five frames at the walk's end frame instead of playing the
// walk-in.
TEST_F(Scene05Test, AnotherSaveSkipsTheWalkIn) {
    resume(5, [](Records& r) { r[5]["pirkoStateId"] = 2; });
    auto s = scene<Level01Scene05>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }, 5));
    EXPECT_EQ(movie()->currentFrame(), frameOf("05-z-04-do-05end"));
    tapOn("listButton");
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 3);
    EXPECT_TRUE(beeShown(3));
    // Only the counter survives the save, so the tap moving it from 2 to 3 shows bee 3 alone.
    EXPECT_FALSE(beeShown(1)) << "bees are not saved";
}

// With partyTraveling false the scene stays on frame 2 with nothing armed, ignores the leaf tap
// and schedules nothing.
TEST_F(Scene05Test, WithoutTravellingNothingIsArmed) {
    resume(5, [](Records& r) { r[0]["partyTraveling"] = false; });
    auto s = scene<Level01Scene05>();
    ASSERT_TRUE(s);
    tick(40);
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(s->travelButtonsAllowed());
    tapOn("listButton");
    EXPECT_EQ(record(5)["pirkoStateId"].toInt(), 0);
    // No listeners on the scene's schedule means no timed steps are pending after entry.
    EXPECT_EQ(s->schedule().listenerCount(), 0);
}

}  // namespace
}  // namespace verdigrove::level01::testing
