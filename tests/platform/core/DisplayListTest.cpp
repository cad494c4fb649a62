/*
 * Checks the platform display list. addChild and addChildAt move a child between parents and
 * reorder it rather than duplicating it. Container misuse throws the runtime's Argument, Range and
 * Type errors, and stage events reach the whole subtree during the add or remove call itself.
 * Further cases cover rotation normalisation, width and height derived from scale and rotation,
 * default names and lookup by name, and coordinate conversion through nested scale, rotation and a
 * scroll rect.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Player.h"

using namespace platform;

TEST(DisplayListTest, AddChildMovesBetweenParentsAndToTheTop) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c1 = std::make_shared<Sprite>();
    auto c2 = std::make_shared<Sprite>();
    a->addChild(c1);
    a->addChild(c2);
    a->addChild(c1);  // re-add: to the top, not twice
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(a->getChildIndex(c1), 1);
    // Adding c1 to b takes it out of a first.
    b->addChild(c1);
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(c1->parent(), b);
    // addChildAt with index 0 moves c1 back under a, at the bottom, and leaves b empty.
    a->addChildAt(c1, 0);
    EXPECT_EQ(a->getChildAt(0), c1);
    EXPECT_EQ(b->numChildren(), 0);
}

TEST(DisplayListTest, ContainerOperationErrors) {
    auto a = std::make_shared<Sprite>();
    auto stranger = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    a->addChild(child);
    EXPECT_THROW(a->removeChild(stranger), ArgumentError);
    EXPECT_THROW(a->getChildIndex(stranger), ArgumentError);
    EXPECT_THROW(a->getChildAt(1), RangeError);
    // Indexes past the ends of the child list throw RangeError rather than being clamped.
    EXPECT_THROW(a->removeChildAt(-1), RangeError);
    EXPECT_THROW(a->addChildAt(stranger, 5), RangeError);
    EXPECT_THROW(child->addChild(a), ArgumentError);  // own ancestor
    EXPECT_THROW(a->addChild(nullptr), TypeError);
    // None of the failed calls changed the list.
    EXPECT_EQ(a->numChildren(), 1);
}

TEST(DisplayListTest, StageEventsAreSentSynchronouslyToTheWholeSubtree) {
    auto& player = Player::reset();
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    std::vector<std::string> log;
    for (auto* o : {parent.get(), child.get()}) {
        for (const char* t : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            o->addEventListener(t, Listener([&log, o, t](Event&) {
                                    log.push_back(std::string(t) + ":" + (o->stage() ? "on" : "off"));
                                }));
        }
    }
    // Both listeners fire during this call, parent first, and each already sees the stage.
    player.stage().addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"addedToStage:on", "addedToStage:on"}));
    log.clear();
    player.stage().removeChild(parent);
    // Still on the stage while being told it leaves.
    EXPECT_EQ(log, (std::vector<std::string>{"removedFromStage:on", "removedFromStage:on"}));
    EXPECT_EQ(parent->stage(), nullptr);
    // Removal only detaches from the stage; the subtree stays together.
    EXPECT_TRUE(parent->contains(child.get()));
}

TEST(DisplayListTest, RotationIsNormalised) {
    struct Case {
        double set, expected;
    };
    // Angles fold into (-180, 180]. 190 becomes -170, -180 becomes 180, and 720.5 loses two full
    // turns to become 0.5.
    for (auto c : {Case{190, -170}, Case{-180, 180}, Case{180, 180}, Case{540, 180}, Case{-190, 170},
                   Case{720.5, 0.5}, Case{45, 45}}) {
        Sprite s;
        s.setRotation(c.set);
        EXPECT_DOUBLE_EQ(s.rotation(), c.expected) << c.set;
    }
}

TEST(DisplayListTest, SizeNamesAndLookups) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 50, 20);
    s->graphics().endFill();
    // setWidth sets scaleX to the wanted width over the unscaled width: 100 / 50 = 2.
    s->setWidth(100);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 100);
    EXPECT_DOUBLE_EQ(s->height(), 20);
    // Width and height describe the transformed bounds, so a quarter turn swaps 100 and 20.
    s->setRotation(90);
    EXPECT_NEAR(s->width(), 20, 1e-9);
    EXPECT_NEAR(s->height(), 100, 1e-9);

    auto parent = std::make_shared<Sprite>();
    EXPECT_EQ(parent->name().rfind("instance", 0), 0u);
    s->setName("button5");
    parent->addChild(s);
    EXPECT_EQ(parent->getChildByName("button5"), s);
    EXPECT_EQ(parent->getChildByName("button8"), nullptr);
    // The stage's name is the text null, not an instance name.
    EXPECT_EQ(Player::reset().stage().name(), "null");

    TextField field;
    field.setWidth(400);
    // A text field's width is the size of its own box, so setting it leaves the scale at 1.
    EXPECT_DOUBLE_EQ(field.width(), 400);
    EXPECT_DOUBLE_EQ(field.scaleX(), 1);
}

TEST(DisplayListTest, CoordinatesAcrossNestedTransformsAndScrollRects) {
    auto& player = Player::reset();
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = std::make_shared<Sprite>();
    inner->setY(10);
    inner->setRotation(90);
    outer->addChild(inner);
    player.stage().addChild(outer);
    // (5, 0) turns to (0, 5), moves by inner's y to (0, 15), doubles to (0, 30), and shifts by
    // outer's x to (100, 30).
    Point g = inner->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 30, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    outer->setScrollRect(Rectangle(50, 0, 100, 100));
    // The scroll rect shifts outer's content left by its x before scaling: (0 - 50) * 2 + 100 = 0.
    g = inner->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 0, 1e-9);

    inner->graphics().beginFill(0);
    inner->graphics().drawRect(0, 0, 10, 4);
    // Rotated, the 10 by 4 rect covers x from -4 to 0 and y from 0 to 10. Inner's y moves it to
    // 10..20 in outer, and outer's scale doubles its size on the stage.
    Rectangle inStage = inner->getBounds(&player.stage());
    Rectangle inOuter = inner->getBounds(outer.get());
    EXPECT_NEAR(inOuter.x, -4, 1e-9);
    EXPECT_NEAR(inOuter.y, 10, 1e-9);
    EXPECT_NEAR(inOuter.width, 4, 1e-9);
    EXPECT_NEAR(inOuter.height, 10, 1e-9);
    EXPECT_NEAR(inStage.width, 8, 1e-9);
    EXPECT_NEAR(inStage.height, 20, 1e-9);
}

TEST(DisplayListTest, AChildAddedInItsParentsConstructorKnowsItsParent) {
    struct Holder : Sprite {
        std::shared_ptr<Sprite> inner = std::make_shared<Sprite>();
        Holder() { addChild(inner); }
    };
    auto holder = std::make_shared<Holder>();
    // The parent link is set even though addChild ran inside Holder's constructor, before
    // make_shared returned.
    EXPECT_EQ(holder->inner->parent(), holder);
}
