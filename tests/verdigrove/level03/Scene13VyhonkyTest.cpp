// Scene 13's vine puzzle: which growth the shoots' poses choose, what each growth grows and when, the
// lift's first growth, the summoner's waking and what leaving the scene mid-growth ends.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>

#include "Scene13TestSupport.h"
#include "platform/values/Text.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene13Vyhonky;
using platform::cat;

// The first pose set (shoots 0 … 6, shoots 3 and 4 in the middle) that grows `number`.
std::array<int, 7> posesFor13(int number) {
    // Walks all 243 base-3 combinations, c % 3 as the first deciding shoot up to c / 81 % 3 as the
    // fifth, and returns the first that chooses `number`, with shoots 3 and 4 set to 0 between; c
    // = 5 gives p = {2, 1, 0, 0, 0} and the poses {2, 1, 0, 0, 0, 0, 0}.
    for (int c = 0; c < 243; ++c) {
        const std::array<int, 5> p{c % 3, c / 3 % 3, c / 9 % 3, c / 27 % 3, c / 81 % 3};
        if (Scene13Vyhonky::chooseGrowth(p[0], p[1], p[2], p[3], p[4]) == number)
            return {p[0], p[1], p[2], 0, 0, p[3], p[4]};
    }
    // ADD_FAILURE records the failure and carries on, returning a pose set of zeros.
    ADD_FAILURE() << "no poses grow " << number;
    return {};
}

TEST(Scene13VyhonkyTable, EveryCombinationOfTheFiveDecidingShootsChoosesOneGrowthByTheRowCounts) {
    // The expected counts add up to 243, so every combination must choose a growth from 1 to 12.
    std::map<int, int> counts;
    for (int c = 0; c < 243; ++c)
        ++counts[Scene13Vyhonky::chooseGrowth(c % 3, c / 3 % 3, c / 9 % 3, c / 27 % 3, c / 81 % 3)];
    const std::map<int, int> expected{{1, 6},  {2, 48}, {3, 54}, {4, 12}, {5, 24},  {6, 24},
                                      {7, 24}, {8, 9},  {9, 18}, {10, 6}, {11, 10}, {12, 8}};
    EXPECT_EQ(counts, expected);
}

TEST(Scene13VyhonkyTable, EachTendrilBelongsToOneGrowthAndEveryGrowthSplashesFirstAt20) {
    // Growths 2 to 12 give eleven tendrils; a set of eleven running from 1 to 11 means each
    // tendril belongs to exactly one of them.
    std::set<int> tendrils;
    for (int n = 2; n <= 12; ++n)
        tendrils.insert(Scene13Vyhonky::growth(n).tendril);
    EXPECT_EQ(tendrils.size(), 11u);
    EXPECT_EQ(*tendrils.begin(), 1);
    EXPECT_EQ(*tendrils.rbegin(), 11);
    // Every growth from 1 to 12 starts its splashes with the pair (1, 20), and growth 13 has none.
    for (int n = 1; n <= 12; ++n) {
        ASSERT_FALSE(Scene13Vyhonky::splashes(n).empty());
        EXPECT_EQ(Scene13Vyhonky::splashes(n).front(), std::make_pair(1, 20));
    }
    EXPECT_TRUE(Scene13Vyhonky::splashes(13).empty());
}

class Scene13VyhonkyTest : public Scene13VisitTest {};

TEST_F(Scene13VyhonkyTest, EachGrowthGrowsItsTendrilSoundsItAndRearmsThirtyFramesLater) {
    struct Row {
        int growth, tendril, soundDelay;
    };
    // Each row holds the growth, the tendril it grows and the frame after the tap where its
    // wrong-tendril sound starts, up to one shared offset.
    const Row rows[] = {{2, 6, 50}, {3, 10, 35}, {4, 11, 60}, {5, 2, 52},  {6, 4, 55}, {7, 8, 64},
                        {8, 3, 93}, {9, 7, 79},  {10, 9, 68}, {11, 1, 61}, {12, 5, 73}};
    // The offset is taken from growth 2's measured delay; every later row must match it, and the
    // end checks keep it within one frame.
    int offset = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.growth);
        standing(poses(posesFor13(row.growth)));
        const int clicks = record(13)["clicks"].toInt();
        // Channel 8 is cleared so the wait below hears this growth's sound and not one left from
        // an earlier row.
        sounds()->channelsPlaying.erase(8);
        pressGo();
        // On the tap itself go and the exits hide, this growth's clip shows but the lift's does
        // not, the tendril is stored as grown and one more click is counted.
        EXPECT_FALSE(goShown());
        EXPECT_FALSE(scene13()->travelButtonsAllowed());
        EXPECT_TRUE(child(cat("vyhonky.vyhonek01_", row.growth))->visible());
        EXPECT_FALSE(child("vyhonky.vyhonek01_1")->visible());
        EXPECT_EQ(tendril(row.tendril), 1);
        EXPECT_EQ(record(13)["clicks"].toInt(), clicks + 1);
        const int sound = framesUntil([&] { return lastOn(8).rfind("13nespravny_slahoun", 0) == 0; });
        ASSERT_GE(sound, 0);
        if (row.growth == 2) offset = sound - row.soundDelay;
        EXPECT_EQ(sound - row.soundDelay, offset);
        // Counted from the sound's frame, go must return exactly REARM_AFTER_SOUND frames later.
        const int rearm = framesUntil([&] { return goShown(); });
        EXPECT_EQ(rearm, Scene13Vyhonky::REARM_AFTER_SOUND);
        EXPECT_TRUE(scene13()->travelButtonsAllowed());
        // The growth and the tendril come to rest on their last frames.
        tick(120);
        // After 120 more frames both clips stand at their last frames, looked up in GROWTH_ENDS
        // and TENDRIL_ENDS by growth or tendril minus 1.
        EXPECT_EQ(clip(cat("vyhonky.vyhonek01_", row.growth))->currentFrame(),
                  Scene13Vyhonky::GROWTH_ENDS[size_t(row.growth - 1)]);
        EXPECT_EQ(clip(cat("vyhonky.slahoun", row.tendril))->currentFrame(),
                  Scene13Vyhonky::TENDRIL_ENDS[size_t(row.tendril - 1)]);
    }
    EXPECT_GE(offset, -1);
    EXPECT_LE(offset, 1);
}

TEST_F(Scene13VyhonkyTest, TheDefaultPosesGrowTendrilSixAndARepeatGrowsNoTendrilAgain) {
    standing();
    pressGo();
    EXPECT_TRUE(child("vyhonky.vyhonek01_2")->visible());
    EXPECT_EQ(tendril(6), 1);
    // The default poses choose growth 2, so tendril 6 grows; the wait covers the re-arm.
    ASSERT_TRUE(tickUntil([&] { return goShown(); }, 120));
    auto slahoun = clip("vyhonky.slahoun6");
    tick(100);
    ASSERT_EQ(slahoun->currentFrame(), 62);
    // The growth plays again from its end, wrapping to its first frame; the tendril stays grown.
    sounds()->channelsPlaying.erase(8);
    pressGo();
    tick(2);
    // A frame below 10 shows the growth clip restarted near its start, while the tendril keeps
    // frame 62.
    EXPECT_LT(clip("vyhonky.vyhonek01_2")->currentFrame(), 10);
    EXPECT_EQ(slahoun->currentFrame(), 62);
    // A result of -1 means no wrong-tendril sound within 90 frames, since tendril 6 is already
    // grown; the click count still rises to 2.
    EXPECT_EQ(framesUntil([&] { return lastOn(8).rfind("13nespravny", 0) == 0; }, 90), -1);
    EXPECT_EQ(record(13)["clicks"].toInt(), 2);
}

TEST_F(Scene13VyhonkyTest, ShootsThreeAndFourNeverChangeTheGrowth) {
    for (int p3 : {0, 1, 2}) {
        SCOPED_TRACE(p3);
        // The five deciding shoots stay at 1, 2, 1, 2, 1 while shoots 3 and 4 take 0 and 2, 1 and
        // 1, then 2 and 0; growth 2 must show each time.
        standing(poses({1, 2, 1, p3, 2 - p3, 2, 1}));
        pressGo();
        EXPECT_TRUE(child("vyhonky.vyhonek01_2")->visible());
    }
}

TEST_F(Scene13VyhonkyTest, TheLiftsFirstGrowthOpensTheWayUpAndAReplayOnlyRearms) {
    standing(poses({0, 0, 0, 1, 1, 1, 1}));
    EXPECT_FALSE(child("button12")->visible());
    pressGo();
    EXPECT_TRUE(child("vyhonky.vyhonek01_1")->visible());
    // vytahState and backTo12 are written on the tap, before any frame passes.
    EXPECT_EQ(record(13)["vytahState"].toInt(), 1);
    EXPECT_TRUE(record(13)["backTo12"].toBoolean());
    // The lift sound comes on channel 10, LIFT_SOUND_DELAY frames after the tap within one frame.
    const int sound = framesUntil([&] { return lastOn(10) == "scene13vyroste_spravny_slahoun"; }, 120);
    EXPECT_NEAR(sound, Scene13Vyhonky::LIFT_SOUND_DELAY, 1);
    // The frames to the sound plus those from the sound to the re-arm add up to LIFT_REARM_DELAY
    // from the tap.
    EXPECT_NEAR(sound + framesUntil([&] { return goShown(); }), Scene13Vyhonky::LIFT_REARM_DELAY, 1);
    EXPECT_FALSE(child("button12")->visible());
    const int open = framesUntil([&] { return child("button12")->visible(); }, 120);
    // The way up opens OPEN_12_DELAY after the tap, so after the re-arm only the difference
    // remains, allowed two frames.
    EXPECT_NEAR(open, Scene13Vyhonky::OPEN_12_DELAY - Scene13Vyhonky::LIFT_REARM_DELAY, 2);
    EXPECT_EQ(clip("vyhonky.vyhonekVytah")->currentFrame(), Scene13Vyhonky::LIFT_GROWN);

    // A second lift growth: no lift sound, re-armed after 111 frames.
    sounds()->channelsPlaying.erase(10);
    pressGo();
    EXPECT_NEAR(framesUntil([&] { return goShown(); }, 150), Scene13Vyhonky::LIFT_REARM_DELAY, 1);
    EXPECT_EQ(lastOn(10), "");

    // Taken up the vine; the next visit shows the lift grown.
    level()->holdChanges = true;
    tapOn("button12");
    // With holdChanges set, the scene change is kept as a (scene, entry) pair instead of running,
    // so the target reads as scene 12, entry 0.
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(12, 0));
    arrive(13, 13);
    tick();
    // On the next visit the lift is drawn at LIFT_SHOWN and its growth clip shows at frame 1.
    EXPECT_EQ(clip("vyhonky.vyhonekVytah")->currentFrame(), Scene13Vyhonky::LIFT_SHOWN);
    EXPECT_TRUE(child("vyhonky.vyhonek01_1")->visible());
    EXPECT_EQ(clip("vyhonky.vyhonek01_1")->currentFrame(), 1);
}

TEST_F(Scene13VyhonkyTest, WithTheChildTheLiftTakesThePartyUpFromTheClimbsLabel) {
    // kastanState 1 in scene 15's records puts the child in the party; the lift poses choose
    // growth 1.
    standing(poses({0, 0, 0, 1, 1, 1, 1}, [](Records& r) { r[15]["kastanState"] = 1; }));
    level()->holdChanges = true;
    pressGo();
    // Counts frames until the main movie reaches the climb's label, expected GO_UP_DELAY after the
    // tap.
    const int climb = framesUntil([&] { return movie()->currentFrame() >= frameOf("13-z-13-do-12-poprve"); });
    EXPECT_NEAR(climb, Scene13Vyhonky::GO_UP_DELAY, 1);
    EXPECT_EQ(lastOn(8), "scene13skupinka_poprve_vyleze_nahoru");
    // The climb's own first frame hides the child (the jump's pass sees the label).
    EXPECT_FALSE(child("kastan")->visible());
    EXPECT_FALSE(goShown());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(12, 0));
    // The climb moves kastanState to 2 and marks scene 12 as entered from 13 for the first time.
    EXPECT_EQ(record(15)["kastanState"].toInt(), 2);
    EXPECT_TRUE(record(12)["from13firstTime"].toBoolean());
}

TEST_F(Scene13VyhonkyTest, TheLastMissingPieceWakesTheSummonerOnceAtTheRearm) {
    // Every tendril but 6 is grown and the lift is done; these poses choose growth 2, which grows
    // tendril 6 as the last piece.
    standing(poses({1, 2, 1, 2, 1, 2, 1}, [](Records& r) {
        for (int k = 1; k <= 11; ++k)
            r[13][cat("slahoun", k, "State")] = k == 6 ? 0 : 1;
        r[13]["vytahState"] = 1;
        r[13]["backTo12"] = true;
    }));
    pressGo();
    // The summoner's state is unchanged on the tap and rises to 1 only at the re-arm.
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return goShown(); }, 120));
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 1);
    auto bambule = clip("bambule");
    ASSERT_TRUE(
        tickUntil([&] { return bambule->currentFrame() == scenes::Level03Scene13::BAMBULE_ARMED; }, 40));
    tick(5);
    EXPECT_EQ(bambule->currentFrame(), scenes::Level03Scene13::BAMBULE_ARMED);
    // A later growth wakes nothing again.
    record(13)["svolavacState"] = 1;
    pressGo();
    ASSERT_TRUE(tickUntil([&] { return goShown(); }, 120));
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 1);
}

TEST_F(Scene13VyhonkyTest, LeavingMidGrowthEndsWhatThePuzzleStartedButNotTheSplashes) {
    // Growth 3 grows tendril 10, as in the table above.
    standing(poses(posesFor13(3)));
    // Weak pointers show whether the old scene and its puzzle are released once the scene changes.
    std::weak_ptr<scenes::Level03Scene13> old = scene13();
    std::weak_ptr<Scene13Vyhonky> puzzle = scene13()->vyhonky;
    pressGo();
    EXPECT_EQ(tendril(10), 1);
    tick(5);
    sounds()->channelsPlaying.erase(8);
    // Left for the same scene: the old one is torn down, the new one stands at the crossroads.
    level()->changeScene(13, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene13() != old.lock(); }, 60));
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(puzzle.expired());
    // The tendril stored by the tap survives the scene change.
    EXPECT_EQ(tendril(10), 1);
    // The splash 30 frames after the tap plays; no tendril sound, no re-arm of the old puzzle.
    std::set<std::string> heard;
    // Collects every name seen on channel 8 over 100 frames: the splash must be among them, and no
    // name may start with 13nespravny.
    for (int i = 0; i < 100; ++i) {
        heard.insert(lastOn(8));
        tick();
    }
    EXPECT_TRUE(heard.count("13kratsi_vysplouchnuti2"));
    for (const auto& name : heard)
        EXPECT_EQ(name.rfind("13nespravny", 0), std::string::npos) << name;
}

}  // namespace
}  // namespace verdigrove::level03::testing
