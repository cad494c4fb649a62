#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/files/File.h"
#include "platform/loading/LoaderContext.h"
#include "platform/media/URLRequest.h"
#include "platform/values/Value.h"

namespace platform {
class Loader;
class Tween;
}  // namespace platform

namespace verdigrove::core {

class Level;
class SoundManager;

// The level loader's worker: creates levels with their models (through LevelRegistry), hands their
// scene indexes to the level's sound manager, loads scene movies into two alternating loaders and
// frees everything when the level ends.
//
// A scene movie that cannot be read or decoded, or a level or scene id that names no table entry,
// is reported on the console and the game goes back to the menu; the saves are left as they are.
class LevelLoaderIOS : public platform::Sprite {
  public:
    LevelLoaderIOS();

    // Scene file names by level id (1–6) and scene id; an entry may also be an array whose first
    // element is the name.
    platform::Value scenePaths;
    int currentLevelId = 0;
    std::string prefixLevel1 = "data/01";
    std::string prefixLevel2 = "data/02";
    std::string prefixLevel3 = "data/03";
    std::string prefixLevel4 = "data/04";
    std::string prefixLevel5 = "data/05";
    std::string prefixLevel6 = "data/06";
    std::string extension = ".swf";
    // Scene indexes waiting to be handed to the sound manager.
    std::vector<int> queue;
    std::string suffix = "/";
    std::shared_ptr<Level> level;
    platform::Value imageLoaders;
    platform::Value imageNames;
    platform::Value imageQueue;
    int isLoadingImage = 0;
    // The newest scene movie is in swfl2 when swflUse is true, else in swfl; the other holds the
    // movie before it until the newest is complete.
    std::shared_ptr<platform::Loader> swfl;
    std::shared_ptr<platform::Loader> swfl2;
    bool swflUse = false;
    platform::File fileLoader;
    platform::LoaderContext lc;

    virtual void changeSize() {}
    virtual void loadLevel();
    virtual void tweenUnloadHandler();
    virtual void unloadLevel();
    virtual void addLevelDisplay() {}
    virtual void removeLevelDisplay() {}
    virtual void decacheAllScenes();
    virtual void decacheScene(int index, bool gc = false);
    virtual void cacheScenes();
    virtual void soundLoadedHandler(int sceneIndex);
    virtual void loadScene(int sceneId);
    virtual void cacheLevel01(int index);
    virtual void cacheLevel02(int index);
    virtual void cacheLevel03(int index);
    virtual void cacheLevel04(int index);
    virtual void cacheLevel05(int index);
    virtual void cacheLevel06(int index);

    // The file of a scene: prefix, suffix, name and extension ("data/02/2_07.swf"). Throws
    // RangeError for a level or scene id outside the table.
    std::string scenePath(int levelId, int sceneId) const;
    // A level creation (after loadLevel) is waiting for its delay.
    bool levelPending() const;
    // Reports what went wrong and goes back to the menu at the next frame, out of the caller's stack
    // (an unreadable movie, a level or scene id without a class, a damaged auto slot); saves are kept.
    void failScene(const std::string& reason);

    std::string className() const override { return "LevelLoaderIOS"; }

  private:
    virtual void createLevel();
    virtual void destroy();
    virtual void initLoader();
    virtual void loadCompleteHandler(platform::Event& event) {}
    virtual void loadErrorHandler(platform::Event& event);
    virtual void addToQueue(int index);
    virtual void doLoad();
    virtual void swflCompleteHandler(platform::Event& event);
    virtual void uncaughtErrorHandler(platform::Event& event);
    virtual void loadOneErrorHandler(platform::Event& event);
    virtual void loadOneCompleteHandler(platform::Event& event);
    virtual void unloadOneCompleteHandler(platform::Event& event);
    virtual void allowSceneCreationHandler(platform::Event& event) {}

    std::shared_ptr<platform::Loader> chosenLoader() const;
    std::shared_ptr<platform::Loader> otherLoader() const;
    std::string prefixLevel(int levelId) const;
    std::shared_ptr<SoundManager> levelSoundManager() const;
    void swflErrorHandler(platform::Event& event);
    void watchLoader(const std::shared_ptr<platform::Loader>& loader);
    void unwatchLoader(const std::shared_ptr<platform::Loader>& loader);
    void backToMenuAfterFailure();
    int currentSceneId() const;

    platform::URLRequest request;
    std::shared_ptr<platform::Tween> pendingCreation_;
    // The delayed teardown of the level unloaded last.
    std::shared_ptr<platform::Tween> pendingTeardown_;
    bool failurePending_ = false;
};

}  // namespace verdigrove::core
