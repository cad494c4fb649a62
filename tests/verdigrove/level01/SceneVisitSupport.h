#pragma once

// Visits to level 1's scenes on their real movies (data/01), through the real loader, level and
// scene change: a resumed game in a scene, or an arrival from a neighbour by a given exit.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Level01TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::level01::testing {

// Level 1 whose scene objects a test may make itself (a probe subclass of a scene class).
class VisitLevel : public Level01 {
  public:
    void loadScene() override {
        Level01::loadScene();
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
        Level01::changeScene(sceneId, exitId, timerWake, wakeHard, idleDelay);
    }

    bool holdChanges = false;
    std::vector<std::pair<int, int>> heldChanges;

    // Null, or a scene for the id (null: the level's own choice).
    static inline std::function<std::shared_ptr<core::LevelScene>(int)> sceneFactory;
};

class SceneVisitTest : public Level01WorldTest {
  protected:
    using Records = std::vector<platform::Value>;
    using Prepare = std::function<void(Records&)>;

    void SetUp() override {
        Level01WorldTest::SetUp();
        auto entry = *core::LevelRegistry::find(1);
        entry.level = [] { return std::make_shared<VisitLevel>(); };
        core::LevelRegistry::add(1, entry);
    }
    void TearDown() override {
        VisitLevel::sceneFactory = nullptr;
        level_.reset();
        Level01WorldTest::TearDown();
    }

    // A game resumed in `sceneId` (its own id as the previous one), the party travelling, with the
    // saved records changed by `prepare` first.
    std::shared_ptr<Level01> resume(int sceneId, const Prepare& prepare = {}) {
        Level01Model saved;
        saved.scenes[0]["currentSceneId"] = sceneId;
        saved.scenes[0]["partyTraveling"] = true;
        if (prepare) prepare(saved.scenes);
        auto& entry = core::WorldModel::instance()->levels.at(1);
        entry["visited"] = true;
        platform::Value scenes = platform::Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        level_ = startLevel01();
        if (!level_) ADD_FAILURE() << "level 1 did not start in scene " << sceneId;
        return level_;
    }

    // The party arrives in `sceneId` from `fromScene` by `exitId`: unless a game runs already, it
    // starts in the scene (not travelling, so that first visit does nothing of note); the live
    // records are changed by `prepare`, and the level changes scene as an exit of the other scene
    // would. A second arrival in the same test is the next visit of the same game.
    std::shared_ptr<Level01> arrive(int sceneId, int fromScene, int exitId = 0, const Prepare& prepare = {}) {
        if (!level_) resume(sceneId, [](Records& r) { r[0]["partyTraveling"] = false; });
        if (!level_) return nullptr;
        visitLevel()->holdChanges = false;
        auto& records = level_->model->scenes;
        records[0]["partyTraveling"] = true;
        if (prepare) prepare(records);
        auto before = level_->currentScene;
        level_->changeScene(sceneId, exitId);
        records[0]["previousSceneId"] = fromScene;
        for (int i = 0; i < 200; ++i) {
            tick();
            if (level_->currentScene != before && entered()) return level_;
        }
        ADD_FAILURE() << "scene " << sceneId << " was not entered";
        return level_;
    }

    std::shared_ptr<VisitLevel> visitLevel() const { return std::dynamic_pointer_cast<VisitLevel>(level_); }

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
    static std::shared_ptr<Level01SoundManager> sounds() { return Level01SoundManager::instance(); }
    // The sound last started on a channel while the channel is busy, else "".
    static std::string playing(int channel) {
        auto manager = sounds();
        if (!manager->hasChannel(channel)) return "";
        auto it = manager->channelsPlaying.find(channel);
        return it == manager->channelsPlaying.end() ? "" : it->second;
    }
    // The scene ids of the scene changes written to the log.
    std::vector<std::string> sceneChanges(const platform::LogCapture& log) const {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.rfind("LEVEL changeScene A sceneId:", 0) == 0) out.push_back(line.substr(28));
        }
        return out;
    }

    std::shared_ptr<Level01> level_;
};

}  // namespace verdigrove::level01::testing
