#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::core::testing {
namespace {

const char* const PICTURES[] = {"o0", "o1", "o2", "o2b", "o3", "o3b", "o4", "o5", "o6"};
const char* const BUTTONS[] = {"button0",  "button1", "button2", "button2b", "button3",
                               "button3b", "button4", "button5", "button6"};

class ChapterPickerTest : public MenuFixture {
  protected:
    // Starts with the given chapter slots saved and opens the chapters page from the open panel.
    void openPicker(const std::vector<int>& slots) {
        writeSaves(slots);
        startToIntroScreenReady();
        tap(child("menuSymbol"));
        ticks(10);
        tap(child("loadButton"));
    }

    std::shared_ptr<platform::MovieClip> icons() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(child("loadIkony"));
    }
    bool iconShown(const std::string& name) const { return icons()->getChildByName(name)->visible(); }

    // The chapter whose picture rests on screen, -1 when none or more than one does.
    int pictureAtRest() const {
        int shown = -1;
        for (int i = 0; i < 9; ++i) {
            auto picture = child(PICTURES[i]);
            if (!picture->visible()) continue;
            if (shown != -1) return -1;
            if (picture->x() != 0 || picture->y() != -138) return -1;
            shown = i;
        }
        return shown;
    }

    // Lets a slide end.
    static void settle() { ticks(8); }

    // A horizontal swipe over the picture, `dx` stage units a frame.
    void swipeOver(double dx, int steps = 2) { swipe(centreOf(child("loadConfirmButton")), dx, steps); }

    platform::LogCapture log;
};

TEST_F(ChapterPickerTest, WithNoSlotItOpensOnTheNewGameWithEveryIconAbsent) {
    openPicker({});
    auto& m = menu();
    EXPECT_EQ(menuFrame(), 2);
    EXPECT_EQ(m.currentSaveIndex, 0);
    EXPECT_EQ(pictureAtRest(), 0);  // at once, without a slide
    EXPECT_EQ(icons()->currentFrame(), 1);
    for (int k = 2; k <= 9; ++k) {
        EXPECT_FALSE(iconShown("o" + std::to_string(k))) << k;
        EXPECT_TRUE(iconShown("c" + std::to_string(k))) << k;
    }
    for (const char* button : BUTTONS)
        EXPECT_TRUE(child(button)->visible()) << button;
    EXPECT_TRUE(child("loadConfirmButton")->visible());
    EXPECT_FALSE(child("confirm")->visible());
    EXPECT_TRUE(child("closeButton")->visible());
    EXPECT_DOUBLE_EQ(child("squareButton")->width(), 2200);
    EXPECT_DOUBLE_EQ(child("squareButton")->height(), 1400);
    auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("blackBar"));
    EXPECT_DOUBLE_EQ(bar->getChildByName("loadButtonIcon")->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar->getChildByName("aboutButtonIcon")->alpha(), 0.5);

    swipeOver(-30);
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
    // A chapter without its slot takes no tap.
    tap(child("button3"));
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
}

TEST_F(ChapterPickerTest, BeforeAnyLevelItOpensOnTheHighestSavedChapter) {
    openPicker({0, 1, 2, 3});
    EXPECT_EQ(menu().currentSaveIndex, 4);
    EXPECT_EQ(pictureAtRest(), 4);  // o3
    EXPECT_EQ(icons()->currentFrame(), 5);
    for (int k = 2; k <= 9; ++k) {
        EXPECT_EQ(iconShown("o" + std::to_string(k)), k <= 5) << k;
        EXPECT_EQ(iconShown("c" + std::to_string(k)), k > 5) << k;
    }
}

TEST_F(ChapterPickerTest, TheFirstChapterFollowsTheLevelLastLoaded) {
    struct Case {
        int levelId;
        bool loaded;        // the worker still holds the level
        size_t sceneIndex;  // the scene state set below
        const char* key;
        platform::Value value;
        int chapter;
    };
    const std::vector<Case> cases = {
        {1, true, 0, "currentSceneId", 1, 0},
        {1, true, 0, "currentSceneId", 4, 1},
        {2, true, 24, "visited", false, 2},
        {2, true, 24, "visited", true, 3},
        {3, true, 9, "visited", false, 4},
        {3, true, 9, "visited", true, 5},
        {4, true, 0, "visited", true, 6},
        {5, true, 0, "visited", true, 7},
        {6, true, 0, "visited", true, 8},
        // A level unloaded (back to the menu, or a new game on its way) is not read: its first chapter.
        {1, false, 0, "currentSceneId", 1, 1},
        {2, false, 24, "visited", true, 2},
        {3, false, 9, "visited", true, 4},
    };
    writeSaves({0, 1, 2, 3, 4, 5, 6, 7});
    startToIntroScreenReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.levelId << (c.loaded ? " loaded " : " unloaded ")
                                          << c.key << "=" << c.value.toString());
        auto level = putLevel(c.levelId);
        level->model = std::make_shared<LevelModel>(c.levelId);
        level->model->scenes.resize(30, platform::Value::object());
        level->model->scenes[c.sceneIndex][c.key] = c.value;
        if (!c.loaded) LevelLoader::instance()->verdigroveLoader->level = nullptr;
        menu().hidePanels(false, true);
        tap(child("menuSymbol"));
        ticks(10);
        tap(child("loadButton"));
        EXPECT_EQ(menu().currentSaveIndex, c.chapter);
        EXPECT_EQ(pictureAtRest(), c.chapter);
        LevelLoader::instance()->verdigroveLoader->level = nullptr;
    }
    // A model too short to reach the scene read is no level either.
    auto level = putLevel(2);
    level->model = std::make_shared<LevelModel>(2);
    level->model->scenes.resize(3, platform::Value::object());
    menu().hidePanels(false, true);
    tap(child("menuSymbol"));
    ticks(10);
    tap(child("loadButton"));
    EXPECT_EQ(menu().currentSaveIndex, 2);
}

TEST_F(ChapterPickerTest, ChapterButtonsSlideThePicturesAndASecondRequestDuringASlideIsDropped) {
    openPicker({0, 1, 2});
    auto& m = menu();
    ASSERT_EQ(m.currentSaveIndex, 3);
    tap(child("button1"));  // back: the old picture leaves to the right, the new one comes from the left
    EXPECT_EQ(m.currentSaveIndex, 1);
    EXPECT_LT(child("o1")->x(), 0);
    EXPECT_GT(child("o2b")->x(), 0);
    EXPECT_TRUE(child("o2b")->visible());
    tap(child("button2"));  // still sliding: dropped
    EXPECT_EQ(m.currentSaveIndex, 1);
    settle();
    EXPECT_EQ(pictureAtRest(), 1);
    EXPECT_DOUBLE_EQ(child("o2b")->x(), 1644);
    tap(child("button2"));  // on: the old picture leaves to the left
    EXPECT_EQ(m.currentSaveIndex, 2);
    settle();
    EXPECT_DOUBLE_EQ(child("o1")->x(), -1644);
    EXPECT_EQ(pictureAtRest(), 2);
    EXPECT_EQ(icons()->currentFrame(), 3);

    // Choosing the page again slides to its first chapter, or does nothing when it is shown.
    tap(child("loadButton"));
    EXPECT_EQ(m.currentSaveIndex, 3);
    EXPECT_NE(pictureAtRest(), 3);
    settle();
    EXPECT_EQ(pictureAtRest(), 3);
    tap(child("loadButton"));
    EXPECT_EQ(pictureAtRest(), 3);
}

TEST_F(ChapterPickerTest, ASwipeMovesOneChapterAtMostAndOnlyToSavedOnes) {
    openPicker({0, 1, 3});
    auto& m = menu();
    ASSERT_EQ(m.currentSaveIndex, 4);
    swipeOver(-30, 6);  // left: chapter 5's slot (4) is missing, so it stays
    settle();
    EXPECT_EQ(m.currentSaveIndex, 4);
    swipeOver(30, 6);  // right: chapter 3's slot (2) is missing, so back to the new game
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
    swipeOver(30);  // right on the new game: nothing
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
    swipeOver(-30, 6);  // left from the new game: chapter 1, one step only
    settle();
    EXPECT_EQ(m.currentSaveIndex, 1);
    swipeOver(-30);
    settle();
    EXPECT_EQ(m.currentSaveIndex, 2);
    swipeOver(30);
    settle();
    EXPECT_EQ(m.currentSaveIndex, 1);
    swipeOver(30);  // from chapter 1 the previous slot (-1) is never there: the new game
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
    // A slow drag is no swipe.
    swipeOver(-15, 6);
    settle();
    EXPECT_EQ(m.currentSaveIndex, 0);
}

TEST_F(ChapterPickerTest, NothingGoesPastTheLastChapter) {
    openPicker({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(menu().currentSaveIndex, 8);
    swipeOver(-30);
    settle();
    EXPECT_EQ(menu().currentSaveIndex, 8);
    EXPECT_EQ(pictureAtRest(), 8);
}

TEST_F(ChapterPickerTest, ATapAsksForConfirmationWhichTheRightHalfDeclines) {
    openPicker({0});
    auto confirm = child("confirm");
    swipeOver(-5, 3);  // a drag over the picture asks nothing
    EXPECT_FALSE(confirm->visible());
    tap(child("loadConfirmButton"));
    EXPECT_TRUE(confirm->visible());
    tapGame(600, 162);
    EXPECT_FALSE(confirm->visible());
    tap(child("loadConfirmButton"));
    EXPECT_TRUE(confirm->visible());
    tap(child("button0"));  // a chapter change hides it
    EXPECT_FALSE(confirm->visible());
    EXPECT_EQ(countLine(log, "playIntro"), 0u);
}

TEST_F(ChapterPickerTest, ConfirmingACheckpointFadesOutAndLoadsItsSlot17FramesLater) {
    openPicker({0, 1, 2});
    auto level = putLevel(2);
    menu().hidePanels(false, true);
    tap(child("menuSymbol"));
    ticks(10);
    tap(child("loadButton"));
    tap(child("button2"));  // chapter 2: slot 1
    settle();
    tap(child("loadConfirmButton"));
    platform::Player::instance().touch().begin(1, stagePoint(300, 162).x, stagePoint(300, 162).y);
    ticks(1);  // frame 0 of the confirmation
    platform::Player::instance().touch().end(1, stagePoint(300, 162).x, stagePoint(300, 162).y);
    ticks(1);
    EXPECT_NE(menu().fadeIntroOut, nullptr);
    // Everything stays on screen but takes no touch.
    EXPECT_TRUE(child("o2")->visible());
    tap(child("button1"));
    EXPECT_EQ(menu().currentSaveIndex, 2);
    ticks(12);  // frame 16
    EXPECT_EQ(lineIndex(log, "dataLoadedHandler levelsLength:1"), -1);
    ticks(1);
    EXPECT_NE(lineIndex(log, "dataLoadedHandler levelsLength:1"), -1);
    EXPECT_EQ(DataSaver::instance()->currentSlotNumber(), 1);
    EXPECT_EQ(menu().menuState, "closed");
    EXPECT_EQ(menu().currentSaveIndex, -1);
}

TEST_F(ChapterPickerTest, ConfirmingTheNewGameUnloadsTheLevelAndStartsTheIntroFilmLater) {
    openPicker({});
    putLevel(3);
    tap(child("loadConfirmButton"));
    tapGame(300, 162);  // confirmed at the first of these two frames
    ticks(15);          // frame 17
    EXPECT_EQ(LevelLoader::instance()->content(), nullptr);
    EXPECT_EQ(app_->currentVideo(), "");
    ticks(16);
    EXPECT_EQ(app_->currentVideo(), "");
    ticks(2);
    EXPECT_EQ(app_->currentVideo(), "intro");
    EXPECT_TRUE(menu().isInIntroScreen);  // the level was there to unload, not the intro screen
}

TEST_F(ChapterPickerTest, AtTheIntroScreenTheNewGameTakesTheIntroScreenAway) {
    openPicker({});
    tap(child("loadConfirmButton"));
    tapGame(300, 162);
    ticks(15);
    EXPECT_FALSE(menu().isInIntroScreen);
    ticks(18);
    EXPECT_EQ(app_->currentVideo(), "intro");
}

}  // namespace
}  // namespace verdigrove::core::testing
