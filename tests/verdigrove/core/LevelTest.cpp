/*
 * Tests how a level drives its scenes, covering where its layers go in the shell, button blocking,
 * scene creation and change, the idle timer, teardown, loading screens and the image snapshot. The
 * fixture swaps the loader's worker for a recorder, so a scene change only records the requested
 * id. Each test then calls sceneLoadedHandler itself to stand in for the movie arriving. Time
 * moves only through tick and advance, and saved state is read back from the "slotAuto" data.
 */
#include "verdigrove/core/Level.h"

#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "platform/files/ByteArray.h"
#include "platform/loading/Loader.h"
#include "platform/render/BitmapData.h"
#include "platform/timeline/JsonMovieWriter.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::core::testing {
namespace {

using platform::LogCapture;

// Stands in for the loader's worker: records the scene movies the level asks for.
class RecordingWorker : public LevelLoaderIOS {
  public:
    // Only records the id and loads nothing, so a change stays pending until the test calls
    // sceneLoadedHandler.
    void loadScene(int sceneId) override { requested.push_back(sceneId); }
    std::vector<int> requested;
};

class LevelTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        worker = std::make_shared<RecordingWorker>();
        // Must run after the base set-up has installed the loader, and before makeLevel, which
        // reads verdigroveLoader to give the worker its level and level id.
        LevelLoader::instance()->verdigroveLoader = worker;
    }

    // Level 1 with 12 scenes, whose first scene already exists as scenes[0] and is the current
    // scene.
    std::shared_ptr<StubLevel> startLevel(int firstScene = 1, std::string name = "1") {
        auto level = makeLevel(1, 12, firstScene, std::move(name));
        level->createScene(firstScene);
        return level;
    }

    platform::Value autoSlotRecord() {
        // Takes the first scene record of entry 1 under "levels" in the auto slot, which is where
        // these tests expect the running level's ids to be saved.
        return DataSaver::instance()->loadData("slotAuto")["levels"][size_t{1}]["scenes"][size_t{0}];
    }

    std::shared_ptr<RecordingWorker> worker;
};

TEST_F(LevelTest, ConstructionPutsTheLayersIntoTheShellAndDrawsAHiddenBlocker) {
    auto before = root->menuContainer->numChildren();
    auto level = makeLevel(3, 26, 1, "3");

    ASSERT_EQ(root->levelDisplay->numChildren(), 2);
    EXPECT_EQ(root->levelDisplay->getChildAt(0), level->levelSprite);
    EXPECT_EQ(root->levelDisplay->getChildAt(1), level->groupSelectSprite);
    // The three layers are expected to be the last three children, so they are indexed from the
    // end whatever install put in front of them.
    const int n = root->gameContainer->numChildren();
    EXPECT_EQ(root->gameContainer->getChildAt(n - 3), level->cardSprite);
    EXPECT_EQ(root->gameContainer->getChildAt(n - 2), level->mapSprite);
    EXPECT_EQ(root->gameContainer->getChildAt(n - 1), level->inventorySprite);
    // Above the menu, which the container already held.
    ASSERT_EQ(root->menuContainer->numChildren(), before + 1);
    EXPECT_EQ(root->menuContainer->getChildAt(before), level->buttonBlockSprite);

    auto& blocker = *level->buttonBlockSprite;
    EXPECT_EQ(blocker.name(), "blockButtonSprite3");
    EXPECT_FALSE(blocker.visible());
    // The blocker's single fill covers the 1024×768 stage: (1023, 767) hits and (1030, 700) lies
    // past its right edge.
    EXPECT_TRUE(blocker.graphics().hitTest({1, 1}));
    EXPECT_TRUE(blocker.graphics().hitTest({1023, 767}));
    EXPECT_FALSE(blocker.graphics().hitTest({1030, 700}));
    ASSERT_EQ(blocker.graphics().fills().size(), 1u);

    // The picker is made but shown only on request.
    ASSERT_TRUE(level->skupinkaVyber);
    // The picker is expected centred at (512, 320) at half scale and not yet on any display list.
    EXPECT_EQ(level->skupinkaVyber->x(), 512);
    EXPECT_EQ(level->skupinkaVyber->y(), 320);
    EXPECT_EQ(level->skupinkaVyber->scaleX(), 0.5);
    EXPECT_FALSE(level->skupinkaVyber->parent());
    EXPECT_EQ(level->defaultWakeDelay, 10000);
    EXPECT_FALSE(level->sceneCreated || level->sceneTransition || level->inGame);
}

TEST_F(LevelTest, BlockingDoesNotNestAndErrorsAreLogged) {
    auto level = makeLevel(1, 12, 1);
    // Blocking twice and unblocking once leaves it hidden, so blocking is an on/off state and not
    // a count.
    level->blockButtons();
    level->blockButtons();
    EXPECT_TRUE(level->buttonBlockSprite->visible());
    level->unblockButtons();
    EXPECT_FALSE(level->buttonBlockSprite->visible());

    LogCapture log;
    auto blocker = level->buttonBlockSprite;
    // With no blocker sprite, each call must log one error line and return normally; the sprite is
    // put back so that teardown finds it.
    level->buttonBlockSprite = nullptr;
    EXPECT_NO_THROW(level->blockButtons());
    EXPECT_NO_THROW(level->unblockButtons());
    EXPECT_EQ(countPrefix(log, "Level blockButtons ERROR:"), 1u);
    EXPECT_EQ(countPrefix(log, "Level unblockButtons ERROR:"), 1u);
    level->buttonBlockSprite = blocker;
}

TEST_F(LevelTest, CreateSceneStartsTheFirstSceneHiddenWithATenSecondIdleTimer) {
    auto level = makeLevel(1, 12, 7);
    // The first scene's timer is still expected at 10 s, even with defaultWakeDelay raised to
    // 20000.
    level->defaultWakeDelay = 20000;
    // Blocked beforehand, so the hidden blocker after createScene shows that createScene unblocks.
    level->blockButtons();
    LogCapture log;
    level->createScene(7);

    EXPECT_EQ(countLines(log, "Level createScene"), 1u);
    const auto& record = level->model->scenes[0];
    EXPECT_EQ(record["currentSceneId"], platform::Value(7));
    // On the first scene, previousSceneId is set equal to the current id.
    EXPECT_EQ(record["previousSceneId"], platform::Value(7));
    EXPECT_TRUE(level->inGame);
    EXPECT_TRUE(level->sceneCreated);
    EXPECT_FALSE(level->sceneTransition);
    EXPECT_FALSE(level->buttonBlockSprite->visible());

    auto scene = level->scene(0);
    EXPECT_EQ(level->currentScene, scene);
    EXPECT_FALSE(scene->visible());
    EXPECT_EQ(scene->parent(), level->levelSprite);
    EXPECT_EQ(scene->level(), level);
    // The scene is entered once, with moveToNextFrame true.
    EXPECT_EQ(scene->entries, std::vector<bool>{true});
    // The HUD is up: the card corner sits in its layer.
    EXPECT_EQ(level->kartaRoh->parent(), level->cardSprite);

    // 9.9 s and then 0.2 s bracket the 10 s idle delay.
    advance(9.9);
    EXPECT_TRUE(level->idleCalls.empty());
    advance(0.2);
    EXPECT_EQ(level->idleCalls.size(), 1u);
    level->destroy();
}

TEST_F(LevelTest, ChangeSceneRecordsTheIdsSavesAndAsksTheLoaderForTheMovie) {
    auto level = startLevel(7);
    auto first = level->scene(0);
    LogCapture log;
    level->changeScene(8, 3);

    const auto& record = level->model->scenes[0];
    EXPECT_EQ(record["currentSceneId"], platform::Value(8));
    EXPECT_EQ(record["previousSceneId"], platform::Value(7));
    EXPECT_EQ(record["exitId"], platform::Value(3));
    // The auto slot already names the scene being entered.
    auto saved = autoSlotRecord();
    EXPECT_EQ(saved["currentSceneId"], platform::Value(8));
    EXPECT_EQ(saved["previousSceneId"], platform::Value(7));
    EXPECT_EQ(saved["exitId"], platform::Value(3));

    EXPECT_TRUE(level->sceneTransition);
    EXPECT_EQ(level->inventoryOpen, 5);
    EXPECT_FALSE(level->kartaRoh->visible());
    EXPECT_EQ(level->previousScene, first);
    auto next = level->scene(1);
    EXPECT_EQ(level->currentScene, next);
    // Index 1 means the new scene is added on top while the old one is still a child.
    EXPECT_EQ(level->levelSprite->getChildIndex(next), 1);  // above the scene being left
    EXPECT_EQ(next->level(), level);
    EXPECT_TRUE(next->entries.empty());
    EXPECT_EQ(worker->requested, std::vector<int>{8});
    EXPECT_EQ(countLines(log, "LEVEL changeScene A sceneId:8"), 1u);
    // Scenes are named in the log by their className, as in "[object StubScene7]".
    EXPECT_EQ(countLines(log, "LEVEL loadNextScene prev:[object StubScene7]"), 1u);
    EXPECT_EQ(countLines(log, "LEVEL loadNextScene curr:[object StubScene8]"), 1u);

    // The movie is in: the old scene goes, the new one starts its entry in the same call.
    log.clear();
    // One call both destroys the previous scene (listeners true, destroyAll false) and enters the
    // new one.
    level->sceneLoadedHandler();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"sceneLoadedHandler", "exitPrevSceneHandler"}));
    EXPECT_EQ(first->destroys, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(level->previousScene);
    EXPECT_EQ(next->entries, std::vector<bool>{true});
    EXPECT_TRUE(level->sceneCreated);
    level->destroy();
}

TEST_F(LevelTest, ASecondChangeWhileOneIsPendingIsIgnored) {
    auto level = startLevel(1);
    level->changeScene(2, 1);
    LogCapture log;
    // A repeat of the pending id and a different id are both refused and logged, so only one load
    // is requested and only two scenes exist.
    level->changeScene(2, 1);
    level->changeScene(5, 0);

    EXPECT_EQ(countLines(log, "LEVEL changeScene ignored, a change is pending sceneId:2"), 1u);
    EXPECT_EQ(countLines(log, "LEVEL changeScene ignored, a change is pending sceneId:5"), 1u);
    EXPECT_EQ(worker->requested, std::vector<int>{2});
    EXPECT_EQ(level->scenes.size(), 2u);
    // Still 1, so the refused calls never touched the record.
    EXPECT_EQ(level->model->scenes[0]["previousSceneId"], platform::Value(1));
    EXPECT_TRUE(level->sceneChangePending());

    // Once the movie is in, the next change goes through.
    level->sceneLoadedHandler();
    EXPECT_FALSE(level->sceneChangePending());
    // Allowed again once the load has finished, and the previous id now becomes 2.
    level->changeScene(3, 2);
    EXPECT_EQ(worker->requested, (std::vector<int>{2, 3}));
    EXPECT_EQ(level->model->scenes[0]["previousSceneId"], platform::Value(2));
    level->destroy();
}

TEST_F(LevelTest, AChangeThatFailsBeforeItsLoadDoesNotBlockTheNext) {
    auto level = startLevel(1);
    // With no worker, changeScene throws; the pending flag must not remain set, or the change to
    // scene 3 below would be refused.
    LevelLoader::instance()->verdigroveLoader = nullptr;
    EXPECT_THROW(level->changeScene(2, 1), platform::NullReferenceError);
    EXPECT_FALSE(level->sceneChangePending());
    LevelLoader::instance()->verdigroveLoader = worker;
    level->changeScene(3, 1);
    EXPECT_EQ(worker->requested, std::vector<int>{3});
    level->destroyScene(true, true);
    level->destroy();
}

TEST_F(LevelTest, AChangeWithTheAlbumOpenClosesItSavesAtOnceAndLoadsFiveFramesLater) {
    auto level = startLevel(1);
    platform::Event click("click");
    // A click opens the album, which leaves opened set to "cards".
    level->kartyHandler(click);
    ASSERT_EQ(level->opened, "cards");

    level->changeScene(2, 1);
    // The change closes the album through removeCards and saves at once, but requests the movie
    // only on the fifth tick: nothing after 4 ticks, the request after 1 more.
    EXPECT_EQ(root->cardsRemoved, 1);
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(autoSlotRecord()["currentSceneId"], platform::Value(2));
    EXPECT_TRUE(worker->requested.empty());
    tick(4);
    EXPECT_TRUE(worker->requested.empty());
    tick(1);
    EXPECT_EQ(worker->requested, std::vector<int>{2});
    level->destroy();
}

TEST_F(LevelTest, AnOpenMapStaysOpenThroughAChange) {
    // Global values set before the map is opened; unlike the album, the open map does not delay
    // the load request.
    global()["mapFound"] = 2;
    global()["currentLevelId"] = 2;
    auto level = startLevel(1);
    platform::Event click("click");
    level->mapaHandler(click);
    level->changeScene(2, 1);
    EXPECT_EQ(level->opened, "map");
    EXPECT_EQ(worker->requested, std::vector<int>{2});
    level->destroy();
}

TEST_F(LevelTest, TheIdleTimerRestartsOnChangesUnlessToldNot) {
    auto level = startLevel(1);
    advance(6);
    // The third argument false keeps the old timer: started at 0 s and changed at 6 s, it fires at
    // 10.1 s after 4.1 s more.
    level->changeScene(2, 1, false);
    level->sceneLoadedHandler();
    advance(4.1);  // 10 s after the first scene: the first scene's timer was left running
    EXPECT_EQ(level->idleCalls.size(), 1u);

    level->changeScene(3, 1);  // defaults: restarted with 10 s
    level->sceneLoadedHandler();
    // The restarted timer is measured from the moment the load finishes, and its call is expected
    // 10 s later within 0.05 s.
    const double changedAt = platform::Player::instance().time();
    advance(9.9);
    EXPECT_EQ(level->idleCalls.size(), 1u);
    advance(0.2);
    ASSERT_EQ(level->idleCalls.size(), 2u);
    EXPECT_NEAR(level->idleCalls[1] - changedAt, 10, 0.05);

    // The fifth argument sets a 3000 ms delay, which fires within 3.05 s even before the load
    // finishes.
    level->changeScene(4, 1, true, true, 3000);
    advance(3.05);
    EXPECT_EQ(level->idleCalls.size(), 3u);
    level->destroy();
}

TEST_F(LevelTest, TwoWakeUpsThreeSecondsApartFireOnceThirteenSecondsAfterTheFirst) {
    auto level = makeLevel(1, 12, 1);
    const double start = platform::Player::instance().time();
    // The second wake-up at 3 s restarts the 10 s countdown, so the only call comes at 13 s. The
    // timer is killed by hand because this test never calls destroy.
    level->timerWakeUp(true, 10000);
    advance(3);
    level->timerWakeUp(false, 10000);
    advance(20);
    ASSERT_EQ(level->idleCalls.size(), 1u);
    EXPECT_NEAR(level->idleCalls[0] - start, 13, 0.05);
    level->idleTimer->kill();
}

TEST_F(LevelTest, DestroySceneTakesDownWhatItIsAskedTo) {
    auto level = makeLevel(1, 12, 1);
    LogCapture log;
    // With no scene, only the one log line with "null" appears.
    level->destroyScene(false, false);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"Level destroyScene currentScene:null / listeners:false"});

    level->createScene(1);
    level->changeScene(2, 1);
    auto first = level->scene(0);
    auto second = level->scene(1);
    level->destroyScene(true, true);
    // Only the current scene gets destroyAll; both references are cleared and levelSprite is left
    // empty.
    EXPECT_EQ(first->destroys, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(second->destroys, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_FALSE(level->currentScene);
    EXPECT_FALSE(level->previousScene);
    EXPECT_EQ(level->levelSprite->numChildren(), 0);
    level->destroy();
}

TEST_F(LevelTest, DestroyClearsTheFlagsAndTakesTheLayersOutOfTheShell) {
    auto level = startLevel(1);
    level->changeScene(2, 1);
    level->destroyScene(true, true);
    level->destroy();
    EXPECT_FALSE(level->sceneCreated || level->sceneTransition || level->inGame);
    EXPECT_FALSE(level->sceneChangePending());
    EXPECT_FALSE(root->menuContainer->contains(level->buttonBlockSprite));
    EXPECT_EQ(root->levelDisplay->numChildren(), 0);
    EXPECT_FALSE(root->gameContainer->contains(level->cardSprite));
    // A second destroy finds nothing to do and fails nothing.
    EXPECT_NO_THROW(level->destroy());
}

TEST_F(LevelTest, LoadingScreensAreForwardedToTheShell) {
    auto level = makeLevel(1, 12, 1);
    level->showLoadingScreens();
    EXPECT_TRUE(root->loadingVisible);
    level->hideLoadingScreens();
    EXPECT_FALSE(root->loadingVisible);
    // Each forward reaches the shell exactly once.
    EXPECT_EQ(root->loadingShown, 1);
    EXPECT_EQ(root->loadingHidden, 1);
}

TEST_F(LevelTest, OperationsWithoutAModelFailToTheCaller) {
    auto level = makeLevel(1, 12, 1);
    // Without a model, both scene operations throw NullReferenceError to the caller.
    level->model = nullptr;
    EXPECT_THROW(level->createScene(1), platform::NullReferenceError);
    EXPECT_THROW(level->changeScene(2), platform::NullReferenceError);
}

TEST_F(LevelTest, GetImageSnapsTheSceneMovieAtAQuarter) {
    auto level = makeLevel(1, 12, 1);
    EXPECT_THROW(level->getImage(), platform::NullReferenceError);  // no scene
    level->currentScene = std::make_shared<StubScene>(1);
    EXPECT_THROW(level->getImage(), platform::NullReferenceError);  // no movie yet

    // A red left half, in the loader's newest movie.
    platform::MovieBuilder b("snap");
    // The red rectangle is 480 wide, the left half of a 960×600 movie, so a quarter-size snapshot
    // is 240×150.
    b.timeline().frames(2).rect(0, 0, 480, 600, 0xFF0000);
    platform::ByteArray bytes;
    bytes.writeUTFBytes(platform::JsonMovieWriter::write(*b.build()));
    // Loads the movie through the worker's swfl; the tick lets the load complete before the
    // snapshot.
    worker->swfl->loadBytes(bytes);
    tick();
    level->getImage();
    ASSERT_TRUE(level->bitmapData);
    EXPECT_EQ(level->bitmapData->width(), 240);
    EXPECT_EQ(level->bitmapData->height(), 150);
    // (60, 75) maps to x 240 in the movie, inside the red half; (180, 75) maps to x 720, outside
    // it.
    EXPECT_EQ(level->bitmapData->getPixel32(60, 75), 0xFFFF0000u);
    EXPECT_EQ(level->bitmapData->getPixel32(180, 75), 0xFF000000u);

    auto first = level->bitmapData;
    // A second snapshot disposes of the first bitmap before replacing it.
    level->getImage();
    EXPECT_TRUE(first->disposed());
    level->removeBitmapData();
    EXPECT_FALSE(level->bitmapData);
}

}  // namespace
}  // namespace verdigrove::core::testing
