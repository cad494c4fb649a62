// Scene 4 of level 2 on its real movie: the first pass on to scene 5, the walks, the villain's scare
// sounds and the finale (the present, the card "zlo", on to scene 19), each leaving exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossroadsVisitSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level02/scenes/Level02Scene04.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene04;

// Fixture for the scene 4 tests: resumes straight at the crossroads, and checks the level's
// button-block sprite, which the tests expect shown during walks out and the finale but not during
// the scares.
class Scene04Test : public CrossroadsVisitTest {
  protected:
    // A game resumed at the crossroads, after the first pass.
    std::shared_ptr<Level02Scene04> atCrossroads() {
        // With the visited flag set, resume skips the first pass; the test
        // AGameLeftDuringTheFirstPassReplaysIt resumes without it and lands inside the pass.
        resume(4, [](Records& r) { r[4]["visited"] = true; });
        auto s = scene<Level02Scene04>();
        // The exits get 5 frames to arm; if they do not, the failure is recorded but the scene is
        // still returned so the calling test can go on.
        if (s && !tickUntil([&] { return s->travelButtonsAllowed(); }, 5)) ADD_FAILURE() << "no exits";
        return s;
    }
    // Counts as blocked only when the sprite exists and is visible; a level with no block sprite
    // reads as not blocked.
    bool blocked() const { return level()->buttonBlockSprite && level()->buttonBlockSprite->visible(); }
};

TEST_F(Scene04Test, TheFirstPassGoesOnToScene5OnceAndMarksTheSceneVisitedOnlyAtItsEnd) {
    resume(2, [](Records& r) { r[2]["snekState"] = 3; });
    // The capture starts here, so sceneChanges sees every scene change made by the arrival and the
    // first pass.
    platform::LogCapture log;
    arrive(4, 2);
    auto s = scene<Level02Scene04>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), frameOf("04-z-02-do-04-A"));
    EXPECT_TRUE(blocked());
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return atFrame("e1"); }));
    tick();
    EXPECT_EQ(playing(8), "04skupinka_prichazi");
    EXPECT_EQ(playing(9), "04zloun_vysava_list");
    // Before the pass ends, the visited flag is still unset and the exits are still disarmed.
    EXPECT_FALSE(record(4)["visited"].toBoolean());
    EXPECT_FALSE(s->travelButtonsAllowed());
    // Waits for two logged changes; the next checks expect them to be "4" then "5", with visited
    // already set by then.
    ASSERT_TRUE(tickUntil([&] { return sceneChanges(log).size() == 2; }));
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    EXPECT_EQ(sceneChanges(log), (std::vector<std::string>{"4", "5"}));
    ASSERT_TRUE(tickUntil([&] { return entered() && level()->currentScene != s; }));
    // Ten more frames after scene 5 is entered must add no third change, so the pass leaves
    // exactly once.
    tick(10);
    EXPECT_EQ(sceneChanges(log), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 5);
}

// The movie stays between the pass's start label and its "end" label, so the pass is playing again
// rather than skipped.
TEST_F(Scene04Test, AGameLeftDuringTheFirstPassReplaysIt) {
    resume(4);
    ASSERT_TRUE(scene<Level02Scene04>());
    EXPECT_GE(movie()->currentFrame(), frameOf("04-z-02-do-04-A"));
    EXPECT_LT(movie()->currentFrame(), frameOf("04-z-02-do-04-Aend"));
}

// One row per parameterised arrival: the scene left, whether scene 24 counts as visited, and where
// the timeline is expected to end.
struct Scene04Arrival {
    const char* name;
    int from;
    bool scene24Visited;
    // Where the timeline goes: the crossroads (exits armed), the finale, or nowhere.
    enum { Crossroads, Finale, Nothing } outcome;
};

const Scene04Arrival SCENE04_ARRIVALS[] = {
    {"from2", 2, false, Scene04Arrival::Crossroads},
    {"from5", 5, false, Scene04Arrival::Crossroads},
    {"from24", 24, true, Scene04Arrival::Finale},
    {"from7", 7, false, Scene04Arrival::Nothing},
};

class Scene04ArrivalTest : public Scene04Test, public ::testing::WithParamInterface<Scene04Arrival> {};

TEST_P(Scene04ArrivalTest, ALaterArrivalEndsWhereItsSceneLeadsIt) {
    const Scene04Arrival& a = GetParam();
    resume(5, [](Records& r) { r[5]["visited"] = true; });
    arrive(4, a.from, 0, [&](Records& r) {
        r[4]["visited"] = true;
        r[24]["visited"] = a.scene24Visited;
    });
    auto s = scene<Level02Scene04>();
    ASSERT_TRUE(s);
    // After 60 frames each check compares against the row's outcome, so a Nothing row expects no
    // armed exits, neither label and no present button.
    tick(60);
    EXPECT_EQ(s->travelButtonsAllowed(), a.outcome == Scene04Arrival::Crossroads);
    EXPECT_EQ(atFrame("04-rozcesti"), a.outcome == Scene04Arrival::Crossroads);
    EXPECT_EQ(atFrame("04-final01stop"), a.outcome == Scene04Arrival::Finale);
    EXPECT_EQ(shown("presentButton"), a.outcome == Scene04Arrival::Finale);
}

// Tests are named after the row, for example
// Arrivals/Scene04ArrivalTest.ALaterArrivalEndsWhereItsSceneLeadsIt/from24.
INSTANTIATE_TEST_SUITE_P(Arrivals, Scene04ArrivalTest, ::testing::ValuesIn(SCENE04_ARRIVALS),
                         [](const auto& info) { return std::string(info.param.name); });

struct Scene04Resume {
    const char* name;
    bool scene24Visited;
    const char* label;
};

const Scene04Resume SCENE04_RESUMES[] = {{"beforeScene24", false, "04-rozcesti"},
                                         {"afterScene24", true, "04-final01stop"}};

class Scene04ResumeTest : public Scene04Test, public ::testing::WithParamInterface<Scene04Resume> {};

TEST_P(Scene04ResumeTest, AGameResumedHereParksOrReplaysTheFinale) {
    resume(4, [&](Records& r) {
        r[4]["visited"] = true;
        r[24]["visited"] = GetParam().scene24Visited;
    });
    ASSERT_TRUE(scene<Level02Scene04>());
    // The movie must reach the row's label within 120 frames: the crossroads before scene 24 is
    // visited, the finale's stop after it.
    ASSERT_TRUE(tickUntil([&] { return atFrame(GetParam().label); }, 120));
}

INSTANTIATE_TEST_SUITE_P(Resumes, Scene04ResumeTest, ::testing::ValuesIn(SCENE04_RESUMES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene04Test, TheVillainScaresWithFourSoundsInTurnAndThePartyComesBack) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    platform::LogCapture log;
    // Five taps; the fifth sound repeats the first, so the four scare sounds come round again in
    // turn.
    for (const char* sound : {"vystraseni5", "vystraseni4", "vystraseni3", "vystraseni2", "vystraseni5"}) {
        tapOn("buttonZlo");
        EXPECT_EQ(sounds()->channelsPlaying[18], sound);
        EXPECT_FALSE(s->travelButtonsAllowed());
        // During a scare the exits are off but the block sprite stays hidden, unlike a walk out.
        EXPECT_FALSE(blocked());
        ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); })) << sound;
        EXPECT_TRUE(atFrame("04-rozcesti"));
    }
    // No scare changes the scene.
    EXPECT_TRUE(sceneChanges(log).empty());
}

struct Scene04Exit {
    const char* name;
    const char* exit;
    int target;
};

const Scene04Exit SCENE04_EXITS[] = {{"to2", "button2", 2}, {"to5", "button5", 5}};

class Scene04ExitTest : public Scene04Test, public ::testing::WithParamInterface<Scene04Exit> {};

TEST_P(Scene04ExitTest, AnExitWalksOutAndChangesTheSceneOnce) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    platform::LogCapture log;
    // An exit tap at once disarms the exits, shows the block sprite and hides the villain's
    // button.
    tapOn(GetParam().exit);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(shown("buttonZlo"));
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    // Exactly one change, to the row's target scene.
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{std::to_string(GetParam().target)});
}

INSTANTIATE_TEST_SUITE_P(Exits, Scene04ExitTest, ::testing::ValuesIn(SCENE04_EXITS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene04Test, TheFinaleWaitsForThePresentGivesTheCardAndLeavesForScene19Once) {
    // The card index is read before the finale so the awarded card can be checked as the next
    // index.
    const int index = global()["cardIndex"].toInt();
    resume(5, [](Records& r) { r[5]["visited"] = true; });
    arrive(4, 24, 0, [](Records& r) {
        r[4]["visited"] = true;
        r[24]["visited"] = true;
    });
    auto s = scene<Level02Scene04>();
    ASSERT_TRUE(s);
    EXPECT_EQ(playing(8), "04_1");
    EXPECT_EQ(playing(3), "scene24podklad");
    ASSERT_TRUE(tickUntil([&] { return atFrame("04-final01stop"); }));
    // Twenty more frames at the stop show the finale waits there until the present is tapped.
    tick(20);
    EXPECT_TRUE(atFrame("04-final01stop"));
    EXPECT_FALSE(s->travelButtonsAllowed());

    platform::LogCapture log;
    tapOn("presentButton");
    EXPECT_FALSE(shown("presentButton"));
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(root->allowMenu());
    EXPECT_EQ(playing(4), "scene04finale");
    EXPECT_EQ(playing(8), "04_2");
    // A non-zero value for the card means it has been awarded.
    ASSERT_TRUE(tickUntil([&] { return card("zlo").toInt() != 0; }));
    EXPECT_EQ(card("zlo").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "zlo");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    // Thirty more frames after the first change must add no second one.
    tick(30);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"19"});
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 19);
}

TEST_F(Scene04Test, AReplayedFinaleDoesNotGiveTheCardAgain) {
    // The card is set up as already given, with other values in cardIndex and lastCard, so any
    // award would show as a change.
    global()["zlo"] = 2;
    global()["cardIndex"] = 2;
    global()["lastCard"] = "houby";
    resume(4, [](Records& r) {
        r[4]["visited"] = true;
        r[24]["visited"] = true;
    });
    // With holdChanges set, the test waits on heldChanges to know the finale has asked to leave.
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return atFrame("04-final01stop"); }));
    tick(2);
    tapOn("presentButton");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(card("zlo").toInt(), 2);
    EXPECT_EQ(global()["cardIndex"].toInt(), 2);
    EXPECT_EQ(global()["lastCard"].toString(), "houby");
}

}  // namespace
}  // namespace verdigrove::level02::testing
