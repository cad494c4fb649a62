/*
 * Feeds hand-built SDL mouse and window events to SdlMouseTouch and checks the touch events and
 * clicks that the stage sees after one Player tick. The fixture's SdlMouseTouch takes window 7,
 * the 200 × 100 stage and a scale of 0.5, so window points are doubled into stage points. A left
 * press in that window starts the finger with id 0, while right presses and presses in other
 * windows do not. A full-stage sprite gives every touch something to hit.
 */
#include "platform/device/SdlMouseTouch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "tests/platform/device/SdlTestSupport.h"

using namespace platform;

namespace {

constexpr uint32_t kWindow = 7;

SDL_Event button(uint32_t type, int x, int y, uint8_t which = SDL_BUTTON_LEFT, uint32_t window = kWindow) {
    return platform::test::mouseButton(type, window, x, y, which);
}
SDL_Event press(int x, int y) {
    return button(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event release(int x, int y) {
    return button(SDL_MOUSEBUTTONUP, x, y);
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = kWindow;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event leave() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = kWindow;
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    return e;
}

// A 200 x 100 stage seen through a window at half size; the stage writes down every finger event.
struct MouseFixture : ::testing::Test {
    Player& player = Player::reset(PlayerConfig{200, 100, 25});
    SdlMouseTouch mouse{player.touch(), kWindow, 200, 100, 0.5};
    std::vector<std::string> log;

    MouseFixture() {
        // Multitouch::inputMode is global, so it is set here and restored in the destructor to
        // keep the mode from reaching other tests.
        Multitouch::inputMode = Multitouch::TOUCH_POINT;
        auto pad = std::make_shared<Sprite>();
        pad->setName("pad");
        pad->graphics().beginFill(0);
        pad->graphics().drawRect(0, 0, 200, 100);
        player.stage().addChild(pad);
        for (const char* t : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                              TouchEvent::TOUCH_TAP}) {
            player.stage().addEventListener(t, [this](Event& e) {
                auto& te = dynamic_cast<TouchEvent&>(e);
                log.push_back(e.type() + "#" + std::to_string(te.touchPointID()) + "@" +
                              std::to_string(static_cast<int>(te.stageX())) + "," +
                              std::to_string(static_cast<int>(te.stageY())));
            });
        }
        player.stage().addEventListener(MouseEvent::CLICK, [this](Event&) { log.push_back("click"); });
    }
    ~MouseFixture() override { Multitouch::resetDefaults(); }

    std::vector<std::string> play(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events)
            mouse.handle(e);
        // Hands every event over first and ticks once, so a whole gesture is checked against one
        // frame's logged events.
        player.tick();
        return log;
    }
};

TEST_F(MouseFixture, PressDragAndReleaseAreOneFingerOnTheStage) {
    // Window (10, 20) doubles to stage (20, 40); the release ends the finger where it last was and
    // adds a tap and a click.
    EXPECT_EQ(play({press(10, 20), motion(30, 20), motion(40, 45), release(40, 45)}),
              (std::vector<std::string>{"touchBegin#0@20,40", "touchMove#0@60,40", "touchMove#0@80,90",
                                        "touchEnd#0@80,90", "touchTap#0@80,90", "click"}));
    EXPECT_FALSE(player.touch().isDown(SdlMouseTouch::kTouchPointID));
}

TEST_F(MouseFixture, OnlyTheLeftButtonPressedInThisWindowIsAFinger) {
    // A motion with no press, a right press, and a left press in window 8 log nothing.
    EXPECT_EQ(play({motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, kWindow + 1), motion(20, 20)}),
              std::vector<std::string>{});
}

TEST_F(MouseFixture, LeavingTheWindowLiftsTheFingerUntilTheNextPress) {
    const std::vector<std::vector<SDL_Event>> ways{
        {press(10, 10), motion(50, 30), leave(), motion(60, 30), release(60, 30)},
        // Dragged past the edge while the window keeps the mouse: lifted at the edge.
        {press(10, 10), motion(50, 30), motion(120, 30), motion(60, 30), release(60, 30)},
    };
    const std::vector<std::vector<std::string>> expected{
        {"touchBegin#0@20,20", "touchMove#0@100,60", "touchEnd#0@100,60", "touchTap#0@100,60", "click"},
        {"touchBegin#0@20,20", "touchMove#0@100,60", "touchEnd#0@199,60", "touchTap#0@199,60", "click"},
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        log.clear();
        EXPECT_EQ(play(ways[i]), expected[i]) << "way " << i;
        // Neither way leaves the finger down, so the next way starts with a fresh press.
        EXPECT_FALSE(mouse.down());
    }
}

}  // namespace
