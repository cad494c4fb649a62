// Dragging an item icon out of level 3's bar: the home noted at the first drag (or, by a level's rule,
// at every drag), the bar held open, the icon under the finger, the drop's box test, and the icon home
// at teardown whenever a drag started.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/BarItemDrag.h"

namespace verdigrove::level03::testing {
namespace {

class BarItemDragTest : public Level03SceneTest {
  protected:
    void SetUp() override {
        Level03SceneTest::SetUp();
        level = std::make_shared<Level03>();
        level->model = model = std::make_shared<Level03Model>();
        model->scenes[14]["zizalaTaken"] = true;
        level->createObjectives("");
        icon = level->objectivesSprite->getChildByName("zizala");
        target = std::make_shared<platform::Sprite>();
        target->graphics().beginFill(0);
        target->graphics().drawRect(0, 0, 100, 100);
        target->setX(600);
        target->setY(300);
        level->objectivesSprite->addChild(target);
    }
    void TearDown() override {
        level->destroy();
        level.reset();
        Level03SceneTest::TearDown();
    }
    static void finger(double x, double y) {
        core::MouseManager::mMouseX = x;
        core::MouseManager::mMouseY = y;
    }

    std::shared_ptr<Level03> level;
    std::shared_ptr<Level03Model> model;
    std::shared_ptr<platform::DisplayObject> icon;
    std::shared_ptr<platform::Sprite> target;
    core::BarItemDrag drag;
};

TEST_F(BarItemDragTest, TheIconFollowsTheFingerAndABoxOverlapIsAHit) {
    icon->setX(480.7);
    icon->setY(-30);
    drag.start(level, "zizala");
    EXPECT_TRUE(drag.started());
    EXPECT_TRUE(drag.dragging());
    EXPECT_EQ(drag.icon(), icon);
    EXPECT_DOUBLE_EQ(drag.home().x, 480);
    EXPECT_DOUBLE_EQ(drag.home().y, -30);
    EXPECT_EQ(level->inventoryOpen, 4);
    EXPECT_EQ(root->menu().count("hidePanels true false"), 1u);

    level->objectivesSprite->setY(45);
    finger(655, 395);
    drag.follow();
    EXPECT_DOUBLE_EQ(icon->x(), 600);
    EXPECT_DOUBLE_EQ(icon->y(), 350);
    EXPECT_TRUE(drag.drop(target));
    EXPECT_FALSE(drag.dragging());
}

TEST_F(BarItemDragTest, AMissGoesHomeAndTeardownPutsTheIconHomeWheneverADragStarted) {
    icon->setX(0);
    icon->setY(0);
    drag.start(level, "zizala");
    finger(100, 100);
    drag.follow();
    EXPECT_FALSE(drag.drop(target));
    EXPECT_FALSE(drag.drop(nullptr));
    platform::TweenMax::to(icon, core::BarItemDrag::HOME_TIME, drag.homeVars());
    advance(0.6);
    EXPECT_DOUBLE_EQ(icon->x(), 0);
    EXPECT_DOUBLE_EQ(icon->y(), 0);

    // Left mid-drag: home at once, even a home of 0, the flight home stopped.
    drag.start(level, "zizala");
    finger(300, 200);
    drag.follow();
    platform::TweenMax::to(icon, 5, platform::TweenVars().x(900));
    drag.restore();
    EXPECT_DOUBLE_EQ(icon->x(), 0);
    EXPECT_DOUBLE_EQ(icon->y(), 0);
    advance(1);
    EXPECT_DOUBLE_EQ(icon->x(), 0);

    // No drag in this visit: the bar is left alone.
    core::BarItemDrag unused;
    icon->setX(123);
    unused.restore();
    EXPECT_DOUBLE_EQ(icon->x(), 123);
    EXPECT_FALSE(unused.drop(target));
}

// A miss leaves the icon off its home until its flight back ends; a drag begun before that keeps the
// home of the first drag, and the teardown puts the icon there. A coordinate of 0 is read again.
TEST_F(BarItemDragTest, ASecondDragOfAnIconLeftOffItsHomeKeepsTheFirstHome) {
    struct Case {
        double homeX, homeY;
        double secondX, secondY;  // the home the second drag keeps
    };
    for (const Case& c : {Case{480.7, -30, 480, -30}, Case{480, 0, 480, 250}}) {
        SCOPED_TRACE(c.homeY);
        core::BarItemDrag twice;
        icon->setX(c.homeX);
        icon->setY(c.homeY);
        twice.start(level, "zizala");
        finger(400, 250);
        twice.follow();
        EXPECT_FALSE(twice.drop(target));
        ASSERT_DOUBLE_EQ(icon->x(), 345);
        ASSERT_DOUBLE_EQ(icon->y(), 250);
        twice.start(level, "zizala");
        EXPECT_DOUBLE_EQ(twice.home().x, c.secondX);
        EXPECT_DOUBLE_EQ(twice.home().y, c.secondY);
        finger(200, 100);
        twice.follow();
        twice.restore();
        EXPECT_DOUBLE_EQ(icon->x(), c.secondX);
        EXPECT_DOUBLE_EQ(icon->y(), c.secondY);
    }
}

// A level that notes the home at every drag start (its bar's row moves between drags) sends a missed
// icon to where its latest drag found it, also at 0.
TEST_F(BarItemDragTest, WithTheEveryDragRuleEachDragNotesItsOwnHome) {
    level->barItemHome = core::BarItemDrag::Home::EveryDrag;
    core::BarItemDrag twice;
    icon->setX(480.7);
    icon->setY(-30);
    twice.start(level, "zizala");
    EXPECT_FALSE(twice.drop(target));
    icon->setX(450.2);
    icon->setY(0);
    twice.start(level, "zizala");
    EXPECT_DOUBLE_EQ(twice.home().x, 450);
    EXPECT_DOUBLE_EQ(twice.home().y, 0);
    finger(200, 100);
    twice.follow();
    EXPECT_FALSE(twice.drop(target));
    twice.restore();
    EXPECT_DOUBLE_EQ(icon->x(), 450);
    EXPECT_DOUBLE_EQ(icon->y(), 0);
}

TEST_F(BarItemDragTest, NoBarOrNoIconStartsNothing) {
    drag.start(level, "nothing");
    EXPECT_FALSE(drag.started());
    EXPECT_EQ(level->inventoryOpen, 0);
    drag.start(nullptr, "zizala");
    EXPECT_FALSE(drag.started());
}

}  // namespace
}  // namespace verdigrove::level03::testing
