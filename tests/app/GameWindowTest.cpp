/*
 * Exercises the windowed runner with SDL headless. The fixture sends data files and saves to a new
 * temporary directory, resets the player, the application and the video service, and pushes mouse
 * events into the SDL queue. The first test drives frames by hand to the menu's intro screen and
 * taps its play button with real SDL events. It checks that the window shows what a fresh render
 * of the stage shows, then closes the window and expects the pending save on disk. The second test
 * ends the run through the game's own exit code, and the third covers the options that window mode
 * accepts.
 */
#include "app/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "app/GameStartup.h"
#include "app/RunnerOptions.h"
#include "platform/core/Log.h"
#include "platform/device/SdlFrontEnd.h"
#include "platform/files/File.h"
#include "platform/media/VideoService.h"
#include "platform/render/BitmapData.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/system/NativeApplication.h"
#include "tests/platform/device/SdlTestSupport.h"

namespace fs = std::filesystem;
using verdigrove::app::GameStartup;
using verdigrove::app::GameWindow;
using verdigrove::app::RunnerOptions;

namespace {

// The window mode as the runner sets it up, headless.
struct GameWindowTest : ::testing::Test {
    GameWindowTest() {
        // Headless SDL is set up before anything else in the test can touch SDL.
        platform::test::useHeadlessSdl();
        // mkdtemp fills in the XXXXXX in place, so after the call the pattern string is the path
        // of the directory it created.
        std::string pattern = (fs::temp_directory_path() / "vg-window-XXXXXX").string();
        if (::mkdtemp(pattern.data())) saves = pattern;
        platform::File::setDataDirectory(fs::path(VG_SOURCE_DIR) / "data");
        platform::SharedObject::setSaveDirectory(saves);
        platform::NativeApplication::nativeApplication().reset();
        platform::VideoService::instance().install();
    }
    ~GameWindowTest() override {
        // Shared objects are forgotten before their directory is removed; `ec` swallows any
        // failure to remove it.
        SDL_Quit();
        platform::SharedObject::forgetInstances();
        std::error_code ec;
        fs::remove_all(saves, ec);
    }

    static void push(uint32_t type, uint32_t window, int x, int y) {
        SDL_Event e{};
        // A motion event carries the left button in its state, so between a press and a release it
        // reads as a drag with the button held down; every other type is built by mouseButton.
        if (type == SDL_MOUSEMOTION) {
            e.type = type;
            e.motion.windowID = window;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e = platform::test::mouseButton(type, window, x, y);
        }
        // ASSERT_EQ in a void helper only leaves the helper, so a failed push shows as a failure
        // without stopping the test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    fs::path saves;
    // Members are initialised in declaration order: `saves` exists (still empty) before the player
    // is reset, and the log capture starts last.
    platform::Player& player = platform::Player::reset();
    platform::LogCapture log;
};

TEST_F(GameWindowTest, TheMouseTapsTheMenusPlayButtonAndClosingTheWindowEndsTheRunWithTheSavesWritten) {
    const RunnerOptions options = RunnerOptions::parse({"--window", "--save-dir", saves.string()});
    // No --mute, so the window has sound.
    GameWindow window(player, options, nullptr);
    EXPECT_TRUE(window.sound());
    GameStartup game;
    game.start();

    // The frames driven one by one, each as the paced run does it: the window's events, then a tick.
    const auto frame = [&] {
        // Events come before the tick, so input pushed between frames is seen on the very next
        // tick.
        window.frontEnd().pumpEvents();
        player.tick();
    };
    const auto frameUntil = [&](const char* line, int most) {
        // Stops as soon as the line is in the log, so a line logged earlier costs no frame; the
        // result says whether it appeared within `most` frames.
        for (int i = 0; i < most && !log.contains(line); ++i)
            frame();
        return log.contains(line);
    };
    ASSERT_TRUE(frameUntil("MenuHandler intro screen", 400));
    for (int i = 0; i < 40; ++i)  // its fade-in
        frame();

    // The intro screen's play button stands at 480, 360 of the menu, scaled by 1.065625 to the stage.
    const uint32_t id = window.frontEnd().window().windowId();
    // 480 × 1.065625 = 511.5 and 360 × 1.065625 ≈ 383.6, so both the press at 510, 383 and the
    // release at 512, 385 land on the button.
    push(SDL_MOUSEBUTTONDOWN, id, 510, 383);
    push(SDL_MOUSEMOTION, id, 512, 385);
    push(SDL_MOUSEBUTTONUP, id, 512, 385);
    // The tap must register within 3 frames; the intro it starts then gets up to 100.
    EXPECT_TRUE(frameUntil("MouseManager.name:continueButton", 3));
    EXPECT_TRUE(frameUntil("playIntro", 100));

    const auto snapshot = platform::SnapshotWriter::render(player.stage());
    // Both the front end's picture and the pixels read back from the window must equal the stage
    // rendered afresh.
    EXPECT_EQ(window.frontEnd().picture().premultiplied(), snapshot->premultiplied());
    EXPECT_EQ(window.frontEnd().window().readPixels(), snapshot->premultiplied());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit is queued before play starts, and the save is changed after it without a flush. The
    // file existing afterwards therefore shows that play writes saves when it ends. Its predicate
    // is always true, so only the quit event can end the run, with code 0.
    platform::SharedObject::getLocal("window-test")->data()["unflushed"] = true;
    EXPECT_EQ(window.play(0, [] { return true; }), 0);
    EXPECT_TRUE(fs::exists(saves / "window-test.json"));
}

TEST_F(GameWindowTest, TheGamesOwnQuitEndsTheRunWithItsCodeAndTheSavesWritten) {
    GameWindow window(player, RunnerOptions::parse({"--window", "--mute"}), nullptr);
    EXPECT_FALSE(window.sound());
    platform::SharedObject::getLocal("window-test")->data()["unflushed"] = true;
    auto& application = platform::NativeApplication::nativeApplication();
    // The exit is requested before play, so the predicate is false from the start and play returns
    // the game's code 3.
    application.exit(3);
    EXPECT_EQ(window.play(0, [&] { return !application.exitRequested(); }), 3);
    EXPECT_TRUE(fs::exists(saves / "window-test.json"));
    // Resetting the application keeps the exit request from leaking into later tests.
    application.reset();
}

TEST(GameWindowOptionsTest, TheWindowTakesAScaleAndMuteButNoMovieOrWavFile) {
    const auto o = RunnerOptions::parse({"--window", "--scale", "0.75", "--mute", "--script", "a.script"});
    EXPECT_TRUE(o.window);
    EXPECT_DOUBLE_EQ(o.scale, 0.75);
    EXPECT_TRUE(o.mute);
    // Refused: a scale of 5, a scale with trailing text, an empty scale, and the movie and WAV
    // output options, which window mode does not take.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--window", "--scale", "5"},
                                                                 {"--window", "--scale", "1x"},
                                                                 {"--window", "--scale", ""},
                                                                 {"--window", "--movie", "m.json"},
                                                                 {"--window", "--audio-out", "a.wav"}}) {
        EXPECT_THROW(RunnerOptions::parse(bad), platform::ArgumentError) << bad.back();
    }
}

}  // namespace
