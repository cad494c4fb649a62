// House 16's props on the house's movie: the five cuckoo clocks (card "kukacka" over several visits,
// a clock counts once) and the six helicopters (card "vrtulnik" when all six fly, the shared loop on
// channel 3, the finger's landing and the revival's forced one, which counts a helicopter as down).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/entities/Scene16Ciferniky.h"
#include "verdigrove/level04/entities/Scene16Vrtulnik.h"
#include "verdigrove/level04/scenes/Level04Scene16.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene16Ciferniky;
using entities::Scene16Vrtulnik;
using scenes::Level04Scene16;

constexpr int PROPS_LAB = 16;

class Scene16PropsTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene16> house() const { return scene<Level04Scene16>(); }
    bool resting() const {
        return house() && movie()->currentFrame() == frameOf(Level04Scene16::REST) &&
               house()->travelButtonsAllowed();
    }
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(PROPS_LAB, prepare), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
        tick();
    }
    static std::string clock(int n) { return platform::cat("ciferniky.c", n); }
    static std::string heli(int n) { return platform::cat("v", n); }
    std::shared_ptr<Scene16Vrtulnik> helicopter(int n) const { return house()->helicopters()[size_t(n - 1)]; }
    int heliFrame(int n) const { return clip(heli(n))->currentFrame(); }
    int labelOf(const std::string& path, const std::string& label) const {
        for (const auto& l : clip(path)->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // A tap on a clock, and its animation played to its rest.
    void ring(int n) {
        tapOn(clock(n) + ".button");
        ASSERT_TRUE(tickUntil([&] { return clip(clock(n))->currentFrame() == 1; }, 40));
    }
    // Helicopters first … last started, and run until all of them are in the air.
    void takeOff(int first, int last) {
        for (int n = first; n <= last; ++n)
            tapOn(heli(n) + ".button");
        ASSERT_TRUE(tickUntil(
            [&] {
                for (int n = first; n <= last; ++n)
                    if (!helicopter(n)->flying()) return false;
                return true;
            },
            40));
    }
    // The finger comes over a flying helicopter.
    void brush(int n) {
        touchBegin(20, 20);
        tick();
        const auto over = centre(heli(n) + ".button");
        touchMove(over.x, over.y);
        tick();
        touchEnd(over.x, over.y);
        tick();
    }
    bool landed(int n) const { return heliFrame(n) == 1 && !helicopter(n)->flying(); }
    static double loop() { return sounds()->getVolume(Level04Scene16::HELICOPTER_CHANNEL); }
};

// ---- Clocks ----

TEST_F(Scene16PropsTest, ATappedClockCuckoosOnceAndCountsOnceHoweverOftenItIsTapped) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    for (int i = 0; i < 5; ++i)
        ASSERT_NO_FATAL_FAILURE(ring(1));
    EXPECT_EQ(playing(Scene16Ciferniky::LEFT_CHANNEL), "16kukacky_vlevo");
    EXPECT_EQ(record(PROPS_LAB)["cifernik1"].toInt(), 1);
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(record(PROPS_LAB)[platform::cat("cifernik", n)].toInt(), 0);
    EXPECT_EQ(card("kukacka").toInt(), 0);
    // Each clock's sound and channel.
    struct Case {
        int clock;
        const char* sound;
        int channel;
    };
    for (const auto& c :
         {Case{2, "16kukacky_vlevo", 5}, Case{3, "16kukacky_vpravo", 4}, Case{4, "16kukacky_vpravo", 5}}) {
        tapOn(clock(c.clock) + ".button");
        EXPECT_EQ(playing(c.channel), c.sound) << c.clock;
    }
}

TEST_F(Scene16PropsTest, TheFifthClockOfAnyVisitGivesTheCardOnceAndLaterTapsNothing) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    for (int n = 1; n <= 3; ++n)
        ASSERT_NO_FATAL_FAILURE(ring(n));
    // Out and back: the clocks remember.
    ASSERT_NE(arrive(PROPS_LAB, PROPS_LAB), nullptr);
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
    ASSERT_NO_FATAL_FAILURE(ring(4));
    EXPECT_EQ(card("kukacka").toInt(), 0);
    tapOn(clock(5) + ".button");
    EXPECT_GT(card("kukacka").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "kukacka");
    const int index = global()["cardIndex"].toInt();
    ASSERT_TRUE(tickUntil([&] { return clip(clock(5))->currentFrame() == 1; }, 40));
    sounds()->stopChannel(Scene16Ciferniky::LEFT_CHANNEL);
    ASSERT_NO_FATAL_FAILURE(ring(5));
    EXPECT_EQ(playing(Scene16Ciferniky::LEFT_CHANNEL), "16kukacky_vpravo");
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

// The revival hides the clocks; one still cuckooing comes back, shown and tappable, at its end.
TEST_F(Scene16PropsTest, AClockCuckooingThroughTheReviveTapComesBackAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn(clock(2) + ".button");
    clip("frankUvod")->gotoAndStop(38);
    tapOn("oziveniButton");
    EXPECT_FALSE(shown(clock(1) + ".button"));
    EXPECT_FALSE(shown(clock(2) + ".button"));
    ASSERT_TRUE(tickUntil([&] { return clip(clock(2))->currentFrame() == 1; }, 40));
    EXPECT_TRUE(shown(clock(2) + ".button"));
    EXPECT_FALSE(shown(clock(1) + ".button"));
    tapOn(clock(2) + ".button");
    EXPECT_GT(clip(clock(2))->currentFrame(), 1);
}

// ---- Helicopters ----

TEST_F(Scene16PropsTest, AllSixInTheAirGiveTheCardWhenTheSixthIsUpNotAtItsTap) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    ASSERT_NO_FATAL_FAILURE(takeOff(1, 5));
    EXPECT_EQ(playing(Level04Scene16::HELICOPTER_CHANNEL), "16vrtulnik");
    advance(0.8);
    EXPECT_DOUBLE_EQ(loop(), Scene16Vrtulnik::RISE_VOLUME);
    tapOn(heli(6) + ".button");
    EXPECT_EQ(card("vrtulnik").toInt(), 0);
    EXPECT_FALSE(helicopter(6)->flying());
    ASSERT_TRUE(tickUntil([&] { return helicopter(6)->flying(); }, 40));
    EXPECT_GT(card("vrtulnik").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "vrtulnik");
}

TEST_F(Scene16PropsTest, TheFingerLandsAFlyerAndTheLastOneDownSilencesTheLoop) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    ASSERT_NO_FATAL_FAILURE(takeOff(1, 2));
    advance(0.8);
    brush(1);
    EXPECT_FALSE(helicopter(1)->flying());
    ASSERT_TRUE(tickUntil([&] { return landed(1); }, 60));
    tick(2);
    EXPECT_DOUBLE_EQ(loop(), Scene16Vrtulnik::RISE_VOLUME) << "one still flies";
    brush(2);
    ASSERT_TRUE(tickUntil([&] { return landed(2); }, 60));
    advance(0.6);
    EXPECT_DOUBLE_EQ(loop(), 0);
    EXPECT_EQ(playing(Level04Scene16::HELICOPTER_CHANNEL), "16vrtulnik");
    // Down again, it takes a tap and flies once more.
    EXPECT_TRUE(shown("v1.button"));
    tapOn("v1.button");
    ASSERT_TRUE(tickUntil([&] { return helicopter(1)->flying(); }, 40));
}

// The revival's forced landing counts the helicopters as down: no card from helicopters on the
// floor, and the loop falls silent once they are down.
TEST_F(Scene16PropsTest, TheForcedLandingOfTheReviveCountsTheHelicoptersAsDown) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    ASSERT_NO_FATAL_FAILURE(takeOff(1, 5));
    clip("frankUvod")->gotoAndStop(20);
    tapOn("oziveniButton");
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(shown(heli(n) + ".button")) << n;
        EXPECT_FALSE(helicopter(n)->flying()) << n;
    }
    EXPECT_GE(heliFrame(1), labelOf("v1", "buttonEnd"));
    ASSERT_TRUE(tickUntil([&] { return landed(1) && landed(5); }, 60));
    advance(0.6);
    EXPECT_DOUBLE_EQ(loop(), 0);
    // Awake, the room gives the helicopters back: the sixth alone in the air gives nothing.
    ASSERT_TRUE(tickUntil([&] { return record(PROPS_LAB)["zombieWaked"].toInt() == 1; }, 120));
    EXPECT_TRUE(shown(heli(6) + ".button"));
    tapOn(heli(6) + ".button");
    ASSERT_TRUE(tickUntil([&] { return helicopter(6)->flying(); }, 40));
    EXPECT_EQ(card("vrtulnik").toInt(), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(heliFrame(n), 1) << n;
}

TEST_F(Scene16PropsTest, WithTheCardOwnedAFullFlightAwardsNothingButStillRaisesAndLowersTheLoop) {
    card("vrtulnik") = 1;
    global()["cardIndex"] = 1;
    ASSERT_NO_FATAL_FAILURE(atRest());
    ASSERT_NO_FATAL_FAILURE(takeOff(1, 6));
    advance(0.8);
    EXPECT_DOUBLE_EQ(loop(), Scene16Vrtulnik::RISE_VOLUME);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
    for (int n = 1; n <= 6; ++n)
        brush(n);
    ASSERT_TRUE(tickUntil([&] { return landed(6); }, 80));
    advance(0.6);
    EXPECT_DOUBLE_EQ(loop(), 0);
}

}  // namespace
}  // namespace verdigrove::level04::testing
