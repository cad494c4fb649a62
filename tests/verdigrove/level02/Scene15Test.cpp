// Scene 15: the hopping creatures, their landings and the funnel, on the scene's movie.
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/scenes/Level02Scene15.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene15;

class Scene15Test : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        // A fixed seed makes the random choices in the scene repeat on every run. One of these is
        // the branch flag tested below, which counts landings on both the branch and the ground.
        seedRandom(1515);
    }
    // Writes the funnel state into record 15 before the resume. With 0 the tests see the unused
    // funnel "trychtyr1" and three creatures. With 1 they see "trychtyr2" and all twelve. Two
    // ticks let the scene settle before it is returned.
    std::shared_ptr<Level02Scene15> resumeWithFunnel(int trychtyr) {
        resume(15, [trychtyr](Records& r) { r[15]["trychtyr"] = trychtyr; });
        tick(2);
        return scene<Level02Scene15>();
    }
    std::shared_ptr<platform::MovieClip> hopik(int n) const { return clip(platform::cat("hopik", n)); }
    // One fast swipe from the lower left up to the right across the first creature.
    void swipeAcrossFirstCreature() {
        // The press starts at (95, 400). One tick later it moves by (+55, -55) to (150, 345). It
        // is lifted at the same point after two more ticks, which makes a short upward swipe to
        // the right.
        touchBegin(95, 400);
        tick();
        touchMove(150, 345);
        tick(2);
        touchEnd(150, 345);
        tick();
    }
    bool atRest() const { return movie()->currentFrame() == frameOf("15-rozcesti"); }
};

TEST_F(Scene15Test, BeforeTheFunnelIsUsedOnlyThreeCreaturesLive) {
    resumeWithFunnel(0);
    EXPECT_TRUE(atRest());
    // hopik1 to hopik3 are visible and hopik4 to hopik12 are hidden.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(hopik(n)->visible(), n <= 3) << n;
    EXPECT_TRUE(clip("trychtyr1")->visible());
    EXPECT_FALSE(clip("trychtyr2")->visible());
    EXPECT_TRUE(record(15)["visited"].toBoolean());
}

TEST_F(Scene15Test, ASwipeIntoTheFunnelGivesTheCardAndSpitsOutSixCreatures) {
    auto s = resumeWithFunnel(0);
    const int cards = global()["cardIndex"].toInt();
    const int checks = root->achievementChecks;
    swipeAcrossFirstCreature();
    EXPECT_TRUE(s->inFlight(0));
    // rfind with position 0 only matches at the start of the string, so this checks that channel
    // 15 plays a name beginning with "scene15pauk".
    EXPECT_EQ(playing(15).rfind("scene15pauk", 0), 0u);
    ASSERT_TRUE(tickUntil([&] { return record(15)["trychtyr"].toInt() == 1; }, 60));
    // Once the funnel state becomes 1, the swiped creature is hidden and the card takes the next
    // cardIndex.
    EXPECT_FALSE(hopik(1)->visible());
    EXPECT_EQ(card("hopik").toInt(), cards + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "hopik");
    EXPECT_FALSE(s->travelButtonsAllowed());
    // The card corner lights only at the animation's end.
    EXPECT_EQ(root->achievementChecks, checks);
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("trychtyrSound"); }, 20));
    // At the "trychtyrSound" frame, channel 11 plays "hopik_flus".
    EXPECT_EQ(playing(11), "hopik_flus");
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    EXPECT_EQ(root->achievementChecks, checks + 1);
    EXPECT_TRUE(s->travelButtonsAllowed());
    EXPECT_FALSE(clip("trychtyr1")->visible());
    EXPECT_TRUE(clip("trychtyr2")->visible());
    // The swallowed hopik1 is visible again together with hopik4 to hopik8. hopik2 and hopik3 were
    // already visible, so eight creatures are out and hopik9 to hopik12 stay hidden.
    for (int n : {1, 4, 5, 6, 7, 8})
        EXPECT_TRUE(hopik(n)->visible()) << n;
    for (int n : {9, 10, 11, 12})
        EXPECT_FALSE(hopik(n)->visible()) << n;
    // They all come down again, and none is swallowed a second time.
    ASSERT_TRUE(tickUntil(
        [&] {
            // Indexes 0 to 7 cover the eight creatures that are now out. Everyone must have landed
            // within 400 ticks.
            for (size_t i = 0; i < 8; ++i)
                if (s->inFlight(i)) return false;
            return true;
        },
        400));
    // Landing cannot trigger the funnel again: the index is still one above its starting value.
    EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);
    EXPECT_TRUE(atRest());
}

TEST_F(Scene15Test, ResumingFromTheAutoSlotShowsTheUsedFunnel) {
    resumeWithFunnel(0);
    swipeAcrossFirstCreature();
    ASSERT_TRUE(tickUntil([&] { return record(15)["trychtyr"].toInt() == 1; }, 60));
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 80));
    tick();
    tapOn("button16");
    // Waits until the scene has gone and the next one has been entered, so the auto slot already
    // holds the state after the catch.
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene15>() == nullptr && entered(); }, 200));

    core::WorldModel::resetInstance();
    // The fresh WorldModel instance gets root again before the auto slot is loaded.
    core::WorldModel::instance()->rootApplication = root;
    core::DataSaver::instance()->loadAutoSlot();
    level_ = startLevel02<VisitLevel02>();
    ASSERT_TRUE(level_);
    EXPECT_GT(card("hopik").toInt(), 0);
    arrive(15, 16);
    EXPECT_FALSE(clip("trychtyr1")->visible());
    EXPECT_TRUE(clip("trychtyr2")->visible());
    // The saved funnel state 1 brings back the used funnel and the full set of creatures, up to
    // hopik12.
    EXPECT_TRUE(hopik(12)->visible());
}

TEST_F(Scene15Test, ACatchWithTheCardHeldPlaysTheFunnelButAnnouncesNoCard) {
    global()["cardIndex"] = 4;
    // The hopik card is set to 2 and cardIndex to 4 before the resume, so the catch finds the card
    // already held.
    global()["hopik"] = 2;
    resumeWithFunnel(0);
    const int checks = root->achievementChecks;
    swipeAcrossFirstCreature();
    ASSERT_TRUE(tickUntil([&] { return record(15)["trychtyr"].toInt() == 1; }, 60));
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("trychtyrEnd"); }, 60));
    // Two ticks after "trychtyrEnd" the movie is back at rest. Neither the card counters nor
    // achievementChecks have moved.
    tick(2);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(global()["cardIndex"].toInt(), 4);
    EXPECT_EQ(card("hopik").toInt(), 2);
    EXPECT_EQ(root->achievementChecks, checks);
}

TEST_F(Scene15Test, SwipesWaitForTheCrossroadsAndEndWithAnExitTap) {
    arrive(15, 14);
    auto s = scene<Level02Scene15>();
    // An arrival from 14 does not start at the crossroads frame. A swipe made before the movie
    // reaches it throws nothing.
    ASSERT_FALSE(atRest());
    swipeAcrossFirstCreature();
    EXPECT_FALSE(s->inFlight(0));
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    level()->holdChanges = true;
    tapOn("button16");
    // After the exit tap, swipes are ignored as well, even though the scene is still showing. The
    // only held change is the one to 16.
    swipeAcrossFirstCreature();
    EXPECT_FALSE(s->inFlight(0));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges.back(), std::make_pair(16, 0));
}

// A finger pressed on a resting creature throws it straight up; it comes down where it stood, under
// the lifted finger's last point, and rests there: only a finger that is down throws.
TEST_F(Scene15Test, ACreatureComingDownUnderALiftedFingerRests) {
    auto s = resumeWithFunnel(1);
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    // The press lands on the centre of hopik1. After two ticks the creature is already in the air.
    const auto at = centre("hopik1");
    touchBegin(at.x, at.y);
    tick(2);
    ASSERT_TRUE(s->inFlight(0)) << "the press throws it";
    touchEnd(at.x, at.y);
    tick();
    ASSERT_TRUE(tickUntil([&] { return !s->inFlight(0); }, 100));
    // The bounds are taken in stage coordinates, the same space as the touch point, so the two can
    // be compared directly.
    const auto box = hopik(1)->getBounds(&platform::Player::instance().stage());
    EXPECT_TRUE(at.x >= box.x && at.x <= box.x + box.width && at.y >= box.y && at.y <= box.y + box.height)
        << "it came down under the finger's last point";
    // For 20 ticks nobody presses again. This shows the landing under the lifted point does not
    // throw the creature a second time.
    for (int t = 0; t < 20; ++t) {
        tick();
        EXPECT_FALSE(s->inFlight(0)) << "no finger is on the screen";
    }
}

// Where a creature comes down from a fall straight down at x: its rest height and its lean.
struct Landing {
    // Start position of the drop.
    double x;
    double y;
    // The exact y the creature must rest at. It is compared with EXPECT_DOUBLE_EQ, so it has to
    // match exactly.
    int restY;
    double rotation;
};

class Scene15LandingTest : public Scene15Test, public ::testing::WithParamInterface<Landing> {};

TEST_P(Scene15LandingTest, ACreatureRestsOnTheGroundLeaningWithIt) {
    const Landing& c = GetParam();
    auto s = resumeWithFunnel(1);
    auto h = hopik(1);
    h->setX(c.x);
    h->setY(c.y);
    // fling with all-zero arguments drops the creature straight down from where it was placed.
    s->fling(0, 0, 0);
    ASSERT_TRUE(tickUntil([&] { return !s->inFlight(0); }, 100));
    EXPECT_DOUBLE_EQ(h->x(), c.x);
    EXPECT_DOUBLE_EQ(h->y(), c.restY);
    EXPECT_DOUBLE_EQ(h->rotation(), c.rotation);
    // A landed creature shows frame 3.
    EXPECT_EQ(h->currentFrame(), 3);
}

// For example, a drop at x 190 rests at y 367 leaning -15. A drop at x 620 from 320 rests at 358
// leaning 10, which is the same ground result the branch test expects.
INSTANTIATE_TEST_SUITE_P(Ground, Scene15LandingTest,
                         ::testing::Values(Landing{100, 300, 386, -9}, Landing{190, 300, 367, -15},
                                           Landing{300, 300, 352, 0}, Landing{620, 320, 358, 10},
                                           Landing{700, 320, 371, 0}, Landing{850, 300, 364, -10}));

// The branch `hard02` takes only a creature falling faster than 8 a frame whose flag the fling set
// (seven flings in ten); the others fall through it to the ground.
TEST_F(Scene15Test, OnlyAFallWithItsFlagSetLandsOnTheBranch) {
    auto s = resumeWithFunnel(1);
    auto h = hopik(1);
    int onBranch = 0;
    int onGround = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        h->setX(620);
        h->setY(100);
        s->fling(0, 0, 0);
        ASSERT_TRUE(tickUntil([&] { return !s->inFlight(0); }, 100));
        // At x 620 the ground lies at y 358. Any resting height above 300 must therefore be the
        // branch, and it must lean -30.
        if (h->y() < 300) {
            ++onBranch;
            EXPECT_DOUBLE_EQ(h->rotation(), -30);
        } else {
            ++onGround;
            EXPECT_DOUBLE_EQ(h->y(), 358);
            EXPECT_DOUBLE_EQ(h->rotation(), 10);
        }
    }
    // With seed 1515, ten drops must give at least one landing on the branch and at least one on
    // the ground.
    EXPECT_GT(onBranch, 0);
    EXPECT_GT(onGround, 0);
}

TEST_F(Scene15Test, ACreatureLandingByTheFunnelsFootIsThrownOffToTheLeft) {
    auto s = resumeWithFunnel(1);
    auto h = hopik(1);
    h->setX(420);
    h->setY(300);
    s->fling(0, 0, 0);
    // The drop at x 420 first pushes the creature to a smaller x while it is still flying. It
    // finally comes to rest outside the band from 400 to 460.
    ASSERT_TRUE(tickUntil([&] { return h->x() != 420; }, 60));
    EXPECT_LT(h->x(), 420);
    EXPECT_TRUE(s->inFlight(0));
    ASSERT_TRUE(tickUntil([&] { return !s->inFlight(0); }, 200));
    EXPECT_FALSE(h->x() > 400 && h->x() < 460);
}

TEST_F(Scene15Test, ACreatureLeavingAScreenSideIsThrownBackNoHigherThan300Down) {
    auto s = resumeWithFunnel(1);
    auto h = hopik(1);
    const double facing = h->scaleX();
    h->setX(950);
    h->setY(340);
    // Starting at x 950 with fling arguments 0, 30 and 6, a single tick clamps y to 300 and shows
    // frame 4. The creature keeps its facing and moves left on the next tick.
    s->fling(0, 30, 6);
    tick();
    EXPECT_DOUBLE_EQ(h->y(), 300);
    EXPECT_EQ(h->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(h->scaleX(), facing);
    const double x = h->x();
    tick();
    EXPECT_LT(h->x(), x);
}

TEST_F(Scene15Test, AUsedFunnelCatchesNothing) {
    auto s = resumeWithFunnel(1);
    EXPECT_TRUE(clip("trychtyr2")->visible());
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(hopik(n)->visible()) << n;
    auto h = hopik(1);
    h->setX(470);
    h->setY(100);
    s->fling(0, 0, 0);
    ASSERT_TRUE(tickUntil([&] { return !s->inFlight(0); }, 100));
    EXPECT_TRUE(h->visible());
    EXPECT_TRUE(atRest());
    // Over the used funnel at x 470 nothing is swallowed. The creature stays visible and rests at
    // y 164, and the movie stays at rest.
    EXPECT_DOUBLE_EQ(h->y(), 164);
}

TEST_F(Scene15Test, LayersOnChannels8To10FadeOutOnlyWhenAllThreeSound) {
    loadLevelSounds({17});
    for (bool allThree : {false, true}) {
        SCOPED_TRACE(allThree);
        // In the first round only channels 8 and 9 play. In the second round channel 10 plays as
        // well. Each loops for a count of 1000000.
        for (int channel = 8; channel <= (allThree ? 10 : 9); ++channel)
            sounds()->playSound("scene17podklad1", channel, 1000000, 0);
        // Resetting level_ means the resume in each round starts a new scene while the sounds are
        // already running.
        level_.reset();
        resumeWithFunnel(0);
        advance(2.1);
        // 2.1 seconds after the resume, channels 8 and 9 are gone only in the round where all
        // three played.
        EXPECT_EQ(sounds()->hasChannel(8), !allThree);
        EXPECT_EQ(sounds()->hasChannel(9), !allThree);
        // The channels are cleared so the next round starts with only the sounds that round plays.
        for (int channel = 8; channel <= 10; ++channel)
            sounds()->stopChannel(channel);
    }
}

TEST_F(Scene15Test, LeavingStopsTheForestsFirstLayer) {
    loadLevelSounds({17});
    sounds()->playSound("scene17podklad1", 6, 1000000, 0);
    resumeWithFunnel(0);
    ASSERT_TRUE(sounds()->hasChannel(6));
    // button1 leads out of the scene. After the next scene is entered, the loop on channel 6 has
    // been stopped.
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return !scene<Level02Scene15>() && entered(); }, 300));
    EXPECT_FALSE(sounds()->hasChannel(6));
}

}  // namespace
}  // namespace verdigrove::level02::testing
