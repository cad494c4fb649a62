// The birds and nests of scenes 17 and 18 on the scenes' movies: how each kind waits, answers a tap
// and waits again, the buzz channels, the nests' sounds and their late buzz, with a fixed seed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ForestSceneTest.h"
#include "verdigrove/level02/entities/ForestBird.h"
#include "verdigrove/level02/entities/Scene18Hnizdo.h"
#include "verdigrove/level02/scenes/Level02Scene17.h"
#include "verdigrove/level02/scenes/Level02Scene18.h"

namespace verdigrove::level02::testing {
namespace {

// Bird helpers on the forest scene fixture. enterForest resumes a saved scene and ticks twice, as
// resumeIn does, so the scene stands at its crossroads before any tap.
class ForestBirdTest : public ForestSceneTest {
  protected:
    void enterForest(int sceneId) {
        resume(sceneId);
        tick(2);
    }
    // A pause point of a bird: a frame number, or a label of its clip.
    int waitFrame(const std::string& bird, const std::string& at) const {
        // A string that starts with a digit is read as a frame number, and anything else as a
        // label of the bird's clip. For example, "36" gives frame 36, while "stop" gives the frame
        // that label sits on.
        return std::isdigit(static_cast<unsigned char>(at[0])) ? std::stoi(at) : childLabel(bird, at);
    }
    // The bird stands still on `frame` with `button` shown.
    bool waits(const std::string& bird, int frame, const std::string& button) const {
        auto c = clip(bird);
        auto b = child(bird + "." + button);
        // Requires the clip to be stopped on exactly that frame with the button visible. A missing
        // clip or button counts as not waiting.
        return c && b && !c->isPlaying() && c->currentFrame() == frame && b->visible();
    }
};

// Each bird kind: where it waits, which button it shows there, where it waits after a tap, and the
// channel of its buzz.
struct BirdCase {
    int sceneId;
    const char* bird;
    // firstWait and nextWait are frame numbers or labels, resolved through waitFrame.
    const char* firstWait;
    const char* firstButton;
    const char* nextWait;
    const char* nextButton;
    // The channel on which the tap's buzz must sound.
    int channel;
};

class ForestBirdKindTest : public ForestBirdTest, public ::testing::WithParamInterface<BirdCase> {};

TEST_P(ForestBirdKindTest, ATapPlaysTheBirdWithABuzzUntilItWaitsAgain) {
    const BirdCase& c = GetParam();
    enterForest(c.sceneId);
    const std::string bird = c.bird;
    const int first = waitFrame(bird, c.firstWait);
    // The bird has up to 60 frames to reach its first pause.
    ASSERT_TRUE(tickUntil([&] { return waits(bird, first, c.firstButton); }, 60));
    // One tick passes between seeing the pause and tapping, so the tap falls on a later frame than
    // the stop.
    tick();
    tapOn(bird + "." + c.firstButton);
    EXPECT_TRUE(buzzing(c.channel)) << playing(c.channel);
    EXPECT_TRUE(clip(bird)->isPlaying());
    // A second tap while it plays starts no second buzz.
    auto buzz = sounds()->channels.at(c.channel);
    tapOn(bird + "." + c.firstButton);
    EXPECT_EQ(sounds()->channels.at(c.channel), buzz);
    const int next = waitFrame(bird, c.nextWait);
    // Up to 300 frames, because the bird plays its whole piece before it pauses again.
    ASSERT_TRUE(tickUntil([&] { return waits(bird, next, c.nextButton); }, 300));
    tick();
    tapOn(bird + "." + c.nextButton);
    EXPECT_TRUE(clip(bird)->isPlaying());
    // A different channel object after the next tap means a new buzz replaced the first.
    EXPECT_NE(sounds()->channels.at(c.channel), buzz);
}

// Rows with equal waits return to the same pause. Scene 18's ptak01 goes from frame 1 to frame 36.
// ptak04 moves between two labelled stops and shows a different button at each.
INSTANTIATE_TEST_SUITE_P(Kinds, ForestBirdKindTest,
                         ::testing::Values(BirdCase{17, "ptak01", "1", "button", "1", "button", 15},
                                           BirdCase{17, "ptak05", "1", "button", "1", "button", 15},
                                           BirdCase{17, "ptak07", "stop", "button", "stop", "button", 12},
                                           BirdCase{18, "ptak01", "1", "button", "36", "button", 11},
                                           BirdCase{18, "ptak02", "1", "button", "1", "button", 15},
                                           BirdCase{18, "ptak03", "stop", "button", "stop", "button", 12},
                                           BirdCase{18, "ptak04", "stop1", "button1", "stop2", "button2", 13},
                                           BirdCase{18, "ptak05", "stop", "button", "stop", "button", 14}));

TEST_F(ForestBirdTest, TheTwoPartBirdIsBackOnItsFirstFrameAfterItsSecondTap) {
    enterForest(18);
    tapOn("ptak01.button");
    ASSERT_TRUE(tickUntil([&] { return waits("ptak01", 36, "button"); }, 60));
    tick();
    tapOn("ptak01.button");
    EXPECT_TRUE(buzzing(11));
    // After the tap at frame 36 buzzes on channel 11, the bird plays on and comes back to frame 1
    // within 80 frames.
    ASSERT_TRUE(tickUntil([&] { return waits("ptak01", 1, "button"); }, 80));
}

TEST_F(ForestBirdTest, TheBirdWithTwoPausesNeverShowsBothButtons) {
    enterForest(18);
    auto one = child("ptak04.button1");
    auto two = child("ptak04.button2");
    for (int frame = 0; frame < 80; ++frame) {
        // On each frame, both buttons must never be visible at once. A tap on the shown button
        // hides it immediately, so the check after the tap needs both hidden.
        ASSERT_FALSE(one->visible() && two->visible()) << frame;
        if (one->visible() || two->visible()) tapOn(one->visible() ? "ptak04.button1" : "ptak04.button2");
        ASSERT_FALSE(one->visible() || two->visible()) << frame;
        tick();
    }
}

TEST_F(ForestBirdTest, ANestHatchesWithItsSoundsAndALateBuzzOnChannel14) {
    enterForest(17);
    const int hatch = childLabel("hnizdo01", "vylihnuti");
    const int puff = childLabel("hnizdo01", "vyprdnuti");
    // Two rounds show that the nest can hatch again once it is back waiting on frame 1.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tapOn("hnizdo01.button");
        ASSERT_TRUE(tickUntil([&] { return clip("hnizdo01")->currentFrame() == hatch; }, 30));
        EXPECT_EQ(playing(14), "scene17vylihnuti_z_vajicka_vazka");
        // BUZZ_DELAY plus 0.05 s passes the delay that follows the hatch sound, so the late buzz
        // has taken channel 14.
        advance(entities::Scene18Hnizdo::BUZZ_DELAY + 0.05);
        EXPECT_TRUE(buzzing(14)) << playing(14);
        ASSERT_TRUE(tickUntil([&] { return clip("hnizdo01")->currentFrame() == puff; }, 30));
        EXPECT_EQ(playing(14), "scene17vyprdnuti_vajicka_vazka");
        ASSERT_TRUE(tickUntil([&] { return waits("hnizdo01", 1, "button"); }, 200));
        tick();
    }
}

TEST_F(ForestBirdTest, TheNestsLateBuzzEndsWithTheScene) {
    enterForest(18);
    tapOn("hnizdo02.button");
    ASSERT_TRUE(tickUntil(
        [&] { return clip("hnizdo02")->currentFrame() == childLabel("hnizdo02", "vylihnuti"); }, 30));
    // The scene changes before the late buzz is due. Once scene 18 is gone and a second has
    // passed, channel 14 holds no buzz.
    level()->changeScene(16, 0);
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene18>() == nullptr; }, 10));
    advance(1);
    EXPECT_FALSE(buzzing(14)) << playing(14);
}

TEST_F(ForestBirdTest, InScene18TheBirdAndTheNestsCutEachOtherOffOnChannel14) {
    enterForest(18);
    const int stop = childLabel("ptak05", "stop");
    ASSERT_TRUE(tickUntil([&] { return waits("ptak05", stop, "button"); }, 60));
    tapOn("hnizdoOprava.button");
    ASSERT_TRUE(tickUntil([&] { return playing(14) == "scene17vylihnuti_z_vajicka_vazka"; }, 30));
    // The nest's hatch sound is on channel 14 when the bird's tap replaces it with a buzz. After
    // BUZZ_DELAY, the nest's late buzz replaces the bird's, which shows as a new channel object on
    // 14.
    tapOn("ptak05.button");
    EXPECT_TRUE(buzzing(14));
    auto birdBuzz = sounds()->channels.at(14);
    advance(entities::Scene18Hnizdo::BUZZ_DELAY);
    EXPECT_TRUE(buzzing(14));
    EXPECT_NE(sounds()->channels.at(14), birdBuzz);
}

TEST_F(ForestBirdTest, EachOfTheSevenBuzzesComesUp) {
    std::set<std::string> heard;
    // With the fixture's seed, 200 draws must cover every buzz name. Because the sets must be
    // equal, no name outside 1 to BUZZ_COUNT may be drawn either.
    for (int i = 0; i < 200; ++i)
        heard.insert(entities::ForestBird::randomBuzz());
    std::set<std::string> all;
    for (int n = 1; n <= entities::ForestBird::BUZZ_COUNT; ++n)
        all.insert("17bzuknuti_vazka" + std::to_string(n));
    EXPECT_EQ(heard, all);
}

TEST_F(ForestBirdTest, EveryVisitStartsTheBirdsAfresh) {
    enterForest(17);
    tapOn("ptak05.button");
    tick(5);
    EXPECT_GT(clip("ptak05")->currentFrame(), 1);
    // The bird was mid-play before this. After arriving in scene 17 again, it must be back on
    // frame 1 and stopped.
    arrive(17, 16);
    EXPECT_EQ(clip("ptak05")->currentFrame(), 1);
    EXPECT_FALSE(clip("ptak05")->isPlaying());
}

}  // namespace
}  // namespace verdigrove::level02::testing
