// The spider of scene 10, on the scene's movie: rousing it, the pull on its thread, the spring-back,
// the tear and the balloon with its card; a balloon left floating can still be popped later.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "verdigrove/level01/entities/Scene10Pavouk.h"
#include "verdigrove/level01/scenes/Level01Scene10.h"

namespace verdigrove::level01::testing {
namespace {

using entities::Scene10Pavouk;
using scenes::Level01Scene10;

// The scene-10 record key "pavouk" holds the spider's state: 0 before it is roused, 1 while it
// hangs on its thread and 2 once it flies with its balloon.
class Scene10PavoukTest : public SceneVisitTest {
  protected:
    void arriveWithSpider(int state) {
        arrive(10, 8, 0, [state](Records& r) { r[10]["pavouk"] = state; });
        // The clip is fetched only after the exits are armed, once the walk-in has finished.
        ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene10>()->travelButtonsAllowed(); }, 100));
        spider = clip("pavouk");
    }
    int state() const { return record(10)["pavouk"].toInt(); }
    // It returns the frame of the first matching label on the spider clip, or 0 when the label is
    // absent.
    int frameOf(const std::string& label) const {
        for (const auto& l : spider->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // Rouses the spider and waits until it hangs on its thread.
    void rouse() {
        tapOn("pavouk.button");
        // The state becomes 1 only when the spider reaches its hanging position, not at the tap,
        // so the wait is on the record.
        ASSERT_TRUE(tickUntil([&] { return state() == 1; }, 100));
    }
    // A pull starting on the thread; returns where it started.
    platform::Point grab() {
        auto start = centre("pavouk.drag");
        // y is cut to a whole number so that start.y + 99 lands exactly 99 units below where the
        // touch began.
        start.y = static_cast<int>(start.y);
        touchBegin(start.x, start.y);
        tick();
        return start;
    }
    // dy is measured downward from the touch's start, and a negative dy moves the finger above it.
    void pullTo(const platform::Point& start, double dy) {
        touchMove(start.x, start.y + dy);
        tick();
    }
    bool allowed() const { return scene<Level01Scene10>()->travelButtonsAllowed(); }

    std::shared_ptr<platform::MovieClip> spider;
};

TEST_F(Scene10PavoukTest, ATapRousesTheSpiderWhichHangsOnItsThread) {
    arriveWithSpider(0);
    EXPECT_EQ(spider->currentFrame(), 1);
    tapOn("pavouk.button");
    EXPECT_EQ(playing(7), "10pavoucek_vyleze");
    ASSERT_TRUE(tickUntil([&] { return spider->currentFrame() == frameOf("dragStart"); }, 100));
    tick(3);
    EXPECT_EQ(spider->currentFrame(), frameOf("dragStart"));
    EXPECT_EQ(state(), 1);
    // Once hanging, the thread's pull clip sits on PULL_REST.
    EXPECT_EQ(clip("pavouk.zatahnuti")->currentFrame(), Scene10Pavouk::PULL_REST);
}

TEST_F(Scene10PavoukTest, APullFollowsTheFingerAndTearsTheSpiderLooseAt99UnitsDown) {
    arriveWithSpider(1);
    tick();
    auto pull = clip("pavouk.zatahnuti");
    auto start = grab();
    // Grabbing the thread disarms the exits until the pull ends.
    EXPECT_FALSE(allowed());
    pullTo(start, 50);
    // The expected pull frames rise by one per unit down: 10 gives 31, 50 gives 71, and 98.5 gives
    // 119 without a tear.
    EXPECT_EQ(pull->currentFrame(), 71);
    EXPECT_EQ(playing(7), "10pavoucek_zatahneme");
    pullTo(start, 98.5);
    EXPECT_EQ(pull->currentFrame(), 119);
    EXPECT_EQ(spider->currentFrame(), frameOf("dragStart"));
    // At 99 units the spider tears loose: channel 7 plays the tear, channel 6 plays the flight,
    // the exits come back and the spider moves past "dragEnd".
    pullTo(start, 99);
    EXPECT_EQ(playing(7), "10pavoucek_se_utrhne");
    EXPECT_EQ(playing(6), "pavouk_poletuje");
    EXPECT_TRUE(allowed());
    EXPECT_GE(spider->currentFrame(), frameOf("dragEnd"));
    touchEnd(start.x, start.y + 99);
    tick();
    // No spring-back after the tear.
    EXPECT_NE(playing(7), "10pavoucek_se_vrati");

    // State 2 is recorded when the spider reaches "fly", and it holds there.
    ASSERT_TRUE(tickUntil([&] { return state() == 2; }, 100));
    EXPECT_EQ(spider->currentFrame(), frameOf("fly"));
    tick(2);
    EXPECT_EQ(spider->currentFrame(), frameOf("fly"));
    const int index = global()["cardIndex"].toInt();
    // Popping the balloon gives the card as cardIndex + 1; the balloon holds on BALLOON_POPPED and
    // a second tap gives nothing more.
    tapOn("pavouk.fly.balonek.button");
    EXPECT_EQ(playing(7), "pavouk_3klik_praskneme");
    EXPECT_EQ(card("pavouk").toInt(), index + 1);
    auto balloon = clip("pavouk.fly.balonek");
    ASSERT_TRUE(tickUntil([&] { return balloon->currentFrame() == Scene10Pavouk::BALLOON_POPPED; }, 80));
    tick(3);
    EXPECT_EQ(balloon->currentFrame(), Scene10Pavouk::BALLOON_POPPED);
    tapOn("pavouk.fly.balonek.button");
    EXPECT_EQ(card("pavouk").toInt(), index + 1);
}

TEST_F(Scene10PavoukTest, AThreadLetGoEarlySpringsBackAndCanBePulledAgain) {
    arriveWithSpider(1);
    tick();
    auto pull = clip("pavouk.zatahnuti");
    auto start = grab();
    pullTo(start, 60);
    touchEnd(start.x, start.y + 60);
    tick();
    // Letting go early plays the spring-back on channel 7 and rearms the exits; 30 ticks later the
    // pull is back on PULL_REST.
    EXPECT_EQ(playing(7), "10pavoucek_se_vrati");
    EXPECT_TRUE(allowed());
    tick(30);
    EXPECT_EQ(pull->currentFrame(), Scene10Pavouk::PULL_REST);

    // A new pull while it springs back stops it where it is until the finger goes lower.
    start = grab();
    pullTo(start, 80);
    touchEnd(start.x, start.y + 80);
    tick(3);
    // The frame is captured mid spring-back; the new grab freezes it there, through ten ticks and
    // a move upward.
    const int sprung = pull->currentFrame();
    start = grab();
    tick(10);
    EXPECT_EQ(pull->currentFrame(), sprung);
    pullTo(start, -30);
    EXPECT_EQ(pull->currentFrame(), sprung);
    pullTo(start, 10);
    // A move 10 units down resumes following the finger, giving 31 as from rest.
    EXPECT_EQ(pull->currentFrame(), 31);
    pullTo(start, 120);
    EXPECT_EQ(playing(7), "10pavoucek_se_utrhne");
}

TEST_F(Scene10PavoukTest, AFingerThatNeverGoesLowerLeavesThePullAtRestAndSoundsEachMove) {
    arriveWithSpider(1);
    tick();
    auto start = grab();
    for (int i = 0; i < 3; ++i) {
        // Channel 7 is cleared before each move so every move's own sound is detected; moves of 0,
        // -10 and -20 each play it.
        sounds()->stopChannel(7);
        pullTo(start, -10 * i);
        EXPECT_EQ(playing(7), "10pavoucek_zatahneme");
    }
    EXPECT_EQ(clip("pavouk.zatahnuti")->currentFrame(), Scene10Pavouk::PULL_REST);
}

TEST_F(Scene10PavoukTest, LeavingBetweenTheTearAndTheFlightKeepsItOnItsThread) {
    arriveWithSpider(1);
    tick();
    auto start = grab();
    pullTo(start, 120);
    touchEnd(start.x, start.y + 120);
    tick();
    // Right after the tear the state is still 1, since 2 comes only at "fly".
    EXPECT_EQ(state(), 1);
    // Leaving in that gap brings the spider back on its thread at "dragStart".
    arriveWithSpider(state());
    tick();
    EXPECT_EQ(spider->currentFrame(), frameOf("dragStart"));
}

TEST_F(Scene10PavoukTest, ABalloonLeftFloatingFloatsByAgainUntilItIsPopped) {
    arriveWithSpider(1);
    tick();
    auto start = grab();
    pullTo(start, 120);
    touchEnd(start.x, start.y + 120);
    ASSERT_TRUE(tickUntil([&] { return state() == 2; }, 100));
    // Left without popping it.
    arriveWithSpider(2);
    tick();
    EXPECT_EQ(spider->currentFrame(), frameOf("fly"));
    const int index = global()["cardIndex"].toInt();
    tapOn("pavouk.fly.balonek.button");
    EXPECT_EQ(card("pavouk").toInt(), index + 1);

    // Once popped, the spider is gone for good.
    arriveWithSpider(2);
    tick(3);
    EXPECT_FALSE(spider->isPlaying());
    EXPECT_EQ(spider->currentFrame(), 1);
    tapOn("pavouk.button");
    EXPECT_EQ(state(), 2);
    EXPECT_NE(playing(7), "10pavoucek_vyleze");
}

TEST_F(Scene10PavoukTest, NotTravellingTheSpiderClimbsOutButIsNeverArmed) {
    // Without travelling, the spider climbs out but does not stop at "dragStart", and its state
    // stays 0.
    resume(10, [](Records& r) { r[0]["partyTraveling"] = false; });
    spider = clip("pavouk");
    tapOn("pavouk.button");
    ASSERT_TRUE(tickUntil([&] { return spider->currentFrame() == frameOf("dragStart"); }, 100));
    tick(3);
    EXPECT_NE(spider->currentFrame(), frameOf("dragStart"));
    EXPECT_EQ(state(), 0);
}

TEST_F(Scene10PavoukTest, TheStirringLeavesRustleOnTheirFrames) {
    arriveWithSpider(0);
    auto leaves = clip("pavouk.listSusteni");
    // The rustling leaves play their two sounds on channel 6 at frames 83 and 128.
    ASSERT_TRUE(tickUntil([&] { return leaves->currentFrame() == 83; }, 200));
    EXPECT_EQ(playing(6), "pavouk_susteni_listu2");
    ASSERT_TRUE(tickUntil([&] { return leaves->currentFrame() == 128; }, 200));
    EXPECT_EQ(playing(6), "pavouk_susteni_listu1");
}

}  // namespace
}  // namespace verdigrove::level01::testing
