#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieDefinition.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/RootApplication.h"

namespace platform {
class Loader;
}

namespace verdigrove::core {
class SoundManager;
}

namespace verdigrove::core::testing {

// The fixture scene movie, 30 frames on its main timeline:
//   frame 1 empty; every placement from frame 2 on;
//   labels: "start" 2, "twice" 5 and 9, "rest" 12, "anim" 14, "animend" 18,
//           "03-z-03-do-05" 20, "03-z-03-do-05end" 24, "run" 26;
//   "run": a 40-frame clip, walk "walkA" 10 → "walkAend" 40, walk "walkB" 2 → "walkBend" 8;
//   "button5" at (800, 300) and "button8" at (50, 300): 100 × 80 rectangles;
//   "a" at (400, 100) with its child "b" (a 60 × 60 rectangle), and "a.c" a shape (not a sprite);
//   "prop": a 20-frame entity clip, labels "idle" 1, "twice" 3 and 7, "go" 5, "goend" 10, with a
//           child "button" (rectangle) and a child "knob.dot" two levels down;
//   "late": placed on frames 10–20 only;
//   "stopper": a 10-frame clip with a stop at frame 6;
//   "deco": a plain sprite holding a clip "spin".
struct SceneFixtureMovies {
    static std::shared_ptr<const platform::MovieDefinition> sceneMovie();
    // A movie with one frame only.
    static std::shared_ptr<const platform::MovieDefinition> oneFrameMovie();
    // The embedded symbols the level base creates ("SkupinkaVyber"), exported to the symbol library.
    static void registerLevelSymbols();
};

// The shell's containers on the stage and counters of the calls a level makes.
class FixtureRoot : public RootApplication {
  public:
    FixtureRoot();
    std::string getFileUrl(const std::string& path, const std::string& = "both") override { return path; }
    bool allowMenu() const override { return allowMenu_; }
    void setAllowMenu(bool value) override { allowMenu_ = value; }
    void addCards() override {}
    void removeCards() override {}
    void checkCardAchievements() override {}
    void showLoadingAnimation() override { ++loadingShown; }
    void hideLoadingAnimation() override { ++loadingHidden; }
    void backToMenu() override { ++backToMenuCalls; }

    int loadingShown = 0;
    int loadingHidden = 0;
    int backToMenuCalls = 0;

  private:
    bool allowMenu_ = true;
};

// A level model of level 1 with a scene record and four scene states.
class FixtureModel : public LevelModel {
  public:
    FixtureModel();
};

// The level base with its scene change and idle timer recorded instead of run, so scene tests need
// no loader traffic.
class FixtureLevel : public Level {
  public:
    FixtureLevel() : Level("1") {}
    void changeScene(int sceneId, int exitId = 0, bool timerWake = true, bool wakeHard = true,
                     int idleDelay = 10000) override {
        changes.emplace_back(sceneId, exitId);
    }
    void timerWakeUp(bool hard = true, int delay = 10000) override { wakeUps.push_back(delay); }
    void unblockButtons() override {
        ++unblocks;
        Level::unblockButtons();
    }

    std::vector<std::pair<int, int>> changes;
    std::vector<int> wakeUps;
    int unblocks = 0;
};

// A scene with its protected operations opened for tests; it records its set-up and can fail in it.
class ProbeScene : public LevelScene {
  public:
    using LevelScene::_gotoFrame;
    using LevelScene::_gotoFrameAndPlay;
    using LevelScene::_gotoFrameAndStop;
    using LevelScene::_gotoRunFrame;
    using LevelScene::_labels;
    using LevelScene::_level;
    using LevelScene::_model;
    using LevelScene::_movie;
    using LevelScene::_prevFrame;
    using LevelScene::_run;
    using LevelScene::_runFade;
    using LevelScene::_runFunction;
    using LevelScene::_travelButtonOver;
    using LevelScene::_travelButtons;
    using LevelScene::_travelButtonsAllowed;
    using LevelScene::_travelButtonSet;
    using LevelScene::addEntity;
    using LevelScene::addTween;
    using LevelScene::atLabel;
    using LevelScene::blinkTravelButton;
    using LevelScene::clip;
    using LevelScene::createEntity;
    using LevelScene::currentFrame;
    using LevelScene::delayedCall;
    using LevelScene::disableMouse;
    using LevelScene::enableMouse;
    using LevelScene::findClip;
    using LevelScene::footsteps;
    using LevelScene::frameCheck;
    using LevelScene::frameStep;
    using LevelScene::gap;
    using LevelScene::gas;
    using LevelScene::gasv;
    using LevelScene::gavf;
    using LevelScene::hideTravelButtons;
    using LevelScene::initializeTravelButtons;
    using LevelScene::killDelayedCallsTo;
    using LevelScene::labelFrame;
    using LevelScene::levelAs;
    using LevelScene::listen;
    using LevelScene::modelAs;
    using LevelScene::movie;
    using LevelScene::onTeardown;
    using LevelScene::populateLabelArray;
    using LevelScene::populateRunArray;
    using LevelScene::removeAllChildren;
    using LevelScene::removeTravelButtons;
    using LevelScene::runLabelFrame;
    using LevelScene::sceneFrameHandler;
    using LevelScene::sceneRecord;
    using LevelScene::tweenFrom;
    using LevelScene::tweenTo;
    using LevelScene::unlisten;
    using LevelScene::wakeUpCheck;
    using LevelScene::watch;

    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        ++setUps;
        childrenAtSetUp = numChildren();
        labelsAtSetUp = static_cast<bool>(_labels);
        if (setUp) setUp(*this);
        if (failSetUp) throw platform::Error("set-up failed");
    }
    std::string className() const override { return "ProbeScene"; }

    int setUps = 0;
    int childrenAtSetUp = -1;
    bool labelsAtSetUp = false;
    bool failSetUp = false;
    std::function<void(ProbeScene&)> setUp;
};

// The world a scene lives in: a fresh player, the shell double, the loader with two scene loaders, a
// level and the touch manager on the stage. Every singleton the scene framework touches is reset on
// construction and again on destruction.
class SceneWorld {
  public:
    SceneWorld();
    ~SceneWorld();
    SceneWorld(const SceneWorld&) = delete;
    SceneWorld& operator=(const SceneWorld&) = delete;

    // Loads a movie into the loader's spare loader as the loader does (flips `swflUse`, loads,
    // parks it on frame 1); ticks once for the decode. Returns the movie.
    std::shared_ptr<platform::MovieClip> loadMovie(
        const std::shared_ptr<const platform::MovieDefinition>& movie);
    // Creates, adds, binds and starts the entry of a scene as the level does, and ticks once, which
    // runs phase two for a movie that is ready.
    template <class S = LevelScene>
    std::shared_ptr<S> enter(std::shared_ptr<S> scene = nullptr) {
        if (!scene) scene = std::make_shared<S>();
        scene->setVisible(false);
        if (level->currentScene) level->previousScene = level->currentScene;
        level->currentScene = scene;
        level->levelSprite->addChild(scene);
        scene->setLevel(level);
        scene->enterSceneHandler(true);
        tick();
        return scene;
    }
    // A sound manager registered for level 1's footsteps, with the world model's current level set.
    std::shared_ptr<SoundManager> installFootsteps(int levelId = 1);
    void setCurrentLevel(int levelId);

    static void tick(int frames = 1);
    // A tap at a stage point: touch begin, one frame, touch end, one frame.
    static void tap(double x, double y);
    static void touchBegin(double x, double y);
    static void touchMove(double x, double y);
    static void touchEnd(double x, double y);

    std::shared_ptr<FixtureRoot> root;
    std::shared_ptr<FixtureLevel> level;
    std::shared_ptr<FixtureModel> model;
    std::shared_ptr<platform::Loader> swfl;
    std::shared_ptr<platform::Loader> swfl2;
    platform::LogCapture log;

  private:
    static void resetSingletons();
};

// Lines of the capture that start with the prefix.
std::vector<std::string> linesStartingWith(const platform::LogCapture& log, const std::string& prefix);

}  // namespace verdigrove::core::testing
