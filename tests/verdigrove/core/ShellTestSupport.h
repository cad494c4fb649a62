/*
 * Shared scaffolding for the shell tests. ShellFixture gives each test its own temporary data and
 * save directories, resets the player and the game singletons in SetUp and again in TearDown, and
 * can start the main application on the player's stage. startApp and startToMenu depend on SetUp
 * having run, because they need the data directory, the reset player and the registered extension.
 * Time moves only through ticks and ticksUntil, which advance the shared player one frame per
 * call. filmBytes and writeFilm build minimal video files whose length the player can read, and
 * the log helpers count or find exact log lines.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameCenterIosExtension/GameCenterExtension.h"
#include "GameCenterIosExtension/services/OSServices.h"
#include "net/quorseldesign/ANEQuorselIOS/GameCenter.h"
#include "pellvar/utils/Console.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/input/Capabilities.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenPlugin.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core::testing {

// An MP4 container holding only a movie header of the given length: all the player reads of a film.
inline std::string filmBytes(double seconds) {
    // Writes v big-endian in the given number of bytes, most significant byte first; bits above
    // that width are dropped.
    auto be = [](uint64_t v, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    };
    // An MP4 box is a 4-byte size that counts its own 8-byte header, then the four-character type,
    // then the content, so 100 bytes of content give a size of 108.
    auto box = [&](const std::string& type, const std::string& content) {
        return be(8 + content.size(), 4) + type + content;
    };
    // A version-0 movie header holds version and flags, creation and modification times, a
    // timescale of 1000 units per second, then the duration in those units rounded to nearest, so
    // 2 s becomes 2000; the 80 zero bytes fill the remaining fixed fields.
    std::string mvhd = std::string(4, '\0') + be(0, 4) + be(0, 4) + be(1000, 4) +
                       be(static_cast<uint64_t>(seconds * 1000 + 0.5), 4) + std::string(80, '\0');
    // The file-type box comes first, then a movie box holding only the header and no tracks.
    return box("ftyp", "isom" + be(512, 4) + "isomiso2mp41") + box("moov", box("mvhd", mvhd));
}

// Lines of the log equal to `line`.
inline size_t countLine(const platform::LogCapture& log, std::string_view line) {
    // Compares whole lines, so a line that only contains `line` is not counted.
    return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
}

// Index of the first log line equal to `line`, or -1.
inline int lineIndex(const platform::LogCapture& log, std::string_view line) {
    auto it = std::find(log.lines().begin(), log.lines().end(), line);
    return it == log.lines().end() ? -1 : static_cast<int>(it - log.lines().begin());
}

// A fresh data directory (the packaged artwork and short films) and save directory per test, fresh
// singletons, no game service, no hardware video surface. Everything made is dropped again at the end.
class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Player::reset();
        // mkdtemp replaces the trailing XXXXXX in place, so the buffer must be writable;
        // afterwards it names the created directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-shell-XXXXXX").string();
        // A failed ASSERT returns from SetUp at once, so the rest of the set-up is skipped and the
        // test fails.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "data" / "core");
        std::filesystem::create_directories(root_ / "saves");
        // The artwork description is copied from the source tree named at build time by
        // VG_SOURCE_DIR, so each test reads its own copy.
        std::filesystem::copy_file(std::filesystem::path(VG_SOURCE_DIR) / "data/core/assets.movie.json",
                                   root_ / "data/core/assets.movie.json");
        // Each film is 2 s long; a test that needs another length or a missing film rewrites or
        // deletes it with writeFilm or removeFilm.
        for (const char* film : {"intro", "introB", "houby", "video45", "strazce", "outro"})
            writeFilm(film, 2);
        // File and save lookups point at the temporary root before any singleton is rebuilt.
        platform::File::setDataDirectory(root_ / "data");
        platform::SharedObject::setSaveDirectory(root_ / "saves");
        platform::Capabilities::resetDefaults();
        platform::VideoService::instance().setStageVideoAvailable(false);
        // Runs in both SetUp and TearDown, so state left by an earlier test cannot leak into this
        // one.
        dropEverything();
        // The OS services are reset before the extension registers, so it registers with no game
        // service installed.
        GameCenterIosExtension::OSServices::instance().reset();
        GameCenterIosExtension::registerExtension();
        auto console = pellvar::utils::Console::getInstance();
        // The console is switched off and emptied so that one test's output is not seen by the
        // next.
        console->setEnabled(false);
        console->clear();
    }

    void TearDown() override {
        if (app_) {
            // The application is detached from its parent first, so the stage no longer holds it
            // when the fixture's pointer is released.
            if (auto parent = app_->parent()) parent->removeChild(app_);
        }
        app_.reset();
        dropEverything();
        platform::Player::reset();
        platform::VideoService::instance().setStageVideoAvailable(false);
        platform::SharedObject::setSaveDirectory({});
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing inside TearDown.
        std::filesystem::remove_all(root_, ec);
    }

    // Kills all tweens, then clears each game singleton, the level registry, the open shared
    // objects and the symbol library.
    static void dropEverything() {
        platform::TweenMax::killAll();
        net::quorseldesign::ANEQuorselIOS::GameCenter::reset();
        LevelLoader::resetInstance();
        DataSaver::resetInstance();
        WorldModel::resetInstance();
        MouseManager::resetInstance();
        MenuSoundManager::resetInstance();
        LevelRegistry::clear();
        platform::SharedObject::forgetInstances();
        platform::SymbolLibrary::instance().clear();
    }

    // Creates data/video if needed, then writes or overwrites name.mp4 there.
    void writeFilm(const std::string& name, double seconds) const {
        std::filesystem::create_directories(root_ / "data" / "video");
        std::ofstream(root_ / "data" / "video" / (name + ".mp4"), std::ios::binary) << filmBytes(seconds);
    }
    void removeFilm(const std::string& name) const {
        std::filesystem::remove(root_ / "data" / "video" / (name + ".mp4"));
    }

    // The main application object as the document object starts it.
    std::shared_ptr<PomelinIOS> startApp(int debugEnabled = 0) {
        // debugEnabled is set before the object joins the stage and before beginRatio, so start-up
        // already sees the chosen value.
        app_ = std::make_shared<PomelinIOS>();
        app_->debugEnabled = debugEnabled;
        platform::Player::instance().stage().addChild(app_);
        app_->beginRatio();
        return app_;
    }

    // Starts the application and runs it until its menu exists (6.5 s of intro, then 5 frames).
    std::shared_ptr<PomelinIOS> startToMenu(int debugEnabled = 0) {
        startApp(debugEnabled);
        ticks(170);
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that returns
        // a value; callers get the application even if no menu exists.
        EXPECT_NE(app_->menuHandler, nullptr);
        return app_;
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            platform::Player::instance().tick();
    }

    // Runs until `done` or `limit` ticks; answers the ticks run.
    template <class F>
    static int ticksUntil(F done, int limit = 2000) {
        // Counts from 1, so the answer includes the tick after which done() first held; -1 means
        // done() never held within limit.
        for (int i = 1; i <= limit; ++i) {
            platform::Player::instance().tick();
            if (done()) return i;
        }
        return -1;
    }

    std::filesystem::path root_;
    std::shared_ptr<PomelinIOS> app_;
};

// A level whose scene changes are only recorded.
class RecordingLevel : public Level {
  public:
    // Built with the level name 1; every scene change only appends the scene id and ignores the
    // exit, timer and idle arguments.
    RecordingLevel() : Level("1") {}
    void changeScene(int sceneId, int exitId = 0, bool timerWake = true, bool wakeHard = true,
                     int idleDelay = 10000) override {
        changes.push_back(sceneId);
    }
    // Tearing down does nothing, so a test can drop the level without any scene objects.
    void destroyScene(bool listeners = false, bool destroyAll = false) override {}
    void destroy() override {}
    std::vector<int> changes;
};

}  // namespace verdigrove::core::testing
