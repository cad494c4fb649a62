#pragma once

// Visits to level 2's crossroads scenes (1, 2, 4, 5) on their real movies (data/02), through the
// real loader, level and scene change: a game resumed in a scene, an arrival from a neighbour, and a
// game resumed from the auto slot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Level02TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::testing {

class CrossroadsVisitTest : public Level02WorldTest {
  protected:
    using Records = std::vector<platform::Value>;
    using Prepare = std::function<void(Records&)>;

    void TearDown() override {
        level_.reset();
        Level02WorldTest::TearDown();
    }

    // A game of level 2 resumed in `sceneId` (its own id as the previous one) with the saved records
    // changed by `prepare` first.
    std::shared_ptr<Level02> resume(int sceneId, const Prepare& prepare = {}) {
        Level02Model saved;
        saved.scenes[0]["currentSceneId"] = sceneId;
        if (prepare) prepare(saved.scenes);
        auto& entry = core::WorldModel::instance()->levels.at(2);
        entry["visited"] = true;
        platform::Value scenes = platform::Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        return start();
    }

    // The party arrives in `sceneId` from `fromScene`: unless a game runs already, it starts in
    // scene 3's neighbour `startScene`; the live records are changed by `prepare`, and the level
    // changes scene as an exit of the other scene would.
    std::shared_ptr<Level02> arrive(int sceneId, int fromScene, const Prepare& prepare = {}) {
        if (!level_) resume(sceneId == 2 ? 1 : 2, [](Records& r) {
            r[1]["visited"] = true;
            r[1]["kastanState"] = 3;
        });
        if (!level_) return nullptr;
        auto& records = level_->model->scenes;
        if (prepare) prepare(records);
        auto before = level_->currentScene;
        level_->changeScene(sceneId, 0);
        records[0]["previousSceneId"] = fromScene;
        for (int i = 0; i < 200; ++i) {
            tick();
            if (level_->currentScene != before && entered()) return level_;
        }
        ADD_FAILURE() << "scene " << sceneId << " was not entered";
        return level_;
    }

    // Back to the menu, then the game continued from the auto slot as the intro screen does.
    std::shared_ptr<Level02> resumeFromAutoSlot() {
        auto slot = core::DataSaver::instance()->loadData("slotAuto");
        root->backToMenu();
        level_.reset();
        tick(5);
        auto world = core::WorldModel::instance();
        world->levels.at(0) = slot["levels"][size_t{0}];
        world->levels.at(2) = slot["levels"][size_t{2}];
        return start();
    }

    std::shared_ptr<Level02> start() {
        level_ = startLevel02();
        if (!level_) ADD_FAILURE() << "level 2 did not start";
        return level_;
    }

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
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    int frameOf(const std::string& label) const { return level_->currentScene->labels()->frame(label); }
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    bool travelAllowed() const { return level_->currentScene->travelButtonsAllowed(); }

    platform::Point centre(const std::string& path) const {
        auto object = child(path);
        if (!object) {
            ADD_FAILURE() << "no child " << path;
            return {};
        }
        auto bounds = object->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    void tapOn(const std::string& path) {
        auto point = centre(path);
        tap(point.x, point.y);
    }
    // Only the touch begin (a tap fires on it), with no frame after it.
    void touchOn(const std::string& path) {
        auto point = centre(path);
        touchBegin(point.x, point.y);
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
    static std::vector<std::string> sceneChanges(const platform::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.rfind("LEVEL changeScene A sceneId:", 0) == 0) out.push_back(line.substr(28));
        }
        return out;
    }

    std::shared_ptr<Level02> level_;
};

}  // namespace verdigrove::level02::testing
