// The mosquito of scene 16 on the scene's movie: the pear sequences that call it, its flight with
// the exits off and its landing seen through the flight's jump, the card given once, a tap on it or
// on pear 1 while it drinks, and a later visit where it drinks from the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene16Komar.h"
#include "verdigrove/level03/scenes/Level03Scene16.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene16Komar;
using scenes::Level03Scene16;

class Scene16KomarTest : public Level03SceneTest {
  protected:
    std::shared_ptr<Level03Scene16> scene16() const { return scene<Level03Scene16>(); }
    void standInScene16(bool found = false) {
        resume(16, [=](Records& r) { r[16]["komarFound"] = found; });
        ASSERT_TRUE(tickUntil([&] { return scene16() && scene16()->travelButtonsAllowed(); }, 10));
    }
    int komarFrameOf(const std::string& label) const {
        for (const auto& l : clip("komar")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    void tapPear(int n) { tapOn("komar.button" + std::to_string(n)); }
    bool drinking() const {
        const int frame = clip("komar")->currentFrame();
        return frame >= komarFrameOf("hruska-sani") && frame <= komarFrameOf("hruska-saniend") &&
               playing(Scene16Komar::FLIGHT_CHANNEL) == "s16komar_pije";
    }
    bool found() const { return record(16)["komarFound"].toBoolean(); }
};

struct PearCase {
    std::vector<int> taps;
    bool calls;
};

class Scene16KomarSequenceTest : public Scene16KomarTest, public ::testing::WithParamInterface<PearCase> {};

TEST_P(Scene16KomarSequenceTest, OnlyPearsThreeTwoOneInARowCallTheMosquito) {
    const auto& c = GetParam();
    standInScene16();
    for (int pear : c.taps) {
        tapPear(pear);
        EXPECT_EQ(playing(Scene16Komar::PEAR_CHANNEL), "s16hruska" + std::to_string(pear));
    }
    EXPECT_EQ(found(), c.calls);
    EXPECT_EQ(clip("komar")->isPlaying(), c.calls);
    EXPECT_EQ(scene16()->travelButtonsAllowed(), !c.calls);
    EXPECT_EQ(card("komar").toInt() != 0, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Scene16KomarSequenceTest,
                         ::testing::Values(PearCase{{3, 2, 1}, true}, PearCase{{3, 3, 2, 1}, true},
                                           PearCase{{1, 3, 2, 1}, true}, PearCase{{3, 1}, false},
                                           PearCase{{2, 1}, false}, PearCase{{3, 2, 2, 1}, false},
                                           PearCase{{3, 2, 3, 1}, false}, PearCase{{1, 2, 3}, false}));

TEST_F(Scene16KomarTest, TheCalledMosquitoLandsOnPearOneAndTheExitsComeBack) {
    standInScene16();
    const int cards = global()["cardIndex"].toInt();
    for (int pear : {3, 2, 1})
        tapPear(pear);
    EXPECT_EQ(playing(Scene16Komar::FLIGHT_CHANNEL), "s16let_komara");
    EXPECT_EQ(card("komar").toInt(), cards + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "komar");
    // The flight's end jumps past the frames before the drinking: the landing is seen there.
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 60));
    EXPECT_EQ(playing(Scene16Komar::LANDING_CHANNEL), "s16komar_dosedne");
    EXPECT_TRUE(scene16()->travelButtonsAllowed());
    // Drinking, it stops at the end of its loop.
    ASSERT_TRUE(tickUntil([&] { return !clip("komar")->isPlaying(); }, 60));
    EXPECT_EQ(clip("komar")->currentFrame(), komarFrameOf("hruska-saniend"));

    // A new sequence now only sounds and swings: no card, no flight.
    for (int pear : {3, 2}) {
        tapPear(pear);
        EXPECT_EQ(playing(Scene16Komar::PEAR_CHANNEL), "s16hruska" + std::to_string(pear));
    }
    EXPECT_FALSE(clip("komar")->isPlaying());
    EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);
}

TEST_F(Scene16KomarTest, ATapOnTheMosquitoSendsItOffSilentlyAndPearOneWithItsNote) {
    standInScene16();
    for (int pear : {3, 2, 1})
        tapPear(pear);
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 60));
    tick(10);
    sounds()->stopChannel(Scene16Komar::PEAR_CHANNEL);

    tapOn("komar.komarButton");
    EXPECT_EQ(playing(Scene16Komar::FLIGHT_CHANNEL), "s16let_komara");
    EXPECT_EQ(playing(Scene16Komar::PEAR_CHANNEL), "");
    EXPECT_EQ(clip("komar.button1")->currentFrame(), 1);
    EXPECT_LT(clip("komar")->currentFrame(), komarFrameOf("hruska-letend"));
    // The flight keeps the exits on; it lands again, and pears 2 and 3, registered once more at each
    // landing, still sound and swing once per tap.
    EXPECT_TRUE(scene16()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 60));
    tapPear(2);
    EXPECT_EQ(playing(Scene16Komar::PEAR_CHANNEL), "s16hruska2");
    EXPECT_GT(clip("komar.button2")->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return clip("komar.button2")->currentFrame() == 1; }, 20));
    tick(3);
    EXPECT_EQ(clip("komar.button2")->currentFrame(), 1);

    tapPear(1);
    EXPECT_EQ(playing(Scene16Komar::PEAR_CHANNEL), "s16hruska1");
    EXPECT_EQ(playing(Scene16Komar::FLIGHT_CHANNEL), "s16let_komara");
    EXPECT_TRUE(clip("komar.button1")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 60));
}

TEST_F(Scene16KomarTest, OnALaterVisitTheMosquitoDrinksFromTheStart) {
    standInScene16(true);
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 5));
    EXPECT_TRUE(scene16()->travelButtonsAllowed());
    tapOn("komar.komarButton");
    EXPECT_EQ(playing(Scene16Komar::FLIGHT_CHANNEL), "s16let_komara");
    ASSERT_TRUE(tickUntil([&] { return drinking(); }, 60));
}

TEST_F(Scene16KomarTest, LeavingMidFlightSilencesTheMosquito) {
    standInScene16();
    for (int pear : {3, 2, 1})
        tapPear(pear);
    tick(3);
    arrive(17, 16, 0);
    tick(5);
    for (int channel :
         {Scene16Komar::PEAR_CHANNEL, Scene16Komar::FLIGHT_CHANNEL, Scene16Komar::LANDING_CHANNEL})
        EXPECT_EQ(playing(channel), "") << channel;
}

}  // namespace
}  // namespace verdigrove::level03::testing
