// Level 4's item drag on its real bar: the drag's start, the icon under the finger, the box test down
// to one pixel, the glide home to the truncated place and the tap re-armed only there, the bar's state,
// the point test of the hen house's egg, two targets, the hook for the icon home again, and the user's
// teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "verdigrove/core/InventoryItemDrag.h"

namespace verdigrove::level04::testing {
namespace {

class InventoryItemDragTest : public Level04SceneTest {
  protected:
    void SetUp() override {
        Level04SceneTest::SetUp();
        level = std::make_shared<Level04>();
        level->model = model = std::make_shared<Level04Model>();
        hold(model->scenes, "penizek");
        hold(model->scenes, "vejce");
        level->createObjectives("");
        user = std::make_shared<core::LevelScene>();
        level->levelSprite->addChild(user);
        user->setLevel(level);
        target = box(600, 300, 100, 100);
        other = box(100, 300, 100, 100);
    }
    void TearDown() override {
        if (drag) drag->disarm();
        drag.reset();
        user.reset();
        level->destroy();
        level.reset();
        Level04SceneTest::TearDown();
    }
    std::shared_ptr<platform::Sprite> box(double x, double y, double w, double h) {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics().beginFill(0);
        s->graphics().drawRect(0, 0, w, h);
        s->setX(x);
        s->setY(y);
        level->levelSprite->addChild(s);
        return s;
    }
    void makeDrag(core::InventoryItemDrag::Use use) {
        if (use.item.empty()) use.item = "penizek";
        if (!use.targets) use.targets = [this] { return core::InventoryItemDrag::Targets{target}; };
        if (!use.onHit) use.onHit = [this] { ++hits; };
        drag = core::InventoryItemDrag::of(*user, std::move(use));
        drag->arm();
    }
    std::shared_ptr<platform::DisplayObject> icon() const {
        return level->objectivesSprite->getChildByName(drag->use().item);
    }
    static void finger(double x, double y) {
        core::MouseManager::mMouseX = x;
        core::MouseManager::mMouseY = y;
    }
    // The finger takes the icon, moves to (x, y) and lifts there.
    void dragTo(double x, double y) {
        drag->dragStartHandler();
        finger(x, y);
        drag->inventoryMoveHandler();
        drag->useHandler();
    }
    // A real finger down on the icon's centre (a frame run), and its lift there.
    void touchIcon() {
        auto b = icon()->getBounds(&platform::Player::instance().stage());
        at_ = {b.x + b.width / 2, b.y + b.height / 2};
        touchBegin(at_.x, at_.y);
        tick();
    }
    void lift() {
        touchEnd(at_.x, at_.y);
        tick();
    }
    platform::Point at_;

    std::shared_ptr<Level04> level;
    std::shared_ptr<Level04Model> model;
    std::shared_ptr<core::LevelScene> user;
    std::shared_ptr<platform::Sprite> target, other;
    std::shared_ptr<core::InventoryItemDrag> drag;
    int hits = 0;
};

TEST_F(InventoryItemDragTest, TheIconFollowsTheFingerWithTheBarHeldOpen) {
    makeDrag({});
    level->objectivesSprite->setY(45);
    drag->dragStartHandler();
    EXPECT_TRUE(drag->dragging());
    EXPECT_EQ(level->inventoryOpen, 4);
    EXPECT_EQ(root->menu().count("hidePanels true false"), 1u);
    finger(655, 395);
    drag->inventoryMoveHandler();
    EXPECT_DOUBLE_EQ(icon()->x(), 600);
    EXPECT_DOUBLE_EQ(icon()->y(), 350);
}

// The icon's box meeting the target's by one pixel is a hit; a pixel apart is a miss.
TEST_F(InventoryItemDragTest, OnePixelOfOverlapIsAHit) {
    makeDrag({});
    auto& stage = platform::Player::instance().stage();
    for (double overlap : {1.0, -1.0}) {
        SCOPED_TRACE(overlap);
        drag->dragStartHandler();
        finger(300, 340);
        drag->inventoryMoveHandler();
        const auto iconBox = icon()->getBounds(&stage);
        target->setX(iconBox.x + iconBox.width - overlap);
        target->setY(iconBox.y);
        const int before = hits;
        level->inventoryOpen = 75;
        drag->useHandler();
        EXPECT_EQ(hits - before, overlap > 0 ? 1 : 0);
        // Either way the bar opens and closes as usual, whatever the reaction asked.
        EXPECT_EQ(level->inventoryOpen, 2);
        advance(0.6);
        drag->arm();
    }
}

TEST_F(InventoryItemDragTest, AMissGlidesToTheTruncatedHomeAndOnlyThenTakesATapAgain) {
    makeDrag({});
    icon()->setX(12.7);
    icon()->setY(-30.6);
    dragTo(300, 200);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(level->inventoryOpen, 2);
    // A touch during the glide does nothing.
    advance(0.2);
    touchIcon();
    EXPECT_FALSE(drag->dragging());
    lift();
    advance(0.4);
    EXPECT_DOUBLE_EQ(icon()->x(), 12);
    EXPECT_DOUBLE_EQ(icon()->y(), -30);
    // Home: a touch starts a new drag.
    touchIcon();
    EXPECT_TRUE(drag->dragging());
    lift();
}

// A touch that begins and ends on the icon without a move tests it where it stands.
TEST_F(InventoryItemDragTest, ATouchWithoutAMoveTestsTheIconInItsPlace) {
    makeDrag({});
    const double x = icon()->x();
    drag->dragStartHandler();
    drag->useHandler();
    EXPECT_EQ(hits, 0);
    advance(0.6);
    EXPECT_DOUBLE_EQ(icon()->x(), std::trunc(x));
}

TEST_F(InventoryItemDragTest, TheFirstOfTwoTargetsHitRunsTheReactionOnce) {
    other->setX(600);
    makeDrag({.targets = [this] { return core::InventoryItemDrag::Targets{other, target}; }});
    dragTo(680, 340);
    EXPECT_EQ(hits, 1);
}

TEST_F(InventoryItemDragTest, HooksAroundTheDragInOrder) {
    std::vector<std::string> calls;
    makeDrag({.onHit = [&] { calls.push_back("hit"); },
              .onStart = [&] { calls.push_back("start"); },
              .onDrop = [&] { calls.push_back("drop"); },
              .onMiss = [&] { calls.push_back("miss"); }});
    dragTo(300, 200);
    advance(0.6);
    dragTo(680, 340);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "drop", "miss", "start", "drop", "hit"}));
}

// Home again: once, when the glide ends with the icon in its place; never after a hit, nor when the
// user is torn down during the glide.
TEST_F(InventoryItemDragTest, HomeAgainRunsOnceAtTheGlidesEnd) {
    std::vector<double> homeAt;
    makeDrag({.onHome = [&] { homeAt.push_back(icon()->x()); }});
    icon()->setX(12.7);
    dragTo(300, 200);
    advance(0.45);
    EXPECT_TRUE(homeAt.empty());
    advance(0.1);
    EXPECT_EQ(homeAt, std::vector<double>{12});
    advance(1);
    EXPECT_EQ(homeAt.size(), 1u);
    dragTo(680, 340);
    advance(1);
    EXPECT_EQ(homeAt.size(), 1u);
    dragTo(300, 200);
    advance(0.2);
    user->removeListeners();
    advance(1);
    EXPECT_EQ(homeAt.size(), 1u);
}

// The hen house's egg: the hit is the target's shape under the icon's registration point, which rides
// 55 left of and 15 above the finger; the bar stays held until a missed egg is home.
TEST_F(InventoryItemDragTest, ThePointTestOfTheEgg) {
    makeDrag({.item = "vejce", .pointTest = true, .lift = 15, .openWhenHome = true});
    level->objectivesSprite->setY(60);
    // The registration point lands 1 unit inside the target's left edge: a hit.
    dragTo(600 + 55 + 1, 300 + 15 + 10);
    EXPECT_DOUBLE_EQ(icon()->x(), 601);
    EXPECT_DOUBLE_EQ(icon()->y(), 300 + 10 - 60);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(level->inventoryOpen, 4);
    // Just outside: a miss, even though the icon's box overlaps the target.
    drag->arm();
    dragTo(600 + 55 - 2, 300 + 15 + 10);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(level->inventoryOpen, 4);
    advance(0.6);
    // Home: 2, which the bar's slide takes up in the same frame (3: down, then a while, then up).
    EXPECT_EQ(level->inventoryOpen, 3);
}

TEST_F(InventoryItemDragTest, TheUsersTeardownEndsADragAndPutsTheIconHome) {
    makeDrag({});
    icon()->setX(450);
    drag->dragStartHandler();
    finger(300, 200);
    drag->inventoryMoveHandler();
    drag->disarm();
    EXPECT_DOUBLE_EQ(icon()->x(), 450);
    // No handler is left: a move and a lift do nothing, a tap on the icon starts nothing.
    finger(600, 300);
    touchMove(600, 300);
    touchEnd(600, 300);
    tick();
    EXPECT_DOUBLE_EQ(icon()->x(), 450);
    touchIcon();
    EXPECT_FALSE(drag->dragging());
    lift();
}

}  // namespace
}  // namespace verdigrove::level04::testing
