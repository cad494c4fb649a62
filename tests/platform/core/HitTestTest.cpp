/*
 * Tests which display object a stage point hits. The box helper makes a named sprite with a filled
 * rectangle at a position, and targetAt asks the stage for the topmost hit and reads its name.
 * targetAt dereferences the result unchecked, so a miss must still return an object, here one
 * whose name the tests expect to be "null". The cases cover transforms, visibility and mouse
 * flags, scroll rects, shapes inside sprites, shape versus bounds tests, the full stack under a
 * point, and bounds that follow changes deep in the tree.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h,
                            double fillAlpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    // The second argument is the fill alpha; a zero still makes a hit area, as the blocker shows.
    s->graphics().beginFill(0x336699, fillAlpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

std::string targetAt(double x, double y) {
    return Player::instance().stage().hitTarget({x, y})->name();
}

}  // namespace

TEST(HitTestTest, TopmostTargetThroughTransformsAndFlags) {
    auto& stage = Player::reset().stage();
    auto back = box("back", 0, 0, 500, 500);
    auto blocker = box("blocker", 0, 0, 100, 100, 0);  // alpha-0 fill still takes touches
    auto group = std::make_shared<Sprite>();
    group->setName("group");
    group->setX(200);
    group->setY(200);
    group->setScaleX(2);
    group->setScaleY(2);
    group->setRotation(90);
    auto leaf = box("leaf", 0, 0, 20, 10);
    group->addChild(leaf);
    stage.addChild(back);
    stage.addChild(blocker);
    stage.addChild(group);

    struct Case {
        double x, y;
        const char* expected;
    };
    // leaf covers stage x 180..200, y 200..240 after scale 2 and a quarter turn
    const Case cases[] = {
        {50, 50, "blocker"}, {190, 230, "leaf"}, {205, 230, "back"}, {190, 245, "back"}, {600, 600, "null"}};
    // Worked case: stage (190, 230) maps back to leaf-local x = (230 - 200) / 2 = 15 and y = (200
    // - 190) / 2 = 5, inside 20 by 10; (205, 230) and (190, 245) fall just outside, so back takes
    // them; (600, 600) is past back's 500 by 500.
    for (auto c : cases)
        EXPECT_EQ(targetAt(c.x, c.y), c.expected) << c.x << "," << c.y;

    // An invisible blocker is passed over, so back beneath it is hit.
    blocker->setVisible(false);
    EXPECT_EQ(targetAt(50, 50), "back");
    blocker->setVisible(true);
    blocker->setMouseEnabled(false);  // lets touches through to what lies below
    EXPECT_EQ(targetAt(50, 50), "back");

    // With mouseChildren off, the group answers for its child; with mouseEnabled off as well,
    // neither is hit and the point falls through to back.
    group->setMouseChildren(false);
    EXPECT_EQ(targetAt(190, 230), "group");
    group->setMouseEnabled(false);
    EXPECT_EQ(targetAt(190, 230), "back");
}

TEST(HitTestTest, ScrollRectClipsTouchesAndShapesReportTheirSprite) {
    auto& stage = Player::reset().stage();
    auto clip = std::make_shared<Sprite>();
    clip->setName("clip");
    auto content = box("content", 0, 0, 300, 300);
    clip->addChild(content);
    // The window shows content from (100, 100) to (150, 150) at the clip's origin.
    clip->setScrollRect(Rectangle(100, 100, 50, 50));
    stage.addChild(clip);
    EXPECT_EQ(targetAt(10, 10), "content");  // shows content at (110, 110)
    EXPECT_EQ(targetAt(60, 60), "null");     // outside the visible window

    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    holder->setX(400);
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(0, 0, 10);
    holder->addChild(shape);
    stage.addChild(holder);
    // The Shape is not reported itself; the hit names its holder. (405, 0) is 5 from the circle's
    // centre at (400, 0), inside radius 10.
    EXPECT_EQ(targetAt(405, 0), "holder");
    // Worked: sqrt(9 * 9 + 9 * 9) is about 12.7, more than the radius of 10.
    EXPECT_EQ(targetAt(409, 9), "null");  // inside the box, outside the circle
}

TEST(HitTestTest, HitTestPointAndObject) {
    auto& stage = Player::reset().stage();
    auto parent = std::make_shared<Sprite>();
    parent->setX(100);
    auto disc = std::make_shared<Sprite>();
    disc->graphics().beginFill(0, 0);
    disc->graphics().drawCircle(50, 50, 50);
    parent->addChild(disc);
    stage.addChild(parent);

    // The circle's centre is (50, 50) with radius 50, so on the stage it sits at (150, 50). (105,
    // 5) is local (5, 5): inside the bounding box, so the bounds test says true, but about 63.6
    // from the centre, so the shape test says false.
    EXPECT_TRUE(disc->hitTestPoint(105, 5, false));
    EXPECT_FALSE(disc->hitTestPoint(105, 5, true));
    EXPECT_TRUE(disc->hitTestPoint(150, 50, true));
    disc->setVisible(false);  // shape tests look at the drawing, not at visibility
    EXPECT_TRUE(disc->hitTestPoint(150, 50, true));

    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(1, 0);
    line->graphics().moveTo(0, 40);
    line->graphics().lineTo(120, 40);
    stage.addChild(line);
    // The line runs along stage y = 40 from x 0 to 120, crossing the disc's bounds of x 100 to 200
    // and y 0 to 100; moved down by 100 it lies at y = 140, below them.
    EXPECT_TRUE(line->hitTestObject(*disc));
    line->setY(100);
    EXPECT_FALSE(line->hitTestObject(*disc));
}

TEST(HitTestTest, ObjectsUnderPointBackToFront) {
    auto& stage = Player::reset().stage();
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 50, 50, 100, 100);
    auto hidden = box("hidden", 0, 0, 100, 100);
    hidden->setVisible(false);
    stage.addChild(a);
    stage.addChild(b);
    stage.addChild(hidden);
    std::vector<std::string> names;
    // Results come back to front: a, then b; hidden covers the point but, being invisible, is left
    // out.
    for (auto& o : stage.getObjectsUnderPoint({75, 75}))
        names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST(HitTestTest, CachedBoundsFollowMovesRedrawsAndReparenting) {
    auto& stage = Player::reset().stage();
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto leaf = box("leaf", 0, 0, 10, 10);
    inner->addChild(leaf);
    outer->addChild(inner);
    stage.addChild(outer);
    EXPECT_EQ(targetAt(5, 5), "leaf");
    // Bounds in stage space cover only the leaf, as outer and inner have no drawing of their own.
    EXPECT_EQ(outer->getBounds(&stage), Rectangle(0, 0, 10, 10));

    leaf->setX(300);  // a grandchild moves: the outer bounds must follow
    EXPECT_EQ(targetAt(305, 5), "leaf");
    EXPECT_EQ(targetAt(5, 5), "null");
    EXPECT_EQ(outer->getBounds(&stage), Rectangle(300, 0, 10, 10));

    // No clear before drawing, so the new 50 by 50 rectangle adds to the old one and the leaf now
    // spans 300 to 350 across.
    leaf->graphics().beginFill(0);  // redrawn bigger
    leaf->graphics().drawRect(0, 0, 50, 50);
    EXPECT_EQ(targetAt(340, 40), "leaf");

    auto other = box("other", 500, 0, 10, 10);
    inner->addChild(other);
    // other spans 500 to 510; once it is removed, the right edge falls back to the leaf's 300 +
    // 50.
    EXPECT_EQ(outer->getBounds(&stage).right(), 510);
    inner->removeChild(other);
    EXPECT_EQ(outer->getBounds(&stage).right(), 350);
}
