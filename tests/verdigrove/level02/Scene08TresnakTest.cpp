// Scene 8 and its creature on their movie: the walk in and out, the intermezzo with its card and
// markers, the skip button cutting to "musicIn", and leaving mid-intermezzo through the menu.
#include <gtest/gtest.h>

#include <memory>

#include "Level02TestSupport.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/level02/entities/Scene08Tresnak.h"
#include "verdigrove/level02/scenes/Level02Scene08.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene08;

// The menu keeps the skip button's state itself (the test menu has no movie).
class TresnakSkipMenu : public core::testing::RecordingMenu {
  public:
    void displaySkipButton() override { visible = true; }
    void hideSkipButton() override { visible = false; }
    // Starts false. The tests read it to see whether the scene currently has the skip button
    // shown.
    bool visible = false;
};

class Scene08TresnakTest : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        // Set on the root only after the base SetUp has run, so the scenes each test starts report
        // their skip button to this menu.
        menu = std::make_shared<TresnakSkipMenu>();
        root->menuHandler = menu;
    }
    void standAtCrossroads() {
        resume(8);
        // Scene 8 counts as ready once its exits are armed, within 50 frames of the resume.
        ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene08>()->travelButtonsAllowed(); }, 50));
    }
    std::shared_ptr<platform::MovieClip> creature() const { return clip("tresnak"); }
    int creatureLabel(const std::string& label) const {
        // The frame of a label on the creature's own clip, read through the scene's tresnak
        // entity.
        return scene<Level02Scene08>()->tresnak->labels()->frame(label);
    }

    std::shared_ptr<TresnakSkipMenu> menu;
};

TEST_F(Scene08TresnakTest, TheWalkFromScene7ArmsTheExitWhichWithdrawsTheCreatureBeforeLeaving) {
    arrive(8, 7);
    auto now = scene<Level02Scene08>();
    ASSERT_TRUE(now);
    EXPECT_TRUE(record(8)["visited"].toBoolean());
    // The arrival from scene 7 walks in with the exits locked; they arm at 08-rozcesti.
    EXPECT_FALSE(now->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return now->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf("08-rozcesti"));

    level()->holdChanges = true;
    // button7 starts the walk out and locks the exits. A tap on the creature during that walk must
    // not start the intermezzo, so the creature stays at rest and no skip button appears.
    tapOn("button7");
    EXPECT_FALSE(now->travelButtonsAllowed());
    tapOn("tresnak.button");
    EXPECT_EQ(creature()->currentFrame(), 1);
    EXPECT_FALSE(menu->visible);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(7, 0));
}

TEST_F(Scene08TresnakTest, AResumedGameStandsAtTheCrossroadsAndMarksTheSceneVisited) {
    standAtCrossroads();
    EXPECT_EQ(movie()->currentFrame(), frameOf("08-rozcesti"));
    EXPECT_TRUE(record(8)["visited"].toBoolean());
    EXPECT_EQ(creature()->currentFrame(), 1);
}

TEST_F(Scene08TresnakTest, TheIntermezzoPlaysToItsEndGivesTheCardOnceAndSetsItsMarkersEveryTime) {
    standAtCrossroads();
    const int index = global()["cardIndex"].toInt();
    auto now = scene<Level02Scene08>();
    tapOn("tresnak.button");
    EXPECT_FALSE(now->travelButtonsAllowed());
    // The intermezzo stops the level loop, plays its two tracks on channels 19 and 20 and shows
    // the skip button.
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_EQ(playing(19), "mytologie2");
    EXPECT_EQ(playing(20), "mytologie2b");
    EXPECT_TRUE(menu->visible);

    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == creatureLabel("musicIn"); }, 100));
    tick();
    // At musicIn the loop comes back and the skip button goes, yet the exits stay locked until the
    // creature is back at frame 1.
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_FALSE(menu->visible);
    EXPECT_FALSE(now->travelButtonsAllowed());

    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == 1; }, 100));
    tick();
    EXPECT_TRUE(now->travelButtonsAllowed());
    // The card takes the next index: with cardIndex at 4 before, tresnak's card is 5.
    EXPECT_EQ(card("tresnak").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "tresnak");
    EXPECT_EQ(global()["tresnak2"].toInt(), 1);
    EXPECT_EQ(record(8)["tresnakState"].toInt(), 1);

    // A replay: the markers again, no second card.
    global()["tresnak2"] = 0;
    record(8)["tresnakState"] = 0;
    tapOn("tresnak.button");
    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == 1; }, 200));
    tick();
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    EXPECT_EQ(global()["tresnak2"].toInt(), 1);
    EXPECT_EQ(record(8)["tresnakState"].toInt(), 1);
}

TEST_F(Scene08TresnakTest, TheSkipButtonCutsToMusicInAndKeepsTheExitsLockedToTheEnd) {
    standAtCrossroads();
    auto now = scene<Level02Scene08>();
    tapOn("tresnak.button");
    tick(5);
    // Five frames in, the skip hides the button and puts the creature one frame before musicIn, so
    // the next tick lands on musicIn.
    root->skipHandler();
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(creature()->currentFrame(), creatureLabel("musicIn") - 1);
    tick();
    EXPECT_EQ(creature()->currentFrame(), creatureLabel("musicIn"));
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_FALSE(now->travelButtonsAllowed());
    // Channel 19 fades in 1 s, channel 20 in 3.7 s.
    advance(1.2);
    EXPECT_EQ(playing(19), "");
    EXPECT_EQ(playing(20), "mytologie2b");
    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == 1; }, 100));
    tick();
    EXPECT_TRUE(now->travelButtonsAllowed());
    // The 1.2 s, the frames to the end and 3 s more together pass channel 20's 3.7 s fade.
    advance(3);
    EXPECT_EQ(playing(20), "");

    // The button is gone with "musicIn": a late skip leaves the creature at rest.
    root->skipHandler();
    tick(3);
    EXPECT_EQ(creature()->currentFrame(), 1);
}

TEST_F(Scene08TresnakTest, LeavingMidIntermezzoThroughTheMenuEndsTheSoundtrackAndHidesTheSkipButton) {
    standAtCrossroads();
    tapOn("tresnak.button");
    tick(5);
    ASSERT_TRUE(menu->visible);
    // This leaves through the menu mid-intermezzo. The skip button must already be hidden by the
    // time the level is dropped.
    root->backToMenu();
    level_.reset();
    EXPECT_FALSE(menu->visible);
    tick(30);
    EXPECT_EQ(playing(19), "");
    EXPECT_EQ(playing(20), "");

    // Resumed from the auto slot: the creature at rest, the beds wanted again.
    standAtCrossroads();
    EXPECT_EQ(creature()->currentFrame(), 1);
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_FALSE(menu->visible);
}

}  // namespace
}  // namespace verdigrove::level02::testing
