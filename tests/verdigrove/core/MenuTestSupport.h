#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TouchInput.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/URLNavigator.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MenuSoundManager.h"

namespace verdigrove::core::testing {

// The shell started from scratch with the packaged menu movie in its data directory, sounds that
// all "load" (as silence), and helpers to touch the menu's children.
class MenuFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        std::filesystem::create_directories(root_ / "data" / "menu");
        std::filesystem::copy_file(std::filesystem::path(VG_SOURCE_DIR) / "data/menu/menu.movie.json",
                                   root_ / "data/menu/menu.movie.json");
        backend_ = std::make_shared<platform::FakeSoundBackend>();
        backend_->setDefaultLength(60000);
        platform::AudioEngine::instance().setBackend(backend_);
        MenuSoundManager::resetInstance();
        platform::NativeApplication::nativeApplication().reset();
        platform::URLNavigator::setHook([this](const std::string& url, const std::string& window) {
            opened_.push_back(url + " " + window);
        });
    }

    void TearDown() override {
        platform::URLNavigator::setHook(nullptr);
        ShellFixture::TearDown();
        MenuSoundManager::resetInstance();
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::NativeApplication::nativeApplication().reset();
    }

    // Writes a save file holding the given chapter slots (and an auto slot when asked) before start.
    void writeSaves(const std::vector<int>& slots, bool autoSlot = false) const {
        auto levels = platform::Value::array();
        levels.push(platform::Value::object({{"currentLevelId", 1}}));
        auto record = platform::Value::object({{"version", "1"}, {"type", "regular"}, {"levels", levels}});
        auto data = platform::Value::object();
        for (int slot : slots)
            data["slot" + std::to_string(slot)] = record;
        if (autoSlot) data["slotAuto"] = record;
        std::ofstream(root_ / "saves" / "verdigroveIOS.json") << data.toJson();
    }

    // Starts the game and runs it to the tick that makes the menu.
    std::shared_ptr<MenuHandler> startToMenuMade() {
        startApp();
        EXPECT_GT(ticksUntil([this] { return app_->menuHandler != nullptr; }), 0);
        return app_->menuHandler;
    }

    // As above, and to the tick that shows the intro screen: the menu movie arrives a frame after
    // the menu is made.
    std::shared_ptr<MenuHandler> startToIntroScreen() {
        startToMenuMade();
        ticks(1);
        return app_->menuHandler;
    }

    // As above, and past the fade-in, which takes every touch while it plays.
    std::shared_ptr<MenuHandler> startToIntroScreenReady() {
        auto menu = startToIntroScreen();
        ticks(18);
        return menu;
    }

    MenuHandler& menu() const { return *app_->menuHandler; }
    std::shared_ptr<platform::MovieClip> menuClip() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(menu().menuContent->getChildByName("menu"));
    }
    std::shared_ptr<platform::DisplayObject> child(const std::string& name) const {
        auto found = menuClip()->getChildByName(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::shared_ptr<platform::DisplayObject> rootChild(const std::string& name) const {
        return menu().menuContent->getChildByName(name);
    }
    std::shared_ptr<platform::MovieClip> introScreen() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(rootChild("introScreen"));
    }
    int menuFrame() const { return menuClip()->currentFrame(); }

    // A level in the worker, as a loaded one would be.
    std::shared_ptr<RecordingLevel> putLevel(int levelId = 1) {
        auto level = std::make_shared<RecordingLevel>();
        level->objectivesSprite = std::make_shared<platform::Sprite>();
        level->inventorySprite = std::make_shared<platform::Sprite>();
        LevelLoader::instance()->verdigroveLoader->level = level;
        LevelLoader::instance()->verdigroveLoader->currentLevelId = levelId;
        return level;
    }

    // Stage position of game units (the menu container is scaled by the shell's factor).
    platform::Point stagePoint(double x, double y) const {
        return platform::Point(x * app_->factor, y * app_->factor);
    }
    platform::Point centreOf(const std::shared_ptr<platform::DisplayObject>& object) const {
        const platform::Rectangle r = object->getBounds(&platform::Player::instance().stage());
        return platform::Point(r.x + r.width / 2, r.y + r.height / 2);
    }

    // A touch that begins and ends at one point, a frame apart.
    static void tapAt(const platform::Point& p) {
        platform::Player::instance().touch().begin(1, p.x, p.y);
        ticks(1);
        platform::Player::instance().touch().end(1, p.x, p.y);
        ticks(1);
    }
    void tap(const std::shared_ptr<platform::DisplayObject>& object) const { tapAt(centreOf(object)); }
    void tapGame(double x, double y) const { tapAt(stagePoint(x, y)); }

    // A touch from `from` moved by `dx` stage units per frame for `steps` frames, then lifted.
    static void swipe(const platform::Point& from, double dx, int steps) {
        auto& touch = platform::Player::instance().touch();
        touch.begin(1, from.x, from.y);
        ticks(1);
        for (int i = 1; i <= steps; ++i) {
            touch.move(1, from.x + dx * i, from.y);
            ticks(1);
        }
        touch.end(1, from.x + dx * steps, from.y);
        ticks(1);
    }

    std::shared_ptr<platform::FakeSoundBackend> backend_;
    std::vector<std::string> opened_;
};

}  // namespace verdigrove::core::testing
