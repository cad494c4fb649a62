// Scene 1 of level 2 on its real movie: the first arrival from level 1 with its card, the exits held
// closed until the storyteller lets the party go, the storyteller's states, the walks and the
// failed jump towards scene 9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossroadsVisitSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level02/entities/Scene01Kastan.h"
#include "verdigrove/level02/scenes/Level02Scene01.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene01;

// Fixture for scene 1. Its helpers read the storyteller clip "kastan" and the crossroads frame
// "01-rozcesti01", which the tests treat as the point where an arrival walk or a failed jump has
// ended.
class Scene01Test : public CrossroadsVisitTest {
  protected:
    // The party arrives from scene 29's film, as a new level 2 does.
    std::shared_ptr<Level02Scene01> firstArrival(const Prepare& prepare = {}) {
        // The record of a party that has never been here: resume in scene 2, then arrive in scene
        // 1 from 29 with visited false and kastanState 0. `prepare` runs last, so a test can
        // override both values or add others.
        resume(2);
        arrive(1, 29, 0, [&](Records& r) {
            r[1]["visited"] = false;
            r[1]["kastanState"] = 0;
            if (prepare) prepare(r);
        });
        return scene<Level02Scene01>();
    }
    bool atCrossroads() const { return atFrame("01-rozcesti01"); }
    std::shared_ptr<platform::MovieClip> kastan() const { return clip("kastan"); }
    // True only on the label's exact frame of the storyteller's own clip. A clip that has played
    // past the label reads false.
    bool kastanAt(const std::string& label) const {
        return kastan()->currentFrame() == labelIn(kastan(), label);
    }
};

// kastanState goes 0 on arrival, 1 while the storyteller waits at its button, 2 once tapped, and 3
// when it has gone. The exits stay closed through 1 and 2 and open when the clip reaches
// "allowTravel", which comes before state 3.
TEST_F(Scene01Test, TheFirstArrivalGivesTheCardAndKeepsTheExitsClosedUntilTheStoryLetsThePartyGo) {
    const int index = global()["cardIndex"].toInt();
    auto s = firstArrival();
    ASSERT_TRUE(s);
    // The card gets the next index: with cardIndex 4 before the arrival, "houby" must read 5.
    EXPECT_EQ(card("houby").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "houby");
    EXPECT_GE(movie()->currentFrame(), frameOf("01-z-level01"));
    EXPECT_EQ(playing(16), "chozeni");
    // Waits for both the crossroads and the visited flag. The three further ticks show the exits
    // are not opened late while the storyteller waits.
    ASSERT_TRUE(tickUntil([&] { return atCrossroads() && record(1)["visited"].toBoolean(); }));
    tick(3);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(shown("button2"));
    EXPECT_TRUE(shown("kastan.button"));
    EXPECT_TRUE(kastanAt("button"));
    EXPECT_EQ(record(1)["kastanState"].toInt(), 1);

    // The tap moves the state to 2 within the same call, before any tick.
    tapOn("kastan.button");
    EXPECT_EQ(record(1)["kastanState"].toInt(), 2);
    EXPECT_FALSE(s->travelButtonsAllowed());
    // The sound on channel 8 is checked one frame after the clip reaches "vypraviSound", which
    // gives the frame time to start it.
    ASSERT_TRUE(tickUntil([&] { return kastanAt("vypraviSound"); }));
    tick();
    EXPECT_EQ(playing(8), "scene01vypravi");
    EXPECT_FALSE(s->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(kastanAt("allowTravel"));
    // The exits are already open here; state 3 comes later in the clip and hides the storyteller.
    ASSERT_TRUE(tickUntil([&] { return record(1)["kastanState"].toInt() == 3; }));
    EXPECT_FALSE(kastan()->visible());
    EXPECT_TRUE(s->travelButtonsAllowed());

    // The capture starts just before the tap, so sceneChanges holds only what this tap causes.
    // {"2"} means exactly one change, to scene 2.
    platform::LogCapture log;
    tapOn("button2");
    EXPECT_FALSE(s->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"2"});
}

// With "houby" already found, neither the card, cardIndex nor lastCard change, yet the arrival
// from level 1 still plays.
TEST_F(Scene01Test, AFoundCardIsNotAwardedAgainButTheArrivalStillPlays) {
    global()["houby"] = 3;
    global()["cardIndex"] = 3;
    global()["lastCard"] = "snek";
    auto s = firstArrival();
    ASSERT_TRUE(s);
    EXPECT_EQ(card("houby").toInt(), 3);
    EXPECT_EQ(global()["cardIndex"].toInt(), 3);
    EXPECT_EQ(global()["lastCard"].toString(), "snek");
    EXPECT_GE(movie()->currentFrame(), frameOf("01-z-level01"));
    ASSERT_TRUE(tickUntil([&] { return atCrossroads(); }));
    // kastanState is 0 from firstArrival, so the exits stay closed at the crossroads here too.
    tick(2);
    EXPECT_FALSE(s->travelButtonsAllowed());
}

struct Scene01Arrival {
    const char* name;
    int from;
    // A walk of the run clip, or "" for a walk on the scene's timeline (or none).
    const char* runWalk;
    // reachesCrossroads: whether the arrival ends at the crossroads with the exits open.
    bool reachesCrossroads;
};

// An arrival from 7 has no walk of its own, so it never reaches the crossroads and the exits stay
// closed.
const Scene01Arrival SCENE01_ARRIVALS[] = {
    {"from2", 2, "01-z-02-do-01", true},
    {"from15", 15, "01-z-15-do-01", true},
    {"from9", 9, "", true},
    {"fromElsewhere", 7, "", false},
};

class Scene01ArrivalTest : public Scene01Test, public ::testing::WithParamInterface<Scene01Arrival> {};

TEST_P(Scene01ArrivalTest, ALaterVisitOpensTheExitsAtTheCrossroads) {
    const Scene01Arrival& a = GetParam();
    resume(2);
    arrive(1, a.from, 0, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    // A non-empty runWalk means the movie stands on "run" with the run clip shown; rows with ""
    // skip this check.
    if (*a.runWalk) {
        EXPECT_TRUE(atFrame("run"));
        EXPECT_TRUE(clip("run")->visible());
    }
    // reached is false for "fromElsewhere" once the bound of 120 ticks runs out. button15 is shown
    // exactly when the crossroads is reached.
    const bool reached = tickUntil([&] { return s->travelButtonsAllowed(); }, 120);
    EXPECT_EQ(reached, a.reachesCrossroads);
    EXPECT_EQ(atCrossroads(), a.reachesCrossroads);
    EXPECT_EQ(shown("button15"), a.reachesCrossroads);
    EXPECT_FALSE(kastan()->visible());
}

INSTANTIATE_TEST_SUITE_P(Arrivals, Scene01ArrivalTest, ::testing::ValuesIn(SCENE01_ARRIVALS),
                         [](const auto& info) { return std::string(info.param.name); });

// Resumed directly in scene 1 with state 3, the exits open within 5 ticks and no arrival walk is
// played.
TEST_F(Scene01Test, AGameResumedHereStandsAtTheCrossroadsWithTheExitsOpen) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }, 5));
    EXPECT_TRUE(atCrossroads());
}

struct Scene01KastanState {
    const char* name;
    int state;
    // The storyteller's frame after entry: at this label, or past it (playing on).
    const char* label;
    bool playingOn;
    bool visible;
};

// A saved state 2 resumes the story: the clip is past "button" and still playing. State 3 rests
// hidden on "animationEnd".
const Scene01KastanState SCENE01_KASTAN_STATES[] = {
    {"waiting", 1, "button", false, true},
    {"telling", 2, "button", true, true},
    {"gone", 3, "animationEnd", false, false},
};

class Scene01KastanEntryTest : public Scene01Test,
                               public ::testing::WithParamInterface<Scene01KastanState> {};

TEST_P(Scene01KastanEntryTest, TheStorytellerTakesUpItsSavedState) {
    const Scene01KastanState& e = GetParam();
    resume(1, [&](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = e.state;
    });
    ASSERT_TRUE(scene<Level02Scene01>());
    tick(2);
    auto k = kastan();
    if (e.playingOn) {
        EXPECT_GT(k->currentFrame(), labelIn(k, e.label));
        EXPECT_TRUE(k->isPlaying());
    } else {
        EXPECT_TRUE(kastanAt(e.label));
    }
    EXPECT_EQ(k->visible(), e.visible);
    // Entering never rewrites the saved state.
    EXPECT_EQ(record(1)["kastanState"].toInt(), e.state);
}

INSTANTIATE_TEST_SUITE_P(States, Scene01KastanEntryTest, ::testing::ValuesIn(SCENE01_KASTAN_STATES),
                         [](const auto& info) { return std::string(info.param.name); });

// On a first arrival, state 1 kept the exits closed; a game resumed with state 1 opens them within
// 5 ticks. The tap then closes them again until "allowTravel".
TEST_F(Scene01Test, AWaitingStorytellerTakesATapAndTheStoryClosesTheExitsUntilItAllowsTravel) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 1;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }, 5));
    tapOn("kastan.button");
    EXPECT_EQ(record(1)["kastanState"].toInt(), 2);
    EXPECT_FALSE(s->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(kastanAt("allowTravel"));
}

// The storyteller's button is hidden as soon as the exit is tapped. The saved state stays 2, so
// the next visit tells the story again.
TEST_F(Scene01Test, LeavingDuringTheStoryResumesItOnTheNextVisit) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 1;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    tick(2);
    tapOn("kastan.button");
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    tapOn("button15");
    EXPECT_FALSE(shown("kastan.button"));
    ASSERT_TRUE(tickUntil([&] { return level_->currentScene != s; }));
    EXPECT_EQ(record(1)["kastanState"].toInt(), 2);
}

// The failed jump shows no button block, unlike the walks, and its sound starts on channel 10 a
// frame after "vyskokSound2". The 30 extra ticks show that no late scene change follows.
TEST_F(Scene01Test, TheJumpTowardsScene9FailsAndBringsThePartyBackWithoutAChange) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }, 5));
    platform::LogCapture log;
    tapOn("button9");
    EXPECT_FALSE(s->travelButtonsAllowed());
    // buttonBlockSprite may be absent; the && makes the check pass both when it is missing and
    // when it is hidden.
    EXPECT_FALSE(level_->buttonBlockSprite && level_->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return atFrame("vyskokSound2"); }));
    tick();
    EXPECT_EQ(playing(10), "scene01neuspesne_skoci_vetev_vrati_zpet");
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(atCrossroads());
    tick(30);
    EXPECT_TRUE(sceneChanges(log).empty());
    EXPECT_TRUE(atCrossroads());
    // The exits are armed again: the next tap walks on.
    tapOn("button2");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"2"});
}

// The storyteller's end opens the exits while the party is still in the failed jump. A walk-out
// taken on the frame right after the jump's end must walk on: the return to the crossroads, decided
// at the jump's end, must not put the party back there under the walk with the exits armed.
TEST_F(Scene01Test, AnExitTakenRightAfterTheFailedJumpWalksOutUndisturbed) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 1;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    // With holdChanges set, the requested change appears in heldChanges, which the test reads
    // instead of sceneChanges.
    level()->holdChanges = true;
    tick(2);
    tapOn("kastan.button");
    ASSERT_TRUE(tickUntil([&] { return travelAllowed(); }));
    tick(5);
    // The jump starts with the story still on (state 2). The story's end then reopens the exits
    // strictly between the jump's start and end labels, with state 3.
    tapOn("button9");
    EXPECT_FALSE(travelAllowed());
    ASSERT_TRUE(tickUntil([&] { return travelAllowed(); }, 30));
    EXPECT_EQ(record(1)["kastanState"].toInt(), 3);
    EXPECT_GT(movie()->currentFrame(), frameOf("01-z-01-do-09"));
    EXPECT_LT(movie()->currentFrame(), frameOf("01-z-01-do-09end"));
    ASSERT_TRUE(tickUntil([&] { return atFrame("01-z-01-do-09end"); }, 30));

    // The press alone already starts the walk: the movie is on "run" with the exits closed before
    // the finger lifts.
    touchOn("button2");
    EXPECT_TRUE(atFrame("run"));
    EXPECT_TRUE(clip("run")->visible());
    EXPECT_FALSE(travelAllowed());
    lift();
    // Every frame of the walk shows the walk alone, with the other exits closed (the tapped one blinks).
    int disturbed = 0;
    // Counts every frame that leaves "run", opens the exits or shows another exit, until the held
    // change appears within 60 ticks.
    ASSERT_TRUE(tickUntil(
        [&] {
            if (!atFrame("run") || travelAllowed() || shown("button9") || shown("button15")) ++disturbed;
            return !level()->heldChanges.empty();
        },
        60));
    EXPECT_EQ(disturbed, 0);
    // Ten more ticks show the walk asks for exactly one change, to scene 2.
    tick(10);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(Scene01Test, LeavingAndResumingFromTheAutoSlotShowsTheSameState) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 1;
    });
    auto s = scene<Level02Scene01>();
    ASSERT_TRUE(s);
    tick(2);
    tapOn("kastan.button");
    ASSERT_TRUE(tickUntil([&] { return record(1)["kastanState"].toInt() == 3; }));
    tapOn("button2");
    // Waits for the new scene to be entered as well, so the auto slot holds scene 2. Both the
    // storyteller's state and the visited flag survive the resume.
    ASSERT_TRUE(tickUntil([&] { return level_->currentScene != s && entered(); }));
    resumeFromAutoSlot();
    ASSERT_TRUE(level_);
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 2);
    EXPECT_EQ(record(1)["kastanState"].toInt(), 3);
    EXPECT_TRUE(record(1)["visited"].toBoolean());
}

}  // namespace
}  // namespace verdigrove::level02::testing
