/*
 * Tests the group picker that a level shows for a descriptor. `displayGroupSelect` puts
 * `skupinkaVyber` into `groupSelectSprite`, locks the menu and `MouseManager`, and grows its
 * `skupinka` child from the descriptor's position and scale while the picker fades in. A press of
 * the event type chosen by `Capabilities::os` runs the matching descriptor listener once and
 * closes the picker. Any other touch on the picker only closes it. The fixture gives each listener
 * a recorder, so the tests can see which listeners ran and in what order.
 */
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/core/Level.h"

namespace verdigrove::core::testing {
namespace {

class PartyPickerTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        level = makeLevel(1, 12, 1, "1", false);
        descriptor = std::make_shared<GroupSelectObject>();
        descriptor->x = -120;
        descriptor->y = 40;
        descriptor->scale = 0.4;
        // Each letter is paired by index with a listener field through member pointers. Each
        // listener appends its letter to `pressed`. The letter is captured by value because the
        // loop's string dies at the end of each pass.
        const char* letters[] = {"l", "v", "h", "m", "p"};
        platform::Listener GroupSelectObject::*fields[] = {
            &GroupSelectObject::lFunction, &GroupSelectObject::vFunction, &GroupSelectObject::hFunction,
            &GroupSelectObject::mFunction, &GroupSelectObject::pFunction};
        for (int i = 0; i < 5; ++i) {
            std::string letter = letters[i];
            (*descriptor).*fields[i] =
                platform::Listener([this, letter](platform::Event&) { pressed.push_back(letter); });
        }
    }
    void TearDown() override {
        level->destroy();
        level.reset();
        descriptor.reset();
        LevelWorldTest::TearDown();
    }

    // Looks up a named child of the picker that `displayGroupSelect` left in `skupinkaVyber`.
    std::shared_ptr<platform::DisplayObject> child(const std::string& name) {
        return level->skupinkaVyber->getChildByName(name);
    }
    // Dispatches a `MouseEvent` with any type string, touch types included, straight on the
    // target. This reaches the picker's listeners without going through real input.
    void press(const std::shared_ptr<platform::DisplayObject>& target, const char* type) {
        platform::MouseEvent event(type, true);
        target->dispatchEvent(event);
    }

    std::shared_ptr<StubLevel> level;
    std::shared_ptr<GroupSelectObject> descriptor;
    std::vector<std::string> pressed;
};

TEST_F(PartyPickerTest, ShowingGrowsTheGroupOutOfTheSceneAndLocksTheMenu) {
    level->displayGroupSelect(descriptor);
    auto picker = level->skupinkaVyber;
    auto group = child("skupinka");
    EXPECT_EQ(picker->parent(), level->groupSelectSprite);
    EXPECT_EQ(level->lastSelectObject, descriptor);
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(MouseManager::enabled);
    EXPECT_DOUBLE_EQ(picker->alpha(), 0.2);
    EXPECT_EQ(group->x(), -120);
    EXPECT_EQ(group->y(), 40);
    EXPECT_DOUBLE_EQ(group->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(group->scaleY(), 0.4);

    // After 0.3 s the grow-in has finished: full alpha, scale 1, and `skupinka` at (0, -86)
    // whatever the descriptor said.
    advance(0.3);
    tick();
    EXPECT_DOUBLE_EQ(picker->alpha(), 1);
    EXPECT_EQ(group->x(), 0);
    EXPECT_EQ(group->y(), -86);
    EXPECT_DOUBLE_EQ(group->scaleX(), 1);
}

TEST_F(PartyPickerTest, TheEventTypeFollowsTheDevice) {
    struct Case {
        const char* os;
        const char* type;
        const char* other;
    };
    // Only "iPhone OS" takes touch-begin. "iPad OS" and any other system take mouse-down, and in
    // each case the other type must do nothing.
    const Case cases[] = {
        {"iPhone OS 14.2", platform::TouchEvent::TOUCH_BEGIN, platform::MouseEvent::MOUSE_DOWN},
        {"iPad OS 14.2", platform::MouseEvent::MOUSE_DOWN, platform::TouchEvent::TOUCH_BEGIN},
        {"Linux", platform::MouseEvent::MOUSE_DOWN, platform::TouchEvent::TOUCH_BEGIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        platform::Capabilities::os = c.os;
        pressed.clear();
        level->displayGroupSelect(descriptor);
        // A press of the wrong type neither runs a listener nor unlocks the menu.
        press(child("h"), c.other);
        EXPECT_TRUE(pressed.empty());
        EXPECT_FALSE(root->allowMenu());
        press(child("h"), c.type);
        EXPECT_EQ(pressed, std::vector<std::string>{"h"});
        EXPECT_TRUE(root->allowMenu());
        // Closing removed the listeners of the same type.
        EXPECT_FALSE(child("h")->hasEventListener(c.type));
        EXPECT_FALSE(level->skupinkaVyber->hasEventListener(c.type));
        // Lets the closing run before the next case shows the picker again.
        advance(0.2);
    }
}

TEST_F(PartyPickerTest, AButtonRunsItsFunctionOnceAndThenThePickerCloses) {
    platform::Capabilities::os = "iPhone OS 14.2";
    level->displayGroupSelect(descriptor);
    press(child("v"), platform::TouchEvent::TOUCH_BEGIN);
    EXPECT_EQ(pressed, std::vector<std::string>{"v"});
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(MouseManager::enabled);
    // It fades out, then leaves its layer.
    EXPECT_EQ(level->skupinkaVyber->parent(), level->groupSelectSprite);
    // The 0.15 s fade-out is over after this tick, so the picker has left its layer at alpha 0.
    advance(0.15);
    tick();
    EXPECT_FALSE(level->skupinkaVyber->parent());
    EXPECT_EQ(level->skupinkaVyber->alpha(), 0);

    // A touch anywhere else on the picker only closes it.
    level->displayGroupSelect(descriptor);
    // `pozadi` holds no listener, so the touch only closes the picker and `pressed` still holds
    // the single "v".
    press(child("pozadi"), platform::TouchEvent::TOUCH_BEGIN);
    EXPECT_EQ(pressed, std::vector<std::string>{"v"});
    EXPECT_TRUE(root->allowMenu());
    EXPECT_EQ(level->lastSelectObject, descriptor);  // kept after closing
}

TEST_F(PartyPickerTest, ARealTapReachesTheButtonAndNotTheSceneBelow) {
    platform::Capabilities::os = "iPhone OS 14.2";
    // Real touch input is enabled here, so the tap below comes through the player's touch path
    // rather than a dispatched event.
    platform::Multitouch::inputMode = "touchPoint";
    level->displayGroupSelect(descriptor);
    // Waits past the 0.3 s grow-in, so the picker has its final transform before the tap point is
    // mapped.
    advance(0.4);
    // Button "m" lies at (150, 150)–(250, 250) in the picker, which sits at (512, 320) at half size.
    auto p = level->skupinkaVyber->localToGlobal({200, 200});
    auto& touch = platform::Player::instance().touch();
    // Begin and end fall on separate ticks, like a real tap.
    touch.begin(1, p.x, p.y);
    tick();
    touch.end(1, p.x, p.y);
    tick();
    EXPECT_EQ(pressed, std::vector<std::string>{"m"});
    EXPECT_TRUE(root->allowMenu());
}

TEST_F(PartyPickerTest, PartyFastTravelingIsAPlainValue) {
    // The value starts at 0, and the setter writes `_partyFastTraveling` with no other effect.
    EXPECT_EQ(level->partyFastTraveling(), 0);
    level->setPartyFastTraveling(1);
    EXPECT_EQ(level->partyFastTraveling(), 1);
    EXPECT_EQ(level->_partyFastTraveling, 1);
}

TEST_F(PartyPickerTest, ADescriptorTheSceneGotWrongIsItsError) {
    // A null descriptor throws, and hiding before anything was shown throws as well.
    EXPECT_THROW(level->displayGroupSelect(nullptr), platform::NullReferenceError);
    EXPECT_THROW(level->hideGroupSelect(), platform::NullReferenceError);  // nothing shown yet
}

}  // namespace
}  // namespace verdigrove::core::testing
