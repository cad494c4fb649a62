// Level 2's sway managers on a real finger: BezManager swings bushes, PlodManager jiggles fruits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level02TestSupport.h"
#include "platform/display/Graphics.h"

namespace verdigrove::level02::testing {
namespace {

class SwayManagerTest : public Level02WorldTest {
  protected:
    void SetUp() override {
        Level02WorldTest::SetUp();
        bush = std::make_shared<platform::Sprite>();
        bush->graphics().beginFill(0x338833);
        bush->graphics().drawRect(-50, -100, 100, 200);
        bush->graphics().endFill();
        bush->setX(480);
        bush->setY(300);
        root->levelDisplay->addChild(bush);
    }
    static void fingerDown(double x, double y) { platform::Player::instance().touch().begin(1, x, y); }
    static void fingerTo(double x, double y) { platform::Player::instance().touch().move(1, x, y); }
    static void fingerUp(double x, double y) { platform::Player::instance().touch().end(1, x, y); }
    // The swings logged so far.
    std::vector<int> swings() const {
        std::vector<int> out;
        const std::string prefix = "targetRotation:";
        for (const auto& line : log.lines())
            if (line.rfind(prefix, 0) == 0) out.push_back(std::stoi(line.substr(prefix.size())));
        return out;
    }
    // Sweeps the finger horizontally at `speed` units a frame from `fromX` until the bush swings (or
    // the finger has passed it), then lifts it.
    void sweep(double fromX, double speed) {
        const size_t before = swings().size();
        double x = fromX;
        fingerDown(x, 300);
        tick();
        for (int i = 0; i < 60 && swings().size() == before; ++i) {
            x += speed;
            fingerTo(x, 300);
            tick();
        }
        fingerUp(x, 300);
    }

    platform::LogCapture log;
    std::shared_ptr<platform::Sprite> bush;
};

TEST_F(SwayManagerTest, ASwingDiesAwayInSixStepsToRest) {
    struct Case {
        int swing;
        std::vector<double> targets;
    };
    const Case cases[] = {{-6, {-6, 3, -1.5, 1, -0.75, 0}},
                          {20, {20, -10, 5, -20.0 / 6, 2.5, 0}},
                          {0, {0, 0, 0, 0, 0, 0}},
                          {7, {7, -3.5, 1.75, -7.0 / 6, 0.875, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swing);
        const auto targets = SwayManager::swingTargets(0, c.swing);
        ASSERT_EQ(targets.size(), c.targets.size());
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_DOUBLE_EQ(targets[i], c.targets[i]) << i;
    }
}

// The swing is the finger's speed against the bush's rotation, negated and truncated, then clamped;
// the turn to radians by 0.01745 makes a finger moving the other way one short of its speed.
TEST_F(SwayManagerTest, TheBushSwingsByTheFingerWithinItsLimit) {
    struct Case {
        const char* what;
        int maxRotation;
        double fromX;
        double speed;
        int logged;
        double first;
    };
    const Case cases[] = {{"rightwards, limit 6", 6, 300, 40, -40, -6},
                          {"leftwards, limit 6", 6, 660, -40, 39, 6},
                          {"rightwards, limit 50", 50, 300, 30, -30, -30},
                          {"no limit set yet: the bush keeps still", 0, 300, 40, -40, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        bush->setRotation(0);
        auto manager = BezManager::instance();
        manager->setAnimations(std::vector<std::shared_ptr<platform::Sprite>>{bush});
        manager->maxRotation = c.maxRotation;
        sweep(c.fromX, c.speed);
        ASSERT_EQ(swings(), std::vector<int>{c.logged});
        const double steps[] = {c.first, c.first * -0.5, c.first * 0.25, c.first / -6, c.first * 0.125, 0};
        for (double target : steps) {
            advance(1.0);
            EXPECT_NEAR(bush->rotation(), target, 0.05);
        }
        manager->destroy();
        advance(1.0);
    }
}

TEST_F(SwayManagerTest, AFingerOfOneUnitAFrameSwingsNothing) {
    auto manager = BezManager::instance();
    manager->setAnimations(std::vector<std::shared_ptr<platform::Sprite>>{bush});
    manager->maxRotation = 6;
    fingerDown(425, 300);
    tick();
    for (int i = 1; i <= 10; ++i) {
        fingerTo(425 + i, 300);
        tick();
    }
    EXPECT_TRUE(swings().empty());
    fingerTo(436.01, 300);
    tick();
    fingerTo(437.02, 300);
    tick();
    EXPECT_EQ(swings().size(), 1u);
}

// A bush that swung rests 75 frames, whatever the finger does; from the 76th frame on it swings again.
TEST_F(SwayManagerTest, ASwungBushRestsSeventyFiveFrames) {
    auto manager = BezManager::instance();
    manager->setAnimations(std::vector<std::shared_ptr<platform::Sprite>>{bush});
    manager->maxRotation = 6;
    fingerDown(400, 300);
    tick();
    std::vector<int> swingFrames;
    for (int frame = 1; frame <= 160 && swingFrames.size() < 2; ++frame) {
        const size_t before = swings().size();
        fingerTo(frame % 2 ? 560 : 400, 300);
        tick();
        if (swings().size() > before) swingFrames.push_back(frame);
    }
    ASSERT_EQ(swingFrames.size(), 2u);
    EXPECT_EQ(swingFrames[1] - swingFrames[0], 76);

    // Watching stops with destroy, and a new list starts afresh.
    manager->destroy();
    log.clear();
    for (int frame = 0; frame < 10; ++frame) {
        fingerTo(frame % 2 ? 560 : 400, 300);
        tick();
    }
    EXPECT_TRUE(swings().empty());
    manager->setAnimations(std::vector<std::shared_ptr<platform::Sprite>>{bush});
    fingerTo(560, 300);
    tick();
    fingerTo(400, 300);
    tick();
    EXPECT_EQ(swings().size(), 1u);
}

TEST_F(SwayManagerTest, AnEmptyListWatchesNothing) {
    auto manager = BezManager::instance();
    manager->setAnimations(BezManager::Animations{});
    sweep(300, 40);
    EXPECT_TRUE(swings().empty());
}

// A fruit jiggles at twice the finger's speed within 20 degrees, blurred sideways while it moves.
TEST_F(SwayManagerTest, AFruitJigglesQuicklyBlurredAndWithinTwentyDegrees) {
    auto manager = PlodManager::instance();
    manager->setAnimations(std::vector<std::shared_ptr<platform::Sprite>>{bush});
    sweep(300, 40);
    ASSERT_EQ(swings(), std::vector<int>{-80});
    // Out to -20 at most and back past rest by half, blurred while it moves.
    double low = 0;
    double high = 0;
    bool blurred = false;
    for (int frame = 0; frame < 6; ++frame) {
        tick();
        low = std::min(low, bush->rotation());
        high = std::max(high, bush->rotation());
        if (!bush->filters().empty() && bush->filters()[0].blurX > 0) blurred = true;
    }
    EXPECT_GE(low, -20.0 - 1e-9);
    EXPECT_LT(low, -15);
    EXPECT_LE(high, 10.0 + 1e-9);
    EXPECT_TRUE(blurred);
    advance(0.4);
    EXPECT_NEAR(bush->rotation(), 0, 0.05);
    ASSERT_FALSE(bush->filters().empty());
    EXPECT_NEAR(bush->filters()[0].blurX, 0, 0.01);

    // The fruit rests 20 frames.
    log.clear();
    fingerDown(400, 300);
    tick();
    std::vector<int> swingFrames;
    for (int frame = 1; frame <= 60 && swingFrames.size() < 2; ++frame) {
        const size_t before = swings().size();
        fingerTo(frame % 2 ? 560 : 400, 300);
        tick();
        if (swings().size() > before) swingFrames.push_back(frame);
    }
    ASSERT_EQ(swingFrames.size(), 2u);
    EXPECT_EQ(swingFrames[1] - swingFrames[0], 21);
}

}  // namespace
}  // namespace verdigrove::level02::testing
