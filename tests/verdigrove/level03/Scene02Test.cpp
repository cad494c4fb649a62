// Scene 2 on its movie: the first arrival's opening and card, the opening replayed from "s1" by a
// restore, the standing places kept in exitId, and the walk variants by the standing place.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene02.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene02;

// Fixture for scene 2. "standing" means scene 2 is loaded with its travel armed. visited2 builds a
// prepare step that marks scene 2 seen and stores the standing place in exitId.
class Scene02Test : public Level03SceneTest {
  protected:
    std::shared_ptr<Level03Scene02> scene2() const { return scene<Level03Scene02>(); }
    bool standing() const { return scene2() && scene2()->travelButtonsAllowed(); }
    static Prepare visited2(int exitId) {
        return [exitId](Records& r) {
            r[2]["visited"] = true;
            // exitId is kept in record 0, not in scene 2's own record; the scene 5 tests read and
            // write the same field.
            r[0]["exitId"] = exitId;
        };
    }
};

TEST_F(Scene02Test, TheFirstArrivalPlaysTheOpeningAndFindsTheCardAtTheCrossroads) {
    resume(1, [](Records& r) { r[1]["visited"] = true; });
    const int cardsBefore = card("cardIndex").toInt();
    // The first arrival from scene 1 keeps visited false until the crossroads is reached. The
    // crunch starts at once, and the cue sound must reach channel 11 within 30 frames.
    arrive(2, 1);
    ASSERT_TRUE(scene2());
    EXPECT_FALSE(record(2)["visited"].toBoolean());
    EXPECT_EQ(playing(Level03Scene02::CRUNCH_CHANNEL), "scene02chroustani_zlounu");
    ASSERT_TRUE(tickUntil([&] { return playing(11) == "02prestane_chroustat"; }, 30));
    // Eight frames after the cue, the crunch channel must already be removed, so its fade lasts no
    // more than 8 frames.
    tick(8);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene02::CRUNCH_CHANNEL));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 120));
    EXPECT_EQ(movie()->currentFrame(), frameOf("02-rozcesti01"));
    EXPECT_TRUE(record(2)["visited"].toBoolean());
    // A first arrival always ends at place 0, and the zloVelke card takes the number after
    // cardIndex. Once standing, the crunch plays again.
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    EXPECT_EQ(card("zloVelke").toInt(), cardsBefore + 1);
    EXPECT_EQ(playing(Level03Scene02::CRUNCH_CHANNEL), "scene02chroustani_zlounu");
}

TEST_F(Scene02Test, ARestoreBeforeTheFirstStandReplaysTheOpeningFromItsFirstCue) {
    // A restore of an unseen scene 2 plays the cue sound without a tick, because the jump's frame
    // is handled at once.
    resume(2);
    // The jump's own frame is shown to the frame handler: the cue's row runs.
    EXPECT_EQ(playing(11), "02prestane_chroustat");
    tick(8);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene02::CRUNCH_CHANNEL));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 120));
    EXPECT_TRUE(record(2)["visited"].toBoolean());
}

TEST_F(Scene02Test, ACardFoundBeforeIsNotCountedAgain) {
    // zloVelke already holds 1. The restore must neither renumber it nor raise cardIndex from 3.
    card("cardIndex") = 3;
    card("zloVelke") = 1;
    resume(2, visited2(0));
    tick();
    EXPECT_TRUE(standing());
    EXPECT_EQ(card("zloVelke").toInt(), 1);
    EXPECT_EQ(card("cardIndex").toInt(), 3);
}

struct Place2 {
    int exitId;
    const char* label;
};

class Scene02RestoreTest : public Scene02Test, public ::testing::WithParamInterface<Place2> {};

TEST_P(Scene02RestoreTest, ARestoreStandsWhereExitIdSays) {
    resume(2, visited2(GetParam().exitId));
    tick();
    EXPECT_TRUE(standing());
    EXPECT_EQ(movie()->currentFrame(), frameOf(GetParam().label));
}

// exitId 0 stands at rozcesti01 and 1 at rozcesti02. 7 is neither 0 nor 1 and also stands at
// rozcesti02.
INSTANTIATE_TEST_SUITE_P(Places, Scene02RestoreTest,
                         ::testing::Values(Place2{0, "02-rozcesti01"}, Place2{1, "02-rozcesti02"},
                                           Place2{7, "02-rozcesti02"}));

struct Exit2 {
    int exitId;
    const char* button;
    const char* walk;
    int target;
};

class Scene02ExitTest : public Scene02Test, public ::testing::WithParamInterface<Exit2> {};

TEST_P(Scene02ExitTest, TheWalkVariantFollowsTheStandingPlace) {
    const auto& exit = GetParam();
    resume(2, visited2(exit.exitId));
    tick();
    level()->holdChanges = true;
    tapOn(exit.button);
    // The walk's frame must lie from its label up to, but not including, its "end" label. The
    // leaving sound plays on channel 9 and travel is disarmed before the change request.
    EXPECT_GE(movie()->currentFrame(), frameOf(exit.walk));
    EXPECT_LT(movie()->currentFrame(), frameOf(std::string(exit.walk) + "end"));
    EXPECT_EQ(playing(9), "scene02odchazeji_zmenseni");
    EXPECT_FALSE(scene2()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(exit.target, 0));
}

// Place 0 takes the A walk and place 1 the B walk, for both exits.
INSTANTIATE_TEST_SUITE_P(Exits, Scene02ExitTest,
                         ::testing::Values(Exit2{0, "button1", "02-z-02-do-01A", 1},
                                           Exit2{1, "button1", "02-z-02-do-01B", 1},
                                           Exit2{0, "button3", "02-z-02-do-03A", 3},
                                           Exit2{1, "button3", "02-z-02-do-03B", 3}));

struct Arrival2 {
    int from;
    const char* walk;
    const char* place;
    int exitId;
};

class Scene02ArrivalTest : public Scene02Test, public ::testing::WithParamInterface<Arrival2> {};

TEST_P(Scene02ArrivalTest, AVisitedSceneIsWalkedIntoOnItsTimeline) {
    const auto& arrival = GetParam();
    resume(2, visited2(0));
    arrive(2, arrival.from);
    tick();
    EXPECT_GE(movie()->currentFrame(), frameOf(arrival.walk));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf(arrival.place));
    // An arrival rewrites exitId from where it came: from scene 1 it stands at place 0, from scene
    // 3 at place 1.
    EXPECT_EQ(record(0)["exitId"].toInt(), arrival.exitId);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, Scene02ArrivalTest,
                         ::testing::Values(Arrival2{1, "02-z-01-do-02", "02-rozcesti01", 0},
                                           Arrival2{3, "02-z-03-do-02", "02-rozcesti02", 1}));

TEST_F(Scene02Test, LeavingFadesTheCrunchingSlowlyAndTheStoryQuickly) {
    resume(2, visited2(0));
    tick();
    // A sound is put on channel 11 so that the teardown has a story channel to fade alongside the
    // crunch.
    sounds()->playSound("02dava_prikazy", 11, 0, 0);
    scene2()->removeListeners();
    tick(10);
    // The story channel is gone within 10 frames while the crunch remains. The crunch itself is
    // gone within 30.
    EXPECT_FALSE(sounds()->hasChannel(11));
    EXPECT_TRUE(sounds()->hasChannel(Level03Scene02::CRUNCH_CHANNEL));
    tick(20);
    EXPECT_FALSE(sounds()->hasChannel(Level03Scene02::CRUNCH_CHANNEL));
}

}  // namespace
}  // namespace verdigrove::level03::testing
