// Scene 11 on its movie: the first and later arrivals, the party picker and the attempts (only the
// twig's first wins the feather, its card and the celebration), the pears, the leaf, the second
// travel button and the exit.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/input/Capabilities.h"
#include "verdigrove/level01/scenes/Level01Scene11.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene11;

class Scene11Test : public SceneVisitTest {
  protected:
    // Unlike scene 10's helper this keeps the last label of that name, not the first; 0 when none
    // matches.
    int frameOf(const std::string& label) const {
        int found = 0;
        for (const auto& l : movie()->currentLabels())
            if (l.name == label) found = l.frame;
        return found;
    }
    // Travel buttons allowed is the sign used throughout that the scene's hot spots are live.
    bool armed() const { return scene<Level01Scene11>()->travelButtonsAllowed(); }
    void arriveAtRest(const Prepare& prepare = {}) {
        // Clears enterRoomFirstTime so the short walk plays; the caller's preparer runs afterwards
        // and may override it.
        arrive(11, 10, 0, [prepare](Records& r) {
            r[11]["enterRoomFirstTime"] = false;
            if (prepare) prepare(r);
        });
        ASSERT_TRUE(tickUntil([&] { return armed(); }, 100));
        // The rest is entered inside the jump that `goToRest` makes; its `frameCheck` reacts once
        // more at the next pass, which re-arms and stops the pears: let that pass come first.
        tick();
    }
    // Opens the picker with the party button and taps a member ("l", "v", "h", "m", "p").
    void choose(const std::string& member) {
        tapOn("skupinkaSelect");
        // The picker must exist and be attached before its member buttons are looked up; 15 ticks
        // pass first, then the member's button is tapped at its centre in stage coordinates.
        ASSERT_TRUE(level_->skupinkaVyber && level_->skupinkaVyber->parent());
        tick(15);
        auto button = level_->skupinkaVyber->getChildByName(member);
        ASSERT_TRUE(button);
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Runs to the rest frame with the hot spots armed again.
    void backToRest() {
        // Allows up to 200 ticks, enough for the longer tries to play out.
        ASSERT_TRUE(tickUntil([&] { return armed(); }, 200));
    }
};

TEST_F(Scene11Test, TheFirstArrivalPlaysOnceWithItsCuesAndEndsAtRest) {
    arrive(11, 10);
    EXPECT_FALSE(record(11)["enterRoomFirstTime"].toBoolean());
    // The first arrival clears its flag at once and starts one frame past "11-prvni-prichod", with
    // cues on channel 8 at "woof" and "narazSound", and rests on "11-pirko02".
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-prvni-prichod") + 1);
    EXPECT_EQ(level_->partyFastTraveling(), 0);
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("woof"); }, 20));
    EXPECT_EQ(playing(8), "scene11prichod1");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("narazSound"); }, 20));
    EXPECT_EQ(playing(8), "11narazi");
    backToRest();
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-pirko02"));
    EXPECT_TRUE(child("pirkoButton")->visible());
    EXPECT_TRUE(child("hruska02")->visible());

    // The next arrival takes the short walk.
    arrive(11, 10);
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-z-10-do-11") + 1);
    backToRest();
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-pirko02"));
}

TEST_F(Scene11Test, AResumedGameStopsAtRestAndArmsTheNextTick) {
    // The resumed game stands on the rest frame, but the hot spots are armed only at the next
    // tick.
    resume(11);
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-pirko02"));
    tick();
    EXPECT_TRUE(armed());
}

TEST_F(Scene11Test, OnlyTheTwigsFirstTryWinsTheFeatherItsCardAndACelebration) {
    arriveAtRest();
    const int index = global()["cardIndex"].toInt();
    choose("v");
    EXPECT_FALSE(armed());
    EXPECT_FALSE(child("hruska02")->visible());
    EXPECT_EQ(playing(9), "scene11vetvicka");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("skujek"); }, 40));
    EXPECT_EQ(playing(18), "skujek_hrusky");
    // The feather is stored in scene 6's record as pirko01Found, and the "hrusky" card takes the
    // next card index.
    ASSERT_TRUE(tickUntil([&] { return record(6)["pirko01Found"].toBoolean(); }, 40));
    EXPECT_EQ(card("hrusky").toInt(), index + 1);
    ASSERT_TRUE(tickUntil([&] { return !clip("pirko")->visible(); }, 40));
    ASSERT_TRUE(tickUntil([&] { return sounds()->oslavaMusic; }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("radost"));
    EXPECT_EQ(playing(3), "scene11oslava_najiti_pirka_3");
    EXPECT_EQ(playing(18), "juchu");
    EXPECT_FALSE(sounds()->loopedMusic());
    backToRest();
    EXPECT_FALSE(child("pirkoButton")->visible());
    // The level ends the celebration 15 s after it began.
    tick(15 * 25);
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_TRUE(sounds()->loopedMusic());

    // Later tries of the twig change nothing.
    choose("v");
    EXPECT_EQ(playing(9), "11vetev_druhy_pokus");
    EXPECT_GE(movie()->currentFrame(), frameOf("11-vetev-pirko2"));
    EXPECT_LT(movie()->currentFrame(), frameOf("11-vetev-pirko2end"));
    backToRest();
    EXPECT_EQ(card("hrusky").toInt(), index + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
}

TEST_F(Scene11Test, EveryOtherMemberPlaysItsTryAndComesBackToRest) {
    struct Case {
        const char* member;
        const char* label;
        const char* sound;
    };
    // Each member's try runs between its label and that label with "end" added, with its sound on
    // channel 9.
    const Case cases[] = {{"l", "11-lampion-pirko", "scene11lampion"},
                          {"h", "11-houba-pirko", "scene11houba"},
                          {"m", "11-makovice-pirko", "scene11tykev"},
                          {"p", "11-pirko-pirko", "scene11pirko"}};
    arriveAtRest();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        choose(c.member);
        EXPECT_FALSE(armed());
        EXPECT_GE(movie()->currentFrame(), frameOf(c.label));
        EXPECT_LT(movie()->currentFrame(), frameOf(std::string(c.label) + "end"));
        ASSERT_TRUE(tickUntil([&] { return playing(9) == c.sound; }, 10));
        backToRest();
        // Other members never win: the feather stays unfound and its button visible.
        EXPECT_FALSE(record(6)["pirko01Found"].toBoolean());
        EXPECT_TRUE(child("pirkoButton")->visible());
    }
}

TEST_F(Scene11Test, TheFeatherItselfOpensThePickerWhileItIsThere) {
    arriveAtRest();
    tapOn("pirkoButton");
    EXPECT_TRUE(level_->skupinkaVyber->parent());
    // The feather opens the picker with the scene's own select object, placed at 480, -200 and
    // scaled to 0.33.
    EXPECT_EQ(level_->lastSelectObject, scene<Level01Scene11>()->groupSelectObject);
    EXPECT_DOUBLE_EQ(level_->lastSelectObject->x, 480);
    EXPECT_DOUBLE_EQ(level_->lastSelectObject->y, -200);
    EXPECT_DOUBLE_EQ(level_->lastSelectObject->scale, 0.33);
}

TEST_F(Scene11Test, AWonFeatherStaysGoneAndOnlyThePartyButtonOpensThePicker) {
    // With the feather already found, its clip is hidden and its button no longer opens the
    // picker.
    arriveAtRest([](Records& r) { r[6]["pirko01Found"] = true; });
    EXPECT_FALSE(clip("pirko")->visible());
    tapOn("pirkoButton");
    EXPECT_FALSE(level_->skupinkaVyber->parent());
    tapOn("skupinkaSelect");
    EXPECT_TRUE(level_->skupinkaVyber->parent());
}

TEST_F(Scene11Test, ThePearsSqueakAndRestartOnEveryTap) {
    arriveAtRest();
    auto small = clip("hruska01");
    // The small pear squeaks on channel 10, runs back to frame 1 and stays there.
    tapOn("hruska01button");
    EXPECT_EQ(playing(10), "scene11zastekani_mala_hruska2");
    ASSERT_TRUE(tickUntil([&] { return small->currentFrame() == 1; }, 20));
    tick(2);
    EXPECT_EQ(small->currentFrame(), 1);
    auto big = clip("hruska02");
    tapOn("hruska02");
    EXPECT_EQ(playing(10), "scene11zastekani_velka_hruska");
    tick(3);
    const int midway = big->currentFrame();
    EXPECT_GT(midway, 2);
    // A tap on the big pear's button mid-squeak rewinds it to an earlier frame before it runs back
    // to 1.
    tapOn("hruska02button");
    EXPECT_LT(big->currentFrame(), midway);
    ASSERT_TRUE(tickUntil([&] { return big->currentFrame() == 1; }, 30));
}

TEST_F(Scene11Test, TheLeafFallsOnceAndStaysDown) {
    arriveAtRest();
    tapOn("listButton");
    // listClicked is recorded, so a later arrival shows the leaf already down on frame 174.
    EXPECT_TRUE(record(11)["listClicked"].toBoolean());
    EXPECT_FALSE(child("listButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return clip("list")->currentFrame() == 174; }, 200));
    tick(2);
    EXPECT_EQ(clip("list")->currentFrame(), 174);
    arriveAtRest();
    EXPECT_EQ(clip("list")->currentFrame(), 174);
}

TEST_F(Scene11Test, TheSecondTravelButtonPlaysItsAnimationWithTheHotSpotsOff) {
    arriveAtRest();
    tapOn("gotoPirkoButton");
    EXPECT_FALSE(armed());
    EXPECT_FALSE(child("hruska02")->visible());
    EXPECT_EQ(playing(9), "scene11prichod2");
    // The second travel button plays from "11-pirko01" with the big pear hidden until rest.
    EXPECT_GE(movie()->currentFrame(), frameOf("11-pirko01"));
    backToRest();
    EXPECT_TRUE(child("hruska02")->visible());
}

TEST_F(Scene11Test, TheExitWalksBackToScene10) {
    arriveAtRest();
    visitLevel()->holdChanges = true;
    tapOn("button10");
    EXPECT_FALSE(armed());
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !visitLevel()->heldChanges.empty(); }, 100));
    // The exit asks for scene 10 with 0 as the second value.
    EXPECT_EQ(visitLevel()->heldChanges[0], std::make_pair(10, 0));
}

TEST_F(Scene11Test, LeavingDisarmsEverythingAndDropsTheStrands) {
    arriveAtRest();
    // ChloupkyManager's hairs exist while the scene is entered and are emptied by removeListeners;
    // the five hot spots are hidden with them.
    EXPECT_FALSE(ChloupkyManager::instance()->hairs.empty());
    level_->currentScene->removeListeners();
    EXPECT_TRUE(ChloupkyManager::instance()->hairs.empty());
    for (const char* name : {"button10", "skupinkaSelect", "hruska02", "gotoPirkoButton", "pirkoButton"})
        EXPECT_FALSE(child(name)->visible()) << name;
}

}  // namespace
}  // namespace verdigrove::level01::testing
