// The town square on its real movie (data/04/4_22): the walk in by each exit id, the exits armed at
// the walk's end, an exit id it has no walk for, the town's bed left alone while it plays, the taps
// (the street's flash) and the fades of leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level04/scenes/Level04Scene22.h"

namespace verdigrove::level04::testing {
namespace {

using platform::Value;
using scenes::Level04Scene22;

constexpr int SQUARE_SCENE = 22;

class Level04Scene22Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene22> square() const { return scene<Level04Scene22>(); }
    // The party walks in by `exitId`, then stands with the exits armed.
    void walkIn(int exitId, const std::string& walk) {
        ASSERT_NE(arrive(SQUARE_SCENE, exitId == Level04Scene22::STREET ? 18 : exitId, exitId), nullptr);
        ASSERT_NE(square(), nullptr);
        EXPECT_GE(movie()->currentFrame(), frameOf(walk));
        EXPECT_LT(movie()->currentFrame(), frameOf(walk + "end"));
        EXPECT_FALSE(square()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return square()->travelButtonsAllowed(); }, 40));
        EXPECT_EQ(movie()->currentFrame(), frameOf(walk + "end"));
        tick(3);
        EXPECT_EQ(movie()->currentFrame(), frameOf(walk + "end"));
    }
    void standing() {
        ASSERT_NO_FATAL_FAILURE(walkIn(7, "Mesto-D07"));
        level()->holdChanges = true;
    }
};

TEST(Scene22Arrival, EachExitIdHasItsWalkAndNoOtherIdHasOne) {
    struct Case {
        int exitId;
        std::string walk;
    };
    const std::vector<Case> cases = {
        {1, "Mesto-D01"}, {9, "Mesto-D09"}, {10, "Mesto-D10"}, {17, "Mesto-D17"}, {18, "Mesto-mrav01"},
        {0, ""},          {19, ""},         {-3, ""},          {22, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Level04Scene22::arrivalLabel(c.exitId), c.walk) << c.exitId;
}

// Every way back into the square: the seventeen houses' doors and the street (also the tunnel's end).
TEST_F(Level04Scene22Test, TheWalkInOfEachExitIdArmsTheExitsOnlyAtItsEnd) {
    for (int exitId = 1; exitId <= Level04Scene22::STREET; ++exitId) {
        SCOPED_TRACE(exitId);
        ASSERT_NO_FATAL_FAILURE(walkIn(exitId, Level04Scene22::arrivalLabel(exitId)));
    }
    EXPECT_EQ(record(0)["exitId"].toInt(), Level04Scene22::STREET);
}

TEST_F(Level04Scene22Test, TwoPassesOnTheClosingFrameArmTheExitsOnce) {
    ASSERT_NO_FATAL_FAILURE(standing());
    for (int n = 1; n <= Level04Scene22::EXITS; ++n)
        EXPECT_TRUE(shown(platform::cat("button", n))) << n;
    // One registration each: a tap leaves once.
    tapOn("button5");
    tick(2);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{5, 0}}));
}

// An exit id no scene passes (a damaged or foreign save) leaves the party standing with the exits armed.
TEST_F(Level04Scene22Test, AnExitIdWithoutAWalkStandsThePartyWithTheExitsArmed) {
    for (const Value& exitId : {Value(0), Value(19), Value(-2), Value(7.5), Value("sedm")}) {
        SCOPED_TRACE(exitId.toString());
        platform::LogCapture log;
        ASSERT_NE(resume(SQUARE_SCENE, [&](Records& r) { r.at(0)["exitId"] = exitId; }), nullptr);
        ASSERT_NE(square(), nullptr);
        EXPECT_TRUE(log.contains("scene22 unknown exitId:"));
        EXPECT_TRUE(square()->travelButtonsAllowed());
        const int frame = movie()->currentFrame();
        tick(3);
        EXPECT_EQ(movie()->currentFrame(), frame);
        level()->holdChanges = true;
        tapOn("button12");
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{12, 0}}));
    }
}

TEST_F(Level04Scene22Test, TheTownsBedFadesInOnAFreeChannelAndIsLeftAloneWhilePlaying) {
    ASSERT_NO_FATAL_FAILURE(walkIn(4, "Mesto-D04"));
    EXPECT_EQ(playing(0), "podklad_mesto");
    advance(0.6);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(0), 1);
    // Playing on at a lower volume and some seconds in: the next arrival neither restarts nor re-fades it.
    sounds()->setVolume(0, 0.4);
    advance(2);
    const double position = sounds()->getPosition(0);
    ASSERT_NO_FATAL_FAILURE(walkIn(9, "Mesto-D09"));
    EXPECT_EQ(playing(0), "podklad_mesto");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(0), 0.4);
    EXPECT_GE(sounds()->getPosition(0), position);
}

TEST_F(Level04Scene22Test, TheStreetsExitFlashesAndAHousesExitLeavesAtOnceBothWithExitIdZero) {
    struct Case {
        std::string button;
        int scene;
        bool flashes;
    };
    for (const auto& c :
         {Case{"button18", 18, true}, Case{"button5", 5, false}, Case{"button17", 17, false}}) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(standing());
        level()->heldChanges.clear();
        const int frame = movie()->currentFrame();
        tapOn(c.button);
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        EXPECT_EQ(square()->gotoScene, c.scene);
        EXPECT_EQ(movie()->currentFrame(), frame) << "no walk out";
        EXPECT_FALSE(square()->travelButtonsAllowed());
        EXPECT_EQ(shown(c.button), c.flashes);
        EXPECT_FALSE(shown("button1"));
        // The blocker takes every further touch.
        tapOn("button2");
        EXPECT_EQ(level()->heldChanges.size(), 1u);
        level()->holdChanges = false;
    }
}

TEST_F(Level04Scene22Test, LeavingFadesChannels10To14AndLeavesTheTownsBedPlaying) {
    ASSERT_NO_FATAL_FAILURE(standing());
    for (int channel = 10; channel <= 14; ++channel)
        sounds()->playSound("podklad_mesto", channel, Level04SoundManager::ENDLESS, 0);
    tapOn("button3");
    square()->removeListeners();
    advance(0.2);
    EXPECT_TRUE(sounds()->hasChannel(12));
    EXPECT_LT(sounds()->getVolume(12), 1);
    advance(0.2);
    for (int channel = 10; channel <= 14; ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
    EXPECT_EQ(playing(0), "podklad_mesto");
}

}  // namespace
}  // namespace verdigrove::level04::testing
