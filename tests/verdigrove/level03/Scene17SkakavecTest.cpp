// The grasshopper of scene 17 on the scene's movie: its destination table, timed hops and hops under
// the finger with a seeded random source, a slow drag that only stretches a leaf, the tear above a
// finger speed of 5, regrowth at frame 175, and the jump into the burrow that hands over to the scene.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level03/entities/Scene17Skakavec.h"
#include "verdigrove/level03/scenes/Level03Scene17.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene17Skakavec;
using scenes::Level03Scene17;

class Scene17SkakavecTest : public Level03SceneTest {
  protected:
    void SetUp() override {
        Level03SceneTest::SetUp();
        seedRandom(1717);
    }
    std::shared_ptr<Level03Scene17> scene17() const { return scene<Level03Scene17>(); }
    std::shared_ptr<Scene17Skakavec> skakavec() const { return scene17()->skakavec; }
    // Restored at crossroads 1, the exits armed.
    void standInScene17() {
        resume(17, [](Records& r) { r[0]["exitId"] = 0; });
        ASSERT_TRUE(tickUntil([&] { return scene17() && scene17()->travelButtonsAllowed(); }, 5));
    }
    static std::string leaf(int n) { return "skakavec.list0" + std::to_string(n); }
    int skakavecFrameOf(const std::string& label) const {
        for (const auto& l : clip("skakavec")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    bool inHop(const std::string& hop) const {
        const int frame = clip("skakavec")->currentFrame();
        return frame >= skakavecFrameOf(hop) && frame <= skakavecFrameOf(hop + "end");
    }
    // A drag from the leaf's middle straight up: slow steps of 3 units, then one fast step, and the
    // finger lifted.
    void drag(int n, int slowSteps, bool fast) {
        const auto p = centre(leaf(n));
        touchBegin(p.x, p.y);
        tick();
        double y = p.y;
        for (int i = 0; i < slowSteps; ++i) {
            y -= 3;
            touchMove(p.x, y);
            tick();
        }
        if (fast) {
            y -= 40;
            touchMove(p.x, y);
            tick();
            touchMove(p.x, y - 1);
            tick();
        }
    }
};

TEST_F(Scene17SkakavecTest, TheDestinationTable) {
    struct Case {
        int from;
        std::array<bool, 3> out;
        int low;   // with a draw below 0.5
        int high;  // with a draw of 0.5 or more
    };
    const Case cases[] = {
        {1, {false, false, false}, 2, 3}, {1, {true, false, false}, 2, 3},  {1, {false, true, false}, 3, 3},
        {1, {false, false, true}, 2, 2},  {1, {false, true, true}, 0, 0},   {2, {false, false, false}, 1, 3},
        {2, {false, false, true}, 1, 1},  {2, {true, false, false}, 3, 3},  {2, {true, true, true}, 0, 0},
        {3, {false, false, false}, 1, 2}, {3, {true, false, false}, 2, 2},  {3, {false, true, false}, 1, 1},
        {3, {true, true, false}, 0, 0},   {-1, {false, false, false}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << ": " << c.out[0] << c.out[1] << c.out[2]);
        EXPECT_EQ(Scene17Skakavec::destination(c.from, c.out, 0.2), c.low);
        EXPECT_EQ(Scene17Skakavec::destination(c.from, c.out, 0.7), c.high);
    }
    EXPECT_EQ(Scene17Skakavec::hopLabel(1, 3), "Skakavec-z-A-do-C");
    EXPECT_EQ(Scene17Skakavec::hopLabel(3, 2), "Skakavec-z-C-do-B");
    EXPECT_EQ(Scene17Skakavec::hopLabel(2, 0), "Skakavec-z-B-do-nora");
}

TEST_F(Scene17SkakavecTest, TimedHopsGoToAnotherLeafAndRestOnFrameOne) {
    standInScene17();
    auto hopper = skakavec();
    const int first = hopper->behindList;
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 3);
    ASSERT_GE(hopper->skokCounter, 49);
    ASSERT_LE(hopper->skokCounter, 149);
    ASSERT_TRUE(tickUntil([&] { return hopper->behindList != first; }, 151));
    EXPECT_EQ(playing(Scene17Skakavec::HOP_CHANNEL), "17hopsnuti");
    EXPECT_TRUE(clip("skakavec")->isPlaying());
    EXPECT_EQ(hopper->skokCounter, Scene17Skakavec::HOP_PAUSE);
    ASSERT_TRUE(tickUntil([&] { return clip("skakavec")->currentFrame() == 1; }, 20));
    tick();
    EXPECT_FALSE(clip("skakavec")->isPlaying());
    // The next timed hop comes 100 frames after this one.
    const int second = hopper->behindList;
    tick(Scene17Skakavec::HOP_PAUSE - 10);
    EXPECT_EQ(hopper->behindList, second);
    ASSERT_TRUE(tickUntil([&] { return hopper->behindList != second; }, 12));
}

TEST_F(Scene17SkakavecTest, TheFingerOverItsLeafMakesItHop) {
    standInScene17();
    auto hopper = skakavec();
    const int at = hopper->behindList;
    const int other = at == 1 ? 2 : 1;
    touchBegin(480, 120);
    tick();
    auto p = centre(leaf(other));
    touchMove(p.x, p.y);
    tick();
    EXPECT_EQ(hopper->behindList, at);
    p = centre(leaf(at));
    touchMove(p.x, p.y);
    tick();
    EXPECT_NE(hopper->behindList, at);
    EXPECT_EQ(playing(Scene17Skakavec::HOP_CHANNEL), "17hopsnuti");
    touchEnd(p.x, p.y);
    tick();
}

TEST_F(Scene17SkakavecTest, ReturnsToFrameOneLeaveOneRegistrationPerLeaf) {
    // Every return to frame 1 registers the leaves again, inside the jump and on the next frame: the
    // registrations are replaced, so after two hops a drag still runs its handler once per move.
    standInScene17();
    auto hopper = skakavec();
    for (int hop = 0; hop < 2; ++hop) {
        const int at = hopper->behindList;
        ASSERT_TRUE(tickUntil([&] { return hopper->behindList != at; }, 151));
        ASSERT_TRUE(tickUntil([&] { return clip("skakavec")->currentFrame() == 1; }, 20));
        tick();
    }
    const int free = hopper->behindList == 1 ? 2 : 1;
    platform::LogCapture log;
    drag(free, 3, false);
    int moves = 0;
    for (const auto& line : log.lines())
        moves += line.find("dragDistance:") != std::string::npos ? 1 : 0;
    EXPECT_EQ(moves, 3);
    const auto p = centre(leaf(free));
    touchEnd(p.x, p.y);
    tick();
}

TEST_F(Scene17SkakavecTest, ASlowDragOnlyStretchesTheLeafAndItSpringsBack) {
    standInScene17();
    auto list = clip(leaf(2));
    const double scale = list->scaleX();
    drag(2, 12, false);
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
    EXPECT_FALSE(skakavec()->listOut[1]);
    EXPECT_NEAR(list->scaleX(), scale * 0.9, 1e-9);
    EXPECT_NEAR(list->scaleY(), scale * 1.2, 1e-9);
    const auto p = centre(leaf(2));
    touchEnd(p.x, p.y);
    tick();
    EXPECT_TRUE(scene17()->travelButtonsAllowed());
    advance(0.3);
    EXPECT_NEAR(list->scaleX(), scale, 1e-9);
    EXPECT_NEAR(list->scaleY(), scale, 1e-9);
}

TEST_F(Scene17SkakavecTest, AFastPullTearsTheLeafAwayUntilItGrowsBackAt175) {
    standInScene17();
    auto hopper = skakavec();
    const int n = hopper->behindList == 3 ? 1 : 3;
    hopper->behindList = n == 3 ? 1 : 3;
    auto list = clip(leaf(n));
    const double x = list->x(), y = list->y(), rotation = list->rotation();
    drag(n, 2, true);
    EXPECT_TRUE(hopper->listOut[size_t(n - 1)]);
    EXPECT_EQ(playing(Scene17Skakavec::TEAR_CHANNEL), "17utrhnuti_listu");
    EXPECT_TRUE(clip("skakavec.listRust0" + std::to_string(n))->isPlaying());
    EXPECT_TRUE(scene17()->travelButtonsAllowed());
    // Not its leaf: no hop.
    EXPECT_FALSE(clip("skakavec")->isPlaying());
    touchEnd(0, 0);
    advance(2);
    EXPECT_NE(list->x(), x);
    auto rust = clip("skakavec.listRust0" + std::to_string(n));
    ASSERT_TRUE(tickUntil([&] { return rust->currentFrame() == 1; }, Scene17Skakavec::REGROWN_FRAME));
    EXPECT_FALSE(hopper->listOut[size_t(n - 1)]);
    EXPECT_EQ(list->x(), x);
    EXPECT_EQ(list->y(), y);
    EXPECT_EQ(list->rotation(), rotation);
    EXPECT_FALSE(rust->isPlaying());
}

TEST_F(Scene17SkakavecTest, TearingItsOwnLeafSendsItToAFreeLeafOrIntoTheBurrow) {
    standInScene17();
    auto hopper = skakavec();
    hopper->behindList = 2;
    hopper->listOut = {false, false, true};
    drag(2, 0, true);
    EXPECT_EQ(hopper->behindList, 1);
    EXPECT_TRUE(inHop("Skakavec-z-B-do-A"));
    touchEnd(0, 0);
    ASSERT_TRUE(tickUntil([&] { return clip("skakavec")->currentFrame() == 1; }, 20));
    tick();

    // Both other leaves out: timed hops do nothing, and its own leaf torn sends it into the burrow.
    hopper->listOut = {false, true, true};
    hopper->skokCounter = 1;
    tick();
    EXPECT_EQ(hopper->behindList, 1);
    sounds()->stopChannel(Scene17Skakavec::HOP_CHANNEL);
    drag(1, 0, true);
    EXPECT_EQ(hopper->behindList, -1);
    EXPECT_TRUE(inHop("Skakavec-z-A-do-nora"));
    // The jump starts without a sound of its own: its label's frame, seen inside the jump, plays it.
    EXPECT_EQ(playing(Scene17Skakavec::HOP_CHANNEL), "17hopsnuti");
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
    touchEnd(0, 0);
    ASSERT_TRUE(tickUntil(
        [&] {
            return movie()->currentFrame() >= frameOf("17-skakavec01") &&
                   movie()->currentFrame() <= frameOf("17-skakavec01end");
        },
        20));
    EXPECT_FALSE(clip("skakavec")->isPlaying());
    EXPECT_EQ(playing(Level03Scene17::JUMP_CHANNEL), "skujek_seskakujeme");
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
}

}  // namespace
}  // namespace verdigrove::level03::testing
