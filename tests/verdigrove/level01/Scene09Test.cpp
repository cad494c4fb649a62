// Scene 9 on its movie: the walks, the hatch of the first mayfly (recorded at once), the swarm with
// its card and music on later visits, and the three kinds of mayflies.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level01/scenes/Level01Scene09.h"

namespace verdigrove::level01::testing {
namespace {

using platform::cat;
using scenes::Level01Scene09;

// Fixture for scene 9's main movie, arriving from scene 10, with a prepare that marks the first
// mayfly as hatched.
class Scene09Test : public SceneVisitTest {
  protected:
    // It returns the first matching label's frame, or 0 when the label is absent.
    int frameOf(const std::string& label) const {
        for (const auto& l : movie()->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    void arriveAtRest(const Prepare& prepare = {}) {
        arrive(9, 10, 0, prepare);
        ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene09>()->travelButtonsAllowed(); }, 100));
    }
    static Prepare hatched(const Prepare& more = {}) {
        // hatched sets firstJepiceClicked and then runs the extra prepare when one is given, so
        // setups can be stacked.
        return [more](Records& r) {
            r[9]["firstJepiceClicked"] = true;
            if (more) more(r);
        };
    }
    // The finger comes onto a child from elsewhere and leaves again.
    void sweepOver(const std::string& path) {
        // The touch starts far from the target at (2, 590) and only moves onto its centre, so the
        // child is entered by a move, as in a sweep, not by the touch's start.
        touchBegin(2, 590);
        tick();
        auto point = centre(path);
        touchMove(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
        tick();
    }
};

TEST_F(Scene09Test, TheWalkInFromScene10ArmsTheExitWhichLeadsBack) {
    arrive(9, 10);
    ASSERT_TRUE(scene<Level01Scene09>());
    // As in scene 8, arrival lands one frame past the walk's label, and the exit is armed on the
    // "…end" label.
    EXPECT_EQ(movie()->currentFrame(), frameOf("09-z-10-do-09") + 1);
    EXPECT_FALSE(scene<Level01Scene09>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene09>()->travelButtonsAllowed(); }, 100));
    EXPECT_EQ(movie()->currentFrame(), frameOf("09-z-10-do-09end"));

    visitLevel()->holdChanges = true;
    tapOn("button10");
    EXPECT_EQ(playing(16), "chozeni");
    EXPECT_FALSE(scene<Level01Scene09>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !visitLevel()->heldChanges.empty(); }, 100));
    // The only exit leads back to scene 10 with exit 0.
    EXPECT_EQ(visitLevel()->heldChanges[0], std::make_pair(10, 0));
}

TEST_F(Scene09Test, AResumedGameStartsOnTheWalksEndWithTheExitArmed) {
    resume(9);
    tick();
    EXPECT_EQ(movie()->currentFrame(), frameOf("09-z-10-do-09end"));
    EXPECT_TRUE(scene<Level01Scene09>()->travelButtonsAllowed());
    // A resumed game starts with no footsteps on channel 16.
    EXPECT_EQ(playing(16), "");
}

TEST_F(Scene09Test, TheHatchIsRecordedAtOnceWithItsSounds) {
    arriveAtRest();
    EXPECT_FALSE(clip("jepiceDav")->visible());
    EXPECT_FALSE(clip("jepice2")->visible());
    EXPECT_FALSE(child("jepice2Button")->visible());
    tapOn("jepiceButton");
    // The hatch is stored in the record and on the scene at the tap itself, not at the end of the
    // animation.
    EXPECT_TRUE(record(9)["firstJepiceClicked"].toBoolean());
    EXPECT_TRUE(scene<Level01Scene09>()->firstJepiceClicked);
    EXPECT_FALSE(child("jepiceButton")->visible());
    EXPECT_EQ(playing(8), "09vylihnuti_musky");
    EXPECT_EQ(playing(9), "scene09jepice_hlasy");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(9), 0.8);
    // Channel 7 is silent at the tap; the flight sound plays there 30 ticks later.
    EXPECT_EQ(playing(7), "");
    tick(30);
    EXPECT_EQ(playing(7), "09vyleti_jepice_nahore");
    auto first = clip("jepice");
    // The first mayfly plays to frame 293 and holds.
    ASSERT_TRUE(tickUntil([&] { return first->currentFrame() == 293; }, 300));
    tick(3);
    EXPECT_EQ(first->currentFrame(), 293);
    // The swarm and the card wait for the next visit.
    EXPECT_FALSE(clip("jepice2")->visible());
    EXPECT_EQ(card("jepice").toNumber(), 0);
}

TEST_F(Scene09Test, AHatchLeftBehindThroughTheMenuIsKeptAndItsLateSoundNeverPlays) {
    arriveAtRest();
    tapOn("jepiceButton");
    // Back to the menu before the 1.2 s call: the hatch is in the auto slot all the same.
    root->backToMenu();
    // Dropping the level as well ensures nothing of the scene is left to play the delayed sound
    // during the 40 ticks.
    level_.reset();
    tick(40);
    EXPECT_EQ(playing(7), "");
    // The auto slot holds the hatch under levels[1] scenes[9], and scenes[0] records scene 9 as
    // the current scene.
    auto saved = core::DataSaver::instance()->loadData("slotAuto")["levels"][size_t{1}]["scenes"];
    EXPECT_TRUE(saved[size_t{9}]["firstJepiceClicked"].toBoolean());
    EXPECT_EQ(saved[size_t{0}]["currentSceneId"].toInt(), 9);
}

TEST_F(Scene09Test, TheNextVisitAfterAHatchLeftWithoutTheExitShowsTheSwarm) {
    arriveAtRest();
    tapOn("jepiceButton");
    // removeListeners stands for leaving without the exit; on the next arrival the swarm shows and
    // a card is set.
    level_->currentScene->removeListeners();
    arrive(9, 10);
    EXPECT_TRUE(clip("jepice2")->visible());
    EXPECT_FALSE(clip("jepice")->visible());
    EXPECT_NE(card("jepice").toNumber(), 0);
}

TEST_F(Scene09Test, TheVisitAfterTheHatchShowsTheSwarmGivesTheCardOnceAndPlaysItsMusic) {
    // cardIndex is read before arriving, since the swarm's card is given on arrival.
    const int index = global()["cardIndex"].toInt();
    arriveAtRest(hatched());
    EXPECT_EQ(card("jepice").toInt(), index + 1);
    EXPECT_FALSE(child("jepiceButton")->visible());
    EXPECT_FALSE(clip("jepice")->visible());
    EXPECT_EQ(clip("jepice")->currentFrame(), 293);
    // Mayflies 2 to 15, fourteen clips, are all visible on the swarm visit.
    for (int n = 2; n <= 15; ++n)
        EXPECT_TRUE(clip(cat("jepice", n))->visible()) << n;
    // The swarm plays its music unlooped on channel 15 and the fly's sound on channel 14.
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_EQ(playing(15), "scene09jepice_plna_verze");
    EXPECT_EQ(playing(14), "09muska_poletuje");

    // A later visit gives no second card and leaves cardIndex where it was.
    arriveAtRest();
    EXPECT_EQ(card("jepice").toInt(), index + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
}

TEST_F(Scene09Test, OneTimeMayfliesPlayOnceAndStayAtTheirEnd) {
    arriveAtRest(hatched());
    tapOn("jepice2Button");
    EXPECT_TRUE(record(9)["jepice2Clicked"].toBoolean());
    EXPECT_FALSE(child("jepice2Button")->visible());
    // Mayfly 3 fires on a sweep; it records its flag but keeps its button visible.
    sweepOver("jepice3Button");
    EXPECT_TRUE(record(9)["jepice3Clicked"].toBoolean());
    EXPECT_TRUE(child("jepice3Button")->visible());
    auto two = clip("jepice2");
    auto three = clip("jepice3");
    // The one-time mayflies end on 52 (mayfly 3) and 185 (mayfly 2) and hold there.
    ASSERT_TRUE(tickUntil([&] { return three->currentFrame() == 52; }, 100));
    tick(3);
    EXPECT_EQ(three->currentFrame(), 52);
    ASSERT_TRUE(tickUntil([&] { return two->currentFrame() == 185; }, 200));
    tick(3);
    EXPECT_EQ(two->currentFrame(), 185);
    // Passing over the spent one again does nothing.
    sweepOver("jepice3Button");
    EXPECT_EQ(three->currentFrame(), 52);

    arriveAtRest();
    // The next visit restores spent mayflies on their end frames, leaves an untouched one on frame
    // 1 and ignores taps on a spent one.
    EXPECT_EQ(clip("jepice2")->currentFrame(), 185);
    EXPECT_EQ(clip("jepice3")->currentFrame(), 52);
    EXPECT_EQ(clip("jepice5")->currentFrame(), 1);
    tapOn("jepice2Button");
    tick(3);
    EXPECT_EQ(clip("jepice2")->currentFrame(), 185);
}

TEST_F(Scene09Test, ARepeatableMayflyFiresAgainOnceBackOnFrame1) {
    arriveAtRest(hatched());
    auto four = clip("jepice4");
    // Mayfly 4 records no flag, plays back to frame 1 and then fires again on the next sweep.
    sweepOver("jepice4Button");
    EXPECT_GT(four->currentFrame(), 1);
    EXPECT_FALSE(record(9)["jepice4Clicked"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return four->currentFrame() == 1; }, 40));
    tick(2);
    EXPECT_EQ(four->currentFrame(), 1);
    sweepOver("jepice4Button");
    EXPECT_GT(four->currentFrame(), 1);
}

TEST_F(Scene09Test, WhileTheLanternCallsTheFirstMayflyCannotHatch) {
    // panLampionCalling in scene 3's record blocks the tap: nothing is stored and the first mayfly
    // stays on frame 1.
    arriveAtRest([](Records& r) { r[3]["panLampionCalling"] = true; });
    tapOn("jepiceButton");
    EXPECT_FALSE(record(9)["firstJepiceClicked"].toBoolean());
    EXPECT_EQ(clip("jepice")->currentFrame(), 1);
}

TEST_F(Scene09Test, NotTravellingThereIsNoWalkNoExitAndNoStopAtTheEnd) {
    resume(9, [](Records& r) { r[0]["partyTraveling"] = false; });
    // Without travelling, the movie is on frame 2 after five ticks: no walk plays and no exit is
    // armed.
    tick(5);
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(scene<Level01Scene09>()->travelButtonsAllowed());
    tapOn("jepiceButton");
    auto first = clip("jepice");
    ASSERT_TRUE(tickUntil([&] { return first->currentFrame() == 293; }, 300));
    tick(2);
    // The first mayfly passes frame 293 without stopping there.
    EXPECT_NE(first->currentFrame(), 293);
}

TEST_F(Scene09Test, LeavingFadesTheSwarmsChannels) {
    arriveAtRest(hatched());
    // Channel 15 is checked first so the later absence shows a fade and not a channel that never
    // played.
    ASSERT_TRUE(sounds()->hasChannel(15));
    level_->currentScene->removeListeners();
    // Eighty ticks are allowed for both swarm channels, 15 and 14, to fade; leaving also hides the
    // exit and empties the hairs list.
    tick(80);
    EXPECT_FALSE(sounds()->hasChannel(15));
    EXPECT_FALSE(sounds()->hasChannel(14));
    EXPECT_FALSE(child("button10")->visible());
    EXPECT_TRUE(ChloupkyManager::instance()->hairs.empty());
}

}  // namespace
}  // namespace verdigrove::level01::testing
