// Scene 8 on its movie: the walks and the five exits, the twigs and their card with scene 10, the
// creature `soukac`, the loose leaves and what the scene stops when it is left.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level01/entities/Scene08Jezek.h"
#include "verdigrove/level01/entities/Scene08Muska.h"
#include "verdigrove/level01/scenes/Level01Scene08.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene08;

// Fixture for scene 8's main movie, with helpers that arrive from scene 6 and prepare the twig
// records.
class Scene08Test : public SceneVisitTest {
  protected:
    // Unlike the other fixtures, this search keeps the last matching label instead of the first;
    // it returns 0 when the label is absent.
    int frameOf(const std::string& label) const {
        int found = 0;
        for (const auto& l : movie()->currentLabels())
            if (l.name == label) found = l.frame;
        return found;
    }
    // Arrives from scene 6 and waits until the exits are armed.
    void arriveAtRest(const Prepare& prepare = {}) {
        arrive(8, 6, 0, prepare);
        // Taps only mean something once the exits are armed, so every arrival waits up to 100
        // ticks for that.
        ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene08>()->travelButtonsAllowed(); }, 100));
    }
    // Sets scene 10's twigs (1, 2, 4 bent; 3 bent twice) and scene 8's twigs.
    static Prepare twigs(int scene8Twig1, int scene8Twig2) {
        // Scene 10's twigs are fixed so that the twig card depends only on scene 8's two twigs;
        // with twigs(2, 0), the second bend of scene 8's twig 2 is the last one needed.
        return [=](Records& r) {
            r[10]["vetev01StateId"] = 1;
            r[10]["vetev02StateId"] = 1;
            r[10]["vetev03StateId"] = 2;
            r[10]["vetev04StateId"] = 1;
            r[8]["vetev01StateId"] = scene8Twig1;
            r[8]["vetev02StateId"] = scene8Twig2;
        };
    }
};

TEST_F(Scene08Test, TheWalkInIsChosenByTheSceneLeftAndFromScene4ByItsExit) {
    struct Case {
        int from;
        int exitId;
        const char* walk;
    };
    // Only the scene-4 cases differ by exitId: exit 0 walks "08-z-04-do-08" and exit 1 walks
    // "08-z-04-B-do-08".
    const Case cases[] = {{6, 1, "08-z-06-do-08"},
                          {10, 1, "08-z-10-do-08"},
                          {7, 0, "08-z-07-do-08"},
                          {4, 0, "08-z-04-do-08"},
                          {4, 1, "08-z-04-B-do-08"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        arrive(8, c.from, c.exitId);
        ASSERT_TRUE(scene<Level01Scene08>());
        // Arrival lands one frame past the walk's label, so a label on frame 100 would give frame
        // 101.
        EXPECT_EQ(movie()->currentFrame(), frameOf(c.walk) + 1);
        // No exit while the walk plays; they come with the stop on "08-start" after its end.
        bool passedEnd = false;
        ASSERT_TRUE(tickUntil(
            [&] {
                const int frame = movie()->currentFrame();
                // The walk must reach the frame before its "<walk>end" label on the way, which
                // shows the whole walk played before the stop on "08-start".
                passedEnd = passedEnd || frame >= frameOf(std::string(c.walk) + "end") - 1;
                if (frame != frameOf("08-start")) {
                    EXPECT_FALSE(scene<Level01Scene08>()->travelButtonsAllowed());
                }
                return frame == frameOf("08-start");
            },
            100));
        EXPECT_TRUE(passedEnd);
        EXPECT_TRUE(scene<Level01Scene08>()->travelButtonsAllowed());
    }
}

TEST_F(Scene08Test, EachExitWalksOutToItsSceneAndOnlyTheSecondPathTo4PassesExit1) {
    struct Case {
        const char* exit;
        int scene;
        int exitId;
    };
    const Case cases[] = {
        {"button10", 10, 0}, {"button7", 7, 0}, {"button4", 4, 0}, {"button4b", 4, 1}, {"button6", 6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        arriveAtRest();
        // With holdChanges set, the requested scene change is expected in heldChanges as a (scene,
        // exitId) pair; clearing it drops the pair from the previous case.
        visitLevel()->holdChanges = true;
        visitLevel()->heldChanges.clear();
        tapOn(c.exit);
        EXPECT_FALSE(scene<Level01Scene08>()->travelButtonsAllowed());
        // The walk out starts its footsteps on channel 16 at the tap.
        EXPECT_EQ(playing(16), "chozeni");
        ASSERT_TRUE(tickUntil([&] { return !visitLevel()->heldChanges.empty(); }, 100));
        EXPECT_EQ(visitLevel()->heldChanges[0], std::make_pair(c.scene, c.exitId));
        // Exactly one change must be requested, so the exit fires once.
        EXPECT_EQ(visitLevel()->heldChanges.size(), 1u);
    }
}

TEST_F(Scene08Test, TheFootstepsOfAWalkInFadeAfterItsOwnNumberOfFrames) {
    arrive(8, 6);
    tick(60);  // past that walk-in's own fade
    // From scene 4, exit 1's walk-in fades its footsteps after 20 frames and exit 0's after 43:
    // the volume is still 0.4 two frames before that count and 0 one frame after it.
    for (const auto& [exitId, frames] : {std::pair{1, 20}, std::pair{0, 43}}) {
        SCOPED_TRACE(frames);
        sounds()->chozeni(0, 0);
        arrive(8, 4, exitId);
        tick(frames - 2);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0.4);
        tick(3);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0);
        // Sixty ticks let this walk-in finish before the next case arrives.
        tick(60);
    }
}

TEST_F(Scene08Test, TheWalksCuesPlayTheHopAndStartTheFootsteps) {
    arrive(8, 6);
    // On the walk from scene 6, the "hopaSound1" label plays the hop on channel 18.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("hopaSound1"); }, 40));
    EXPECT_EQ(playing(18), "skujek_hopsnou");
    // Channel 16 is stopped so that the footsteps seen next must come from the walk from scene 7.
    sounds()->stopChannel(16);
    arrive(8, 7);
    // On the walk from scene 7, the "chuze1" label starts the footsteps on channel 16.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("chuze1"); }, 40));
    EXPECT_EQ(playing(16), "chozeni");
}

TEST_F(Scene08Test, AResumedGameWaitsOnTheStartFrameWithItsExits) {
    // A resumed game plays no walk: one tick puts it on "08-start" with the exits armed.
    resume(8);
    tick();
    EXPECT_EQ(movie()->currentFrame(), frameOf("08-start"));
    EXPECT_TRUE(scene<Level01Scene08>()->travelButtonsAllowed());
}

TEST_F(Scene08Test, ATwigBendsTwiceOnlyFromItsRestFrames) {
    arriveAtRest();
    auto twig = clip("vetev01");
    // The first bend stores state 1 on the tap and plays its sound on channel 10.
    tapOn("vetev01Button");
    EXPECT_EQ(record(8)["vetev01StateId"].toInt(), 1);
    EXPECT_EQ(playing(10), "scene09vetev_cinkani");
    // After the first bend the twig's button is expected to be 50 units high.
    EXPECT_DOUBLE_EQ(child("vetev01Button")->height(), 50);
    // Mid-bend taps are ignored.
    ASSERT_TRUE(tickUntil([&] { return twig->currentFrame() == 5; }, 20));
    tapOn("vetev01Button");
    EXPECT_EQ(record(8)["vetev01StateId"].toInt(), 1);
    // One bend rests on frame 9, and three more ticks show the twig holds there.
    ASSERT_TRUE(tickUntil([&] { return twig->currentFrame() == 9; }, 20));
    tick(3);
    EXPECT_EQ(twig->currentFrame(), 9);
    tapOn("vetev01Button");
    // The second bend stores 2, plays on channel 11 instead of 10 and hides the button.
    EXPECT_EQ(record(8)["vetev01StateId"].toInt(), 2);
    EXPECT_EQ(playing(11), "scene09vetev_cinkani");
    EXPECT_FALSE(child("vetev01Button")->visible());
    ASSERT_TRUE(tickUntil([&] { return twig->currentFrame() == 30; }, 40));
    tick(3);
    EXPECT_EQ(twig->currentFrame(), 30);
    // At state 2 a tap is ignored, so two bends are the limit.
    tapOn("vetev01Button");
    EXPECT_EQ(record(8)["vetev01StateId"].toInt(), 2);

    // Twig 2 rests on 12 after one bend and 36 after two.
    auto twig2 = clip("vetev02");
    tapOn("vetev02Button");
    ASSERT_TRUE(tickUntil([&] { return twig2->currentFrame() == 12; }, 20));
    tick(2);
    EXPECT_EQ(twig2->currentFrame(), 12);
}

TEST_F(Scene08Test, TwigsComeBackAsTheyWereLeft) {
    // Stored states come back on arrival: state 1 gives frame 9 and the 50-unit button, and state
    // 2 gives frame 36.
    arriveAtRest([](Records& r) {
        r[8]["vetev01StateId"] = 1;
        r[8]["vetev02StateId"] = 2;
    });
    EXPECT_EQ(clip("vetev01")->currentFrame(), 9);
    EXPECT_DOUBLE_EQ(child("vetev01Button")->height(), 50);
    EXPECT_EQ(clip("vetev02")->currentFrame(), 36);
    // A twig already at 2 ignores the tap, while a twig at 1 still takes its second bend.
    tapOn("vetev02Button");
    EXPECT_EQ(record(8)["vetev02StateId"].toInt(), 2);
    tapOn("vetev01Button");
    EXPECT_EQ(record(8)["vetev01StateId"].toInt(), 2);
}

TEST_F(Scene08Test, TheTwigCardComesWithTheLastOfTheSixTwigsOnly) {
    arriveAtRest(twigs(2, 0));
    tapOn("vetev02Button");
    EXPECT_EQ(card("vetvicka").toNumber(), 0);  // scene 8's twig 2 bent once only
    ASSERT_TRUE(tickUntil([&] { return clip("vetev02")->currentFrame() == 12; }, 20));
    // One tick at the rest frame comes before the second tap, and cardIndex is read first because
    // the card takes cardIndex + 1.
    tick();
    const int index = global()["cardIndex"].toInt();
    tapOn("vetev02Button");
    EXPECT_EQ(card("vetvicka").toInt(), index + 1);
    // Giving the card also records it as lastCard.
    EXPECT_EQ(global()["lastCard"].toString(), "vetvicka");
}

TEST_F(Scene08Test, WithoutScene10sTwigsScene8GivesNoTwigCard) {
    arriveAtRest([](Records& r) {
        r[8]["vetev01StateId"] = 2;
        r[8]["vetev02StateId"] = 1;
        // Scene 10's twig 3 is bent only once here, so even with both of scene 8's twigs at 2 no
        // twig card is given.
        r[10]["vetev03StateId"] = 1;
        r[10]["vetev01StateId"] = 1;
        r[10]["vetev02StateId"] = 1;
        r[10]["vetev04StateId"] = 1;
    });
    tapOn("vetev02Button");
    EXPECT_EQ(record(8)["vetev02StateId"].toInt(), 2);
    EXPECT_EQ(card("vetvicka").toNumber(), 0);
}

TEST_F(Scene08Test, TheCreatureClimbsEatsFallsAndGetsUpWithItsCardOnTheNextVisit) {
    arriveAtRest();
    auto soukac = clip("soukac");
    // The creature's record state is a string: "default", then "leaf" after the climb, then
    // "justFell" after the second tap, and "default" again on the next visit.
    tapOn("soukacButton");
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "leaf");
    EXPECT_EQ(playing(8), "scene08pohyb");
    // After the climb tap the button is expected at (280, 190), over the leaf.
    EXPECT_DOUBLE_EQ(child("soukacButton")->x(), 280);
    EXPECT_DOUBLE_EQ(child("soukacButton")->y(), 190);
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 55; }, 80));
    tick(3);
    EXPECT_EQ(soukac->currentFrame(), 55);

    tapOn("soukacButton");
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "justFell");
    // The fall hides the button, so no third tap can reach the creature.
    EXPECT_FALSE(child("soukacButton")->visible());
    // The fall's three sounds play on channel 14 at frames 77, 94 and 136 of the creature's clip.
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 77; }, 40));
    EXPECT_EQ(playing(14), "scene08utrhne_listek");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(14), 2);
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 94; }, 40));
    EXPECT_EQ(playing(14), "scene08zblajzne_listek");
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 136; }, 60));
    EXPECT_EQ(playing(14), "scene08spadne");
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 333; }, 220));
    tick(3);
    // The fall ends on frame 333 and holds there; the card still waits for the next visit.
    EXPECT_EQ(soukac->currentFrame(), 333);
    EXPECT_EQ(card("soukac").toNumber(), 0);

    // The next visit: it gets up, the card is given, and it is back on frame 1, tappable.
    const int index = global()["cardIndex"].toInt();
    arrive(8, 10);
    soukac = clip("soukac");
    EXPECT_EQ(card("soukac").toInt(), index + 1);
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "default");
    // The next visit starts the getting-up after frame 333, plays its sound at 340 and returns the
    // creature to frame 1.
    EXPECT_GE(soukac->currentFrame(), 334);
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 340; }, 20));
    EXPECT_EQ(playing(14), "scene08pohyb");
    ASSERT_TRUE(tickUntil([&] { return soukac->currentFrame() == 1; }, 200));
    tick(2);
    EXPECT_EQ(soukac->currentFrame(), 1);
    // The button answers again only after the exits are armed, and then a tap climbs the creature
    // back onto the leaf.
    ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene08>()->travelButtonsAllowed(); }, 100));
    tapOn("soukacButton");
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "leaf");
}

TEST_F(Scene08Test, TheCreatureOnItsLeafComesBackThereAndAGivenCardIsNotGivenAgain) {
    // The card is already set to 2, with cardIndex at 2.
    global()["soukac"] = 2;
    global()["cardIndex"] = 2;
    arriveAtRest([](Records& r) { r[8]["soukacStateId"] = "leaf"; });
    // A stored "leaf" state places the creature on frame 55 with its button at y 160.
    EXPECT_EQ(clip("soukac")->currentFrame(), 55);
    EXPECT_DOUBLE_EQ(child("soukacButton")->y(), 160);
    tapOn("soukacButton");
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "justFell");
    arrive(8, 6);
    EXPECT_EQ(record(8)["soukacStateId"].toString(), "default");
    // After the fall and the next visit, neither the card nor cardIndex moves, because the card is
    // not given a second time.
    EXPECT_EQ(card("soukac").toInt(), 2);
    EXPECT_EQ(global()["cardIndex"].toInt(), 2);
}

TEST_F(Scene08Test, ALooseLeafFallsOnceAndStaysDown) {
    arriveAtRest();
    // The loose leaf records listClipClicked at once and hides its button; it falls to frame 122.
    tapOn("listClipButton");
    EXPECT_TRUE(record(8)["listClipClicked"].toBoolean());
    EXPECT_FALSE(child("listClipButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return clip("listClip")->currentFrame() == 122; }, 150));
    tick(2);
    EXPECT_EQ(clip("listClip")->currentFrame(), 122);
    tapOn("listClip2Button");
    // The second leaf falls to frame 50.
    ASSERT_TRUE(tickUntil([&] { return clip("listClip2")->currentFrame() == 50; }, 80));
    tick(2);
    EXPECT_EQ(clip("listClip2")->currentFrame(), 50);

    // On the next visit both leaves are at their last frames, the first leaf's button is no longer
    // in button mode, and its tap is ignored.
    arrive(8, 7);
    EXPECT_EQ(clip("listClip")->currentFrame(), 122);
    EXPECT_EQ(clip("listClip2")->currentFrame(), 50);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::Sprite>(child("listClipButton"))->buttonMode());
    tapOn("listClipButton");
    EXPECT_EQ(clip("listClip")->currentFrame(), 122);
}

TEST_F(Scene08Test, NotTravellingTheSceneRunsNoFrameWork) {
    // Clearing partyTraveling in record 0 leaves the scene without its frame work: the twig is not
    // stopped on 9 and no exit is armed.
    resume(8, [](Records& r) { r[0]["partyTraveling"] = false; });
    auto twig = clip("vetev01");
    tapOn("vetev01Button");
    tick(20);
    // Nothing stops the twig on 9 and no exit is armed.
    EXPECT_NE(twig->currentFrame(), 9);
    EXPECT_FALSE(scene<Level01Scene08>()->travelButtonsAllowed());
}

TEST_F(Scene08Test, LeavingStopsTheTwigAndHedgehogChannelsButNotTheOthers) {
    arriveAtRest();
    // A sound is put on each of these channels so that leaving can be checked channel by channel.
    for (int channel : {8, 10, 11, 12, 13, 14, 15, 18})
        sounds()->playSound("jezek1", channel, 100, 0);
    auto left = scene<Level01Scene08>();
    // removeListeners stands for leaving: channels 10, 11, 12, 13 and 15 stop, channels 8, 14 and
    // 18 keep playing, the fly and hedgehog pointers are cleared and the exits are hidden.
    left->removeListeners();
    for (int channel : {10, 11, 12, 13, 15})
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
    for (int channel : {8, 14, 18})
        EXPECT_TRUE(sounds()->hasChannel(channel)) << channel;
    EXPECT_FALSE(left->muska);
    EXPECT_FALSE(left->jezek);
    EXPECT_FALSE(child("button10")->visible());
}

TEST_F(Scene08Test, TheFlowersFadeTheirTwigLoopsInAndOut) {
    arriveAtRest();
    auto flower = clip("vetev01.kvitek");
    // The flower of twig 1 starts the loop on channel 12 at its frame 15, and 25 ticks after its
    // frame 86 the loop has faded to 0.
    ASSERT_TRUE(tickUntil([&] { return flower->currentFrame() == 15; }, 400));
    EXPECT_EQ(playing(12), "scene09vetev_loop_vetvicka");
    ASSERT_TRUE(tickUntil([&] { return flower->currentFrame() == 86; }, 400));
    tick(25);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(12), 0);
}

}  // namespace
}  // namespace verdigrove::level01::testing
