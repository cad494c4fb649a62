// The snail shell of scene 4 on the scene's real movie: its wobble under the finger, the tap that
// blows it while the feather is inside, and afterwards the creature's three actions and its card.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level01/entities/Scene04Ulita.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"

namespace verdigrove::level01::testing {
namespace {

using entities::Scene04Ulita;
using scenes::Level01Scene04;

// Fixture for the shell prop of scene 4, with the party at the hollow and the shell already out.
class Scene04UlitaTest : public SceneVisitTest {
  protected:
    // The party at the hollow, the shell out, the prop in the given state.
    std::shared_ptr<Scene04Ulita> shellAtHollow(bool featherFound, int progress = 0) {
        resume(4, [&](Records& r) {
            r[0]["exitId"] = 1;
            r[4]["pirkoInHole"] = true;
            r[4]["isShellOut"] = true;
            r[4]["ulita"] = progress;
            r[6]["pirko02Found"] = featherFound;
        });
        auto s = scene<Level01Scene04>();
        if (!s || !s->ulita) return nullptr;
        tickUntil([&] { return s->travelButtonsAllowed(); }, 50);
        return s->ulita;
    }
    // A label missing from the "ulitaBonus" clip gives 0, so ulitaAt on such a label only matches
    // frame 0.
    int ulitaFrame(const std::string& label) const {
        auto movie = clip("ulitaBonus");
        for (const auto& l : movie->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    bool ulitaAt(const std::string& label) const {
        return clip("ulitaBonus")->currentFrame() == ulitaFrame(label);
    }
    std::shared_ptr<Level01Scene04> scene4() const { return scene<Level01Scene04>(); }
};

// Per the existing comments the cosine takes 180° plus the finger's direction less the shell's
// turn; in the last case 200 − 20 gives the same 360° as the third, and 2 × 4 just under 8
// truncates to 7.
TEST_F(Scene04UlitaTest, TheWobbleAmplitudeFollowsTheFingerAndIsClamped) {
    struct {
        double velocity, degrees, rotation;
        int amplitude;
    } cases[] = {
        {0.4, 180, 0, 0},   // too slow to move the shell
        {10, 90, 0, 0},     // square to the shell
        {5, 180, 0, 9},     // along the shell: 2 × 5 × cos(360 × 0.01745), a little below 10
        {5, 0, 0, -9},      // against it: cos(180 × 0.01745) is a little above -1
        {100, 180, 0, 15},  // clamped
        {100, 0, 0, -15},   // clamped the other way
        {4, 200, 20, 7},    // relative to the shell's own turn
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scene04Ulita::wobbleAmplitude(c.velocity, c.degrees, c.rotation), c.amplitude)
            << c.velocity << " " << c.degrees << " " << c.rotation;
}

// A stroke from lower left into the tap area, three moves of (30, −20) with a tick each, starts
// six tweens on the shell; further moves while it swings start none, and 1.2 s after release it is
// back at its rest turn without blowing the feather out.
TEST_F(Scene04UlitaTest, AFingerMovingOverTheShellWobblesItBackToItsRestingTurn) {
    auto ulita = shellAtHollow(false);
    ASSERT_TRUE(ulita);
    auto shell = clip("ulitaBonus.shell");
    const double rest = shell->rotation();
    EXPECT_DOUBLE_EQ(ulita->shellInitialRotation, rest);
    // A quick stroke from the left into the shell's tap area, the finger not lifted.
    auto target = centre("ulitaBonus.button");
    touchBegin(target.x - 90, target.y + 60);
    tick();
    for (int step = 1; step <= 3; ++step) {
        touchMove(target.x - 90 + 30 * step, target.y + 60 - 20 * step);
        tick();
    }
    EXPECT_TRUE(platform::TweenMax::isTweening(shell));
    const auto tweens = platform::TweenMax::getTweensOf(shell).size();
    EXPECT_EQ(tweens, 6u);
    // More moves over it while it swings start nothing new.
    touchMove(target.x + 5, target.y + 2);
    tick();
    EXPECT_LE(platform::TweenMax::getTweensOf(shell).size(), tweens);
    touchEnd(target.x + 5, target.y + 2);
    advance(1.2);
    EXPECT_DOUBLE_EQ(shell->rotation(), rest);
    EXPECT_FALSE(record(6)["pirko02Found"].toBoolean());
}

// While pirko02Found is false a tap blows the shell: no creature sound on channel 7, the shell's
// rotation back at shellInitialRotation, the feather found, and record 4 "ulita" left at 0.
TEST_F(Scene04UlitaTest, ATapWhileTheFeatherIsInsideBlowsTheShell) {
    auto ulita = shellAtHollow(false);
    ASSERT_TRUE(ulita);
    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(8), "scene04zatroubeni");
    EXPECT_EQ(playing(7), "") << "no creature sound";
    EXPECT_DOUBLE_EQ(clip("ulitaBonus.shell")->rotation(), ulita->shellInitialRotation);
    ASSERT_TRUE(tickUntil([&] { return record(6)["pirko02Found"].toBoolean(); }));
    EXPECT_EQ(record(4)["ulita"].toInt(), 0);
}

// With the feather found, taps step the creature through its labels: the first sets record 4
// "ulita" to 1, the fourth disarms the exits until it reaches "ulitovec-akce03end", sets "ulita"
// to 2 and gives card "ulita" as card 1.
TEST_F(Scene04UlitaTest, AfterTheFeatherEachTapPlaysTheNextActionUntilTheCreatureLeavesWithItsCard) {
    auto ulita = shellAtHollow(true);
    ASSERT_TRUE(ulita);
    ASSERT_TRUE(ulitaAt("ulitovec-ready"));
    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(7), "ulita_vystrceni_nozicek");
    ASSERT_TRUE(tickUntil([&] { return ulitaAt("ulitovec-akce01"); }));
    tick();
    EXPECT_EQ(record(4)["ulita"].toInt(), 1);

    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(7), "ulita_pohne");
    ASSERT_TRUE(tickUntil([&] { return ulitaAt("ulitovec-akce02"); }));
    tick();
    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(7), "ulita_pohne");
    ASSERT_TRUE(tickUntil([&] { return ulitaAt("ulitovec-akce03"); }));
    tick();
    EXPECT_TRUE(scene4()->travelButtonsAllowed());
    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(7), "ulita_odejde");
    EXPECT_FALSE(scene4()->travelButtonsAllowed()) << "no exit while it walks away";
    ASSERT_TRUE(tickUntil([&] { return record(4)["ulita"].toInt() == 2; }));
    EXPECT_TRUE(ulitaAt("ulitovec-akce03end"));
    EXPECT_TRUE(scene4()->travelButtonsAllowed());
    EXPECT_EQ(card("ulita").toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "ulita");
}

// Resuming in state 1 waits on "ulitovec-akce01"; a single tap plays one action and the clip stops
// at "ulitovec-akce02".
TEST_F(Scene04UlitaTest, AVisitInState1WaitsAtTheFirstStopAndOneTapActsOnce) {
    auto ulita = shellAtHollow(true, 1);
    ASSERT_TRUE(ulita);
    tick(3);
    EXPECT_TRUE(ulitaAt("ulitovec-akce01"));
    platform::LogCapture log;
    tapOn("ulitaBonus.button");
    EXPECT_EQ(playing(7), "ulita_pohne");
    ASSERT_TRUE(tickUntil([&] { return !clip("ulitaBonus")->isPlaying(); }));
    EXPECT_TRUE(ulitaAt("ulitovec-akce02")) << "one tap, one action";
}

TEST_F(Scene04UlitaTest, AVisitInState2KeepsTheCreatureGoneAndGivesNoSecondCard) {
    // Card "ulita" and cardIndex are preset to 3, so a visit in state 2 that gave the card again
    // would change them.
    global()["ulita"] = 3;
    global()["cardIndex"] = 3;
    auto ulita = shellAtHollow(true, 2);
    ASSERT_TRUE(ulita);
    tick(3);
    EXPECT_TRUE(ulitaAt("ulitovec-akce03end"));
    EXPECT_FALSE(child("ulitaBonus")->visible()) << "gone from the hollow";
    EXPECT_EQ(record(4)["ulita"].toInt(), 2);
    EXPECT_TRUE(scene4()->travelButtonsAllowed());
    EXPECT_EQ(card("ulita").toInt(), 3);
    EXPECT_EQ(global()["cardIndex"].toInt(), 3);
}

// Calling exitSceneHandler directly clears the shell's frame callback and stops channel 7 within
// 0.25 s.
TEST_F(Scene04UlitaTest, LeavingTheSceneFadesTheCreaturesChannel) {
    auto ulita = shellAtHollow(true);
    ASSERT_TRUE(ulita);
    tapOn("ulitaBonus.button");
    ASSERT_EQ(playing(7), "ulita_vystrceni_nozicek");
    ulita->exitSceneHandler();
    EXPECT_FALSE(ulita->movieFrameExecute);
    advance(0.25);
    EXPECT_FALSE(sounds()->hasChannel(7));
}

}  // namespace
}  // namespace verdigrove::level01::testing
