// Scene 6 on its movie: the closed road from scene 3 (fright, flight back, no exit), the standing
// places kept in exitId, the walk variants and the walk clip's cues heard on arrival only.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene06.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene06;

class Scene06Test : public Level03SceneTest {
  protected:
    // True only while scene 6 is the current scene and its travel buttons are allowed; while
    // another scene is loaded the cast gives null and this gives false.
    bool standing6() const {
        auto s = scene<Level03Scene06>();
        return s && s->travelButtonsAllowed();
    }
    // The lambda captures exitId by value, so the Prepare stays valid after at6 returns; it writes
    // the standing place into record 0 before the scene starts.
    static Prepare at6(int exitId) {
        return [exitId](Records& r) { r[0]["exitId"] = exitId; };
    }
    // The block sprite may not exist, so it is checked for null before its visibility is read.
    bool blocked() const { return level()->buttonBlockSprite && level()->buttonBlockSprite->visible(); }
    // Runs the fright to its end: true when no exit was armed on the way and the only change is to 3.
    bool frightRunsBackTo3() {
        // Latches once travel was allowed at any tick of the fright, so a moment with armed exits
        // fails the check even if they are disarmed again.
        bool armed = false;
        // Stops at the first held change or after 120 ticks; the result also needs exactly one
        // change, and it must be (3, 0).
        tickUntil(
            [&] {
                armed = armed || standing6();
                return !level()->heldChanges.empty();
            },
            120);
        return !armed && level()->heldChanges.size() == 1 &&
               level()->heldChanges.front() == std::make_pair(3, 0);
    }
};

TEST_F(Scene06Test, TheRoadFromScene3EndsInAFrightAndTheWayBack) {
    resume(6, at6(0));
    tick();
    // Held before the arrival so that the fright's change back to 3 is recorded in heldChanges
    // instead of being carried out.
    level()->holdChanges = true;
    arrive(6, 3);
    // Set again after the arrival so the change that follows is still held.
    level()->holdChanges = true;
    EXPECT_TRUE(blocked());
    EXPECT_EQ(level()->partyFastTraveling(), 0);
    ASSERT_TRUE(
        tickUntil([&] { return playing(Level03Scene06::CUE_CHANNEL) == "scene06ulek_plus_utek"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return playing(16) == "behani_tissi"; }, 40));
    EXPECT_TRUE(frightRunsBackTo3());
}

TEST_F(Scene06Test, ARestoreWithAStrangeExitIdReplaysTheFrightWithoutBlocking) {
    // An exitId of 5 is neither standing place, so the restore takes the fright path, but without
    // the button block.
    resume(6, at6(5));
    level()->holdChanges = true;
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(frightRunsBackTo3());
}

// from is the scene arrived from, with 6 meaning a plain restore; exitIdAfter is the value record
// 0 must hold once the scene stands.
struct Place6 {
    int from;
    int exitId;
    const char* label;
    int exitIdAfter;
};

class Scene06PlaceTest : public Scene06Test, public ::testing::WithParamInterface<Place6> {};

TEST_P(Scene06PlaceTest, ArrivalsAndRestoresStandAtTheirPlace) {
    const auto& place = GetParam();
    resume(6, at6(place.exitId));
    // A from of 6 skips the arrival, so the case checks the restore alone.
    if (place.from != 6) arrive(6, place.from);
    ASSERT_TRUE(tickUntil([&] { return standing6(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf(place.label));
    EXPECT_EQ(record(0)["exitId"].toInt(), place.exitIdAfter);
    EXPECT_TRUE(record(6)["visited"].toBoolean());
    EXPECT_EQ(playing(Level03Scene06::CRUNCH_CHANNEL), "scene06chroupani_zlounu");
}

// Worked case: Place6{5, 1, ...} arrives from 5 with exitId 1 stored, yet stands at 06-rozcesti01
// with exitId 0, so the arrival overrides the stored place; from 7 it always becomes 1.
INSTANTIATE_TEST_SUITE_P(Places, Scene06PlaceTest,
                         ::testing::Values(Place6{6, 0, "06-rozcesti01", 0}, Place6{6, 1, "06-rozcesti02", 1},
                                           Place6{5, 1, "06-rozcesti01", 0},
                                           Place6{7, 0, "06-rozcesti02", 1}));

struct Exit6 {
    int exitId;
    const char* button;
    const char* walk;
    int target;
};

class Scene06ExitTest : public Scene06Test, public ::testing::WithParamInterface<Exit6> {};

TEST_P(Scene06ExitTest, TheWalkVariantFollowsTheStandingPlace) {
    const auto& exit = GetParam();
    resume(6, at6(exit.exitId));
    tick();
    level()->holdChanges = true;
    tapOn(exit.button);
    // Read straight after the tap, before any tick; value_or("") turns a missing label into a
    // plain mismatch.
    EXPECT_EQ(clip("run")->currentLabel().value_or(""), exit.walk);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(exit.target, 0));
}

// The walk variant flips with the place: button5 is A from place 0 and B from place 1, and button7
// is the other way round.
INSTANTIATE_TEST_SUITE_P(Exits, Scene06ExitTest,
                         ::testing::Values(Exit6{0, "button5", "06-z-06-do-05A", 5},
                                           Exit6{1, "button5", "06-z-06-do-05B", 5},
                                           Exit6{0, "button7", "06-z-06-do-07B", 7},
                                           Exit6{1, "button7", "06-z-06-do-07A", 7}));

TEST_F(Scene06Test, TheWalkToScene5SoundsItsGrowingAtItsFirstFrame) {
    resume(6, at6(0));
    tick();
    tapOn("button5");
    // No tick is run between the tap and this check, so the cue must sound on the walk's first
    // frame.
    EXPECT_EQ(playing(Level03Scene06::CUE_CHANNEL), "kdyz_se_zvetsi");
}

TEST_F(Scene06Test, AWalkClipRestingOnACueSoundsItOnlyOnArrival) {
    resume(6, at6(0));
    tick();
    auto run = clip("run");
    int sounded = 0;
    // The clip is parked on the cue frame; each time the cue is heard the channel is stopped, so
    // any replay while it rests would be counted a second time.
    run->gotoAndStop("zvetsiSound");
    for (int i = 0; i < 20; ++i) {
        tick();
        if (playing(Level03Scene06::CUE_CHANNEL) == "kdyz_se_zvetsi") {
            ++sounded;
            sounds()->stopChannel(Level03Scene06::CUE_CHANNEL);
        }
    }
    EXPECT_EQ(sounded, 1);
}

TEST_F(Scene06Test, ARestoreWithTheWalkClipAtRestSoundsNoCue) {
    resume(6, at6(1));
    tick(10);
    // Ten ticks after a restore at place 1, with the walk clip at rest, the cue channel must still
    // be silent.
    EXPECT_EQ(playing(Level03Scene06::CUE_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level03::testing
