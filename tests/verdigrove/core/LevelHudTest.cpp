/*
 * Checks the objectives bar that a StubLevel builds at its start: the cards and map buttons, the
 * corner clip kartaRoh, the album and map overlays, and the inventoryOpen state the bar steps once
 * a frame. startLevel writes currentLevelId into the global model, builds the level with makeLevel
 * and creates scene 1. The tests first set cardIndex, highlight and mapFound in that model,
 * because the wiring reads them at start. tick runs frames, while advance moves time in seconds.
 * RecordingMenu records menu calls as strings, and root counts album adds, removals and
 * achievement checks.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/Level.h"

namespace verdigrove::core::testing {
namespace {

using platform::LogCapture;
using platform::MovieClip;

class LevelHudTest : public LevelWorldTest {
  protected:
    // The level is kept in level_ so TearDown can destroy it.
    std::shared_ptr<StubLevel> startLevel(int levelId = 2, bool withBar = true) {
        global()["currentLevelId"] = levelId;
        auto level = makeLevel(levelId, 12, 1, std::to_string(levelId), withBar);
        level->createScene(1);
        level_ = level;
        return level;
    }
    void TearDown() override {
        if (level_) level_->destroy();
        level_.reset();
        LevelWorldTest::TearDown();
    }

    std::shared_ptr<MovieClip> karty() const { return level_->barButton("karty"); }
    std::shared_ptr<MovieClip> mapa() const { return level_->barButton("mapa"); }
    RecordingMenu& menu() { return root->menu(); }
    // The CLICK event is dispatched straight on the target with no hit test, so the button's
    // position and visibility do not matter.
    void click(const std::shared_ptr<platform::DisplayObject>& target) {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        target->dispatchEvent(event);
    }
    // This is a click on the stage itself, which closes an open map once its 0.3 s guard is over.
    void stageClick() {
        platform::MouseEvent event(platform::MouseEvent::CLICK);
        platform::Player::instance().stage().dispatchEvent(event);
    }

    std::shared_ptr<StubLevel> level_;
};

TEST_F(LevelHudTest, ALevelStartsWithTheBarClosedAndTheCardsButtonHighlighting) {
    // A card found but not yet looked at in the album.
    global()["cardIndex"] = 3;
    global()["highlight"] = 1;
    auto level = startLevel();
    auto bar = level->objectivesSprite;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), level->inventorySprite);
    // The bar starts closed: state 0 with its y at 0.
    EXPECT_EQ(level->inventoryOpen, 0);
    EXPECT_TRUE(karty()->visible());
    // With highlight 1 the cards button plays from frame 1 to 180 over 179 frames and then stops.
    EXPECT_EQ(karty()->currentFrame(), 1);
    EXPECT_EQ(level->kartaRoh->currentFrame(), 1);
    EXPECT_EQ(level->kartaRoh->x(), 40);
    EXPECT_EQ(level->kartaRoh->scaleX(), 0.5);

    tick(90);
    EXPECT_NEAR(karty()->currentFrame(), 90, 2);
    EXPECT_EQ(bar->y(), 0);  // the highlight does not slide the bar at a level's start
    tick(89);
    EXPECT_EQ(karty()->currentFrame(), 180);
    tick(5);
    EXPECT_EQ(karty()->currentFrame(), 180);
}

TEST_F(LevelHudTest, WithNothingNewTheCardsButtonRestsOnItsNormalLook) {
    global()["cardIndex"] = 3;
    global()["highlight"] = 0;
    startLevel();
    // The start-up highlight reads its start frame at its first step, after the wiring moved the
    // button to its normal look, so nothing plays.
    EXPECT_EQ(karty()->currentFrame(), 180);
    tick(60);
    EXPECT_EQ(karty()->currentFrame(), 180);
}

TEST_F(LevelHudTest, TheBarsButtonsFollowTheWorldModel) {
    struct Case {
        int levelId;
        int cardIndex;
        int highlight;
        int mapFound;
        bool cardsVisible;
        bool mapVisible;
        int mapFrame;
    };
    const Case cases[] = {
        {1, 0, 0, 1, false, false, 1},  // level 1 never shows the map; no card yet hides the album
        {2, 2, 0, 0, true, false, 1},   // no map found
        {2, 2, 0, 2, true, true, 61},   // map opened before: normal look
        {3, 2, 1, 1, true, true, 1},    // map found, not yet opened: highlighted
        {6, 1, 0, 2, true, true, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cat("level ", c.levelId, " mapFound ", c.mapFound));
        global()["cardIndex"] = c.cardIndex;
        global()["highlight"] = c.highlight;
        global()["mapFound"] = c.mapFound;
        auto level = startLevel(c.levelId);
        tick(1);  // the start-up highlight of the cards button has begun
        EXPECT_EQ(karty()->visible(), c.cardsVisible);
        EXPECT_EQ(mapa()->visible(), c.mapVisible);
        if (c.mapVisible) {
            EXPECT_NEAR(mapa()->currentFrame(), c.mapFrame, 1);
        }
        // The level is destroyed and dropped here so the next startLevel replaces it and TearDown
        // does not destroy a destroyed level.
        level->destroy();
        level_.reset();
    }
}

TEST_F(LevelHudTest, StateTwoOpensHoldsAHundredFramesAndCloses) {
    auto level = startLevel();
    auto& bar = *level->objectivesSprite;
    // State 2 opens the bar by 15 a frame up to 60, then turns into state 3.
    level->inventoryOpen = 2;
    menu().calls.clear();
    std::vector<double> ys;
    for (int i = 0; i < 4; ++i) {
        tick();
        ys.push_back(bar.y());
    }
    EXPECT_EQ(ys, (std::vector<double>{15, 30, 45, 60}));
    EXPECT_EQ(level->inventoryOpen, 3);
    // The hold keeps y 60 and state 3 for 99 more frames. The 100th frame sets -1 and sends one
    // "hidePanels false false".
    tick(99);
    EXPECT_EQ(bar.y(), 60);
    EXPECT_EQ(level->inventoryOpen, 3);
    EXPECT_EQ(menu().count("hidePanels false false"), 0u);
    tick();  // the hold ends
    EXPECT_EQ(level->inventoryOpen, -1);
    EXPECT_EQ(menu().count("hidePanels false false"), 1u);
    ys.clear();
    for (int i = 0; i < 4; ++i) {
        tick();
        ys.push_back(bar.y());
    }
    // The bar closes by 15 a frame. On the frame after y reaches 0, the state rests at 0 and the
    // menu symbol is shown.
    EXPECT_EQ(ys, (std::vector<double>{45, 30, 15, 0}));
    EXPECT_EQ(menu().count("showMenuSymbol"), 0u);
    tick();
    EXPECT_EQ(level->inventoryOpen, 0);
    EXPECT_EQ(menu().count("showMenuSymbol"), 1u);
}

TEST_F(LevelHudTest, SlideStatesStepOnceAFrame) {
    struct Case {
        int state;
        double startY;
        double y;
        int nextState;
        size_t hides;
    };
    // State 1 adds 15 and calls hideMenuSymbol while it moves (50 becomes 65, passing 60 by the
    // remainder), and at 60 it neither moves nor hides. State -1 takes 15 off (10 becomes -5).
    // State 4 jumps to 60. State 5 snaps to 0 and rests at 0, state 6 snaps to 0 and stays 6, and
    // state 0 leaves the bar alone.
    const Case cases[] = {
        {1, 0, 15, 1, 1},  {1, 50, 65, 1, 1},  // passes the limit by the rest
        {1, 60, 60, 1, 0}, {-1, 10, -5, -1, 0}, {4, 45, 60, 4, 0},
        {5, 45, 0, 0, 0},  {6, 45, 0, 6, 0},    {0, 30, 30, 0, 0},
    };
    auto level = startLevel();
    auto& bar = *level->objectivesSprite;
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cat("state ", c.state, " from y ", c.startY));
        bar.setY(c.startY);
        level->inventoryOpen = c.state;
        menu().calls.clear();
        tick();
        EXPECT_EQ(bar.y(), c.y);
        EXPECT_EQ(level->inventoryOpen, c.nextState);
        EXPECT_EQ(menu().count("hideMenuSymbol"), c.hides);
    }
}

TEST_F(LevelHudTest, CardsFoundPlayTheCornerSoundAndAchievementCheck) {
    global()["cardIndex"] = 0;
    auto level = startLevel();
    EXPECT_FALSE(karty()->visible());
    // After 200 frames the start-up highlight is long over.
    tick(200);

    // The first card ever: the album button shows itself and highlights; no corner.
    global()["cardIndex"] = 1;
    // The first card shows the album button, starts its highlight and opens the bar with state 2.
    // It also runs one achievement check and puts a volume under key 1 in MenuSoundManager.
    level->highlightCards();
    EXPECT_TRUE(karty()->visible());
    EXPECT_EQ(karty()->currentFrame(), 1);
    EXPECT_TRUE(level->isAnimatingFirstHighlight);
    EXPECT_EQ(level->inventoryOpen, 2);
    EXPECT_EQ(root->achievementChecks, 1);
    EXPECT_EQ(MenuSoundManager::instance()->mVolumes.count(1), 1u);

    // A second card within the 179 frames: sound and check, but no corner.
    tick(50);
    global()["cardIndex"] = 2;
    level->highlightCards();
    EXPECT_EQ(level->kartaRoh->currentFrame(), 1);
    EXPECT_FALSE(level->kartaRoh->isPlaying());
    EXPECT_EQ(root->achievementChecks, 2);

    // After the highlight: the corner plays and is reset 3 s later.
    tick(130);
    EXPECT_FALSE(level->isAnimatingFirstHighlight);
    EXPECT_EQ(karty()->currentFrame(), 180);
    global()["cardIndex"] = 3;
    menu().calls.clear();
    // Each case runs the achievement check, but the corner plays only when no first highlight is
    // running.
    level->highlightCards();
    EXPECT_TRUE(level->kartaRoh->isPlaying());
    EXPECT_TRUE(level->kartaRoh->visible());
    EXPECT_EQ(menu().calls, std::vector<std::string>{"hideMenuSymbolAlpha"});
    tick(10);
    EXPECT_GT(level->kartaRoh->currentFrame(), 5);
    advance(3);
    EXPECT_EQ(level->kartaRoh->currentFrame(), 1);
    EXPECT_EQ(menu().count("showMenuSymbolAlpha"), 1u);
    EXPECT_EQ(root->achievementChecks, 3);
}

TEST_F(LevelHudTest, WithoutABarFindingACardDoesNothing) {
    global()["cardIndex"] = 2;
    auto level = startLevel(2, false);
    // Without a bar every call below is a no-op: no check, no volume entry and no corner.
    EXPECT_FALSE(level->objectivesSprite);
    level->highlightCards();
    level->highlightMap();
    level->unlightCards();
    level->unlightMap();
    level->disableMenuHandler();
    level->enableMenuHandler();
    EXPECT_EQ(root->achievementChecks, 0);
    EXPECT_EQ(MenuSoundManager::instance()->mVolumes.count(1), 0u);
    EXPECT_FALSE(level->kartaRoh->isPlaying());
}

TEST_F(LevelHudTest, TheAlbumOpensAndClosesFromTheCardsButton) {
    global()["cardIndex"] = 2;
    global()["highlight"] = 1;
    auto level = startLevel();
    click(karty());
    EXPECT_EQ(level->opened, "cards");
    EXPECT_EQ(root->cardsAdded, 1);
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(MouseManager::enabled);
    // An open album holds state 6 and clears the global highlight. The button jumps to frame 181,
    // and its highlight no longer plays.
    EXPECT_EQ(level->inventoryOpen, 6);
    EXPECT_EQ(global()["highlight"], platform::Value(0));
    EXPECT_EQ(karty()->currentFrame(), 181);
    tick(5);
    EXPECT_EQ(karty()->currentFrame(), 181);  // its highlight was stopped

    click(karty());
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(root->cardsRemoved, 1);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(MouseManager::enabled);
    EXPECT_EQ(karty()->currentFrame(), 180);
    // Closing the album puts the button back at 180 and sets state 5, which the next frame turns
    // into a resting 0.
    EXPECT_EQ(level->inventoryOpen, 5);
    tick();
    EXPECT_EQ(level->inventoryOpen, 0);  // rests closed
}

TEST_F(LevelHudTest, TheMapOpensIgnoresItsOwnTapAndClosesOnTheNext) {
    global()["mapFound"] = 1;
    auto level = startLevel(2);
    click(mapa());
    EXPECT_EQ(level->opened, "map");
    // Opening marks a found map as seen (1 becomes 2) and moves the button to frame 62.
    EXPECT_EQ(global()["mapFound"], platform::Value(2));
    EXPECT_EQ(mapa()->currentFrame(), 62);
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(MouseManager::enabled);
    ASSERT_TRUE(level->map);
    EXPECT_EQ(level->map->parent(), level->mapSprite);

    // A tap on the map button again while it is open does nothing: its listener is off.
    click(mapa());
    EXPECT_EQ(level->opened, "map");
    // For 0.3 s after opening, a stage click is ignored.
    stageClick();  // within 0.3 s
    EXPECT_EQ(level->opened, "map");

    // After that time and one frame, the stage click closes the map.
    advance(0.3);
    tick();
    stageClick();
    EXPECT_EQ(level->opened, "");
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(MouseManager::enabled);
    EXPECT_EQ(mapa()->currentFrame(), 61);
    EXPECT_EQ(level->inventoryOpen, 6);  // held closed until something else sets a state
    auto closing = level->map;
    auto list = std::dynamic_pointer_cast<MovieClip>(closing->getChildByName("list"));
    // The map's "list" child plays from frame 3 as it closes. The map stays under mapSprite for
    // two more frames, is taken off on the third, and level->map is emptied.
    EXPECT_EQ(list->currentFrame(), 3);
    EXPECT_TRUE(list->isPlaying());
    tick(2);
    EXPECT_EQ(closing->parent(), level->mapSprite);
    tick();
    EXPECT_FALSE(closing->parent());
    EXPECT_FALSE(level->map);

    // The map button works again; the stage no longer closes anything.
    stageClick();
    click(mapa());
    EXPECT_EQ(level->opened, "map");
}

TEST_F(LevelHudTest, ReopeningTheMapWithinThreeFramesKeepsTheNewMap) {
    global()["mapFound"] = 2;
    auto level = startLevel(2);
    click(mapa());
    // The map is closed and one frame runs. Reopening before the old map's removal takes the old
    // one off at once, and five frames later the new map is still in place.
    level->closeMap();
    auto closing = level->map;
    tick();
    click(mapa());
    EXPECT_FALSE(closing->parent());
    auto reopened = level->map;
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened, closing);
    tick(5);
    EXPECT_EQ(level->map, reopened);
    EXPECT_EQ(reopened->parent(), level->mapSprite);
}

TEST_F(LevelHudTest, OpeningOneOverlayClosesTheOther) {
    global()["mapFound"] = 2;
    global()["cardIndex"] = 1;
    auto level = startLevel(3);
    // Opening the map after the album removes the album. Opening the album again adds it once more
    // and returns the map button to frame 61.
    click(karty());
    click(mapa());
    EXPECT_EQ(level->opened, "map");
    EXPECT_EQ(root->cardsRemoved, 1);
    click(karty());
    EXPECT_EQ(level->opened, "cards");
    EXPECT_EQ(root->cardsAdded, 2);
    EXPECT_EQ(mapa()->currentFrame(), 61);
}

TEST_F(LevelHudTest, TheMenuSymbolClosesWhatIsOpenOrTheBar) {
    global()["mapFound"] = 2;
    global()["cardIndex"] = 1;
    // The symbol is looked up when called, because level_ is only set by startLevel below.
    auto symbol = [&] { return level_->objectivesSprite->getChildByName("menusymbol"); };
    auto level = startLevel(2);

    // Album open: only the album closes; the bar snaps closed.
    click(karty());
    menu().calls.clear();
    click(symbol());
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(level->inventoryOpen, 5);
    EXPECT_EQ(menu().count("hidePanels false false"), 0u);

    // Map open: the map and the bar close.
    click(mapa());
    click(symbol());
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(level->inventoryOpen, -1);
    EXPECT_EQ(menu().count("hidePanels false false"), 1u);

    // Nothing open: the bar closes.
    level->inventoryOpen = 1;
    click(symbol());
    EXPECT_EQ(level->inventoryOpen, -1);
    EXPECT_EQ(menu().count("hidePanels false false"), 2u);
}

TEST_F(LevelHudTest, TheMenuSwitchesTheBarOffAndOn) {
    auto level = startLevel();
    LogCapture log;
    // The flag is set by hand so that disable's clearing of it can be seen.
    level->isAnimatingFirstHighlight = true;
    // disableMenuHandler logs once, holds state 6 and takes the bar off its parent.
    // enableMenuHandler puts the bar back under the inventory sprite at rest.
    level->disableMenuHandler();
    EXPECT_EQ(countLines(log, "Level disableMenuHandler"), 1u);
    EXPECT_EQ(level->inventoryOpen, 6);
    EXPECT_FALSE(level->objectivesSprite->parent());
    EXPECT_FALSE(level->isAnimatingFirstHighlight);
    level->enableMenuHandler();
    EXPECT_EQ(level->inventoryOpen, 0);
    EXPECT_EQ(level->objectivesSprite->parent(), level->inventorySprite);

    // invCloseDelayHandler starts the bar closing with state -1.
    level->invCloseDelayHandler();
    EXPECT_EQ(level->inventoryOpen, -1);
}

TEST_F(LevelHudTest, AnOpenBarIsShutWhenTheNextSceneSwitchesTheMenuOnBeforeTheBarsFrame) {
    auto level = startLevel();
    level->objectivesSprite->setY(60);  // open, as after an item was picked up
    level->inventoryOpen = 5;           // the scene change's snap, not yet run by the bar's frame
    level->enableMenuHandler();         // the next scene shown within the same frame
    EXPECT_EQ(level->objectivesSprite->y(), 0);
    EXPECT_EQ(level->inventoryOpen, 0);

    level->objectivesSprite->setY(60);  // other states leave the bar where it is
    level->inventoryOpen = 4;
    level->enableMenuHandler();
    EXPECT_EQ(level->objectivesSprite->y(), 60);
}

TEST_F(LevelHudTest, MapHighlightAndUnlight) {
    global()["mapFound"] = 0;
    auto level = startLevel(4);
    EXPECT_FALSE(mapa()->visible());
    // highlightMap shows the hidden button from frame 1 and opens the bar with state 2. unlightMap
    // settles the button on frame 61 within five frames.
    level->highlightMap();
    EXPECT_TRUE(mapa()->visible());
    EXPECT_EQ(mapa()->currentFrame(), 1);
    EXPECT_EQ(level->inventoryOpen, 2);
    tick(30);
    EXPECT_NEAR(mapa()->currentFrame(), 30, 2);
    level->unlightMap();
    tick(5);
    EXPECT_EQ(mapa()->currentFrame(), 61);
}

TEST_F(LevelHudTest, DestroyObjectivesTakesTheBarDownAndStopsItsWork) {
    global()["highlight"] = 1;
    global()["cardIndex"] = 1;
    auto level = startLevel();
    auto bar = level->objectivesSprite;
    auto cards = karty();
    // The bar is detached and the pointer cleared, but the corner stays under cardSprite. A second
    // call with no bar does not throw.
    level->destroyObjectives("");
    EXPECT_FALSE(level->objectivesSprite);
    EXPECT_FALSE(bar->parent());
    EXPECT_EQ(level->kartaRoh->parent(), level->cardSprite);  // the corner stays
    const int frame = cards->currentFrame();
    tick(200);
    EXPECT_EQ(cards->currentFrame(), frame);  // highlight and unlight killed
    // The click listeners are gone.
    click(cards);
    EXPECT_EQ(level->opened, "");
    EXPECT_NO_THROW(level->destroyObjectives(""));
}

TEST_F(LevelHudTest, ASceneChangeHidesTheCornerAndSnapsTheBarShut) {
    // The loader's worker is saved and replaced by one whose loadScene does nothing, so
    // changeScene runs without loading scene 2. The worker is restored at the end.
    auto worker = LevelLoader::instance()->verdigroveLoader;
    struct Quiet : LevelLoaderIOS {
        void loadScene(int) override {}
    };
    LevelLoader::instance()->verdigroveLoader = std::make_shared<Quiet>();
    auto level = startLevel();
    level->kartaRoh->setVisible(true);
    level->objectivesSprite->setY(45);
    menu().calls.clear();
    // The scene change hides the corner and shows the menu symbol at once. On the next frame the
    // bar snaps from 45 to 0 and rests at state 0.
    level->changeScene(2, 1);
    EXPECT_FALSE(level->kartaRoh->visible());
    EXPECT_EQ(menu().calls, std::vector<std::string>{"showMenuSymbolAlphaAtOnce"});
    tick();
    EXPECT_EQ(level->objectivesSprite->y(), 0);
    EXPECT_EQ(level->inventoryOpen, 0);
    // The scene is destroyed while the quiet worker is still installed.
    level->destroyScene(true, true);
    LevelLoader::instance()->verdigroveLoader = worker;
}

}  // namespace
}  // namespace verdigrove::core::testing
