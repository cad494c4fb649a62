/*
 * Exercises the level loader facade and its worker, which creates a level one frame after it is
 * asked for, waits for the level's sounds before the first scene movie, and puts each scene movie
 * into one of two loaders in turn. A replaced or unloaded level is torn down about 0.6 s later,
 * and scene, save and level-id failures lead back to the menu. Each test puts stub level, model
 * and sound factories in LevelRegistry and writes movie files at the worker's own scene paths. It
 * then drives frames with tick and seconds with advance, and checks log lines and loader state.
 */
#include "verdigrove/core/LevelLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LevelTestSupport.h"
#include "platform/loading/Loader.h"
#include "platform/system/System.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core::testing {
namespace {

using platform::LogCapture;
using platform::Value;

// A level's sound manager: one shared sound at index 0 (when asked), empty lists elsewhere, and a
// record of the indexes the loader hands it.
class LoaderSounds : public QuietSounds {
  public:
    // With withSound, index 0 gets its only entry, which the sound test expects to be fetched as
    // data/sound/core/juchu.mp3; every other index keeps an empty list.
    LoaderSounds(int indexes, bool withSound) : QuietSounds(indexes) {
        if (withSound) paths[0] = {{"juchu", "juchu", "core"}};
    }
    // The registry's init hook calls this through a LoaderSounds pointer, so the count rises once
    // per level whose model is handed to the manager.
    void init(const std::shared_ptr<LevelModel>& levelModel) {
        ++inits;
        QuietSounds::init(levelModel);
    }
    // Records each index, in call order, and then calls SoundManager's own version directly, so
    // later tests can check which indexes a level cached and that they came sorted.
    void cacheSounds(int index) override {
        cached.push_back(index);
        SoundManager::cacheSounds(index);
    }

    // Times init ran; the replacement test expects exactly one for the level that finally loads.
    int inits = 0;
    std::vector<int> cached;
};

// A model whose saved states fail to load after the first scene state was taken over.
class FailingModel : public SmallLevelModel {
  public:
    using SmallLevelModel::SmallLevelModel;
    // The state set before the throw is what the level-six test expects to find in the world
    // model: visits 5 in scene 1.
    void loadModel(const Value&) override {
        reset();
        scenes[1]["visits"] = 5;
        throw platform::TypeError("broken save");
    }
};

// A level made from its scene table, as the game's levels are: scenes 1 and 3, none at 2.
class TableLevel : public Level {
  public:
    // Builds its scenes from the shared table rather than stubs, so a scene id missing from the
    // table takes the "no scene" path.
    TableLevel() : Level("1") { setSceneTable(table()); }
    static const SceneTable& table() {
        // A function-local static, so every TableLevel and the registration in registerTableLevel
        // point at the same table; scene 2 is left out on purpose for the failure tests.
        static const SceneTable scenes{{1, SceneTable::of<StubScene>()}, {3, SceneTable::of<StubScene>()}};
        return scenes;
    }
    // Objectives are destroyed and the idle timer killed, if one exists, before the base teardown
    // runs.
    void destroy() override {
        destroyObjectives("");
        if (idleTimer) idleTimer->kill();
        Level::destroy();
    }
};

class LevelLoaderTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        // Taken after the base SetUp, so the fixture holds the worker of the loader instance the
        // tests drive.
        worker = LevelLoader::instance()->verdigroveLoader;
    }
    void TearDown() override {
        // The fixture's references to the sound managers and the worker are dropped before the
        // base teardown runs.
        sounds.clear();
        worker.reset();
        LevelWorldTest::TearDown();
    }

    // Registers a small level: stub scenes, a sound manager of its own and the movies of its scenes.
    template <class M = SmallLevelModel>
    void registerLevel(int levelId, int firstScene = 1, bool withSound = false, int sceneCount = 0) {
        // Without an explicit count the model gets one slot per entry in the worker's scene path
        // table, 12 for level 1. The out-of-table test passes 41 so that a saved scene 40 fits the
        // model.
        const int count =
            sceneCount ? sceneCount : static_cast<int>(worker->scenePaths[size_t(levelId)].size());
        sounds[levelId] = std::make_shared<LoaderSounds>(count, withSound);
        // The factory captures this one instance, so the manager the level uses is the one the
        // test inspects through sounds.
        auto manager = sounds[levelId];
        // Registry entry order: level factory, model factory, sound manager factory, then the hook
        // that initialises the manager with the new model.
        LevelRegistry::add(
            levelId,
            {[levelId] { return std::make_shared<StubLevel>(std::to_string(levelId), false); },
             [levelId, count, firstScene] { return std::make_shared<M>(levelId, count, firstScene); },
             [manager] { return std::static_pointer_cast<SoundManager>(manager); },
             [manager](const std::shared_ptr<LevelModel>& m) { manager->init(m); }});
    }

    // Level 1 made from TableLevel's table, registered with it for the save check.
    void registerTableLevel(int firstScene) {
        // 12 matches level 1's entries in the worker's scene path table.
        sounds[1] = std::make_shared<LoaderSounds>(12, false);
        auto manager = sounds[1];
        // The fifth element hands the registry TableLevel's table, which the damaged-slot test
        // relies on to reject a saved scene the table lacks.
        LevelRegistry::add(
            1, {[] { return std::make_shared<TableLevel>(); },
                [firstScene] { return std::make_shared<SmallLevelModel>(1, 12, firstScene); },
                [manager] { return std::static_pointer_cast<SoundManager>(manager); },
                [manager](const std::shared_ptr<LevelModel>& m) { manager->init(m); }, &TableLevel::table()});
    }

    void writeMovie(int levelId, int sceneId, int frames = 3) {
        // Uses the worker's own path, so the file lands exactly where the loader will look.
        writeMovieFile(worker->scenePath(levelId, sceneId), frames);
    }
    void writeMovieFile(const std::string& gamePath, int frames = 3) {
        // "data/01/1_04.swf" is read from <data>/01/1_04.movie.json.
        auto relative = gamePath.substr(5, gamePath.size() - 5 - 4) + ".movie.json";
        auto file = dir_ / "data" / relative;
        std::filesystem::create_directories(file.parent_path());
        platform::MovieBuilder b(gamePath);
        // The "start" label sits on frame 2, or on the last frame when a movie has fewer than two.
        b.timeline().frames(frames).label("start", std::min(2, frames)).rect(0, 0, 100, 100, 0x00AA00);
        b.writeFile(file.string());
    }

    void startLevel(int levelId) {
        // The loader takes the level id from the global store, so it must be set before loadLevel.
        global()["currentLevelId"] = levelId;
        LevelLoader::instance()->loadLevel();
    }
    std::shared_ptr<StubLevel> level() const {
        // Null both when there is no content and when the content is not a StubLevel, such as a
        // TableLevel; the table tests therefore read content() directly.
        return std::dynamic_pointer_cast<StubLevel>(LevelLoader::instance()->content());
    }

    std::shared_ptr<LevelLoaderIOS> worker;
    std::map<int, std::shared_ptr<LoaderSounds>> sounds;
};

TEST_F(LevelLoaderTest, TheFacadeForwardsToItsWorker) {
    auto loader = LevelLoader::instance();
    // Defaults of a freshly set-up loader: high quality, no children, no content and the first
    // loader not yet chosen.
    EXPECT_EQ(loader->quality, "high");
    EXPECT_EQ(loader->size(), 0);
    EXPECT_EQ(worker->parent(), loader);
    loader->setCurrentLevelId(4);
    EXPECT_EQ(worker->currentLevelId, 4);
    EXPECT_EQ(loader->currentLevelId(), 4);
    EXPECT_FALSE(loader->content());
    EXPECT_FALSE(worker->swflUse);
    EXPECT_EQ(worker->prefixLevel3, "data/03");
    EXPECT_EQ(worker->extension, ".swf");
    EXPECT_EQ(worker->suffix, "/");
}

TEST_F(LevelLoaderTest, TheScenePathTableNamesEveryScene) {
    // Indexed by level id; slot 0 is unused because there is no level 0. Level 1 has 12 entries,
    // scenes 0 to 11.
    const size_t sizes[] = {0, 12, 31, 26, 24, 43, 11};
    for (int levelId = 1; levelId <= 6; ++levelId) {
        EXPECT_EQ(worker->scenePaths[size_t(levelId)].size(), sizes[levelId]) << levelId;
    }
    EXPECT_TRUE(worker->scenePaths[size_t{0}].isUndefined());
    struct Case {
        int levelId;
        int sceneId;
        const char* path;
    };
    // Scenes 0 and 2 of level 1 map to the blank movie, and scene 0 of level 6 has a name of its
    // own.
    const Case cases[] = {{1, 0, "data/01/blank.swf"}, {1, 1, "data/01/1_01.swf"},
                          {1, 2, "data/01/blank.swf"}, {1, 11, "data/01/1_11.swf"},
                          {2, 7, "data/02/2_07.swf"},  {2, 30, "data/02/2_30.swf"},
                          {5, 42, "data/05/5_42.swf"}, {6, 0, "data/06/mytologie.swf"}};
    for (const auto& c : cases)
        EXPECT_EQ(worker->scenePath(c.levelId, c.sceneId), c.path);

    // Ids outside the table are refused, never read past it.
    const std::pair<int, int> outside[] = {{0, 1}, {7, 1}, {-1, 0}, {1, 12}, {1, -1}, {6, 11}};
    for (auto [levelId, sceneId] : outside) {
        EXPECT_THROW(worker->scenePath(levelId, sceneId), platform::RangeError) << levelId << "/" << sceneId;
    }
    // An entry may be an array whose first element is the name.
    worker->scenePaths[size_t{2}][size_t{3}] = Value::array({"2_03b", 7});
    EXPECT_EQ(worker->scenePath(2, 3), "data/02/2_03b.swf");
}

TEST_F(LevelLoaderTest, TheFirstLevelIsCreatedOneFrameLaterAndEntersItsFirstScene) {
    registerLevel(1, 3);
    writeMovie(1, 3);
    global()["currentLevelId"] = 1;
    LogCapture log;
    LevelLoader::instance()->loadLevel();
    EXPECT_EQ(countLines(log, "LIOS loadLevel create"), 1u);
    EXPECT_TRUE(root->loadingVisible);
    // Nothing exists on the frame of the call; the worker only marks the level as pending.
    EXPECT_FALSE(level());
    EXPECT_TRUE(worker->levelPending());

    tick();
    auto created = level();
    ASSERT_TRUE(created);
    EXPECT_FALSE(worker->levelPending());
    EXPECT_EQ(countLines(log, "createLevel currentLevelId:1"), 1u);
    EXPECT_EQ(created->parent(), worker);
    EXPECT_EQ(sounds[1]->inits, 1);
    EXPECT_EQ(worker->currentLevelId, 1);
    // The sound manager is told of all 12 indexes of level 1.
    EXPECT_EQ(countLines(log, "DROID doLoad length:12"), 1u);
    // Nothing to load: the sound manager reports at once and the movie is asked for.
    EXPECT_EQ(countLines(log, "loadScene load:3"), 1u);
    // true sends the next movie to swfl2, which is why the first scene's movie is later found
    // there and not in swfl.
    EXPECT_TRUE(worker->swflUse);
    EXPECT_FALSE(created->sceneCreated);

    // The movie load takes the next frames; only then is the scene created and the loading screen
    // hidden.
    tick(3);
    EXPECT_EQ(countLines(log, "swflCompleteHandler"), 1u);
    EXPECT_EQ(countLines(log, "swflCompleteHandler frame:1"), 1u);
    EXPECT_TRUE(created->sceneCreated);
    EXPECT_FALSE(root->loadingVisible);
    ASSERT_EQ(created->scenes.size(), 1u);
    EXPECT_EQ(created->scene(0)->id, 3);
    EXPECT_EQ(created->scene(0)->entries, std::vector<bool>{true});
    // The new movie went to the second loader and stands at frame 1.
    auto movie = std::dynamic_pointer_cast<platform::MovieClip>(worker->swfl2->content());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_FALSE(worker->swfl->content());
}

TEST_F(LevelLoaderTest, TheFirstScenesMovieWaitsForTheLevelsSounds) {
    registerLevel(1, 1, true);
    writeMovie(1, 1);
    LogCapture log;
    startLevel(1);
    tick();
    ASSERT_TRUE(level());
    EXPECT_EQ(countPrefix(log, "loadScene load:"), 0u);
    EXPECT_TRUE(root->loadingVisible);
    // Waits at most five frames for the sound file to finish before the movie is asked for.
    for (int i = 0; i < 5 && countPrefix(log, "loadScene load:") == 0; ++i)
        tick();
    EXPECT_EQ(backend->requests(), std::vector<std::string>{"data/sound/core/juchu.mp3"});
    EXPECT_EQ(countLines(log, "loadScene load:1"), 1u);
    // The one file was index 0's, the last entry the manager took.
    auto reported = std::find(log.lines().begin(), log.lines().end(), "SoundManager all loaded sceneIndex:0");
    ASSERT_NE(reported, log.lines().end());
    // The movie request follows the manager's report directly, with no other line between them.
    EXPECT_EQ(*(reported + 1), "loadScene load:1");
    tick(3);
    EXPECT_TRUE(level()->sceneCreated);

    // Later reports of the manager start nothing.
    log.clear();
    // Both a direct handler call and a fresh doLoad come after the first scene is already shown.
    worker->soundLoadedHandler(4);
    sounds[1]->doLoad();
    EXPECT_EQ(countPrefix(log, "loadScene load:"), 0u);
}

TEST_F(LevelLoaderTest, ASoundReportWithoutALevelDoesNothing) {
    LogCapture log;
    // With no level loaded the handler neither loads nor logs anything.
    worker->soundLoadedHandler(0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LevelLoaderTest, ReplacingALevelDestroysItAtOnceAndCreatesTheNextAfterSixTenths) {
    registerLevel(1);
    registerLevel(2);
    writeMovie(1, 1);
    writeMovie(2, 1);
    startLevel(1);
    tick(4);
    auto first = level();
    ASSERT_TRUE(first && first->sceneCreated);
    // Re-entering scene 1 moves the movie to swfl and empties swfl2, so the replacement has to
    // free whichever loader holds a movie.
    first->changeScene(1, 0);
    tick(3);
    ASSERT_TRUE(worker->swfl->content() && worker->swfl2->content() == nullptr);

    LogCapture log;
    global()["currentLevelId"] = 2;
    LevelLoader::instance()->loadLevel();
    EXPECT_EQ(countLines(log, "LIOS loadLevel in level"), 1u);
    EXPECT_FALSE(first->inGame);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(first->currentScene);
    EXPECT_FALSE(level());
    EXPECT_TRUE(root->loadingVisible);

    // 0.55 s is still inside the teardown delay; the extra 0.06 s passes it and both the teardown
    // and the new level follow together.
    advance(0.55);
    EXPECT_FALSE(level());
    EXPECT_EQ(countLines(log, "LoaderIOS destroy"), 0u);
    advance(0.06);
    ASSERT_TRUE(level());
    EXPECT_NE(level(), first);
    EXPECT_EQ(countLines(log, "LoaderIOS destroy"), 1u);
    EXPECT_EQ(countLines(log, "LoaderIOS decacheAllScenes currentLevelId1"), 1u);
    EXPECT_EQ(countLines(log, "createLevel currentLevelId:2"), 1u);
    // Both movies of level 1 were freed, so level 2's first scene goes to the second loader again.
    EXPECT_TRUE(worker->swflUse);
    tick(3);
    EXPECT_TRUE(level()->sceneCreated);
    EXPECT_TRUE(worker->swfl2->content());
}

TEST_F(LevelLoaderTest, ASecondLoadLevelWhileOneIsPendingCreatesNoSecondLevel) {
    registerLevel(1);
    registerLevel(2);
    writeMovie(1, 1);
    writeMovie(2, 1);
    LogCapture log;
    startLevel(1);
    // Without a tick between the two calls, the level from the first call is still pending.
    LevelLoader::instance()->loadLevel();  // a double tap inside the one frame
    EXPECT_EQ(countLines(log, "LIOS loadLevel ignored: a level is already being created"), 1u);
    tick(4);
    EXPECT_EQ(countPrefix(log, "createLevel currentLevelId:"), 1u);
    EXPECT_EQ(worker->numChildren(), 1);
    EXPECT_EQ(level()->scenes.size(), 1u);

    // The same inside the 0.6 s of a replacement.
    global()["currentLevelId"] = 2;
    // The second call comes 0.2 s into the 0.6 s delay and is ignored. After 0.7 s in all plus
    // four frames, exactly one level 2 exists and its sound manager was initialised once.
    LevelLoader::instance()->loadLevel();
    advance(0.2);
    LevelLoader::instance()->loadLevel();
    advance(0.5);
    tick(4);
    EXPECT_EQ(countPrefix(log, "createLevel currentLevelId:"), 2u);
    EXPECT_EQ(worker->numChildren(), 1);
    EXPECT_EQ(sounds[2]->inits, 1);
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->lName, "2");
    EXPECT_TRUE(level()->sceneCreated);
}

TEST_F(LevelLoaderTest, UnloadLevelEndsTheLevelAndFreesItsResourcesLater) {
    LogCapture log;
    // With nothing loaded, unloading schedules no tween and logs nothing.
    LevelLoader::instance()->unloadLevel();
    EXPECT_TRUE(platform::TweenMax::getAllTweens().empty());
    EXPECT_TRUE(log.lines().empty());

    registerLevel(4);
    writeMovie(4, 1);
    startLevel(4);
    tick(4);
    auto running = level();
    ASSERT_TRUE(running && running->sceneCreated);
    // Taken as resetting the system counters, so the single pause request counted at the end
    // belongs to this unload.
    platform::System::resetDefaults();
    log.clear();
    LevelLoader::instance()->unloadLevel();
    EXPECT_FALSE(level());
    EXPECT_FALSE(running->inGame);
    // Unloading destroys the scene with both flags true; a scene change uses {true, false}.
    EXPECT_EQ(running->scene(0)->destroys, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(countPrefix(log, "decacheSounds:"), 0u);
    advance(0.61);
    EXPECT_EQ(countLines(log, "LoaderIOS destroy"), 1u);
    // Every index of the table, 23 too although it was never cached.
    EXPECT_EQ(countPrefix(log, "decacheSounds:"), 24u);
    EXPECT_EQ(countLines(log, "decacheSounds:23"), 1u);
    EXPECT_FALSE(worker->swfl->content());
    EXPECT_FALSE(worker->swfl2->content());
    EXPECT_FALSE(worker->swflUse);
    // All movies are freed and the loader choice is cleared, as for a fresh loader.
    EXPECT_EQ(platform::System::gcPauseRequests, 1);
}

TEST_F(LevelLoaderTest, ALevelAskedForWithinTheLastOnesTeardownDelayKeepsItsScenes) {
    registerLevel(4);
    writeMovie(4, 1);
    startLevel(4);
    tick(4);
    ASSERT_TRUE(level() && level()->sceneCreated);
    LogCapture log;
    LevelLoader::instance()->unloadLevel();
    tick(2);
    // Back in the game at once: the old level's teardown runs first, then the new level loads.
    startLevel(4);
    EXPECT_EQ(countLines(log, "LoaderIOS destroy"), 1u);
    tick(4);
    auto running = level();
    ASSERT_TRUE(running && running->sceneCreated);
    auto movie = worker->swflUse ? worker->swfl2->content() : worker->swfl->content();
    ASSERT_TRUE(movie);
    advance(1);
    EXPECT_EQ(countLines(log, "LoaderIOS destroy"), 1u);
    EXPECT_EQ(level(), running);
    // The new level's movie survives the old teardown's delay in whichever loader holds it.
    EXPECT_TRUE(worker->swfl->content() == movie || worker->swfl2->content() == movie);
}

TEST_F(LevelLoaderTest, EachLevelHandsItsSceneIndexesToItsSoundManager) {
    struct Case {
        int levelId;
        size_t count;
        std::vector<int> missing;
    };
    // Count is the table size minus the missing indexes: level 2 has 31 entries with 20 to 22
    // skipped, giving 28; level 4 has 24 with 23 skipped; level 5 has 43 with 25 skipped.
    const Case cases[] = {{1, 12, {}},   {2, 28, {20, 21, 22}}, {3, 26, {}},
                          {4, 23, {23}}, {5, 42, {25}},         {6, 11, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelId);
        registerLevel(c.levelId);
        writeMovie(c.levelId, 1);
        LogCapture log;
        startLevel(c.levelId);
        advance(1);
        ASSERT_TRUE(level());
        const auto& cached = sounds[c.levelId]->cached;
        EXPECT_EQ(cached.size(), c.count);
        EXPECT_TRUE(std::is_sorted(cached.begin(), cached.end()));
        for (int index : c.missing)
            EXPECT_EQ(std::count(cached.begin(), cached.end(), index), 0);
        EXPECT_EQ(countLines(log, platform::cat("DROID doLoad length:", c.count)), 1u);
        EXPECT_EQ(sounds[c.levelId]->isLoadingEnabled, true);
        // Only level 2 logs cacheLevel02 and only level 3 logs cacheLevel03 with index 1.
        EXPECT_EQ(countLines(log, "cacheLevel02"), c.levelId == 2 ? 1u : 0u);
        EXPECT_EQ(countLines(log, "cacheLevel03:1"), c.levelId == 3 ? 1u : 0u);
        // After a second every queued load has run.
        EXPECT_TRUE(worker->queue.empty());
    }
}

TEST_F(LevelLoaderTest, CacheLevel03WritesItsIndex) {
    registerLevel(3);
    // Set by hand because no level is started; only the line this call writes is checked.
    worker->currentLevelId = 3;
    LogCapture log;
    worker->cacheLevel03(5);
    EXPECT_EQ(log.lines().front(), "cacheLevel03:5");
}

TEST_F(LevelLoaderTest, ALevelSixModelThatFailsToLoadStillStartsTheLevel) {
    registerLevel<FailingModel>(6);
    writeMovie(6, 1);
    LogCapture log;
    startLevel(6);
    tick();
    ASSERT_TRUE(level());
    // The error is logged and the level still starts; "D" is not written but "E" is.
    EXPECT_EQ(countLines(log, "Error model:TypeError: broken save"), 1u);
    EXPECT_EQ(countLines(log, "D"), 0u);
    EXPECT_EQ(countLines(log, "E"), 1u);
    // What the model held at the error went to the world model.
    EXPECT_EQ(WorldModel::instance()->levels[6]["scenes"][size_t{1}]["visits"], Value(5));
    tick(3);
    EXPECT_TRUE(level()->sceneCreated);

    // A level six that loads writes "D" then "E".
    registerLevel(6);
    log.clear();
    LevelLoader::instance()->loadLevel();
    // 0.61 s covers the teardown delay of the failed level, after which the new level is created.
    advance(0.61);
    auto d = std::find(log.lines().begin(), log.lines().end(), "D");
    auto e = std::find(log.lines().begin(), log.lines().end(), "E");
    ASSERT_NE(d, log.lines().end());
    EXPECT_LT(d, e);
}

TEST_F(LevelLoaderTest, MoviesAlternateBetweenTheTwoLoadersAndTheOldOneIsUnloaded) {
    registerLevel(1, 1);
    for (int id : {1, 2, 3})
        writeMovie(1, id);
    startLevel(1);
    tick(4);
    auto running = level();
    ASSERT_TRUE(running->sceneCreated);
    auto firstMovie = worker->swfl2->content();
    ASSERT_TRUE(firstMovie);
    // Hidden once when the first scene appears.
    EXPECT_EQ(root->loadingHidden, 1);

    LogCapture log;
    running->changeScene(2, 1);
    // false sends this movie to swfl; the previous one in swfl2 is unloaded once the new one has
    // loaded.
    EXPECT_FALSE(worker->swflUse);
    EXPECT_EQ(worker->fileLoader.path(), "data/01/blank.swf");  // scene 2 of level 1
    tick(3);
    EXPECT_EQ(countLines(log, "sceneLoadedHandler"), 1u);
    auto secondMovie = worker->swfl->content();
    ASSERT_TRUE(secondMovie);
    EXPECT_FALSE(worker->swfl2->content());  // the previous movie was unloaded
    EXPECT_EQ(running->scene(0)->destroys, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(running->scene(1)->entries, std::vector<bool>{true});
    // A scene change leaves the loading screens alone, so the count is still the one from the
    // level start.
    EXPECT_EQ(root->loadingHidden, 1);  // a change leaves the loading screens alone

    running->changeScene(3, 1);
    EXPECT_TRUE(worker->swflUse);
    tick(3);
    EXPECT_TRUE(worker->swfl2->content());
    EXPECT_FALSE(worker->swfl->content());
    // A movie put in a loader by a change also stands at frame 1.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(worker->swfl2->content())->currentFrame(), 1);
}

TEST_F(LevelLoaderTest, AChangeAskedForTwiceLoadsOneMovie) {
    registerLevel(1, 1);
    for (int id : {1, 3})
        writeMovie(1, id);
    startLevel(1);
    tick(4);
    LogCapture log;
    level()->changeScene(3, 1);
    // Both changes come before any frame passes; the second starts no second load.
    level()->changeScene(3, 1);
    tick(3);
    EXPECT_EQ(countLines(log, "loadScene load:3"), 1u);
    EXPECT_EQ(countLines(log, "sceneLoadedHandler"), 1u);
    EXPECT_EQ(level()->scenes.size(), 2u);
    // The model's scene record keeps the scene that was left.
    EXPECT_EQ(level()->model->scenes[0]["previousSceneId"], Value(1));
}

class SceneFailureTest : public LevelLoaderTest {
  protected:
    // Runs the level into its first scene, then changes to `sceneId`.
    void changeTo(int sceneId) {
        // Four frames let the first scene appear before the change is asked for.
        startLevel(1);
        tick(4);
        ASSERT_TRUE(level() && level()->sceneCreated);
        level()->changeScene(sceneId, 1);
    }
    void expectBackAtTheMenu(const LogCapture& log, int savedScene) {
        // Each case expects one return to the menu, no level, no loading screen and the menu
        // allowed again.
        EXPECT_EQ(root->menuReturns, 1);
        EXPECT_FALSE(level());
        EXPECT_FALSE(root->loadingVisible);
        EXPECT_TRUE(root->allowMenu());
        EXPECT_EQ(countLines(log, "LIOS scene could not be shown, back to the menu"), 1u);
        // The saves are kept: the auto slot still names the scene that failed.
        ASSERT_TRUE(DataSaver::instance()->hasAutoSlot());
        auto record = DataSaver::instance()->loadData("slotAuto")["levels"][size_t{1}]["scenes"][size_t{0}];
        EXPECT_EQ(record["currentSceneId"], Value(savedScene));
    }
};

TEST_F(SceneFailureTest, AMissingMovieIsReportedAndTheGameGoesBackToTheMenu) {
    registerLevel(1, 1);
    writeMovie(1, 1);
    // No movie was written for scene 4, so this read fails.
    changeTo(4);
    // The first scene's movie sits in the second loader; the failed read touched neither.
    LogCapture log;
    // The return to the menu happens on the next frame, after the level's changeScene call has
    // returned.
    tick();  // the failure is acted on a frame later, out of the level's own call
    // The failed read leaves swfl2 chosen and still holding scene 1's movie.
    EXPECT_TRUE(worker->swflUse);
    EXPECT_TRUE(worker->swfl2->content());
    expectBackAtTheMenu(log, 4);
}

TEST_F(SceneFailureTest, TheMissingFileLineComesFirst) {
    registerLevel(1, 1);
    writeMovie(1, 1);
    startLevel(1);
    tick(4);
    LogCapture log;
    level()->changeScene(4, 1);
    // Checked inside the changeScene call itself: both lines are logged, no change is left pending
    // and the menu has not been entered yet.
    ASSERT_GE(log.lines().size(), 2u);
    auto failed = std::find(log.lines().begin(), log.lines().end(), "Error vole ne???");
    ASSERT_NE(failed, log.lines().end());
    ASSERT_NE(failed + 1, log.lines().end());
    EXPECT_EQ((failed + 1)->rfind("loadScene failed level:1 scene:4 ", 0), 0u) << *(failed + 1);
    EXPECT_FALSE(level()->sceneChangePending());
    EXPECT_EQ(root->menuReturns, 0);
}

TEST_F(SceneFailureTest, AMalformedMovieIsReportedAndTheGameGoesBackToTheMenu) {
    registerLevel(1, 1);
    writeMovie(1, 1);
    // The JSON is cut off before its closing brace, so the movie exists but cannot be read.
    std::ofstream(dir_ / "data/01/1_05.movie.json") << "{\"format\": \"verdigrove-movie\", \"version\": 1";
    LogCapture log;
    changeTo(5);
    tick(3);
    EXPECT_EQ(countPrefix(log, "swflErrorHandler scene movie rejected: "), 1u);
    expectBackAtTheMenu(log, 5);
}

TEST_F(SceneFailureTest, ASavedSceneIdOutsideTheTableIsTreatedLikeAnUnreadableMovie) {
    // The save names scene 40 of level 1, which has 12.
    registerLevel(1, 40, false, 41);
    LogCapture log;
    startLevel(1);
    // The RangeError goes through the same path as an unreadable movie and ends at the menu within
    // three frames.
    tick(3);
    EXPECT_EQ(countLines(log, "Error vole ne???"), 1u);
    EXPECT_EQ(countPrefix(log, "loadScene failed level:1 scene:40 RangeError"), 1u);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_FALSE(level());
    EXPECT_FALSE(root->loadingVisible);
}

TEST_F(SceneFailureTest, ASceneIdWithoutASceneClassGoesBackToTheMenu) {
    registerTableLevel(1);
    writeMovie(1, 1);
    // The movie for scene 2 exists, so the failure can only come from the scene table.
    writeMovie(1, 2);
    startLevel(1);
    tick(4);
    auto running = LevelLoader::instance()->content();
    ASSERT_TRUE(running && running->sceneCreated);
    auto left = std::dynamic_pointer_cast<StubScene>(running->currentScene);
    ASSERT_TRUE(left);
    LogCapture log;
    running->changeScene(2, 1);
    // Logged within the changeScene call, before any movie is shown.
    EXPECT_EQ(countLines(log, "Level no scene:2 in level 1"), 1u);
    // The scene being left is neither entered again nor destroyed twice.
    EXPECT_EQ(running->currentScene, left);
    // The scene being left is not moved to previousScene, so it is not destroyed a second time.
    EXPECT_FALSE(running->previousScene);
    tick(3);
    EXPECT_EQ(left->entries.size(), 1u);
    EXPECT_EQ(left->destroys.size(), 1u);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_FALSE(LevelLoader::instance()->content());
    auto record = DataSaver::instance()->loadData("slotAuto")["levels"][size_t{1}]["scenes"][size_t{0}];
    // The auto slot still names the requested scene 2.
    EXPECT_EQ(record["currentSceneId"], Value(2));
}

TEST_F(SceneFailureTest, AFirstSceneWithoutASceneClassGoesBackToTheMenu) {
    // The saved first scene is 2, which TableLevel's table lacks.
    registerTableLevel(2);
    writeMovie(1, 2);
    LogCapture log;
    startLevel(1);
    tick(5);
    EXPECT_EQ(countLines(log, "Level no scene:2 in level 1"), 1u);
    EXPECT_EQ(countLines(log, "LIOS scene could not be shown, back to the menu"), 1u);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_FALSE(LevelLoader::instance()->content());
}

// Auto slots that cannot be resumed: each is reported with its content, set aside, and the game
// goes back to the menu with the chapter slots kept.
TEST_F(SceneFailureTest, ADamagedAutoSlotGoesBackToTheMenu) {
    registerTableLevel(1);
    // Builds an auto slot whose level 1 record has one scene holding the given id as raw JSON.
    auto slotWithScene = [](const std::string& id) {
        return R"({"type": "auto", "levels": [{"currentLevelId": 1}, {"scenes": [{"currentSceneId": )" + id +
               "}]}]}";
    };
    const struct {
        std::string slot;
        std::string problem;
    } cases[] = {
        {"5", "the slot is not an object"},
        {R"(["levels"])", "the slot is not an object"},
        {R"({"type": "auto"})", "the slot holds no levels array"},
        {R"({"type": "auto", "levels": {"0": {}}})", "the slot holds no levels array"},
        {slotWithScene("0"), "scene id 0 in level 1"},
        {slotWithScene("null"), "scene id null in level 1"},
        {slotWithScene("1e308"), "scene id "},
        {slotWithScene("-1e308"), "scene id "},
        {slotWithScene("9223372036854775807"), "scene id "},
        {slotWithScene(R"("3")"), "scene id 3 in level 1"},
        {slotWithScene("2"), "no scene 2 in level 1"},
    };
    // A chapter slot that must survive every damaged auto slot.
    DataSaver::instance()->saveData("slot3", Value::fromJson(R"({"type": "chapter", "levels": []})"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Counters are reset per case, so each expectation counts only that case's return to the
        // menu.
        root->menuReturns = 0;
        root->worldModelLoads = 0;
        DataSaver::instance()->saveData("slotAuto", Value::fromJson(c.slot));
        DataSaver::instance()->returnSlots();
        ASSERT_TRUE(DataSaver::instance()->hasAutoSlot());
        LogCapture log;
        // The damaged slot must be caught here: the world model is never loaded, the slot moves to
        // slotAutoDamaged unchanged and the level id stays 1.
        WorldModel::instance()->loadModel(true);
        tick(2);
        EXPECT_EQ(countPrefix(log, "dataLoadedHandler damaged slot: " + c.problem), 1u);
        EXPECT_EQ(root->menuReturns, 1);
        EXPECT_EQ(root->worldModelLoads, 0);
        EXPECT_FALSE(DataSaver::instance()->hasAutoSlot());
        EXPECT_FALSE(DataSaver::instance()->hasData("slotAuto"));
        EXPECT_EQ(DataSaver::instance()->loadData("slotAutoDamaged"), Value::fromJson(c.slot));
        EXPECT_EQ(DataSaver::instance()->loadData("slot3")["type"], Value("chapter"));
        EXPECT_EQ(global()["currentLevelId"], Value(1));
    }
    // A slot in a scene that level 1 has resumes.
    DataSaver::instance()->saveData("slotAuto", Value::fromJson(slotWithScene("3")));
    DataSaver::instance()->returnSlots();
    root->menuReturns = 0;
    WorldModel::instance()->loadModel(true);
    tick(2);
    EXPECT_EQ(root->worldModelLoads, 1);
    EXPECT_EQ(root->menuReturns, 0);
}

TEST(SceneTableTest, SavedSceneIdsAreWholeNumbersFromOne) {
    const struct {
        const char* json;
        std::optional<int> id;
    } cases[] = {{"4", 4},
                 {"4.0", 4},
                 {"1", 1},
                 {"2147483647", 2147483647},
                 {"0", std::nullopt},
                 {"-3", std::nullopt},
                 {"4.5", std::nullopt},
                 {"null", std::nullopt},
                 {"\"4\"", std::nullopt},
                 {"1e308", std::nullopt},
                 {"-1e308", std::nullopt},
                 {"9223372036854775807", std::nullopt},
                 {"2147483648", std::nullopt},
                 {"true", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(SceneTable::parseId(Value::fromJson(c.json)), c.id);
    }
    // has and make go by the same rule: a string id is refused even when its number is in the
    // table.
    EXPECT_TRUE(TableLevel::table().has(3));
    EXPECT_FALSE(TableLevel::table().has(2));
    EXPECT_FALSE(TableLevel::table().has(Value::fromJson("\"3\"")));
    EXPECT_FALSE(TableLevel::table().make(Value(2)));
}

TEST_F(SceneFailureTest, ALevelIdOutsideTheGameOrNotBuiltIsReported) {
    // 9, 0 and -3 are outside the game; 3 is in the scene path table but this test registers no
    // level for it.
    const int ids[] = {9, 0, -3, 3};
    for (int id : ids) {
        SCOPED_TRACE(id);
        root->menuReturns = 0;
        LogCapture log;
        startLevel(id);
        // The loading screen shows at once; the failure is found when the level would be created,
        // then the screen is hidden and the game returns to the menu.
        EXPECT_TRUE(root->loadingVisible);
        tick(3);
        EXPECT_EQ(countLines(log, platform::cat("createLevel no such level:", id)), 1u);
        EXPECT_EQ(root->menuReturns, 1);
        EXPECT_FALSE(level());
        EXPECT_FALSE(root->loadingVisible);
    }
}

}  // namespace
}  // namespace verdigrove::core::testing
