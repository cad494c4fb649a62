// Scene 2 of level 2 on its real movie: the snail and its fruit (card "snek"), the climb to scene 3
// that fails until the snail has eaten, the walks, and the reactions at the first frame of a jump
// made by a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrossroadsVisitSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level02/entities/Scene02Snek.h"
#include "verdigrove/level02/scenes/Level02Scene02.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene02;

// Fixture for scene 2. snekState in record 2 goes 0 (fruit up, snail resting), 1 (fruit fallen,
// "snek-plod"), 2 (snail crawling) and 3 (eaten, card given, "animationEnd").
class Scene02Test : public CrossroadsVisitTest {
  protected:
    // A game resumed at the crossroads with the snail in `snekState`.
    std::shared_ptr<Level02Scene02> atCrossroads(int snekState = 0) {
        resume(2, [&](Records& r) { r[2]["snekState"] = snekState; });
        auto s = scene<Level02Scene02>();
        if (s && !tickUntil([&] { return s->travelButtonsAllowed(); }, 5)) ADD_FAILURE() << "no exits";
        return s;
    }
    std::shared_ptr<platform::MovieClip> snail() const { return clip("snek"); }
    bool snailAt(const std::string& label) const {
        return snail()->currentFrame() == labelIn(snail(), label);
    }
    int snekState() const { return record(2)["snekState"].toInt(); }
};

TEST_F(Scene02Test, TheFruitFallsTheSnailEatsItAndThePartyClimbsToScene3) {
    const int index = global()["cardIndex"].toInt();
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    EXPECT_TRUE(record(2)["visited"].toBoolean());
    // The fall's first frame, shown inside the tap's jump, sends off the fly at once.
    touchOn("snek.plodButton");
    EXPECT_EQ(snekState(), 1);
    EXPECT_GE(snail()->currentFrame(), labelIn(snail(), "snek-02"));
    EXPECT_LT(snail()->currentFrame(), labelIn(snail(), "padaSound"));
    EXPECT_EQ(playing(11), "scene02vyleti_muska");
    lift();
    // The clip stops on "snek-plod", and one tick later the seed's landing sounds on channel 13.
    ASSERT_TRUE(tickUntil([&] { return snailAt("snek-plod"); }));
    tick();
    EXPECT_TRUE(snailAt("snek-plod"));
    EXPECT_EQ(playing(13), "scene02dopadne_seminko_na_zem");

    // A tap on the snail with the fruit down plays the full "02snek_vyleze" on channel 9, not the
    // shorter peek.
    tapOn("snek.snekButton");
    EXPECT_EQ(snekState(), 2);
    EXPECT_EQ(playing(9), "02snek_vyleze");
    // The card is given when the state reaches 3: with cardIndex 4, "snek" reads 5.
    ASSERT_TRUE(tickUntil([&] { return snekState() == 3; }));
    EXPECT_EQ(card("snek").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "snek");
    ASSERT_TRUE(tickUntil([&] { return snailAt("animationEnd"); }));
    tick(3);
    EXPECT_TRUE(snailAt("animationEnd"));

    platform::LogCapture log;
    // After eating, the climb succeeds on channel 10. Five extra ticks show exactly one change, to
    // scene 3, and no second award of the card.
    tapOn("button3b");
    EXPECT_EQ(playing(10), "scene02vyskocej_uspesne");
    EXPECT_GE(movie()->currentFrame(), frameOf("02-z-02-do-03B"));
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"3"});
    tick(5);
    EXPECT_EQ(sceneChanges(log).size(), 1u);
    EXPECT_EQ(card("snek").toInt(), index + 1);
}

// With the fruit down, its small button stands for the snail: the tap moves the state to 2 and
// brings back the exit hidden under the fruit.
TEST_F(Scene02Test, TheFallenFruitTakesTheTapForTheSnail) {
    auto s = atCrossroads(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(snailAt("snek-plod"));
    tapOn("snek.smallPlodButton");
    EXPECT_EQ(snekState(), 2);
    EXPECT_TRUE(shown("button4")) << "the exit under the fruit is shown again";
}

struct Scene02FailedClimb {
    const char* name;
    int snekState;
};

const Scene02FailedClimb SCENE02_FAILED_CLIMBS[] = {{"fruitUp", 0}, {"fruitDown", 1}, {"crawling", 2}};

class Scene02FailedClimbTest : public Scene02Test,
                               public ::testing::WithParamInterface<Scene02FailedClimb> {};

TEST_P(Scene02FailedClimbTest, BeforeTheSnailHasEatenTheClimbFailsAndThePartyComesBack) {
    auto s = atCrossroads(GetParam().snekState);
    ASSERT_TRUE(s);
    platform::LogCapture log;
    // The four attempts sound at the climb's first frame, shown inside the tap's jump.
    touchOn("button3");
    EXPECT_GE(movie()->currentFrame(), frameOf("02-z-02-do-03A"));
    EXPECT_LT(movie()->currentFrame(), frameOf("panVetevSound"));
    EXPECT_EQ(playing(4), "scene02skace_seminko");
    EXPECT_EQ(playing(5), "scene02pirko");
    EXPECT_EQ(playing(6), "scene02skace_houbicka");
    EXPECT_EQ(playing(7), "scene02chodi");
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_TRUE(shown("button3")) << "the tapped exit blinks";
    lift();
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(atFrame("02-rozcesti01"));
    EXPECT_TRUE(sceneChanges(log).empty());
    // A failed climb shows no button block, unlike the walk-outs.
    EXPECT_FALSE(level()->buttonBlockSprite && level()->buttonBlockSprite->visible());
}

INSTANTIATE_TEST_SUITE_P(States, Scene02FailedClimbTest, ::testing::ValuesIn(SCENE02_FAILED_CLIMBS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene02Test, TheSnailStillTakesATapAfterAFailedClimb) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    tapOn("button3");
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    touchOn("snek.plodButton");
    EXPECT_EQ(snekState(), 1);
    lift();
}

// At state 0 the snail plays the shorter peek, returns to frame 1 and stays there with the state
// unchanged. The fruit's button then still works.
TEST_F(Scene02Test, APeekOfTheSnailEndsBackAtRestReadyForTheNextTap) {
    auto s = atCrossroads();
    ASSERT_TRUE(s);
    tapOn("snek.snekButton");
    EXPECT_EQ(playing(9), "scene02snek_vyleze_kratsi");
    EXPECT_GT(snail()->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return snail()->currentFrame() == 1; }));
    tick(3);
    EXPECT_EQ(snail()->currentFrame(), 1);
    EXPECT_EQ(snekState(), 0);
    // The snail and the fruit take taps again (once each).
    touchOn("snek.plodButton");
    EXPECT_EQ(snekState(), 1);
    lift();
}

// Leaving mid-crawl sets the state to 3 at once, but the card is only given on the next arrival.
// index is read after the tap on the snail, so the award is counted from there.
TEST_F(Scene02Test, LeavingWhileTheSnailCrawlsLetsItEatAndTheNextVisitGivesTheCard) {
    resume(2, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
        r[2]["snekState"] = 1;
    });
    auto s = scene<Level02Scene02>();
    tick(2);
    ASSERT_TRUE(s);
    tapOn("snek.snekButton");
    ASSERT_EQ(snekState(), 2);
    const int index = global()["cardIndex"].toInt();
    tapOn("button1");
    EXPECT_EQ(snekState(), 3);
    EXPECT_EQ(card("snek").toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != s && entered(); }));
    arrive(2, 1);
    EXPECT_TRUE(snailAt("animationEnd"));
    EXPECT_EQ(card("snek").toInt(), index + 1);
}

struct Scene02SnailState {
    const char* name;
    int state;
    const char* label;
};

// State 2 is left out here because a resumed crawl plays on and cannot be checked at one label.
const Scene02SnailState SCENE02_SNAIL_STATES[] = {
    {"resting", 0, "snek-01"}, {"fruitDown", 1, "snek-plod"}, {"eaten", 3, "animationEnd"}};

class Scene02SnailEntryTest : public Scene02Test, public ::testing::WithParamInterface<Scene02SnailState> {};

TEST_P(Scene02SnailEntryTest, TheSnailTakesUpItsSavedState) {
    auto s = atCrossroads(GetParam().state);
    ASSERT_TRUE(s);
    tick(2);
    EXPECT_TRUE(snailAt(GetParam().label));
    EXPECT_EQ(snekState(), GetParam().state);
    // The card is non-zero exactly when the saved state is 3.
    EXPECT_EQ(card("snek").toInt() != 0, GetParam().state == 3);
}

INSTANTIATE_TEST_SUITE_P(States, Scene02SnailEntryTest, ::testing::ValuesIn(SCENE02_SNAIL_STATES),
                         [](const auto& info) { return std::string(info.param.name); });

// A resumed crawl starts past "snek-plod" and plays until state 3, when it gives the card.
TEST_F(Scene02Test, AResumedCrawlPlaysOnToTheEndAndGivesTheCard) {
    atCrossroads(2);
    EXPECT_GT(snail()->currentFrame(), labelIn(snail(), "snek-plod"));
    ASSERT_TRUE(tickUntil([&] { return snekState() == 3; }));
    EXPECT_NE(card("snek").toInt(), 0);
}

// A finger that began elsewhere and moves over the fallen fruit hides button4; moving away shows
// it again.
TEST_F(Scene02Test, AFingerOverTheFallenFruitHidesTheExitBeneathIt) {
    auto s = atCrossroads(1);
    ASSERT_TRUE(s);
    tick(2);
    auto fruit = centre("snek.smallPlodButton");
    // From an empty place of the scene over the fruit and back.
    const platform::Point away{300, 300};
    touchBegin(away.x, away.y);
    tick();
    touchMove(fruit.x, fruit.y);
    tick();
    EXPECT_FALSE(shown("button4"));
    touchMove(away.x, away.y);
    tick();
    EXPECT_TRUE(shown("button4"));
    touchEnd(away.x, away.y);
    tick();
}

struct Scene02Road {
    const char* name;
    int from;
    const char* exit;
    const char* walk;
    int target;
};

const Scene02Road SCENE02_ROADS[] = {
    {"from1to4", 1, "button4", "02-z-02-do-04", 4},
    {"from4to1", 4, "button1", "02-z-02-do-01", 1},
    {"from3to1", 3, "button1", "02-z-02-do-01", 1},
};

class Scene02RoadTest : public Scene02Test, public ::testing::WithParamInterface<Scene02Road> {};

TEST_P(Scene02RoadTest, ThePartyArrivesStandsAndLeavesByTheTappedExit) {
    const Scene02Road& road = GetParam();
    // Scene 1 is marked done with the storyteller gone, so scene 2 is reached by a normal arrival
    // from road.from.
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
    });
    arrive(2, road.from);
    auto s = scene<Level02Scene02>();
    ASSERT_TRUE(s);
    // The exits stay closed during the arrival walk and open at "02-rozcesti01".
    EXPECT_FALSE(s->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(atFrame("02-rozcesti01"));
    platform::LogCapture log;
    tapOn(road.exit);
    EXPECT_FALSE(s->travelButtonsAllowed());
    // A walk-out shows the button block, unlike a failed climb.
    EXPECT_TRUE(level()->buttonBlockSprite && level()->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{std::to_string(road.target)});
}

INSTANTIATE_TEST_SUITE_P(Roads, Scene02RoadTest, ::testing::ValuesIn(SCENE02_ROADS),
                         [](const auto& info) { return std::string(info.param.name); });

// An arrival from 9 has no walk, so the exits stay closed through 30 ticks.
TEST_F(Scene02Test, AnArrivalFromAnotherSceneStartsNoWalkAndArmsNoExit) {
    resume(1, [](Records& r) { r[1]["visited"] = true; });
    arrive(2, 9);
    auto s = scene<Level02Scene02>();
    ASSERT_TRUE(s);
    tick(30);
    EXPECT_FALSE(s->travelButtonsAllowed());
}

// The snail is tapped at state 1, and leaving mid-crawl makes the state 3. After the resume, the
// game is in scene 1 and a return to scene 2 shows the snail at its end.
TEST_F(Scene02Test, LeavingAndResumingFromTheAutoSlotShowsTheSameState) {
    auto s = atCrossroads(1);
    ASSERT_TRUE(s);
    tapOn("snek.snekButton");
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != s && entered(); }));
    resumeFromAutoSlot();
    ASSERT_TRUE(level());
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 1);
    EXPECT_EQ(snekState(), 3);
    arrive(2, 1);
    EXPECT_TRUE(snailAt("animationEnd"));
}

}  // namespace
}  // namespace verdigrove::level02::testing
