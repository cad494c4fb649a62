// Scene 10 on its movie: the walks and exits, the four twigs (their watchers end with the scene),
// the twig card shared with scene 8, the flower and bumblebee sounds and the music.
#include <gtest/gtest.h>

#include <string>

#include "SceneVisitSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level01/entities/Scene10Pavouk.h"
#include "verdigrove/level01/scenes/Level01Scene10.h"

namespace verdigrove::level01::testing {
namespace {

using platform::cat;
using scenes::Level01Scene10;

// The helpers read scene 10's movie and its saved record; each test enters through arrive or
// resume, and later checks depend on what those calls and the preparers leave in the records.
class Scene10Test : public SceneVisitTest {
  protected:
    // Returns the frame of the first current label named `label`, or 0 when none matches, so a
    // missing label turns frame checks into comparisons with 0 (or 1 after the +1) rather than a
    // lookup failure.
    int frameOf(const std::string& label) const {
        for (const auto& l : movie()->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    void arriveAtRest(const Prepare& prepare = {}) {
        // Arrives from scene 8 with 0 as the third value, then waits up to 100 ticks for the
        // travel buttons to be allowed, which marks the end of the walk-in; a failed ASSERT only
        // returns from this helper, so the calling test carries on.
        arrive(10, 8, 0, prepare);
        ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene10>()->travelButtonsAllowed(); }, 100));
    }
    // Builds the key from the twig number, e.g. twig 3 reads "vetev03StateId"; in these tests an
    // untouched twig reads 0, one bend 1 and twig 3's second bend 2.
    int state(int twig) const { return record(10)[cat("vetev0", twig, "StateId")].toInt(); }
    // Waits for a moving twig to come to rest.
    void settleTwig(const std::shared_ptr<platform::MovieClip>& twig) {
        // A twig still playing after 100 ticks fails here rather than hanging the test.
        ASSERT_TRUE(tickUntil([&] { return !twig->isPlaying(); }, 100));
    }
};

TEST_F(Scene10Test, TheWalkInIsChosenByTheSceneLeftAndEndsOnTheStartFrameWithTheExits) {
    struct Case {
        int from;
        const char* walk;
    };
    // Each case pairs the scene left with the walk the scene must choose, named
    // "10-z-<from>-do-10".
    for (const auto& c : {Case{8, "10-z-08-do-10"}, Case{11, "10-z-11-do-10"}, Case{9, "10-z-09-do-10"}}) {
        SCOPED_TRACE(c.walk);
        arrive(10, c.from);
        // One frame past the walk's label: the walk has started, so the exits are still disarmed.
        EXPECT_EQ(movie()->currentFrame(), frameOf(c.walk) + 1);
        EXPECT_FALSE(scene<Level01Scene10>()->travelButtonsAllowed());
        // The end's reaction jumps on in the next pass, often a nested one of the same tick.
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("10-start"); }, 100));
        EXPECT_TRUE(scene<Level01Scene10>()->travelButtonsAllowed());
    }
}

TEST_F(Scene10Test, AResumedGamePlaysFromTheEndOfTheWalkFrom9WithoutFootsteps) {
    resume(10);
    // The twigs' own jumps during the set-up run the frame handler, which reacts to the end at once.
    EXPECT_EQ(movie()->currentFrame(), frameOf("10-start"));
    // Channel 16 carries "chozeni" when an exit is taken; an empty name here means a resumed game
    // plays no footsteps.
    EXPECT_EQ(playing(16), "");
    EXPECT_TRUE(scene<Level01Scene10>()->travelButtonsAllowed());
}

TEST_F(Scene10Test, EachExitWalksToItsSceneAndTakesTheSpidersHandlersAway) {
    for (const auto& [exit, target] :
         {std::pair{"button8", 8}, std::pair{"button9", 9}, std::pair{"button11", 11}}) {
        SCOPED_TRACE(exit);
        arriveAtRest();
        // With changes held, the level records the requested scene change instead of making it, so
        // the test stays in scene 10 and can still tap the spider; clearing drops the change left
        // by the previous exit.
        visitLevel()->holdChanges = true;
        visitLevel()->heldChanges.clear();
        tapOn(exit);
        EXPECT_EQ(playing(16), "chozeni");
        EXPECT_FALSE(scene<Level01Scene10>()->travelButtonsAllowed());
        // The spider no longer answers.
        tapOn("pavouk.button");
        // Record entry 0 and frame 1 show the tap went unanswered once the exit had removed the
        // spider's handlers.
        EXPECT_EQ(record(10)["pavouk"].toInt(), 0);
        EXPECT_EQ(clip("pavouk")->currentFrame(), 1);
        ASSERT_TRUE(tickUntil([&] { return !visitLevel()->heldChanges.empty(); }, 100));
        // The first held change names the exit's target scene with 0 as its second value.
        EXPECT_EQ(visitLevel()->heldChanges[0], std::make_pair(target, 0));
    }
}

TEST_F(Scene10Test, TwigsOneTwoAndFourBendOnceAndStopAtTheirLastFrame) {
    arriveAtRest();
    struct Case {
        int twig;
        int bent;
        int channel;
    };
    // Twig, the frame its bend ends on and its ring channel: twig 1 ends on 24 over channel 11,
    // twig 2 on 20 over 12, twig 4 on 56 over 15.
    for (const auto& c : {Case{1, 24, 11}, Case{2, 20, 12}, Case{4, 56, 15}}) {
        SCOPED_TRACE(c.twig);
        auto twig = clip(cat("vetev0", c.twig));
        tapOn(cat("vetev0", c.twig, "Button"));
        EXPECT_EQ(state(c.twig), 1);
        EXPECT_EQ(playing(c.channel), "scene09vetev_cinkani");
        // The button hides on the tap, which is why these three twigs bend only once.
        EXPECT_FALSE(child(cat("vetev0", c.twig, "Button"))->visible());
        settleTwig(twig);
        EXPECT_EQ(twig->currentFrame(), c.bent);
        // Five more ticks show the clip is held on that frame and was not just passing it.
        tick(5);
        EXPECT_EQ(twig->currentFrame(), c.bent);
    }
}

TEST_F(Scene10Test, TwigThreeTakesTwoBendsEachFromItsRestFrame) {
    arriveAtRest();
    auto twig = clip("vetev03");
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 1);
    EXPECT_EQ(playing(13), "scene09vetev_cinkani");
    // Height 70 during the first bend; a twig restored in state 1 reads 370, so the button's size
    // follows the twig's state.
    EXPECT_DOUBLE_EQ(child("vetev03Button")->height(), 70);
    // A tap on frame 5, mid-bend, leaves the state at 1: the second bend starts only from the rest
    // frame 8.
    ASSERT_TRUE(tickUntil([&] { return twig->currentFrame() == 5; }, 10));
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 1);
    settleTwig(twig);
    EXPECT_EQ(twig->currentFrame(), 8);
    // From rest on frame 8 the tap starts the second bend: state 2, the ring on channel 14, the
    // button hidden, and the clip running past 15 to stop on 29.
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 2);
    EXPECT_EQ(playing(14), "scene09vetev_cinkani");
    EXPECT_FALSE(child("vetev03Button")->visible());
    ASSERT_TRUE(tickUntil([&] { return twig->currentFrame() == 15; }, 20));
    settleTwig(twig);
    EXPECT_EQ(twig->currentFrame(), 29);
}

TEST_F(Scene10Test, TwigsComeBackAsTheyWereLeft) {
    arriveAtRest([](Records& r) {
        r[10]["vetev01StateId"] = 1;
        // State 3 is not produced by these taps; twig 2 still shows its bent frame 20.
        r[10]["vetev02StateId"] = 3;
        r[10]["vetev03StateId"] = 1;
        r[10]["vetev04StateId"] = 1;
    });
    EXPECT_EQ(clip("vetev01")->currentFrame(), 24);
    EXPECT_EQ(clip("vetev02")->currentFrame(), 20);
    EXPECT_EQ(clip("vetev03")->currentFrame(), 8);
    EXPECT_DOUBLE_EQ(child("vetev03Button")->height(), 370);
    EXPECT_EQ(clip("vetev04")->currentFrame(), 56);
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 2);

    // Scene 10's record keeps the state 2 set by the tap, so twig 3 comes back on 29 and a further
    // tap changes nothing.
    arriveAtRest();
    EXPECT_EQ(clip("vetev03")->currentFrame(), 29);
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 2);
}

TEST_F(Scene10Test, WhileTheLanternCallsNoTwigBendsAndItsMusicPlays) {
    // Scene 3's panLampionCalling flag is set; with it, taps on all four buttons leave twig 3 at
    // its restored 1 and the others at 0, and channel 2 is checked to be empty.
    arriveAtRest([](Records& r) {
        r[3]["panLampionCalling"] = true;
        r[10]["vetev03StateId"] = 1;
    });
    EXPECT_EQ(clip("vetev03")->currentFrame(), 8);
    for (int twig = 1; twig <= 4; ++twig)
        tapOn(cat("vetev0", twig, "Button"));
    for (int twig = 1; twig <= 4; ++twig)
        EXPECT_EQ(state(twig), twig == 3 ? 1 : 0);
    EXPECT_FALSE(sounds()->hasChannel(2));
}

TEST_F(Scene10Test, TheTwigCardComesWithTheSixthTwigInScene10AsInScene8) {
    // Returns a preparer: in scene 8 twig 1 at 2 and twig 2 at the given value; in scene 10 twigs
    // 1 to 3 at 1 and twig 4 unbent, so two bends remain, twig 4's and twig 3's second.
    auto bentElsewhere = [](int scene8Twig2) {
        return [scene8Twig2](Records& r) {
            r[8]["vetev01StateId"] = 2;
            r[8]["vetev02StateId"] = scene8Twig2;
            r[10]["vetev01StateId"] = 1;
            r[10]["vetev02StateId"] = 1;
            r[10]["vetev03StateId"] = 1;
            r[10]["vetev04StateId"] = 0;
        };
    };
    // Scene 8's second twig bent once only: no card from scene 10.
    arriveAtRest(bentElsewhere(1));
    tapOn("vetev04Button");
    tapOn("vetev03Button");
    EXPECT_EQ(state(3), 2);
    EXPECT_EQ(card("vetvicka").toNumber(), 0);

    // With scene 8's second twig at 2, the card comes only with the last of the two bends, in
    // either order, and takes the next card index.
    arriveAtRest(bentElsewhere(2));
    const int index = global()["cardIndex"].toInt();
    tapOn("vetev03Button");
    EXPECT_EQ(card("vetvicka").toNumber(), 0);
    tapOn("vetev04Button");
    EXPECT_EQ(card("vetvicka").toInt(), index + 1);
}

TEST_F(Scene10Test, ABendStillRunningWhenTheSceneIsLeftIsNotStoppedByItsWatcher) {
    arriveAtRest();
    auto twig = clip("vetev04");
    tapOn("vetev04Button");
    // Removing the scene's listeners is what leaving does to them, so the bend carries on with
    // nobody watching it.
    level_->currentScene->removeListeners();
    // Past the bend's last frame: the twig runs on to frame 1 (where its own stop holds it)
    // instead of being stopped on 56 by a watcher of a scene that is gone.
    tick(80);
    EXPECT_EQ(twig->currentFrame(), 1);
}

TEST_F(Scene10Test, ChannelThreeIsStoppedAfter23SecondsAndKeepsTheFlowersQuiet) {
    // A long default length keeps the FINALE sound on channel 3 from ending by itself; channel 8
    // is emptied so the check below can show the flower's loop does not start on it while channel
    // 3 plays.
    backend->setDefaultLength(60000);
    arriveAtRest();
    sounds()->playSound("FINALE", 3, 0, 0);
    const double started = platform::Player::instance().time();
    sounds()->stopChannel(8);
    auto flower = clip("vetev01.kvitek");
    ASSERT_TRUE(tickUntil([&] { return flower->currentFrame() == 29; }, 400));
    tick(2);
    EXPECT_FALSE(sounds()->hasChannel(8));
    ASSERT_TRUE(tickUntil([&] { return !sounds()->hasChannel(3); }, 700));
    // The player's clock must put the stop between 23 and 23.2 seconds after FINALE started.
    const double stopped = platform::Player::instance().time() - started;
    EXPECT_GT(stopped, 23);
    EXPECT_LT(stopped, 23.2);
}

TEST_F(Scene10Test, TheFlowersFadeTheirLoopsInToHalfVolume) {
    arriveAtRest();
    auto flower = clip("vetev01.kvitek");
    ASSERT_TRUE(tickUntil([&] { return flower->currentFrame() == 31; }, 400));
    EXPECT_EQ(playing(8), "scene09vetev_loop_vetvicka");
    tick(20);
    // Twenty ticks after the loop starts on flower frame 31, channel 8 has reached half volume.
    EXPECT_NEAR(sounds()->getVolume(8), 0.5, 1e-9);
}

TEST_F(Scene10Test, TheBumblebeeBuzzesOnChannel7AndSetsChannel15) {
    arriveAtRest();
    sounds()->playSound("jezek1", 15, 1000, 0);
    auto bee = clip("vcela03");
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 270; }, 400));
    EXPECT_EQ(playing(7), "cmelak1");
    // When the bee reaches frame 270, channel 15's sound, started just before, is at 0.5 and the
    // buzz on 7 at full volume.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 0.5);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(7), 1);
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 610; }, 400));
    EXPECT_EQ(playing(7), "cmelak2");
}

TEST_F(Scene10Test, ComingFromScene9KeepsTheMayflyVoicesQuietlyAndTheBedsOn) {
    arrive(9, 10);
    // Scene 9 is left with looped music off and the voices on channel 9; arriving in scene 10 from
    // 9 keeps the voices at 0.3 and turns looped music back on.
    sounds()->setLoopedMusic(false);
    sounds()->playSound("scene09jepice_hlasy", 9, 10000, 0);
    arrive(10, 9);
    // Until twig 2's flower takes the channel over.
    EXPECT_EQ(playing(9), "scene09jepice_hlasy");
    EXPECT_NEAR(sounds()->getVolume(9), 0.3, 1e-9);
    EXPECT_TRUE(sounds()->loopedMusic());
}

TEST_F(Scene10Test, NotTravellingNoExitIsArmedButTwigsAndSpiderAreRestored) {
    resume(10, [](Records& r) {
        // Record 0's partyTraveling is false: the exits stay disarmed, yet twig 4 is restored to
        // frame 56 and the spider answers with its crawl-out on channel 7.
        r[0]["partyTraveling"] = false;
        r[10]["vetev04StateId"] = 1;
    });
    tick(5);
    EXPECT_FALSE(scene<Level01Scene10>()->travelButtonsAllowed());
    EXPECT_EQ(clip("vetev04")->currentFrame(), 56);
    tapOn("pavouk.button");
    EXPECT_EQ(playing(7), "10pavoucek_vyleze");
}

TEST_F(Scene10Test, LeavingFadesChannels7To15AndDropsTheSpider) {
    arriveAtRest();
    for (int channel = 6; channel <= 16; ++channel)
        sounds()->playSound("jezek1", channel, 1000, 0);
    auto left = scene<Level01Scene10>();
    left->removeListeners();
    // The spider pointer is dropped at once by removeListeners, before any tick.
    EXPECT_FALSE(left->pavouk);
    tick(20);
    // Channels 6 to 15 are empty after 20 ticks while 16 keeps playing.
    for (int channel = 6; channel <= 15; ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
    EXPECT_TRUE(sounds()->hasChannel(16));
    EXPECT_FALSE(child("vetev01Button")->visible());
}

}  // namespace
}  // namespace verdigrove::level01::testing
