#pragma once

// Visits to one level's scenes on their real movies (data/0N), through the real loader, level and
// scene change, for any level: a level's test support names its classes once,
//
//   using Level03SceneTest = core::testing::SceneVisitTest<Level03, Level03Model, Level03SoundManager, 3>;
//
// and its scene tests use:
//   resume(6)                     a saved game resumed in scene 6 (its own id as the previous one)
//   arrive(6, 5)                  the party walks in from scene 5 (the level changes scene)
//   level()->holdChanges = true   later scene changes are only recorded in heldChanges
//   tapOn("button5"), tickUntil(...), record(6)["visited"], playing(11), sceneChanges(log)
//   seedRandom(n)                 other draws of the random source (each test starts from its start seed)
//
// The level class needs `registerLevel()`; the sound manager `instance()`, `resetInstance()`,
// `init(model)` and `LIST_COUNT`. A level with more singletons resets them in `resetLevelSingletons`.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LabelTable.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"

namespace verdigrove::core::testing {

// The level whose scene changes a test may hold, and whose scene objects a test may make itself (a
// probe subclass of a scene class, or a scene for an id the level has no class for yet).
template <class LevelT>
class VisitLevel : public LevelT {
  public:
    void loadScene() override {
        LevelT::loadScene();
        if (!sceneFactory) return;
        if (auto made = sceneFactory(this->model->scenes[0]["currentSceneId"].toInt()))
            this->currentScene = made;
    }
    // While `holdChanges` is set, a scene change is only recorded (scene id, exit id).
    void changeScene(int sceneId, int exitId = 0, bool timerWake = true, bool wakeHard = true,
                     int idleDelay = 10000) override {
        if (holdChanges) {
            heldChanges.emplace_back(sceneId, exitId);
            return;
        }
        LevelT::changeScene(sceneId, exitId, timerWake, wakeHard, idleDelay);
    }

    bool holdChanges = false;
    std::vector<std::pair<int, int>> heldChanges;

    // Null, or a scene for the id (null: the level's own choice).
    static inline std::function<std::shared_ptr<LevelScene>(int)> sceneFactory;
};

template <class LevelT, class ModelT, class SoundsT, int LevelId>
class SceneVisitTest : public LevelWorldTest {
  protected:
    using Level = VisitLevel<LevelT>;
    using Records = std::vector<platform::Value>;
    using Prepare = std::function<void(Records&)>;

    void SetUp() override {
        LevelWorldTest::SetUp();
        platform::File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        assets::EmbeddedAssets::load();
        resetLevelSingletons();
        LevelT::registerLevel();
        auto entry = *LevelRegistry::find(LevelId);
        entry.level = [] { return std::make_shared<Level>(); };
        LevelRegistry::add(LevelId, entry);
    }
    void TearDown() override {
        Level::sceneFactory = nullptr;
        level_.reset();
        resetLevelSingletons();
        LevelWorldTest::TearDown();
    }

    // What a resumed game's saved records hold besides its scene ids, and what the live records hold
    // before an arrival (level 1 marks the party travelling in both).
    virtual void prepareResume(Records&) const {}
    virtual void prepareArrival(Records&) const {}
    // What the game that `arrive` starts in the arrival's own scene holds (level 1: no travel, so that
    // first visit does nothing of note).
    virtual void prepareFirstVisit(Records&) const {}

    virtual void resetLevelSingletons() {
        SoundsT::resetInstance();
        LevelRegistry::clear();
    }

    // Loads the sound lists `indexes` (every list when empty) into the sound manager as a start of the
    // level does, with no level waiting for the report.
    static void loadLevelSounds(const std::vector<int>& indexes = {}) {
        auto manager = SoundsT::instance();
        manager->init(nullptr);
        if (indexes.empty()) {
            for (int index = 0; index < SoundsT::LIST_COUNT; ++index)
                manager->cacheSounds(index);
        } else {
            for (int index : indexes)
                manager->cacheSounds(index);
        }
        manager->doLoad();
        for (int i = 0; i < 3000 && !manager->allLoaded(); ++i)
            tick();
    }

    // A game of the level started as the shell starts one: the world model names the level and the
    // loader creates it, loads its sounds and the movie of its scene, and enters the scene. Returns the
    // level once its first scene has been set up (or null after `maxFrames`).
    std::shared_ptr<Level> startLevel(int maxFrames = 3000) {
        global()["currentLevelId"] = LevelId;
        LevelLoader::instance()->loadLevel();
        for (int i = 0; i < maxFrames; ++i) {
            tick();
            auto level = std::dynamic_pointer_cast<Level>(LevelLoader::instance()->content());
            if (level && level->currentScene && level->currentScene->scene() &&
                level->currentScene->visible())
                return level;
        }
        return nullptr;
    }

    // A game resumed in `sceneId` (its own id as the previous one), with the saved records changed by
    // `prepare` first.
    std::shared_ptr<Level> resume(int sceneId, const Prepare& prepare = {}) {
        ModelT saved;
        saved.scenes[0]["currentSceneId"] = sceneId;
        saved.scenes[0]["previousSceneId"] = sceneId;
        prepareResume(saved.scenes);
        if (prepare) prepare(saved.scenes);
        auto& entry = WorldModel::instance()->levels.at(LevelId);
        entry["visited"] = true;
        platform::Value scenes = platform::Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        level_ = startLevel();
        if (!level_) ADD_FAILURE() << "level " << LevelId << " did not start in scene " << sceneId;
        return level_;
    }

    // The party arrives in `sceneId` from `fromScene` by `exitId`: unless a game runs already, it
    // starts in `sceneId` itself; the live records are changed by `prepare`, and the level changes
    // scene as an exit of the other scene would. A second arrival in the same test is the next visit
    // of the same game.
    std::shared_ptr<Level> arrive(int sceneId, int fromScene, int exitId = 0, const Prepare& prepare = {}) {
        if (!level_) resume(sceneId, [this](Records& r) { prepareFirstVisit(r); });
        if (!level_) return nullptr;
        level_->holdChanges = false;
        auto& records = level_->model->scenes;
        prepareArrival(records);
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

    const std::shared_ptr<Level>& level() const { return level_; }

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
    // The scene movie stands on the frame of `label`.
    bool at(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    // The child exists and is visible itself (its parents are not asked).
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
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
    // An icon of the level's objectives bar, and a finger that takes it, moves to `to` and lifts there
    // (the lift's frame still to run).
    std::shared_ptr<platform::DisplayObject> barIcon(const std::string& name) const {
        return level_->objectivesSprite->getChildByName(name);
    }
    platform::Point barIconCentre(const std::string& name) const {
        auto bounds = barIcon(name)->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void dragBarIcon(const std::string& name, platform::Point to) {
        const auto from = barIconCentre(name);
        touchBegin(from.x, from.y);
        tick();
        touchMove(to.x, to.y);
        tick();
        touchEnd(to.x, to.y);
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
    static std::shared_ptr<SoundsT> sounds() { return SoundsT::instance(); }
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

    std::shared_ptr<Level> level_;
};

}  // namespace verdigrove::core::testing
