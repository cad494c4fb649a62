/*
 * Shared fixture for the tween tests. Every TweenTest resets the Player singleton before and after
 * the test, offers player() and run(n) for stepping ticks, and gets a fresh Sprite and Recorder.
 * Recorder's methods log the current frame count, so tests can check the tick a callback ran at.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace platform::test {

// Notes which tick each of its methods ran at, for callbacks bound with `callback(this, ...)`.
class Recorder : public Object {
  public:
    void note(std::string what) {
        // Entries read "what@frame", for example "other@6".
        log.push_back(what + "@" + std::to_string(Player::instance().frameCount()));
    }
    void tick() { ticks.push_back(static_cast<int>(Player::instance().frameCount())); }
    void other() { note("other"); }
    // Lets tests check that a throwing callback is logged and does not stop the tick.
    void fail() { throw std::runtime_error("broken callback"); }

    std::vector<std::string> log;
    std::vector<int> ticks;
};

class TweenTest : public ::testing::Test {
  protected:
    // Resetting on both sides keeps tweens, calls and the frame count of one test out of the next.
    void SetUp() override { Player::reset(); }
    void TearDown() override { Player::reset(); }
    static Player& player() { return Player::instance(); }
    static void run(int frames) { Player::instance().run(static_cast<uint64_t>(frames)); }

    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
};

}  // namespace platform::test
