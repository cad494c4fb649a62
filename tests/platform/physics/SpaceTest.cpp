// The physics kit: a funnel of two leaning planks with a gap of about 43 units at the bottom lets a
// circle 36 across fall through and holds one 50 across; a pile of circles comes to rest; a body
// taken out twice, or after the world was cleared, changes nothing; clearing frees every body.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/core/Error.h"
#include "platform/physics/Body.h"
#include "platform/physics/Space.h"

using namespace platform;

namespace {

constexpr double DT = 0.04;
constexpr int ITERATIONS = 10;
// The funnel: two 600 × 90 planks leaning towards each other; their upper faces end at about
// (453.4, 459.2) and (496.6, 459.2).
constexpr double PLANK_ANGLE = std::numbers::pi / 4 - 0.025;
constexpr double GAP_Y = 460;

std::shared_ptr<Body> plank(Space& space, double x, double angle) {
    auto body = std::make_shared<Body>(BodyType::STATIC);
    body->addBox(600, 90);
    body->setRotation(angle);
    body->setxy(x, 285);
    space.add(body);
    return body;
}

std::shared_ptr<Body> ball(Space& space, double radius, Vec2 at) {
    auto body = std::make_shared<Body>(BodyType::DYNAMIC);
    body->addCircle(radius);
    body->setPosition(at);
    space.add(body);
    return body;
}

void funnel(Space& space) {
    plank(space, 205, PLANK_ANGLE);
    plank(space, 745, -PLANK_ANGLE);
}

void run(Space& space, double seconds) {
    for (int i = 0; i < int(seconds / DT); ++i)
        space.step(DT, ITERATIONS, ITERATIONS);
}

TEST(SpaceTest, TheFunnelLetsA36UnitCircleThroughAndHoldsLargerOnes) {
    struct Case {
        double radius;
        double x;
        bool through;
    };
    // Dropped over the middle and off to one side, so the larger ones roll down a plank into the gap.
    // From as high as a game drops them, straight into the gap too.
    const std::vector<Case> cases = {{18, 480, true},  {18, 300, true},  {21, 480, true},
                                     {25, 480, false}, {25, 650, false}, {65, 480, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " from x " << c.x);
        Space space({0, 600});
        funnel(space);
        auto body = ball(space, c.radius, {c.x, -300});
        run(space, 8);
        EXPECT_EQ(body->position().y > GAP_Y + c.radius, c.through) << body->position().y;
        if (!c.through) {
            EXPECT_LT(body->position().y, GAP_Y);
        }
    }
}

TEST(SpaceTest, APileOfCirclesInTheFunnelComesToRest) {
    Space space({0, 600});
    EXPECT_EQ(space.gravity(), (Vec2{0, 600}));
    funnel(space);
    std::vector<std::shared_ptr<Body>> pile;
    for (int i = 0; i < 30; ++i)
        pile.push_back(ball(space, 25 + (i * 7) % 41, {200.0 + (i * 97) % 600, -50.0 - (i * 37) % 100}));
    auto mushroom = ball(space, 18, {480, -300});
    run(space, 20);
    for (const auto& body : pile) {
        EXPECT_LT(std::hypot(body->velocity().x, body->velocity().y), 5);
        EXPECT_LT(body->position().y, GAP_Y);
    }
    // Nothing escapes sideways through the planks.
    for (const auto& body : pile)
        EXPECT_TRUE(body->position().x > 0 && body->position().x < 960) << body->position().x;
    EXPECT_LT(mushroom->position().y, GAP_Y);
}

TEST(SpaceTest, ABodyTakenOutStaysWhereItWasAndASecondRemovalChangesNothing) {
    Space space({0, 600});
    funnel(space);
    auto a = ball(space, 30, {480, 100});
    auto b = ball(space, 30, {600, 100});
    run(space, 0.4);
    const Vec2 at = a->position();
    ASSERT_TRUE(space.remove(a));
    EXPECT_EQ(a->space(), nullptr);
    EXPECT_FALSE(space.contains(a));
    EXPECT_FALSE(space.remove(a));
    run(space, 0.4);
    EXPECT_EQ(a->position(), at);
    EXPECT_EQ(space.bodies().size(), 3u);
    EXPECT_TRUE(space.contains(b));
    // Never added, or none at all.
    EXPECT_FALSE(space.remove(std::make_shared<Body>(BodyType::DYNAMIC)));
    EXPECT_FALSE(space.remove(nullptr));
    // A body taken out can come back.
    space.add(a);
    EXPECT_TRUE(space.contains(a));
    space.add(a);
    EXPECT_EQ(space.bodies().size(), 4u);
}

// The game's move: a small body resting on a larger one that blocks the gap falls through once the
// larger one is taken out, however long the two have been at rest.
TEST(SpaceTest, TakingOutABodyThatBlocksTheGapLetsTheOneAboveItFallThrough) {
    Space space({0, 600});
    funnel(space);
    auto plug = ball(space, 30, {480, 200});
    auto small = ball(space, 18, {480, 0});
    run(space, 6);
    EXPECT_LT(small->position().y, plug->position().y);
    EXPECT_LT(plug->position().y, GAP_Y);
    space.remove(plug);
    run(space, 3);
    EXPECT_GT(small->position().y, GAP_Y + 18);
}

// A floor moved under a resting body: the body meets the floor where it now stands.
TEST(SpaceTest, AStaticBodyMovedUnderARestingOneIsMetWhereItStandsNow) {
    Space space({0, 600});
    auto floor = plank(space, 480, 0);
    auto body = ball(space, 20, {480, 200});
    run(space, 4);
    EXPECT_NEAR(body->position().y, 285 - 45 - 20, 2);
    floor->setxy(480, 500);
    run(space, 3);
    EXPECT_NEAR(body->position().y, 500 - 45 - 20, 2);
}

TEST(SpaceTest, ClearTakesEveryBodyOutAndLeavesThemSpentWhereTheyWere) {
    auto space = std::make_unique<Space>(Vec2{0, 600});
    funnel(*space);
    auto a = ball(*space, 30, {480, 100});
    run(*space, 0.2);
    const Vec2 at = a->position();
    const double angle = a->rotation();
    space->clear();
    EXPECT_TRUE(space->bodies().empty());
    EXPECT_TRUE(a->spent());
    EXPECT_EQ(a->position(), at);
    EXPECT_EQ(a->rotation(), angle);
    EXPECT_FALSE(space->remove(a));
    a->setxy(0, 0);
    EXPECT_EQ(a->position(), at);
    EXPECT_THROW(space->add(a), ArgumentError);
    // The world goes on empty; clearing again and dropping it are harmless.
    run(*space, 0.2);
    space->clear();
    auto b = ball(*space, 20, {0, 0});
    space.reset();
    EXPECT_TRUE(b->spent());
}

TEST(SpaceTest, ABodyHasOneShapeOfAPositiveSizeAndEntersWithIt) {
    Space space({0, 600});
    auto body = std::make_shared<Body>(BodyType::DYNAMIC);
    EXPECT_THROW(space.add(body), ArgumentError);
    EXPECT_THROW(body->addCircle(0), ArgumentError);
    EXPECT_THROW(body->addBox(10, -1), ArgumentError);
    body->addCircle(10);
    EXPECT_THROW(body->addBox(10, 10), ArgumentError);
    space.add(body);
    Space other({0, 600});
    EXPECT_THROW(other.add(body), ArgumentError);
    // A bad step does nothing.
    const Vec2 at = body->position();
    space.step(0, ITERATIONS, ITERATIONS);
    space.step(-1, ITERATIONS, ITERATIONS);
    space.step(std::nan(""), ITERATIONS, ITERATIONS);
    EXPECT_EQ(body->position(), at);
}

}  // namespace
