// Scene 22's hanging creature on its movie: the pull's body and stretch frames, the beetle's jolt to
// the edge, the slide and the snap back, the bubble scales that shake it, and the beetle falling only
// at the second big shake.
#include <gtest/gtest.h>

#include "Scene22TestSupport.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene22Vysatec;

// Adds two helpers on top of Scene22Test: a label lookup on the creature's clip and a wait for a
// shake to end, which several tests use to bring the creature back to rest before the next hit.
class Scene22VysatecTest : public Scene22Test {
  protected:
    // labelOf records a test failure and returns 0 when the creature's clip has no such label, so
    // a misspelt label fails the test instead of matching frame 0.
    int at(const std::string& label) const { return labelOf("vysatec", label); }
    // A shake played to its end: the creature back at rest.
    void shakeOut() {
        // Waits up to 60 frames for isAnimating to clear, then runs one more frame before the
        // creature's clip must be back on frame 1.
        ASSERT_TRUE(tickUntil([&] { return !vysatec()->isAnimating; }, 60));
        tick();
        ASSERT_EQ(creature()->currentFrame(), 1);
    }
};

// A finger offset in pixels and the frame the creature is expected to show for it.
struct PullFrames {
    double d;
    int frame;
};

// Both mappings are checked directly, without a movie. The body is centred on frame 50 at offset
// 0, with 2 still giving 50, 3 giving 51 and -2 giving 49, and it is clamped to 1 and 100. The
// stretch stays on 2 up to an offset of 4, and then 6 gives 3, 58 gives 29 and 72 or more gives
// 36.
TEST_F(Scene22VysatecTest, SidewaysSetsTheBodyAndDownTheStretch) {
    const PullFrames body[] = {{150, 100}, {-150, 1}, {0, 50}, {2, 50},
                               {-2, 49},   {-3, 49},  {3, 51}, {400, 100}};
    for (const auto& c : body)
        EXPECT_EQ(Scene22Vysatec::teloFrameFor(c.d), c.frame) << c.d;
    const PullFrames stretch[] = {{-20, 2}, {0, 2}, {3.9, 2}, {4, 2}, {6, 3}, {58, 29}, {72, 36}, {200, 36}};
    for (const auto& c : stretch)
        EXPECT_EQ(Scene22Vysatec::poseFor(c.d), c.frame) << c.d;
}

// With dx 150 the body reaches its last frame, 100, and with dy 20 the creature shows frame 10.
// The idle clip is swapped for the body while the finger holds it.
TEST_F(Scene22VysatecTest, APullFollowsTheFingerAndHidesTheExitsAndTheBlower) {
    // With arrived, snekState in record 23 is 3, so the snail and its blower button are present
    // and can be hidden by the pull.
    standInScene22(arrived);
    pull(150, 20);
    EXPECT_TRUE(vysatec()->isDragging);
    EXPECT_EQ(clip("vysatec.telo")->currentFrame(), 100);
    EXPECT_EQ(creature()->currentFrame(), 10);
    EXPECT_TRUE(clip("vysatec.telo")->visible());
    EXPECT_FALSE(clip("vysatec.idle")->visible());
    EXPECT_FALSE(scene22()->travelButtonsAllowed());
    EXPECT_FALSE(clip("snek.snekBublifuk.bublifuk.button")->visible());
    letGo();
    EXPECT_FALSE(vysatec()->isDragging);
    EXPECT_TRUE(scene22()->travelButtonsAllowed());
    EXPECT_TRUE(clip("snek.snekBublifuk.bublifuk.button")->visible());
}

// A dy of 74 is past the stretch's end, so the creature reaches POSE_LAST, and the beetle is
// jolted onto the edge, which is saved in plasickaOnEdge.
TEST_F(Scene22VysatecTest, AFarPullJoltsTheBeetleOnceAndSnapsBack) {
    standInScene22();
    pull(0, 74);
    EXPECT_TRUE(record(22)["plasickaOnEdge"].toBoolean());
    EXPECT_EQ(playing(Scene22Vysatec::PLASICKA_CHANNEL),
              "scene22sjede_a_ukaze_se_na_vetvicce_broucek_troubak");
    EXPECT_EQ(creature()->currentFrame(), Scene22Vysatec::POSE_LAST);
    ASSERT_TRUE(tickUntil(
        [&] { return clip("vysatec.plasickaEnter")->currentFrame() == Scene22Vysatec::PLASICKA_EDGE; }, 40));
    letGo();
    EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "scene22mensi_cuknuti_netopyra");
    EXPECT_GE(creature()->currentFrame(), at("release"));
    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == 1; }, 30));
    // The beetle's sound is stopped by hand, so the empty channel at the second, even deeper pull
    // shows that the jolt is not started a second time.
    sounds()->stopChannel(Scene22Vysatec::PLASICKA_CHANNEL);
    pull(0, 100);
    EXPECT_EQ(playing(Scene22Vysatec::PLASICKA_CHANNEL), "");
    letGo();
}

// Releasing at pose 29 (a dy of 58) slides back with no sound and reaches rest within 15 frames.
// Releasing one pose further, at 30 (a dy of 60), plays the smaller jolt instead.
TEST_F(Scene22VysatecTest, AReleaseUpToPose29SlidesBackSilently) {
    standInScene22();
    pull(0, 58);
    ASSERT_EQ(creature()->currentFrame(), Scene22Vysatec::SLIDE_LAST_POSE);
    letGo();
    EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "");
    EXPECT_LT(creature()->currentFrame(), Scene22Vysatec::SLIDE_LAST_POSE);
    ASSERT_TRUE(tickUntil([&] { return creature()->currentFrame() == 1; }, 15));
    EXPECT_TRUE(clip("vysatec.idle")->visible());
    pull(0, 60);
    ASSERT_EQ(creature()->currentFrame(), 30);
    letGo();
    EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "scene22mensi_cuknuti_netopyra");
}

// A bubble scale passed to the creature and the creature label its shake should start at; nullptr
// means no shake.
struct BubbleHit {
    double scale;
    const char* label;  // the shake started, or none
};

// The boundaries are pinned from both sides: 1.8 does nothing, 1.81 up to 4.99 starts vybuch01,
// and 5 or more starts vybuch02. One scene serves all six cases, and shakeOut returns the creature
// to rest between them.
TEST_F(Scene22VysatecTest, TheBubblesScaleDecidesTheShake) {
    const BubbleHit cases[] = {{0.2, nullptr},
                               {1.8, nullptr},
                               {1.81, "vysatec-vybuch01"},
                               {4.99, "vysatec-vybuch01"},
                               {5, "vysatec-vybuch02"},
                               {6, "vysatec-vybuch02"}};
    standInScene22();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // Only the third argument, the scale, is varied; the first two are passed as 0 in every
        // case.
        vysatec()->snekHandler(0, 0, c.scale);
        if (!c.label) {
            EXPECT_FALSE(vysatec()->isAnimating);
            EXPECT_EQ(creature()->currentFrame(), 1);
            EXPECT_TRUE(scene22()->travelButtonsAllowed());
            continue;
        }
        EXPECT_TRUE(vysatec()->isAnimating);
        EXPECT_EQ(creature()->currentFrame(), at(c.label));
        EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "scene22cuknuti_netopyra");
        EXPECT_FALSE(scene22()->travelButtonsAllowed());
        // A hit while it shakes is ignored.
        vysatec()->snekHandler(0, 0, 6);
        EXPECT_EQ(creature()->currentFrame(), at(c.label));
        shakeOut();
        EXPECT_TRUE(scene22()->travelButtonsAllowed());
        EXPECT_TRUE(scene22()->isTravelAllowed);
    }
}

// With the beetle already on the edge, the first big shake only counts (the "vysatec" record
// becomes 1). The second plays vybuch03 with its own sound, drops the beetle, awards the card and
// makes the beetle tappable.
TEST_F(Scene22VysatecTest, TheBeetleFallsOnlyAtTheSecondBigShake) {
    standInScene22([](Records& r) { r[22]["plasickaOnEdge"] = true; });
    EXPECT_EQ(clip("vysatec.plasickaEnter")->currentFrame(), Scene22Vysatec::PLASICKA_EDGE);
    vysatec()->snekHandler(0, 0, 5);
    EXPECT_EQ(creature()->currentFrame(), at("vysatec-vybuch02"));
    EXPECT_EQ(record(22)["vysatec"].toInt(), 1);
    shakeOut();
    EXPECT_FALSE(record(22)["plasickaDown"].toBoolean());

    vysatec()->snekHandler(0, 0, 5);
    EXPECT_EQ(creature()->currentFrame(), at("vysatec-vybuch03"));
    EXPECT_EQ(playing(Scene22Vysatec::SHAKE_CHANNEL), "scene22cuknuti_plus_spadne_broucek");
    ASSERT_TRUE(tickUntil([&] { return record(22)["plasickaDown"].toBoolean(); }, 30));
    EXPECT_FALSE(record(22)["plasickaOnEdge"].toBoolean());
    EXPECT_FALSE(clip("vysatec.plasickaEnter")->visible());
    EXPECT_TRUE(clip("plasicka")->visible());
    // The card's place is kept so that the later big shake can be checked not to award it again.
    const int place = card("vysatec").toInt();
    EXPECT_NE(place, 0);
    EXPECT_EQ(global()["lastCard"].toString(), "vysatec");
    shakeOut();

    // Down: a big shake changes nothing more.
    vysatec()->snekHandler(0, 0, 6);
    EXPECT_EQ(creature()->currentFrame(), at("vysatec-vybuch02"));
    shakeOut();
    EXPECT_EQ(card("vysatec").toInt(), place);
    tapOn("plasicka");
    EXPECT_TRUE(record(22)["plasickaTaken"].toBoolean());
}

// The first big shake raises the count even with no beetle on the edge. The second then falls back
// to vybuch02, and plasickaDown stays false.
TEST_F(Scene22VysatecTest, AFirstBigShakeWithoutTheBeetleOnTheEdgeStillCounts) {
    standInScene22();
    vysatec()->snekHandler(0, 0, 5);
    shakeOut();
    EXPECT_EQ(record(22)["vysatec"].toInt(), 1);
    // Not on the edge: the second big shake drops nothing.
    vysatec()->snekHandler(0, 0, 5);
    EXPECT_EQ(creature()->currentFrame(), at("vysatec-vybuch02"));
    shakeOut();
    EXPECT_FALSE(record(22)["plasickaDown"].toBoolean());
}

// A scale of 3 lies in the vybuch01 range. The hit ends the pull and puts the body back on
// TELO_REST.
TEST_F(Scene22VysatecTest, ABubbleHitEndsAPullAndShakes) {
    standInScene22(arrived);
    pull(30, 20);
    ASSERT_TRUE(vysatec()->isDragging);
    vysatec()->snekHandler(0, 0, 3);
    EXPECT_FALSE(vysatec()->isDragging);
    EXPECT_EQ(clip("vysatec.telo")->currentFrame(), Scene22Vysatec::TELO_REST);
    EXPECT_EQ(creature()->currentFrame(), at("vysatec-vybuch01"));
    // The finger moving on no longer pulls.
    touchMove(grabbed_.x + 90, grabbed_.y + 60);
    tick();
    EXPECT_NE(clip("vysatec.telo")->currentFrame(), Scene22Vysatec::TELO_LAST);
    letGo();
    shakeOut();
}

// With snekState 1 the snail is still arriving, so releasing the creature keeps the exits off.
// They come on once the record reaches 3, which happens within 40 frames.
TEST_F(Scene22VysatecTest, WhileTheSnailArrivesAReleaseLeavesTheExitsOff) {
    standInScene22([](Records& r) { r[23]["snekState"] = 1; });
    pull(0, 10);
    letGo();
    EXPECT_FALSE(scene22()->travelButtonsAllowed());
    EXPECT_FALSE(scene22()->isTravelAllowed);
    ASSERT_TRUE(tickUntil([&] { return record(23)["snekState"].toInt() == 3; }, 40));
    EXPECT_TRUE(scene22()->travelButtonsAllowed());
}

}  // namespace
}  // namespace verdigrove::level03::testing
