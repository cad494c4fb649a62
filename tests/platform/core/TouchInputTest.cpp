/*
 * Tests how queued touches become touch and mouse events. InputFixture resets the player, sets
 * touch-point mode with touch-to-mouse mapping, and places two 100 by 100 sprites at x 0 and 200.
 * It logs every pointer event that bubbles to the stage as type, touch id and target name, and its
 * destructor restores the Multitouch defaults. Input queued through player.touch() or
 * ScriptedInput is delivered only during a tick.
 */
#include "platform/input/TouchInput.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/input/Capabilities.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

struct InputFixture : ::testing::Test {
    // Members initialize in declaration order, so player and log exist before make() adds left and
    // right to the stage.
    Player& player = Player::reset();
    std::vector<std::string> log;
    std::shared_ptr<Sprite> left = make("left", 0);
    std::shared_ptr<Sprite> right = make("right", 200);

    InputFixture() {
        Multitouch::inputMode = Multitouch::TOUCH_POINT;
        Multitouch::mapTouchToMouse = true;
        const char* types[] = {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                               TouchEvent::TOUCH_OVER,  TouchEvent::TOUCH_OUT,  MouseEvent::MOUSE_DOWN,
                               MouseEvent::MOUSE_UP,    MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
                               MouseEvent::CLICK};
        // The stage sees everything because pointer events bubble.
        for (const char* t : types) {
            player.stage().addEventListener(
                t, Listener([this](Event& e) {
                    std::string id;
                    // Only touch events carry an id; mouse events are logged without one.
                    if (auto* te = dynamic_cast<TouchEvent*>(&e))
                        id = "#" + std::to_string(te->touchPointID());
                    log.push_back(e.type() + id + "@" + static_cast<DisplayObject*>(e.target())->name());
                }));
        }
    }
    // Multitouch settings are static, so each test restores them for the tests after it.
    ~InputFixture() override { Multitouch::resetDefaults(); }

    std::shared_ptr<Sprite> make(const char* name, double x) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->graphics().beginFill(0);
        s->graphics().drawRect(0, 0, 100, 100);
        s->setX(x);
        player.stage().addChild(s);
        return s;
    }
};

TEST_F(InputFixture, InputArrivesBetweenFramesWithMouseMappingOverOutAndClick) {
    player.touch().begin(1, 50, 50);
    EXPECT_TRUE(log.empty());
    player.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin#1@left", "mouseDown@left"}));
    log.clear();
    player.touch().move(1, 250, 50);
    player.touch().end(1, 250, 50);
    player.tick();
    // Moving from left to right gives out on left and over on right before the move itself; the
    // release on right gives mouseUp but no click, since the press was on left.
    EXPECT_EQ(log, (std::vector<std::string>{"touchOut#1@left", "mouseOut@left", "touchOver#1@right",
                                             "mouseOver@right", "touchMove#1@right", "touchEnd#1@right",
                                             "mouseUp@right"}));
    // 250 on the stage minus right's x of 200.
    EXPECT_DOUBLE_EQ(right->mouseX(), 50);
}

TEST_F(InputFixture, ClickNeedsDownAndUpOnOneObjectAndOnlyThePrimaryFingerIsAMouse) {
    player.touch().begin(1, 10, 10);
    player.touch().begin(2, 210, 10);
    player.touch().end(2, 210, 10);
    player.touch().end(1, 10, 10);
    player.tick();
    // Finger 2 gets only touch events; finger 1, pressed first, acts as the mouse, and its press
    // and release on left give a click.
    EXPECT_EQ(
        log, (std::vector<std::string>{"touchBegin#1@left", "mouseDown@left", "touchBegin#2@right",
                                       "touchEnd#2@right", "touchEnd#1@left", "mouseUp@left", "click@left"}));
}

TEST_F(InputFixture, ScriptedTapIsAPressThenAReleaseAFrameLater) {
    ScriptedInput script(player);
    // With 3 as the first argument, the press shows on the third tick and the release with its
    // click on the fourth; the touch is logged as #1.
    script.tap(3, 250, 20);
    player.run(2);
    EXPECT_TRUE(log.empty());
    player.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin#1@right", "mouseDown@right"}));
    player.tick();
    EXPECT_EQ(log.back(), "click@right");
    // Nothing is left queued once the release is sent.
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(InputFixture, MouseOnlyModeSendsNoTouchEvents) {
    Multitouch::inputMode = Multitouch::NONE;
    player.touch().begin(1, 10, 10);
    player.touch().end(1, 10, 10);
    player.tick();
    // With input mode NONE, the same press and release give only mouse events and a click.
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@left", "mouseUp@left", "click@left"}));
}

}  // namespace
