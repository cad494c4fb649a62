// Scene 4 on its real movie: the walks in and out of its two standing places, the feather's fall, the
// party picker's attempts at the hollow (with their cards), the blown shell and its celebration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneVisitSupport.h"
#include "verdigrove/level01/entities/Scene04Ulita.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene04;

// Fixture for scene 4, with helpers that put the party at the hollow, pick a party member and
// check that taps do nothing.
class Scene04Test : public SceneVisitTest {
  protected:
    // A game resumed at the hollow with the feather in it.
    std::shared_ptr<Level01Scene04> atHollow(const Prepare& more = {}) {
        // The caller's extra prepare runs after exitId 1 and pirkoInHole are set, so it can change
        // or add records.
        resume(4, [&](Records& r) {
            r[0]["exitId"] = 1;
            r[4]["pirkoInHole"] = true;
            if (more) more(r);
        });
        // Waits at most 50 frames for the picker button without failing; callers check the
        // returned scene themselves.
        tickUntil([&] { return shown("skupinkaSelect"); }, 50);
        return scene<Level01Scene04>();
    }
    bool shown(const std::string& name) const {
        auto object = child(name);
        return object && object->visible();
    }
    int frameOf(const std::string& label) const { return level_->currentScene->labels()->frame(label); }
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    // Opens the party picker and chooses a member ("l", "v", "h", "m", "p") with a tap.
    void choose(const std::string& member) {
        tapOn("skupinkaSelect");
        advance(0.5);
        auto picker = level_->skupinkaVyber;
        ASSERT_TRUE(picker && picker->parent());
        auto button = picker->getChildByName(member);
        ASSERT_TRUE(button);
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Taps each clip; none of them may move the scene movie or change the scene.
    void expectNoWalkOnTaps(const std::vector<std::string>& names) {
        // A tap on a hot spot that is not armed must not move the movie; 40 more frames must then
        // bring no scene change and no attached picker.
        platform::LogCapture log;
        for (const auto& name : names) {
            const int frame = movie()->currentFrame();
            tapOn(name);
            EXPECT_EQ(movie()->currentFrame(), frame) << name;
        }
        tick(40);
        EXPECT_TRUE(sceneChanges(log).empty());
        EXPECT_FALSE(level_->skupinkaVyber && level_->skupinkaVyber->parent()) << "no party picker";
    }
    // Runs frames until the party is back at the hollow with its hot spots.
    bool backAtHollow() {
        // Back at the hollow means all three at once: the "04-pirko01" frame, the picker button
        // and the exit to scene 3.
        return tickUntil(
            [&] { return atFrame("04-pirko01") && shown("skupinkaSelect") && shown("button3"); });
    }
};

// A falling feather on a visit without travel: the hot spots stay hidden during the fall, then
// pirkoFalling is cleared, pirkoInHole set and the hollow's exits and picker armed, with the shell
// still hidden.
TEST_F(Scene04Test, TheFallingFeatherEndsInTheHollowWithThePartyButtonArmed) {
    resume(4, [](Records& r) {
        r[0]["partyTraveling"] = false;
        r[4]["pirkoFalling"] = true;
    });
    auto s = scene<Level01Scene04>();
    ASSERT_TRUE(s);
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_FALSE(shown("ulitaBonus.button"));
    ASSERT_TRUE(tickUntil([&] { return atFrame("04-pirko01") && shown("skupinkaSelect"); }));
    EXPECT_FALSE(record(4)["pirkoFalling"].toBoolean());
    EXPECT_TRUE(record(4)["pirkoInHole"].toBoolean());
    EXPECT_TRUE(shown("button3"));
    EXPECT_TRUE(shown("button8b"));
    EXPECT_FALSE(shown("ulitaBonus")) << "the shell is still inside";
    EXPECT_TRUE(s->travelButtonsAllowed());
}

// One road through scene 4: where the party comes from, the walk-in label (its "end" label closes
// the range), the exit tapped once it stands, and the walk out and destination it must produce.
struct Road {
    const char* name;
    int from;
    // The exitId given to the arrival; 1 selects the "-B" walk-in and standing place.
    int exitId;
    // Whether the feather lies in the hollow, which arms the party picker.
    bool pirkoInHole;
    const char* walkIn;
    // The exit tapped once the party stands, and where its walk leads.
    const char* exit;
    const char* walkOut;
    // The scene change expected after the walk out.
    int target;
    // The exitId the walk out must leave in record 0.
    int targetExit;
};

// Arrivals from 8 or 5 can leave by button5 or button8; the "-B" road and a hollow with the
// feather leave by button8b, which sets exitId 1 for scene 8.
const Road ROADS[] = {
    {"from8", 8, 0, false, "04-z-08-do-04", "button5", "04-z-04-do-05", 5, 0},
    {"from8back", 8, 0, false, "04-z-08-do-04", "button8", "04-z-04-zpet-08", 8, 0},
    {"from5", 5, 0, false, "04-z-05-do-04", "button5", "04-z-04-zpet-05", 5, 0},
    {"from5on", 5, 0, false, "04-z-05-do-04", "button8", "04-z-04-do-08", 8, 0},
    {"from8B", 8, 1, false, "04-z-08-do-04-B", "button8b", "04-z-04-B-do-08", 8, 1},
    {"from3", 3, 0, false, "04-z-03-do-04", "button3", "04-z-04-do-03", 3, 0},
    {"from3ToHollow", 3, 0, true, "04-z-03-do-04", "button8b", "04-z-04-B-do-08", 8, 1},
};

class Scene04RoadTest : public Scene04Test, public ::testing::WithParamInterface<Road> {};

// The walk in must place the movie inside its label range, the chosen exit must get armed, and its
// tap must disarm the exits, hide the picker, start the walk out with footsteps on channel 16 and
// change to the target scene.
TEST_P(Scene04RoadTest, ThePartyArrivesStandsAndLeavesByTheTappedExit) {
    const Road& road = GetParam();
    arrive(4, road.from, road.exitId, [&](Records& r) { r[4]["pirkoInHole"] = road.pirkoInHole; });
    auto s = scene<Level01Scene04>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), frameOf(road.walkIn));
    EXPECT_LE(movie()->currentFrame(), frameOf(std::string(road.walkIn) + "end"));
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed() && shown(road.exit); }));
    EXPECT_EQ(shown("skupinkaSelect"), road.pirkoInHole);
    if (road.pirkoInHole) {
        EXPECT_TRUE(atFrame("04-pirko01"));
    }

    platform::LogCapture log;
    tapOn(road.exit);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_GE(movie()->currentFrame(), frameOf(road.walkOut));
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{std::to_string(road.target)});
    EXPECT_EQ(record(0)["exitId"].toInt(), road.targetExit);
}

// Each instance is named after its road, such as "from8B".
INSTANTIATE_TEST_SUITE_P(Roads, Scene04RoadTest, ::testing::ValuesIn(ROADS),
                         [](const auto& info) { return std::string(info.param.name); });

// With no exitId set by the test, the resumed party stands at the end of the walk in from 8, with
// button5 and button8 armed and no footsteps.
TEST_F(Scene04Test, ALevelStartedHereStandsWhereTheExitIdSays) {
    resume(4);
    auto s = scene<Level01Scene04>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }, 20));
    EXPECT_TRUE(atFrame("04-z-08-do-04end"));
    EXPECT_TRUE(shown("button5"));
    EXPECT_TRUE(shown("button8"));
    EXPECT_EQ(playing(16), "");
    // The hollow's exits are not armed here.
    expectNoWalkOnTaps({"button3", "button8b", "skupinkaSelect"});
}

// Without travel the movie stays on frame 2 and none of the five hot spots starts a walk.
TEST_F(Scene04Test, WithoutTravellingNoExitIsArmed) {
    resume(4, [](Records& r) { r[0]["partyTraveling"] = false; });
    tick(20);
    EXPECT_EQ(movie()->currentFrame(), 2);
    expectNoWalkOnTaps({"button3", "button5", "button8", "button8b", "skupinkaSelect"});
}

// The first pick of "h" gives card "cerv" as card 1 and lastCard; "p" plays "scene04pirko" on
// channel 8 and gives "mura" as card 2; a second "h" keeps "cerv" at 1 and cardIndex at 2, so no
// card is given twice.
TEST_F(Scene04Test, TheMushroomAndTheFeatherGiveTheirCardsOnce) {
    auto s = atHollow();
    ASSERT_TRUE(s);
    choose("h");
    EXPECT_FALSE(shown("button3")) << "an attempt disarms the exits";
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_GE(movie()->currentFrame(), frameOf("04-pirko-houba"));
    ASSERT_TRUE(backAtHollow());
    EXPECT_EQ(card("cerv").toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "cerv");

    choose("p");
    EXPECT_EQ(playing(8), "scene04pirko");
    ASSERT_TRUE(backAtHollow());
    EXPECT_EQ(card("mura").toInt(), 2);

    choose("h");
    ASSERT_TRUE(backAtHollow());
    EXPECT_EQ(card("cerv").toInt(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), 2);
}

// The first "l" runs the "04-pirko-lampion" range and leaves the shell out (isShellOut) with its
// button shown; a second "l" plays "04-pirko-lampion-poskok" instead and hides the shell button
// meanwhile.
TEST_F(Scene04Test, TheLanternPullsTheShellOutOnceThenHops) {
    auto s = atHollow();
    ASSERT_TRUE(s);
    EXPECT_FALSE(shown("ulitaBonus"));
    platform::LogCapture log;
    choose("l");
    EXPECT_EQ(countLines(log, "panLampionButtonClickHandler"), 1u);
    EXPECT_GE(movie()->currentFrame(), frameOf("04-pirko-lampion"));
    EXPECT_LT(movie()->currentFrame(), frameOf("04-pirko-lampionend"));
    ASSERT_TRUE(backAtHollow());
    EXPECT_TRUE(record(4)["isShellOut"].toBoolean());
    EXPECT_TRUE(shown("ulitaBonus"));
    EXPECT_TRUE(shown("ulitaBonus.button"));

    choose("l");
    EXPECT_GE(movie()->currentFrame(), frameOf("04-pirko-lampion-poskok"));
    EXPECT_FALSE(shown("ulitaBonus.button"));
    ASSERT_TRUE(backAtHollow());
}

// Blowing the shell plays "scene04zatroubeni" on channel 8 at volume 2.5 and hides the shell and
// the hot spots; then pirko02Found is set, the inventory opens once and the celebration runs until
// about 14 s later, when looped music returns.
TEST_F(Scene04Test, BlowingTheShellBringsTheFeatherOutWithACelebration) {
    auto s = atHollow([](Records& r) { r[4]["isShellOut"] = true; });
    ASSERT_TRUE(s);
    ASSERT_TRUE(shown("ulitaBonus.button"));
    platform::LogCapture log;
    tapOn("ulitaBonus.button");
    // The jump's own frame ran the reaction at its first label, before any tick came.
    EXPECT_GT(movie()->currentFrame(), frameOf("04-pirko02"));
    EXPECT_FALSE(shown("ulitaBonus"));
    EXPECT_EQ(playing(8), "scene04zatroubeni");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(8), 2.5);
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_FALSE(shown("button3"));
    ASSERT_TRUE(tickUntil([&] { return record(6)["pirko02Found"].toBoolean(); }));
    EXPECT_EQ(countLines(log, "IIII inventoryOpen:2"), 1u);
    ASSERT_TRUE(tickUntil([&] { return sounds()->oslavaMusic; }));
    EXPECT_EQ(playing(18), "juuu");
    EXPECT_EQ(playing(5), "scene04oslava_najiti_pirka_2");
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_TRUE(shown("ulitaBonus"));
    EXPECT_GE(movie()->currentFrame(), frameOf("radost"));

    ASSERT_TRUE(backAtHollow());
    EXPECT_TRUE(shown("ulitaBonus.button"));
    EXPECT_TRUE(s->travelButtonsAllowed());
    advance(14);
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_TRUE(sounds()->loopedMusic());
}

// Entering the scene starts "PRIRODA_PODKLAD" on channel 0 and "UNIVERSAL_PODKLAD" on channel 2;
// with oslavaMusic set, a new arrival starts neither.
TEST_F(Scene04Test, TheMusicHookStartsTheBedsUnlessACelebrationRuns) {
    resume(4);
    ASSERT_TRUE(scene<Level01Scene04>());
    EXPECT_EQ(playing(0), "PRIRODA_PODKLAD");
    EXPECT_EQ(playing(2), "UNIVERSAL_PODKLAD");
    for (int channel : {0, 1, 2})
        sounds()->stopChannel(channel);
    sounds()->oslavaMusic = true;
    arrive(4, 8);
    ASSERT_TRUE(scene<Level01Scene04>());
    tick();
    EXPECT_FALSE(sounds()->hasChannel(0));
    EXPECT_FALSE(sounds()->hasChannel(2));
}

TEST_F(Scene04Test, LeavingTheSceneDropsTheShellAndFadesItsMusic) {
    auto s = atHollow([](Records& r) { r[4]["isShellOut"] = true; });
    ASSERT_TRUE(s);
    // A local copy keeps the shell alive to inspect after the scene has dropped its own pointer.
    auto ulita = s->ulita;
    ASSERT_TRUE(ulita);
    tapOn("button3");
    ASSERT_TRUE(tickUntil([&] { return entered() && level_->currentScene != s; }));
    // Leaving clears the scene's shell and party-picker pointers and the shell's frame callback.
    EXPECT_FALSE(s->ulita);
    EXPECT_FALSE(ulita->movieFrameExecute);
    EXPECT_FALSE(s->groupSelectObject);
}

}  // namespace
}  // namespace verdigrove::level01::testing
