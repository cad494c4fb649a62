/*
 * Keeps one lazily created loader that owns a LevelLoaderIOS worker as a display child and
 * forwards level requests and the current level id to it. instance() also installs the sound
 * managers' loaded callback, which looks the worker up only when called. resetInstance() clears
 * that callback, ends any running level and drops the loader.
 */
#include "verdigrove/core/LevelLoader.h"

#include "platform/core/Error.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core {

std::shared_ptr<LevelLoader> LevelLoader::_instance;

LevelLoader::LevelLoader(SingletonLock) {
    verdigroveLoader = std::make_shared<LevelLoaderIOS>();
}

std::shared_ptr<LevelLoader> LevelLoader::instance() {
    if (!_instance) {
        _instance = std::make_shared<LevelLoader>(SingletonLock{});
        // The worker joins the display list under the loader, and createLevel adds each level
        // under the worker.
        _instance->addChild(_instance->verdigroveLoader);
        // The sound managers report an empty queue to whichever worker exists then.
        SoundManager::loaderSoundLoadedHandler = [](int sceneIndex) {
            if (_instance && _instance->verdigroveLoader)
                _instance->verdigroveLoader->soundLoadedHandler(sceneIndex);
        };
    }
    return _instance;
}

void LevelLoader::resetInstance() {
    if (!_instance) return;
    // Taken out first so that instance() builds a new loader afterwards; the local keeps the old
    // one alive until this call ends.
    auto loader = std::move(_instance);
    SoundManager::loaderSoundLoadedHandler = nullptr;
    // A level still running holds scenes that hold it back; end it as the loader would.
    if (auto& worker = loader->verdigroveLoader; worker && worker->level) {
        auto level = std::move(worker->level);
        // Exceptions derived from std::exception during teardown are ignored, so the reset still
        // detaches the level and clears rootApplication.
        try {
            level->destroyScene(true, true);
            level->destroy();
        } catch (const std::exception&) {
        }
        if (worker->contains(level)) worker->removeChild(level);
    }
    loader->rootApplication = nullptr;
}

int LevelLoader::currentLevelId() const {
    return platform::deref(verdigroveLoader, "verdigroveLoader").currentLevelId;
}

void LevelLoader::setCurrentLevelId(int value) {
    platform::deref(verdigroveLoader, "verdigroveLoader").currentLevelId = value;
}

std::shared_ptr<Level> LevelLoader::content() const {
    return verdigroveLoader ? verdigroveLoader->level : nullptr;
}

void LevelLoader::loadLevel() {
    platform::deref(verdigroveLoader, "verdigroveLoader").loadLevel();
}

void LevelLoader::unloadLevel() {
    platform::deref(verdigroveLoader, "verdigroveLoader").unloadLevel();
}

void LevelLoader::tweenUnloadHandler() {
    platform::deref(verdigroveLoader, "verdigroveLoader").tweenUnloadHandler();
}

}  // namespace verdigrove::core
