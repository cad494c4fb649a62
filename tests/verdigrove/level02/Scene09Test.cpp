// Scene 9 on its movie: the arrivals with their delayed jump sound (ended when the scene is left
// first), the walk clip's jump once per visit, the reset of the desert counter and the four exits.
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene09.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene09;

constexpr int HOP_CHANNEL_9 = 18;

class Scene09Test : public Level02SceneTest {
  protected:
    // Frames from the entry until the jump sound is heard (-1: none within 60).
    int framesUntilHop() {
        for (int frame = 0; frame <= 60; ++frame) {
            if (playing(HOP_CHANNEL_9) == "skujek_seskakujeme") return frame;
            tick();
        }
        return -1;
    }
    static Prepare desertCount(int clicks) {
        return [clicks](Records& r) { r[10]["poustClicks"] = clicks; };
    }
};

struct Arrival9 {
    int from;
    int hopAfter;  // frames after the entry; -1 for none
};

class Scene09ArrivalTest : public Scene09Test, public ::testing::WithParamInterface<Arrival9> {};

TEST_P(Scene09ArrivalTest, TheJumpSoundFollowsTheArrival) {
    arrive(9, GetParam().from, 0, desertCount(3));
    ASSERT_TRUE(scene<Level02Scene09>());
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 0);
    EXPECT_TRUE(record(9)["visited"].toBoolean());
    const int after = framesUntilHop();
    if (GetParam().hopAfter < 0) {
        EXPECT_EQ(after, -1);
    } else {
        // The entry's own frame counts as the first of the delay.
        EXPECT_NEAR(after, GetParam().hopAfter, 1);
    }
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene09>()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf("09-rozcesti01"));
}

INSTANTIATE_TEST_SUITE_P(Arrivals, Scene09ArrivalTest,
                         ::testing::Values(Arrival9{6, -1}, Arrival9{7, 20}, Arrival9{10, 15}));

TEST_F(Scene09Test, AResumedGameStandsAtTheCrossroadsBringsTheBedsBackAndResetsTheDesertCount) {
    sounds()->setLoopedMusic(false);
    resume(9, desertCount(4));
    tick();
    EXPECT_TRUE(scene<Level02Scene09>()->travelButtonsAllowed());
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 0);
    EXPECT_TRUE(record(9)["visited"].toBoolean());
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_EQ(playing(0), "podklad_1");
}

TEST_F(Scene09Test, LeavingBeforeTheDelayedJumpEndsIt) {
    arrive(9, 7);
    tick(3);
    // Back to the menu before the 20 frames: the sound never comes.
    root->backToMenu();
    level_.reset();
    tick(40);
    EXPECT_EQ(playing(HOP_CHANNEL_9), "");
}

TEST_F(Scene09Test, TheWalkToScene10JumpsOnceAndStopsTheFirstDesertLayer) {
    resume(9);
    tick();
    sounds()->playSound("scene13prvni_klik", 4, 10, 0);
    level()->holdChanges = true;
    tapOn("button10");
    EXPECT_EQ(playing(4), "");
    EXPECT_EQ(playing(HOP_CHANNEL_9), "");
    // The walk clip passes its frame 298.
    ASSERT_TRUE(tickUntil([&] { return playing(HOP_CHANNEL_9) == "skujek_seskakujeme"; }, 40));
    EXPECT_GT(clip("run")->currentFrame(), 298);
    sounds()->stopChannel(HOP_CHANNEL_9);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(10, 0));
    EXPECT_EQ(playing(HOP_CHANNEL_9), "");
}

TEST_F(Scene09Test, TheWalkToScene7JumpsAtOnceAndRunsSixFramesLater) {
    resume(9);
    tick();
    level()->holdChanges = true;
    tapOn("button7");
    EXPECT_EQ(playing(HOP_CHANNEL_9), "skujek_seskakujeme");
    ASSERT_TRUE(tickUntil([&] { return playing(16) == "behani_hlasite"; }, 10));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(7, 0));
}

struct Exit9 {
    const char* button;
    int scene;
};

class Scene09ExitTest : public Scene09Test, public ::testing::WithParamInterface<Exit9> {};

TEST_P(Scene09ExitTest, EachExitLeavesOnceForItsScene) {
    resume(9);
    tick();
    level()->holdChanges = true;
    tapOn(GetParam().button);
    EXPECT_FALSE(scene<Level02Scene09>()->travelButtonsAllowed());
    tapOn(GetParam().button);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(30);
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(GetParam().scene, 0));
}

INSTANTIATE_TEST_SUITE_P(Exits, Scene09ExitTest,
                         ::testing::Values(Exit9{"button1", 1}, Exit9{"button6", 6}, Exit9{"button7", 7},
                                           Exit9{"button10", 10}));

}  // namespace
}  // namespace verdigrove::level02::testing
