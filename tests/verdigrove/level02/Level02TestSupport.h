#pragma once

// Level 2 in the test world of the core tests (tests/verdigrove/core/LevelTestSupport.h), on the
// game's real data: the level's movies in data/02, the sounds in data/sound (decoded by the fake
// backend) and the embedded art of data/core.
//
// Level02WorldTest: the world with level 2 registered and its singletons fresh for every test.
// Level02SceneTest: visits to level 2's scenes through the real loader, level and scene change:
//   resume(6)                     a saved game resumed in scene 6 (its own id as the previous one)
//   arrive(6, 5)                  the party walks in from scene 5 (the level changes scene)
//   level()->holdChanges = true   later scene changes are only recorded in heldChanges
//   tapOn("button5"), tickUntil(...), record(6)["datlovec"], playing(11), sceneChanges(log)
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/LevelTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/PlodManager.h"

namespace verdigrove::level02::testing {

using core::testing::LevelWorldTest;

class Level02WorldTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        core::assets::EmbeddedAssets::load();
        resetLevel02Singletons();
        Level02::registerLevel();
    }
    void TearDown() override {
        resetLevel02Singletons();
        LevelWorldTest::TearDown();
    }

    static void resetLevel02Singletons() {
        Level02SoundManager::resetInstance();
        BezManager::resetInstance();
        PlodManager::resetInstance();
        core::LevelRegistry::clear();
    }

    // Loads the sound lists `indexes` (every list when empty) into the sound manager as a start of the
    // level does, with no level waiting for the report.
    static void loadLevelSounds(const std::vector<int>& indexes = {}) {
        auto manager = Level02SoundManager::instance();
        manager->init(nullptr);
        if (indexes.empty()) {
            for (int index = 0; index < Level02SoundManager::LIST_COUNT; ++index)
                manager->cacheSounds(index);
        } else {
            for (int index : indexes)
                manager->cacheSounds(index);
        }
        manager->doLoad();
        for (int i = 0; i < 2000 && !manager->allLoaded(); ++i)
            tick();
    }

    // A game of level 2 started as the shell starts one: the world model names level 2 and the
    // loader creates the level, loads its sounds and the movie of its scene, and enters the scene.
    // Returns the level once its first scene has been set up (or null after `maxFrames`).
    template <class L = Level02>
    std::shared_ptr<L> startLevel02(int maxFrames = 2000) {
        global()["currentLevelId"] = 2;
        core::LevelLoader::instance()->loadLevel();
        for (int i = 0; i < maxFrames; ++i) {
            tick();
            auto level = std::dynamic_pointer_cast<L>(core::LevelLoader::instance()->content());
            if (level && level->currentScene && level->currentScene->scene() &&
                level->currentScene->visible()) {
                return level;
            }
        }
        return nullptr;
    }
};

// Level 2 whose scene changes a test may hold, and whose scene objects a test may make itself (a
// probe subclass of a scene class).
class VisitLevel02 : public Level02 {
  public:
    void loadScene() override {
        Level02::loadScene();
        if (!sceneFactory) return;
        if (auto made = sceneFactory(model->scenes[0]["currentSceneId"].toInt())) currentScene = made;
    }
    // While `holdChanges` is set, a scene change is only recorded (scene id, exit id).
    void changeScene(int sceneId, int exitId = 0, bool timerWake = true, bool wakeHard = true,
                     int idleDelay = 10000) override {
        if (holdChanges) {
            heldChanges.emplace_back(sceneId, exitId);
            return;
        }
        Level02::changeScene(sceneId, exitId, timerWake, wakeHard, idleDelay);
    }

    bool holdChanges = false;
    std::vector<std::pair<int, int>> heldChanges;

    // Null, or a scene for the id (null: the level's own choice).
    static inline std::function<std::shared_ptr<core::LevelScene>(int)> sceneFactory;
};

class Level02SceneTest : public Level02WorldTest {
  protected:
    using Records = std::vector<platform::Value>;
    using Prepare = std::function<void(Records&)>;

    void SetUp() override {
        Level02WorldTest::SetUp();
        auto entry = *core::LevelRegistry::find(2);
        entry.level = [] { return std::make_shared<VisitLevel02>(); };
        core::LevelRegistry::add(2, entry);
    }
    void TearDown() override {
        VisitLevel02::sceneFactory = nullptr;
        level_.reset();
        Level02WorldTest::TearDown();
    }

    // A game resumed in `sceneId` (its own id as the previous one), with the saved records changed by
    // `prepare` first.
    std::shared_ptr<VisitLevel02> resume(int sceneId, const Prepare& prepare = {}) {
        Level02Model saved;
        saved.scenes[0]["currentSceneId"] = sceneId;
        saved.scenes[0]["previousSceneId"] = sceneId;
        if (prepare) prepare(saved.scenes);
        auto& entry = core::WorldModel::instance()->levels.at(2);
        entry["visited"] = true;
        platform::Value scenes = platform::Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        level_ = startLevel02<VisitLevel02>();
        if (!level_) ADD_FAILURE() << "level 2 did not start in scene " << sceneId;
        return level_;
    }

    // The party arrives in `sceneId` from `fromScene` by `exitId`: unless a game runs already, it
    // starts in `sceneId` itself; the live records are changed by `prepare`, and the level changes
    // scene as an exit of the other scene would. A second arrival in the same test is the next visit
    // of the same game.
    std::shared_ptr<VisitLevel02> arrive(int sceneId, int fromScene, int exitId = 0,
                                         const Prepare& prepare = {}) {
        if (!level_) resume(sceneId);
        if (!level_) return nullptr;
        level_->holdChanges = false;
        auto& records = level_->model->scenes;
        if (prepare) prepare(records);
        auto before = level_->currentScene;
        level_->changeScene(sceneId, exitId);
        records[0]["previousSceneId"] = fromScene;
        for (int i = 0; i < 300; ++i) {
            tick();
            if (level_->currentScene != before && entered()) return level_;
        }
        ADD_FAILURE() << "scene " << sceneId << " was not entered";
        return level_;
    }

    const std::shared_ptr<VisitLevel02>& level() const { return level_; }

    // The running scene has been set up and shown.
    bool entered() const {
        return level_ && level_->currentScene && level_->currentScene->visible() &&
               !level_->sceneChangePending();
    }

    template <class S>
    std::shared_ptr<S> scene() const {
        return level_ ? std::dynamic_pointer_cast<S>(level_->currentScene) : nullptr;
    }
    std::shared_ptr<platform::MovieClip> movie() const {
        return level_ && level_->currentScene ? level_->currentScene->scene() : nullptr;
    }
    int frameOf(const std::string& label) const { return level_->currentScene->labels()->frame(label); }
    // A child of the scene movie by dotted path ("a.b.c"); null when missing.
    std::shared_ptr<platform::DisplayObject> child(const std::string& path) const {
        std::shared_ptr<platform::DisplayObject> object = movie();
        size_t start = 0;
        while (object) {
            auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
            if (!container) return nullptr;
            size_t dot = path.find('.', start);
            object =
                container->getChildByName(path.substr(start, dot == std::string::npos ? dot : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return object;
    }
    std::shared_ptr<platform::MovieClip> clip(const std::string& path) const {
        auto found = std::dynamic_pointer_cast<platform::MovieClip>(child(path));
        if (!found) ADD_FAILURE() << "no clip " << path;
        return found;
    }
    // The centre of a child on the stage.
    platform::Point centre(const std::string& path) const {
        auto object = child(path);
        if (!object) {
            ADD_FAILURE() << "no child " << path;
            return {};
        }
        auto bounds = object->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // A tap on the centre of a child: touch begin, a frame, touch end, a frame.
    void tapOn(const std::string& path) {
        auto point = centre(path);
        tap(point.x, point.y);
    }
    static void touchBegin(double x, double y) { platform::Player::instance().touch().begin(1, x, y); }
    static void touchMove(double x, double y) { platform::Player::instance().touch().move(1, x, y); }
    static void touchEnd(double x, double y) { platform::Player::instance().touch().end(1, x, y); }
    static void tap(double x, double y) {
        touchBegin(x, y);
        tick();
        touchEnd(x, y);
        tick();
    }
    // Runs frames until the predicate holds (at most `maxFrames`); true when it did.
    static bool tickUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }

    platform::Value& record(int index) const { return level_->model->scenes.at(size_t(index)); }
    static platform::Value& card(const std::string& key) { return global()[key]; }
    static std::shared_ptr<Level02SoundManager> sounds() { return Level02SoundManager::instance(); }
    // The sound last started on a channel while the channel is busy, else "".
    static std::string playing(int channel) {
        auto manager = sounds();
        if (!manager->hasChannel(channel)) return "";
        auto it = manager->channelsPlaying.find(channel);
        return it == manager->channelsPlaying.end() ? "" : it->second;
    }
    // The scene ids of the scene changes written to the log.
    static std::vector<std::string> sceneChanges(const platform::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.rfind("LEVEL changeScene A sceneId:", 0) == 0) out.push_back(line.substr(28));
        }
        return out;
    }

    std::shared_ptr<VisitLevel02> level_;
};

}  // namespace verdigrove::level02::testing
