// Scene 15 on its real movie: the child's fall into the bowl, the party picker armed only while the
// party stands at the crossroads, four members failing, the mushroom freeing the child, the child's
// state on later visits and the teardown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level03/scenes/Level03Scene15.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene15;

class Level03Scene15Test : public Level03SceneTest {
  protected:
    // The party counts as at rest only when the main movie stands exactly on the crossroads label
    // frame; every frame of a walk or an attempt after that label counts as not at rest.
    bool atRest() const { return movie()->currentFrame() == frameOf("15-rozcesti01"); }
    bool allowed() const { return scene<Level03Scene15>()->travelButtonsAllowed(); }
    // A missing child counts as hidden, so the check never reads visible() through a null object.
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    // Both the picker opener and the arrow button must be visible; either one alone does not count
    // as armed.
    bool partyArmed() const { return shown("skupinkaSelect") && shown("chooserArrowButton"); }
    int kastanFrame() const { return clip("kastan")->currentFrame(); }
    // Reads the child's state from record 15 rather than from the clip, so the tests see the
    // stored value.
    int kastanState() const { return record(15)["kastanState"].toInt(); }
    // The picker counts as open only while it exists and has a parent; a built but detached picker
    // reads as closed.
    bool pickerOpen() const { return level()->skupinkaVyber && level()->skupinkaVyber->parent(); }
    // Opens the picker with a tap on `opener` and taps the member's button.
    void choose(const std::string& opener, const std::string& member) {
        tapOn(opener);
        // The half second lets the picker appear before it is checked.
        advance(0.5);
        ASSERT_TRUE(pickerOpen()) << "the picker opens on " << opener;
        // An ASSERT inside this void helper returns from the helper only, so a caller carries on
        // after a failed lookup unless it checks for the failure itself.
        auto button = level()->skupinkaVyber->getChildByName(member);
        ASSERT_TRUE(button) << member;
        // The bounds are taken in stage coordinates so the tap lands on the button's centre
        // wherever the picker sits; for example, bounds at x 100 with width 40 give a tap at x
        // 120.
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // A restored level on the first visit, the child sitting in the bowl and the party armed.
    void childInTheBowl() {
        resume(15);
        // With holdChanges set, a scene change the scene requests shows up in heldChanges as a
        // scene and exit id pair, so tests can see where an exit leads.
        level()->holdChanges = true;
        // This allows up to 150 ticks for the fall to end, and the extra tick gives the scene one
        // more frame before the party is checked.
        ASSERT_TRUE(tickUntil([&] { return kastanState() == Level03Scene15::IN_THE_BOWL; }, 150));
        tick();
        ASSERT_TRUE(partyArmed());
    }
};

TEST_F(Level03Scene15Test, OnTheFirstVisitTheChildFallsIntoTheBowlWithItsSoundsAndThePartyIsOffered) {
    resume(15);
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(allowed());
    EXPECT_TRUE(record(15)["visited"].toBoolean());
    // Before the fall ends, kastan.vevode is hidden, the kastan clip is running and the party is
    // not offered.
    EXPECT_FALSE(shown("kastan.vevode"));
    EXPECT_TRUE(clip("kastan")->isPlaying());
    EXPECT_FALSE(partyArmed());
    EXPECT_FALSE(sounds()->loopedMusic());
    // The fall sound is checked on channel 9 one frame after the clip passes KASTAN_FALLS, hence
    // the +1; the drop sound follows on channel 8 within 20 more ticks.
    ASSERT_TRUE(tickUntil([&] { return kastanFrame() == Level03Scene15::KASTAN_FALLS + 1; }, 100));
    EXPECT_EQ(playing(9), "15kastan_pada");
    ASSERT_TRUE(tickUntil([&] { return kastanFrame() == Level03Scene15::KASTAN_DROPS + 1; }, 20));
    EXPECT_EQ(playing(8), "scene15dite_spadne_do_misky");
    // Halfway through the fall the record still holds 0, and the party stays unarmed until the
    // child sits.
    EXPECT_EQ(kastanState(), 0);
    EXPECT_FALSE(partyArmed());
    ASSERT_TRUE(tickUntil([&] { return kastanState() == Level03Scene15::IN_THE_BOWL; }, 30));
    // Once the child sits, the clip is stopped one frame past KASTAN_SITS and is still there after
    // the 20 extra ticks below.
    EXPECT_EQ(kastanFrame(), Level03Scene15::KASTAN_SITS + 1);
    EXPECT_FALSE(clip("kastan")->isPlaying());
    EXPECT_TRUE(shown("kastan.vevode"));
    EXPECT_TRUE(partyArmed());
    tick(20);
    EXPECT_EQ(kastanFrame(), Level03Scene15::KASTAN_SITS + 1);
}

TEST_F(Level03Scene15Test, AChildSittingDownDuringTheWalkInLeavesThePartyToTheCrossroadsArrival) {
    arrive(15, 13);
    ASSERT_TRUE(scene<Level03Scene15>());
    ASSERT_TRUE(child("run")->visible());
    // Jumping the child's clip to three frames before it sits makes it reach the bowl while the
    // walk in from scene 13 is still running.
    clip("kastan")->gotoAndPlay(Level03Scene15::KASTAN_SITS - 3);
    ASSERT_TRUE(tickUntil([&] { return kastanState() == Level03Scene15::IN_THE_BOWL; }, 10));
    tick();
    EXPECT_FALSE(atRest());
    EXPECT_TRUE(shown("kastan.vevode"));
    EXPECT_FALSE(partyArmed()) << "no choice while the party walks in";
    // The party is armed only once the movie is back at the crossroads and travel is allowed, not
    // at the moment the child sits.
    ASSERT_TRUE(tickUntil([&] { return atRest() && allowed(); }, 60));
    tick();
    EXPECT_TRUE(partyArmed());
    level()->holdChanges = true;
    choose("chooserArrowButton", "l");
    // Choosing "l" sends the movie to or past that attempt's label, and kastan.vevode is hidden
    // while the attempt plays.
    EXPECT_GE(movie()->currentFrame(), frameOf("15-lampion"));
    EXPECT_FALSE(shown("kastan.vevode"));
}

// Describes one failing member: its button name in the picker, the movie label its attempt passes,
// and the sound expected on channel 9.
struct FailedAttempt {
    const char* member;
    const char* label;
    const char* sound;
};

const FailedAttempt FAILED_ATTEMPTS_15[] = {{"l", "15-lampion", "scene15seminko"},
                                            {"v", "15-vetev", "scene15vetvicka"},
                                            {"p", "15-pirko", "scene15pirko"},
                                            {"m", "15-makovice", "scene15tykev"}};

TEST_F(Level03Scene15Test, FourMembersFailAndThePartyCanBeChosenAgainAnyNumberOfTimes) {
    childInTheBowl();
    // In the first round the picker is opened with skupinkaSelect and in the second with
    // chooserArrowButton, so both openers work again after every failure.
    for (int round = 0; round < 2; ++round) {
        for (const auto& a : FAILED_ATTEMPTS_15) {
            SCOPED_TRACE(a.member);
            choose(round == 0 ? "skupinkaSelect" : "chooserArrowButton", a.member);
            EXPECT_EQ(playing(9), a.sound);
            EXPECT_FALSE(allowed());
            EXPECT_FALSE(shown("button13"));
            EXPECT_FALSE(partyArmed());
            EXPECT_FALSE(shown("kastan.vevode"));
            // The frame is strictly past the label because the attempt has already begun playing
            // by the time it is checked.
            EXPECT_GT(movie()->currentFrame(), frameOf(a.label));
            // Each failure ends with zklamani on channel 18 and then a return to the crossroads
            // within 30 ticks, with the child's state unchanged.
            ASSERT_TRUE(tickUntil([&] { return playing(18) == "zklamani"; }, 20));
            ASSERT_TRUE(tickUntil([&] { return atRest(); }, 30));
            tick();
            EXPECT_TRUE(allowed());
            EXPECT_TRUE(partyArmed());
            EXPECT_TRUE(shown("kastan.vevode"));
            EXPECT_EQ(kastanState(), Level03Scene15::IN_THE_BOWL);
            // Stopping channel 18 keeps the next attempt's wait for zklamani from matching the
            // sound left by this one.
            sounds()->stopChannel(18);
        }
    }
    // No failure asked for a scene change, since with holdChanges on any such request would have
    // been kept here.
    EXPECT_TRUE(level()->heldChanges.empty());
}

TEST_F(Level03Scene15Test, TheMushroomFreesTheChildAtTheEndOfItsAttempt) {
    childInTheBowl();
    choose("skupinkaSelect", "h");
    // The mushroom's sounds come in order: 15zmenseni_houby on channel 10, then channel 9, then
    // poskoceni and juchu4 on channel 18, each found within 20 ticks of the one before.
    EXPECT_EQ(playing(10), "15zmenseni_houby");
    EXPECT_FALSE(allowed());
    ASSERT_TRUE(tickUntil([&] { return playing(9) == "scene15houbicka_vyresi"; }, 20));
    ASSERT_TRUE(tickUntil([&] { return playing(18) == "poskoceni"; }, 20));
    ASSERT_TRUE(tickUntil([&] { return playing(18) == "juchu4"; }, 20));
    EXPECT_EQ(kastanState(), Level03Scene15::IN_THE_BOWL) << "freed only at the end";
    EXPECT_FALSE(allowed());
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 30));
    // The state turns FREED only by the time the movie is back at rest, not while juchu4 is
    // playing.
    EXPECT_EQ(kastanState(), Level03Scene15::FREED);
    tick();
    EXPECT_TRUE(allowed());
    // Once freed, the child is hidden and the party is not offered, so a tap on skupinkaSelect
    // opens no picker.
    EXPECT_FALSE(shown("kastan"));
    EXPECT_FALSE(partyArmed());
    tapOn("skupinkaSelect");
    advance(0.5);
    EXPECT_FALSE(pickerOpen());
    tapOn("button13");
    // The way back to scene 13 still works after the child is freed and passes exit id 0.
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
}

TEST_F(Level03Scene15Test, LaterVisitsShowTheChildByItsState) {
    struct Case {
        int state;
        bool inTheBowl;
    };
    // States 0 and 4 show the child in the bowl with the party armed, while states 1, 2 and 3 hide
    // it.
    for (const Case c : {Case{0, true}, Case{4, true}, Case{1, false}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.state);
        // Each case runs on a fresh fixture, with TearDown and SetUp called by hand because all
        // the cases share one test body.
        TearDown();
        SetUp();
        platform::LogCapture log;
        // Setting visited marks this as a later visit, and the scene must then leave the child
        // still and silent in its stored state.
        resume(15, [&](Records& r) {
            r[15]["visited"] = true;
            r[15]["kastanState"] = c.state;
        });
        tick();
        EXPECT_FALSE(clip("kastan")->isPlaying());
        EXPECT_EQ(shown("kastan"), c.inTheBowl);
        // kastan.vevode is shown in every state.
        EXPECT_EQ(shown("kastan.vevode"), true);
        EXPECT_EQ(partyArmed(), c.inTheBowl);
        // After 100 ticks the stored state is unchanged and channels 8 and 9 are both silent.
        tick(100);
        EXPECT_EQ(kastanState(), c.state);
        EXPECT_EQ(playing(8), "");
        EXPECT_EQ(playing(9), "") << "the fall does not sound again";
    }
}

TEST_F(Level03Scene15Test, LeavingBeforeTheChildSitsKeepsItsStateAndTheNextVisitOffersTheParty) {
    resume(15);
    // Waiting for frame 20 of the kastan clip leaves the scene while the child is still falling.
    ASSERT_TRUE(tickUntil([&] { return kastanFrame() > 20; }, 40));
    level()->holdChanges = true;
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // The exit was taken with the state still 0, and visited stays set for the next entry.
    EXPECT_EQ(kastanState(), 0);
    EXPECT_TRUE(record(15)["visited"].toBoolean());
    arrive(15, 13);
    ASSERT_TRUE(tickUntil([&] { return atRest() && allowed(); }, 60));
    tick();
    EXPECT_TRUE(shown("kastan.vevode"));
    EXPECT_TRUE(partyArmed());
    EXPECT_EQ(kastanState(), 0);
    // On the return visit the party is armed at once and the fall sound is not played again.
    EXPECT_EQ(playing(9), "");
    level()->holdChanges = true;
    choose("skupinkaSelect", "p");
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 30));
    tick();
    EXPECT_EQ(kastanState(), 0) << "a failed attempt changes nothing";
    EXPECT_TRUE(partyArmed());
}

TEST_F(Level03Scene15Test, TheDarkBackgroundAndTheCelebrationsMusic) {
    for (int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        // Only svolavacState 2 in record 13 shows pozadiTmave; states 0, 1 and 3 hide it.
        resume(15, [&](Records& r) { r[13]["svolavacState"] = state; });
        EXPECT_EQ(shown("pozadiTmave"), state == 2);
    }
    sounds()->setLoopedMusic(true);
    sounds()->oslavaMusic = true;
    // With looped music already on and oslavaMusic set, running the music handler leaves looped
    // music on.
    level()->currentScene->enterMusicHandler();
    EXPECT_TRUE(sounds()->loopedMusic());
}

TEST_F(Level03Scene15Test, LeavingFadesTheChildsChannel) {
    childInTheBowl();
    // The "m" attempt plays scene15tykev on channel 9, the channel this test expects to go silent.
    choose("skupinkaSelect", "m");
    ASSERT_EQ(playing(9), "scene15tykev");
    // Destroying the scene with these arguments, then half a second and one tick, leaves channel 9
    // silent.
    level()->currentScene->destroy(true, false);
    advance(0.5);
    tick();
    EXPECT_EQ(playing(9), "");
}

// The taps and waits of data/scripts/level3-s14-15.script in scene 15.
TEST_F(Level03Scene15Test, TheRoadsFourFailuresAndTheMushroomFreeTheChildAndLeadBackToScene13) {
    arrive(15, 13);
    level()->holdChanges = true;
    // The picks follow the script's order, four failing members and then "h"; each one waits for
    // skupinkaSelect, five more ticks, the pick itself and 20 ticks after it.
    for (const char* member : {"l", "v", "p", "m", "h"}) {
        SCOPED_TRACE(member);
        ASSERT_TRUE(tickUntil([&] { return shown("skupinkaSelect"); }, 150));
        tick(5);
        choose("skupinkaSelect", member);
        tick(20);
    }
    // The child is freed within 60 ticks of the last pick, the exit leads to scene 13 with exit id
    // 0, and the state stays FREED.
    ASSERT_TRUE(tickUntil([&] { return kastanState() == Level03Scene15::FREED; }, 60));
    tick(5);
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
    EXPECT_EQ(kastanState(), Level03Scene15::FREED);
}

}  // namespace
}  // namespace verdigrove::level03::testing
