/*
 * Runs one level at a time. loadLevel ends any running level and schedules createLevel after a
 * delay. createLevel builds the level and its model from LevelRegistry and the world model's saved
 * record, then queues the level's scene indexes for its sound manager. When the sound manager
 * reports, soundLoadedHandler reads the current scene's movie from disk into one of two
 * alternating loaders. swflCompleteHandler then creates or updates the scene and unloads the
 * previous movie. Any failure goes through failScene, which returns to the menu after a delayed
 * call.
 */
#include "verdigrove/core/LevelLoaderIOS.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/files/ByteArray.h"
#include "platform/files/FileStream.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/loading/Loader.h"
#include "platform/loading/LoaderInfo.h"
#include "platform/system/System.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;

namespace {

void loaderLog(const std::string& line) {
    Console::getInstance()->write(line);
}

// "N_kk": the level digit, an underscore and the scene id in two digits.
std::string sceneName(int levelId, int sceneId) {
    // Scene 7 of level 2 gives "2_07"; ids of 10 or more get no padding, so scene 12 gives "2_12".
    return cat(levelId, "_", sceneId < 10 ? "0" : "", sceneId);
}

// Builds a table of `count` entries: index 0 holds `indexZero` and each index k from 1 to count-1
// holds sceneName(levelId, k), so levelTable(6, 11, ...) has entries 0 to 10.
platform::Value levelTable(int levelId, int count, const char* indexZero) {
    auto table = platform::Value::array();
    table.push(indexZero);
    for (int k = 1; k < count; ++k)
        table.push(sceneName(levelId, k));
    return table;
}

// Reached through the loader singleton, so the shell must have set rootApplication before a level
// is loaded or a scene shown.
RootApplication& shell() {
    return platform::deref(LevelLoader::instance()->rootApplication, "rootApplication");
}

// The world model's record of a level: 0 is the global record.
const platform::Value& worldRecord(size_t index) {
    auto& levels = platform::deref(WorldModel::instance(), "WorldModel").levels;
    // Record 0 holds currentLevelId and records 1 to 6 hold each level's saved state; an index
    // past the end throws RangeError instead of reading out of bounds.
    if (index >= levels.size()) throw platform::RangeError(cat("WorldModel has no record ", index));
    return levels[index];
}

}  // namespace

LevelLoaderIOS::LevelLoaderIOS() {
    lc = platform::LoaderContext{};
    scenePaths = platform::Value::array();
    scenePaths.push(platform::Value());  // index 0 stays empty: levels count from 1
    // Level 1's table has 12 entries, and its entry 2 is replaced with the same name as entry 0.
    auto level1 = levelTable(1, 12, "blank");
    level1[2] = "blank";
    scenePaths.push(std::move(level1));
    // Each table's size is the number of scenes decacheAllScenes visits, and scenePath rejects
    // scene ids at or above it; level 5's 43 entries allow ids 0 to 42.
    scenePaths.push(levelTable(2, 31, "mytologie"));
    scenePaths.push(levelTable(3, 26, "mytologie"));
    scenePaths.push(levelTable(4, 24, "mytologie"));
    scenePaths.push(levelTable(5, 43, "mytologie"));
    scenePaths.push(levelTable(6, 11, "mytologie"));
    queue.clear();
    lc.checkPolicyFile = false;
    lc.allowCodeImport = true;
    lc.applicationDomain = "current";
    // Creates the two scene-movie loaders that decacheAllScenes and loadScene use without
    // checking.
    initLoader();
}

void LevelLoaderIOS::initLoader() {
    loaderLog("initLoader");
    swfl = std::make_shared<platform::Loader>();
    swfl2 = std::make_shared<platform::Loader>();
    swflUse = false;
    fileLoader = platform::File::applicationDirectory();
    imageLoaders = platform::Value::array();
    imageNames = platform::Value::array();
    imageQueue = platform::Value::array();
    isLoadingImage = 0;
}

bool LevelLoaderIOS::levelPending() const {
    // A creation tween counts only while it is still alive, so one that already fired or was
    // killed no longer blocks loadLevel.
    return pendingCreation_ && pendingCreation_->alive();
}

int LevelLoaderIOS::currentSceneId() const {
    auto& model = platform::deref(platform::deref(level, "level").model, "level model");
    if (model.scenes.empty()) throw platform::RangeError("level model has no scene record");
    // The current scene is kept in record 0 of the model, the level record, under currentSceneId.
    return model.scenes[0]["currentSceneId"].toInt();
}

std::string LevelLoaderIOS::prefixLevel(int levelId) const {
    switch (levelId) {
        case 1:
            return prefixLevel1;
        case 2:
            return prefixLevel2;
        case 3:
            return prefixLevel3;
        case 4:
            return prefixLevel4;
        case 5:
            return prefixLevel5;
        case 6:
            return prefixLevel6;
        default:
            throw platform::RangeError(cat("no such level:", levelId));
    }
}

std::string LevelLoaderIOS::scenePath(int levelId, int sceneId) const {
    // Ids come from save data: anything outside the table is refused, never read past it.
    const auto prefix = prefixLevel(levelId);
    const auto& table = scenePaths[static_cast<size_t>(levelId)];
    if (sceneId < 0 || static_cast<size_t>(sceneId) >= table.size()) {
        throw platform::RangeError(cat("no such scene:", sceneId, " in level ", levelId));
    }
    const auto& entry = table[static_cast<size_t>(sceneId)];
    const auto name = entry.isArray() ? entry[size_t{0}].toString() : entry.toString();
    return prefix + suffix + name + extension;
}

// ---- Levels ----

void LevelLoaderIOS::loadLevel() {
    // A second request inside the delay (a double tap) would create a second level.
    if (levelPending()) {
        loaderLog("LIOS loadLevel ignored: a level is already being created");
        return;
    }
    // The running level is torn down and detached at once. The new one is built only by
    // tweenUnloadHandler after 0.6 s, which first frees the old level's sounds and movies.
    if (level) {
        loaderLog("LIOS loadLevel in level");
        auto old = level;
        old->destroyScene(true, true);
        old->destroy();
        if (contains(old)) removeChild(old);
        level = nullptr;
        shell().showLoadingAnimation();
        // Storing the tween makes levelPending true for the delay, so a repeated loadLevel is
        // ignored until the tween fires.
        pendingCreation_ =
            TweenMax::delayedCall(0.6, platform::callback(this, &LevelLoaderIOS::tweenUnloadHandler));
    } else {
        loaderLog("LIOS loadLevel create");
        // A level asked for within the last one's teardown delay: that teardown comes first, or it
        // would unload the new level's scenes.
        if (pendingTeardown_ && pendingTeardown_->alive()) {
            pendingTeardown_->kill();
            destroy();
        }
        pendingTeardown_ = nullptr;
        // This branch reads the level id from the world model when the request is made; the other
        // branch reads it only when its delay ends.
        currentLevelId = worldRecord(0)["currentLevelId"].toInt();
        shell().showLoadingAnimation();
        pendingCreation_ =
            TweenMax::delayedCall(1, platform::callback(this, &LevelLoaderIOS::createLevel), true);
    }
}

void LevelLoaderIOS::tweenUnloadHandler() {
    // Frees the old level's caches while currentLevelId still names it, because decacheAllScenes
    // takes its scene count from that id.
    destroy();
    currentLevelId = worldRecord(0)["currentLevelId"].toInt();
    createLevel();
}

void LevelLoaderIOS::createLevel() {
    // Cleared first so levelPending turns false and a later loadLevel is accepted, even if the
    // creation below fails.
    pendingCreation_ = nullptr;
    loaderLog(cat("createLevel currentLevelId:", currentLevelId));
    const auto* entry =
        currentLevelId >= 1 && currentLevelId <= 6 ? LevelRegistry::find(currentLevelId) : nullptr;
    if (!entry) {
        failScene(cat("createLevel no such level:", currentLevelId));
        return;
    }
    level = entry->level();
    auto& created = platform::deref(level, "level");
    created.model = entry->model();
    auto& model = platform::deref(created.model, "level model");
    const auto& saved = worldRecord(static_cast<size_t>(currentLevelId));
    if (currentLevelId == 6) {
        // The last level starts even when its saved states do not load.
        try {
            model.loadModel(saved);
            loaderLog("D");
        } catch (const std::exception& e) {
            loaderLog(cat("Error model:", platform::errorMessage(e)));
            // The model keeps whatever loadModel copied before it threw and writes that back to
            // world record 6, marking it visited.
            model.copyLevelToWorldModel();
        }
    } else {
        // For levels 1 to 5 an exception from loadModel propagates to the caller.
        model.loadModel(saved);
    }
    // The sound manager gets the new model before cacheScenes asks it to cache sounds.
    if (entry->initSoundManager) entry->initSoundManager(created.model);
    if (currentLevelId == 6) loaderLog("E");
    addChild(level);
    // cacheScenes reads currentSceneId from the model, so it must follow loadModel.
    cacheScenes();
}

void LevelLoaderIOS::unloadLevel() {
    // Without a running level nothing happens and no teardown is scheduled.
    if (!level) return;
    auto old = level;
    old->destroyScene(true, true);
    old->destroy();
    if (contains(old)) removeChild(old);
    level = nullptr;
    // The caches are freed 0.6 s later. If a new level is asked for sooner, loadLevel kills this
    // tween and runs destroy at once.
    pendingTeardown_ = TweenMax::delayedCall(0.6, platform::callback(this, &LevelLoaderIOS::destroy));
}

void LevelLoaderIOS::destroy() {
    loaderLog("LoaderIOS destroy");
    decacheAllScenes();
    platform::System::pauseForGCIfCollectionImminent(0.25);
}

// ---- Sounds ----

std::shared_ptr<SoundManager> LevelLoaderIOS::levelSoundManager() const {
    // Ids outside 1 to 6, or a registry entry without a sound manager, give null; callers then
    // skip the sound work.
    if (currentLevelId < 1 || currentLevelId > 6) return nullptr;
    const auto* entry = LevelRegistry::find(currentLevelId);
    if (!entry || !entry->soundManager) return nullptr;
    return entry->soundManager();
}

void LevelLoaderIOS::cacheScenes() {
    // Each cacheLevel0N queues a fixed range of indexes and ignores this scene index; cacheLevel03
    // only logs it.
    const int index = currentSceneId();
    switch (currentLevelId) {
        case 1:
            cacheLevel01(index);
            break;
        case 2:
            cacheLevel02(index);
            break;
        case 3:
            cacheLevel03(index);
            break;
        case 4:
            cacheLevel04(index);
            break;
        case 5:
            cacheLevel05(index);
            break;
        case 6:
            cacheLevel06(index);
            break;
        default:
            break;
    }
}

void LevelLoaderIOS::cacheLevel01(int) {
    for (int i = 0; i <= 11; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::cacheLevel02(int) {
    loaderLog("cacheLevel02");
    for (int i = 0; i <= 19; ++i)
        addToQueue(i);
    // Indexes 20 to 22 are skipped; the loop resumes at 23 and runs to the table's last entry, 30.
    for (int i = 23; i <= 30; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::cacheLevel03(int index) {
    loaderLog(cat("cacheLevel03:", index));
    for (int i = 0; i <= 25; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::cacheLevel04(int) {
    for (int i = 0; i <= 22; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::cacheLevel05(int) {
    for (int i = 0; i <= 24; ++i)
        addToQueue(i);
    // Index 25 is skipped; the loop resumes at 26 and runs to the table's last entry, 42.
    for (int i = 26; i <= 42; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::cacheLevel06(int) {
    for (int i = 0; i <= 10; ++i)
        addToQueue(i);
    doLoad();
}

void LevelLoaderIOS::addToQueue(int index) {
    queue.push_back(index);
}

void LevelLoaderIOS::doLoad() {
    const auto n = queue.size();
    loaderLog(cat("DROID doLoad length:", n));
    auto manager = levelSoundManager();
    // Moved out and cleared first, so the queue is empty again whether or not a sound manager
    // exists; with none, the indexes are dropped.
    auto waiting = std::move(queue);
    queue.clear();
    for (int index : waiting) {
        if (manager) manager->cacheSounds(index);
    }
    if (manager) {
        // Loading is enabled and started only after every queued index has been handed to the
        // manager.
        manager->isLoadingEnabled = true;
        manager->doLoad();
    }
}

void LevelLoaderIOS::soundLoadedHandler(int) {
    // Only the first report of a new level counts; later ones come after its first scene exists.
    if (level && !level->sceneCreated && !level->inGame) loadScene(currentSceneId());
}

void LevelLoaderIOS::decacheScene(int index, bool) {
    if (auto manager = levelSoundManager()) manager->decacheSounds(index);
}

void LevelLoaderIOS::decacheAllScenes() {
    loaderLog(cat("LoaderIOS decacheAllScenes currentLevelId", currentLevelId));
    // For level 2 this decaches indexes 0 to 30; an id outside 1 to 6 decaches none.
    const auto count = currentLevelId >= 1 && currentLevelId <= 6
                           ? scenePaths[static_cast<size_t>(currentLevelId)].size()
                           : size_t{0};
    for (size_t i = 0; i < count; ++i)
        decacheScene(static_cast<int>(i), true);
    // Both movie loaders are emptied and swflUse is reset, so the next loadScene fills swfl2
    // first.
    swfl->unloadAndStop(true);
    swfl2->unloadAndStop(true);
    swflUse = false;
}

void LevelLoaderIOS::loadErrorHandler(platform::Event& event) {
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    loaderLog(cat("load error:", event.type(), "  /  ", error ? error->text() : std::string()));
}

// ---- Scene movies ----

std::shared_ptr<platform::Loader> LevelLoaderIOS::chosenLoader() const {
    return swflUse ? swfl2 : swfl;
}

std::shared_ptr<platform::Loader> LevelLoaderIOS::otherLoader() const {
    return swflUse ? swfl : swfl2;
}

void LevelLoaderIOS::watchLoader(const std::shared_ptr<platform::Loader>& loader) {
    // Weak: the loaders belong to this worker.
    auto& info = *loader->contentLoaderInfo();
    info.addEventListener(platform::Event::COMPLETE,
                          platform::listener(this, &LevelLoaderIOS::swflCompleteHandler), false, 0, true);
    info.addEventListener(platform::IOErrorEvent::IO_ERROR,
                          platform::listener(this, &LevelLoaderIOS::swflErrorHandler), false, 0, true);
}

void LevelLoaderIOS::unwatchLoader(const std::shared_ptr<platform::Loader>& loader) {
    // Removed on both the complete path and the error path, so a later load on the same loader
    // does not report twice.
    auto& info = *loader->contentLoaderInfo();
    info.removeEventListener(platform::Event::COMPLETE,
                             platform::listener(this, &LevelLoaderIOS::swflCompleteHandler));
    info.removeEventListener(platform::IOErrorEvent::IO_ERROR,
                             platform::listener(this, &LevelLoaderIOS::swflErrorHandler));
}

void LevelLoaderIOS::loadScene(int sceneId) {
    try {
        loaderLog(cat("loadScene load:", sceneId));
        const auto path = scenePath(currentLevelId, sceneId);
        // The path is resolved through the shell's getFileUrl, and the file's bytes are then read
        // whole and synchronously.
        fileLoader = platform::File(shell().getFileUrl(path, "both"));
        platform::FileStream stream;
        stream.open(fileLoader, "read");
        platform::ByteArray bytes;
        stream.readBytes(bytes, 0, stream.bytesAvailable());
        stream.close();
        // Flipping before loading puts the new movie in the loader that does not hold the current
        // one; swflCompleteHandler unloads that other loader afterwards.
        swflUse = !swflUse;
        auto loader = chosenLoader();
        watchLoader(loader);
        loader->loadBytes(bytes, lc);
        bytes.clear();
    } catch (const std::exception& e) {
        // Reached for an unknown scene id, an unreadable file or a throwing loadBytes; failScene
        // reports the level and scene and returns to the menu.
        loaderLog("Error vole ne???");
        failScene(cat("loadScene failed level:", currentLevelId, " scene:", sceneId, " ",
                      platform::errorMessage(e)));
    }
}

void LevelLoaderIOS::swflCompleteHandler(platform::Event&) {
    loaderLog("swflCompleteHandler");
    auto loader = chosenLoader();
    unwatchLoader(loader);
    auto movie = platform::as<platform::MovieClip>(loader->content(), "scene movie");
    movie->gotoAndStop(1);
    loaderLog(cat("swflCompleteHandler frame:", movie->currentFrame()));
    auto current = level;
    platform::deref(current, "level");
    // A level that already has a scene, or is between scenes, is only told that the movie arrived.
    // Otherwise this is the level's first scene, so the loading animation is hidden and the scene
    // for currentSceneId is created.
    if (current->sceneCreated || current->sceneTransition) {
        current->sceneLoadedHandler();
    } else {
        shell().hideLoadingAnimation();
        current->createScene(currentSceneId());
    }
    // The previous movie is unloaded only after the new one is in use.
    auto other = otherLoader();
    if (other->content()) {
        other->unloadAndStop(true);
        platform::System::pauseForGCIfCollectionImminent(0.25);
    }
}

void LevelLoaderIOS::swflErrorHandler(platform::Event& event) {
    unwatchLoader(chosenLoader());
    // The logged text comes from the IOErrorEvent when the event is one; otherwise the event type
    // is logged.
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    failScene(cat("swflErrorHandler scene movie rejected: ", error ? error->text() : event.type()));
}

void LevelLoaderIOS::failScene(const std::string& reason) {
    loaderLog(reason);
    // The level is told on every failure. Only the first failure before backToMenuAfterFailure
    // runs schedules the return; later ones just log.
    if (level) level->sceneLoadFailed();
    if (failurePending_) return;
    failurePending_ = true;
    // Out of the caller's stack: the level that asked is still running its own code.
    TweenMax::delayedCall(1, platform::callback(this, &LevelLoaderIOS::backToMenuAfterFailure), true);
}

void LevelLoaderIOS::backToMenuAfterFailure() {
    // Cleared first, so a failure after the return to the menu can schedule another return.
    failurePending_ = false;
    loaderLog("LIOS scene could not be shown, back to the menu");
    auto& app = shell();
    app.hideLoadingAnimation();
    app.backToMenu();
}

// ---- Handlers kept for their console lines; nothing registers them ----

void LevelLoaderIOS::uncaughtErrorHandler(platform::Event& event) {
    // The platform reports no uncaught errors of loaded movies (they hold no code), so only the
    // catch-all line is left.
    loaderLog("un prd");
}

void LevelLoaderIOS::loadOneErrorHandler(platform::Event&) {
    loaderLog("ios loadOneErrorHandler");
}

void LevelLoaderIOS::loadOneCompleteHandler(platform::Event&) {
    loaderLog("ios loadOneCompleteHandler");
}

void LevelLoaderIOS::unloadOneCompleteHandler(platform::Event& event) {
    auto* info = dynamic_cast<platform::LoaderInfo*>(event.target());
    loaderLog(cat("unloadAndStopHandler:", info ? info->loader() : nullptr));
    auto& current = platform::deref(level, "level");
    // Marks the level as having no scene, so swflCompleteHandler creates the reloaded scene
    // instead of only reporting it.
    current.sceneCreated = false;
    loadScene(currentSceneId());
}

}  // namespace verdigrove::core
