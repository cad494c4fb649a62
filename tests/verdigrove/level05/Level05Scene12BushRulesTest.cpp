// Scene 12 of level 5, the second cells maze, on its movie (data/05/5_12): each bush's rules for a tap
// on a bush at rest, row by row — the key the tap writes, the tap sound's channel, the frames until the
// movement sound (none for a blocked move), where the bush comes to rest and the key it rests with, and
// bush 6's log line — and the movement sound of a tap on bush 5 while it moves. The rows are the
// bushes' own rules written out, so a wrong number, channel or frame count in any of them fails here.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/CellsBush.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace verdigrove::level05::testing {
namespace {

using entities::CellsBush;
using scenes::Level05Scene12;

class Level05Scene12BushRulesTest : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene12> maze() const { return scene<Level05Scene12>(); }
    // Resumed in cell 01 with every bush at rest, then the party's cell number written as the bushes
    // read it (the scene offers every bush's tap in cell 01).
    bool standIn(int cell, const std::map<std::string, int>& keys) {
        resume(12, [&](Records& r) {
            r.at(0)["exitId"] = 0;
            for (const auto& [key, value] : keys)
                r.at(12)[key] = value;
        });
        if (!maze() ||
            !tickUntil([&] { return maze()->restPoint() == 0 && maze()->travelButtonsAllowed(); }, 300))
            return false;
        tick(5);
        record(0)["exitId"] = cell;
        return true;
    }
    static int labelFrame(const platform::MovieClip& clip, const std::string& label) {
        for (const auto& frameLabel : clip.currentLabels())
            if (frameLabel.name == label) return frameLabel.frame;
        return -1;
    }
    // On neither frame 1 nor a stop label: where a tap finds a moving bush.
    static bool betweenRests(const platform::MovieClip& clip) {
        if (clip.currentFrame() == 1) return false;
        for (const auto& frameLabel : clip.currentLabels())
            if (frameLabel.frame == clip.currentFrame() && frameLabel.name.rfind("stop", 0) == 0)
                return false;
        return true;
    }
    // A tap on a bush's button whose frame is the one just run: the finger lifts before the next.
    void press(const std::string& bush) {
        const auto point = centre(bush + ".button");
        touchBegin(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
    }
    // The frame the movement sound starts on, the frame just run (a tap's) counted as the first; 0 when
    // it has not started by frame 40.
    int moveSoundFrame() {
        for (int frame = 2; frame <= 40; ++frame) {
            tick();
            if (playing(CellsBush::MOVE_CHANNEL) == CellsBush::MOVE_SOUND) return frame;
        }
        return 0;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

struct BushRow {
    const char* what;
    int cell;
    std::map<std::string, int> keys;
    // The bush tapped, the bush whose key and rest are followed (bush 6 starts bush 8) and its key.
    const char* tapped;
    const char* followed;
    const char* key;
    int keyAfterTap;
    std::vector<int> tapChannels;
    // Frames from the tap to the movement sound; 0: none.
    int moveSoundAfter;
    // Where the followed bush comes to rest: "" frame 1, else its stop label.
    const char* restsAt;
    int keyAtRest;
    // Bush 6's log line; "" none.
    const char* logLine;
    // Whether the tap withdraws the cells' hops until the rest.
    bool withdrawsHops;
    // Other keys that must be left as they were.
    std::vector<std::string> untouched;
};

TEST_F(Level05Scene12BushRulesTest, ATapOnABushAtRestFollowsItsRow) {
    const std::vector<BushRow> rows = {
        {"bush 1 on frame 1 with the party in 02A: blocked",
         1,
         {},
         "m1",
         "m1",
         "m1",
         0,
         {4},
         0,
         "",
         0,
         "",
         true,
         {}},
        {"bush 1 on frame 1 elsewhere: moves", 2, {}, "m1", "m1", "m1", 1, {4}, 16, "stop", 1, "", true, {}},
        {"bush 1 at stop with the party in 02B: blocked",
         2,
         {{"m1", 1}},
         "m1",
         "m1",
         "m1",
         1,
         {4},
         0,
         "stop",
         1,
         "",
         true,
         {}},
        {"bush 1 at stop elsewhere: moves",
         1,
         {{"m1", 1}},
         "m1",
         "m1",
         "m1",
         0,
         {4},
         16,
         "",
         0,
         "",
         true,
         {}},
        {"bush 2 on frame 1 with bush 3 at stop: moves",
         0,
         {{"m3", 1}},
         "m2",
         "m2",
         "m2",
         1,
         {5},
         16,
         "stop",
         1,
         "",
         true,
         {"m3"}},
        {"bush 2 on frame 1 with bush 3 on frame 1: locked",
         0,
         {},
         "m2",
         "m2",
         "m2",
         0,
         {5},
         0,
         "",
         0,
         "",
         true,
         {"m3"}},
        {"bush 2 on frame 1 with the party in 03: blocked",
         3,
         {{"m3", 1}},
         "m2",
         "m2",
         "m2",
         0,
         {5},
         0,
         "",
         0,
         "",
         true,
         {"m3"}},
        {"bush 2 at stop: never blocked",
         3,
         {{"m2", 1}, {"m3", 0}},
         "m2",
         "m2",
         "m2",
         0,
         {5},
         16,
         "",
         0,
         "",
         true,
         {"m3"}},
        {"bush 3 at stop with bush 2 on frame 1: moves",
         0,
         {{"m3", 1}},
         "m3",
         "m3",
         "m3",
         0,
         {4},
         16,
         "",
         0,
         "",
         true,
         {"m2"}},
        {"bush 3 at stop with bush 2 at stop: locked",
         0,
         {{"m2", 1}, {"m3", 1}},
         "m3",
         "m3",
         "m3",
         1,
         {4},
         0,
         "stop",
         1,
         "",
         true,
         {"m2"}},
        {"bush 3 at stop with the party in 03: blocked",
         3,
         {{"m3", 1}},
         "m3",
         "m3",
         "m3",
         1,
         {4},
         0,
         "stop",
         1,
         "",
         true,
         {"m2"}},
        {"bush 3 on frame 1: never blocked",
         3,
         {{"m2", 1}},
         "m3",
         "m3",
         "m3",
         1,
         {4},
         16,
         "stop",
         1,
         "",
         true,
         {"m2"}},
        {"bush 4: one shot, keeps the hops", 0, {}, "m4_1", "m4_1", "", 0, {4}, 0, "", 0, "", false, {}},
        {"bush 7 at frame 1: key only at the rest",
         5,
         {{"m7_1", 0}, {"m7_3", 1}},
         "m7_2",
         "m7_2",
         "m7_2",
         0,
         {4},
         13,
         "stop",
         1,
         "",
         true,
         {"m7_1", "m7_3"}},
        {"bush 7 at stop: home through gotoStart",
         0,
         {{"m7_2", 1}, {"m7_3", 1}},
         "m7_2",
         "m7_2",
         "m7_2",
         1,
         {4},
         13,
         "",
         0,
         "",
         true,
         {"m7_1", "m7_3"}},
        {"bush 6 on frame 1 in 04B: m6 3, moves",
         5,
         {},
         "m6",
         "m6",
         "m6",
         1,
         {4},
         16,
         "stop",
         1,
         "m6 3",
         true,
         {"m5", "m8"}},
        {"bush 6 at stop in 04B without bush 5 at stop3: m6 1, springs back",
         5,
         {{"m6", 1}, {"m5", 2}},
         "m6",
         "m6",
         "m6",
         1,
         {4},
         0,
         "stop",
         1,
         "m6 1",
         true,
         {"m5", "m8"}},
        {"bush 6 at stop elsewhere: m6 3, moves home",
         4,
         {{"m6", 1}},
         "m6",
         "m6",
         "m6",
         0,
         {4},
         16,
         "",
         0,
         "m6 3",
         true,
         {"m5", "m8"}},
        {"bush 8 started in 04B: m6 1, blocked",
         5,
         {{"m6", 1}, {"m5", 3}},
         "m6",
         "m8",
         "m8",
         0,
         {4, 5},
         0,
         "",
         0,
         "m6 1",
         true,
         {"m5", "m6"}},
        {"bush 8 started elsewhere: m6 2, moves",
         4,
         {{"m6", 1}, {"m5", 3}},
         "m6",
         "m8",
         "m8",
         1,
         {4, 5},
         16,
         "stop",
         1,
         "m6 2",
         true,
         {"m5", "m6"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(standIn(row.cell, row.keys));
        std::map<std::string, int> before;
        for (const auto& key : row.untouched)
            before[key] = record(12)[key].toInt();
        for (int channel : {4, 5, CellsBush::MOVE_CHANNEL})
            sounds()->stopChannel(channel);
        platform::LogCapture log;
        press(row.tapped);
        if (*row.key) {
            EXPECT_EQ(record(12)[row.key].toInt(), row.keyAfterTap) << "the key at the tap";
        }
        std::vector<int> tapChannels;
        for (int channel : {4, 5})
            if (playing(channel) == CellsBush::TAP_SOUND) tapChannels.push_back(channel);
        EXPECT_EQ(tapChannels, row.tapChannels);
        EXPECT_EQ(maze()->travelButtonsAllowed(), !row.withdrawsHops);
        for (const char* line : {"m6 1", "m6 2", "m6 3"})
            EXPECT_EQ(countLines(log, line), std::string(line) == row.logLine ? 1u : 0u) << line;
        EXPECT_EQ(moveSoundFrame(), row.moveSoundAfter) << "frames to the movement sound";
        auto bush = clip(row.followed);
        const int rest = *row.restsAt ? labelFrame(*bush, row.restsAt) : 1;
        ASSERT_GT(rest, 0);
        ASSERT_TRUE(
            tickUntil([&] { return bush->currentFrame() == rest && maze()->travelButtonsAllowed(); }, 200));
        tick(3);
        EXPECT_EQ(bush->currentFrame(), rest);
        EXPECT_FALSE(bush->isPlaying());
        if (*row.key) {
            EXPECT_EQ(record(12)[row.key].toInt(), row.keyAtRest) << "the key at the rest";
        }
        for (const auto& [key, value] : before)
            EXPECT_EQ(record(12)[key].toInt(), value) << key;
        // At rest the bush answers a tap again.
        sounds()->stopChannel(4);
        sounds()->stopChannel(5);
        tapOn(std::string(bush->visible() ? row.followed : row.tapped) + ".button");
        EXPECT_TRUE(playing(4) == CellsBush::TAP_SOUND || playing(5) == CellsBush::TAP_SOUND) << "re-armed";
        endLevel();
    }
}

// A tap on a bush that moves finds it on no rest, where bush 5 still has a move: it plays on and its
// movement sound comes 14 frames after this tap. Sent from frame 1 with the party in 04E, the bush sets
// off blocked, so the only movement sound is the moving tap's.
TEST_F(Level05Scene12BushRulesTest, ATapOnBush5WhileItMovesSchedulesItsMovementSound) {
    ASSERT_TRUE(standIn(7, {}));
    auto bush = clip("m5");
    press("m5");
    tick(3);
    ASSERT_TRUE(betweenRests(*bush)) << "the bush moves, at frame " << bush->currentFrame();
    maze()->addMalinovecButtons();
    press("m5");
    EXPECT_EQ(moveSoundFrame(), 14) << "frames to the movement sound";
    EXPECT_EQ(record(12)["m5"].toInt(), 0) << "the key stays";
}

}  // namespace
}  // namespace verdigrove::level05::testing
