// Scene 7 of level 2 on its movie: the arrivals and their music, the three exits and the way into
// the big owl, the owl's arrow and what leaving does to the music.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level02TestSupport.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level02/entities/Scene07Owls.h"
#include "verdigrove/level02/scenes/Level02Scene07.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene07;

// Scene 7's fixture: each test reaches the crossroads by resuming with a chosen owl stage, and may
// open the big owl before trying the exits, the way in or the arrow.
class Scene07Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene07> scene07() const { return scene<Level02Scene07>(); }
    // A walk runs from its label up to, but not including, the label with "end" appended, so
    // labels at 40 and 90 accept frames 40 to 89. A label that is not found leaves its bound at 0,
    // so a missing end label makes the answer false.
    bool inWalk(const std::string& walk) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == walk) first = l.frame;
            if (l.name == walk + "end") last = l.frame;
        }
        return run->currentFrame() >= first && run->currentFrame() < last;
    }
    void atCrossroads(int stage = 0) {
        // The owl stage is written into scene 7's record before the resume. The wait ends once the
        // scene exists and its exits are armed, within 20 frames.
        resume(7, [stage](Records& r) { r[7]["owlState"] = stage; });
        ASSERT_TRUE(tickUntil([&] { return scene07() && scene07()->travelButtonsAllowed(); }, 20));
    }
    // Stage 3 with the big owl open and the way into it armed.
    void owlOpen() {
        atCrossroads(3);
        auto big = scene07()->owls->owl(8);
        auto bounds = big->getBounds(&platform::Player::instance().stage());
        // A two-frame touch on the centre of the big owl's stage bounds starts its opening.
        touchBegin(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        tick(2);
        touchEnd(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        // The opening goes on after the finger is lifted. The way in counts as armed once
        // sovaDistanceButton is set, within 100 frames.
        ASSERT_TRUE(tickUntil([&] { return scene07()->sovaDistanceButton; }, 100));
        tick();
    }
};

TEST_F(Scene07Test, TheArrivalAndItsMusicAreChosenByTheSceneLeft) {
    struct Case {
        int from;
        const char* walk;  // on the run clip, or ""
        bool loopMusic;    // the level's beds are (re)started
    };
    const Case cases[] = {
        {5, "07-z-05-do-07", true}, {8, "07-z-08-do-07", true}, {9, "07-z-09-do-07", true}, {1, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The first arrival may start the beds itself. Stopping channels 0 and 1 before arriving
        // again means podklad_1 on channel 0 can only come from the second arrival.
        arrive(7, c.from);
        sounds()->stopChannel(0);
        sounds()->stopChannel(1);
        arrive(7, c.from);
        tick();
        EXPECT_EQ(playing(0) == "podklad_1", c.loopMusic);
        // The arrival without a walk (from scene 1) stops at 07-vstup, with the exits still locked
        // 30 frames later.
        if (*c.walk) {
            EXPECT_TRUE(inWalk(c.walk));
            EXPECT_FALSE(scene07()->travelButtonsAllowed());
            ASSERT_TRUE(tickUntil([&] { return scene07()->travelButtonsAllowed(); }, 60));
            EXPECT_EQ(movie()->currentFrame(), frameOf("07-rozcesti"));
        } else {
            tick(30);
            EXPECT_EQ(movie()->currentFrame(), frameOf("07-vstup"));
            EXPECT_FALSE(scene07()->travelButtonsAllowed());
        }
        EXPECT_TRUE(record(7)["visited"].toBoolean());
    }
}

TEST_F(Scene07Test, AResumedGameStandsAtTheCrossroadsWithTheLevelLoopOn) {
    // The loop is turned off first, so finding it on shows that the resume brought it back.
    sounds()->setLoopedMusic(false);
    atCrossroads();
    EXPECT_EQ(movie()->currentFrame(), frameOf("07-rozcesti"));
    EXPECT_TRUE(sounds()->loopedMusic());
}

TEST_F(Scene07Test, BackFromTheOwlThePartyClimbsOutToTheBedAndOnlyThenTheExitsArm) {
    atCrossroads(3);
    // With the loop off, the owl bed on channel 2 after the arrival from 30 can only come from
    // that arrival.
    sounds()->setLoopedMusic(false);
    arrive(7, 30);
    EXPECT_EQ(playing(2), "scene07podklad_ptak");
    EXPECT_FALSE(child("run")->visible());
    EXPECT_GE(movie()->currentFrame(), frameOf("07-sova02"));
    ASSERT_TRUE(tickUntil([&] { return scene07()->travelButtonsAllowed(); }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("07-rozcesti"));
    // After 130 frames the bed is at full volume; the first touch in stage 0 only brings it to
    // 0.7.
    tick(130);
    EXPECT_NEAR(sounds()->getVolume(2), 1.0, 1e-9);
}

TEST_F(Scene07Test, EachExitLeavesOnceAlsoWhenArmedTwice) {
    struct Case {
        const char* exit;
        int scene;
        const char* walk;
        bool owlOpen;  // armed by the crossroads and again by the open owl
    };
    const Case cases[] = {{"button5", 5, "07-z-07-do-05", false}, {"button8", 8, "07-z-07-do-08", false},
                          {"button9", 9, "07-z-07-do-09", false}, {"button5", 5, "07-z-07-do-05", true},
                          {"button8", 8, "07-z-07-do-08", true},  {"button9", 9, "07-z-07-do-09", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exit) + (c.owlOpen ? " (owl open)" : ""));
        level_.reset();
        if (c.owlOpen) {
            owlOpen();
        } else {
            atCrossroads();
        }
        // The requested scene changes are then read from heldChanges, each as the scene and 0.
        level()->holdChanges = true;
        tapOn(c.exit);
        EXPECT_FALSE(scene07()->travelButtonsAllowed());
        EXPECT_TRUE(inWalk(c.walk));
        // The second tap comes while the walk runs. The extra 30 frames give a second change time
        // to show up, yet exactly one must be held.
        tapOn(c.exit);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        tick(30);
        ASSERT_EQ(level()->heldChanges.size(), 1u);
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.scene, 0));
    }
}

TEST_F(Scene07Test, TheWayIntoTheOwlOpensOnlyWithTheBigOwl) {
    atCrossroads(3);
    level()->holdChanges = true;
    // In stage 3 with the big owl still closed, neither sovaButton nor button30 moves the movie.
    const int frame = movie()->currentFrame();
    tapOn("sovaButton");
    tapOn("button30");
    tick(5);
    EXPECT_EQ(movie()->currentFrame(), frame);

    level_.reset();
    owlOpen();
    level()->holdChanges = true;
    sounds()->setLoopedMusic(false);
    // With the owl open, sovaButton locks the exits and takes the movie to 07-sova01 or beyond;
    // only after that does button30 lead to scene 30.
    tapOn("sovaButton");
    EXPECT_FALSE(scene07()->travelButtonsAllowed());
    EXPECT_GE(movie()->currentFrame(), frameOf("07-sova01"));
    tapOn("button30");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    tick(10);
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(30, 0));
}

TEST_F(Scene07Test, TheArrowShowsHowNearTheFingerIsToTheOwl) {
    owlOpen();
    auto arrow = child("button30");
    // Game units to stage units: the shell's scale.
    auto target = child("distanceButton");
    const auto origin = target->localToGlobal({0, 0});
    // The stage distance spanned by 100 of the target's local units downwards, used to turn game
    // units into a stage offset.
    const double scale = target->localToGlobal({0, 100}).y - origin.y;
    struct Case {
        double distance;  // in game units
        double alpha;
    };
    // Alpha follows 1800 / (d² + 2), capped at 1. At 42 that is 1800 / 1766 ≈ 1.02, so still 1; at
    // 43 it is 1800 / 1851 ≈ 0.97, the first value below full; at 100 it is about 0.18.
    const Case cases[] = {{0, 1}, {42, 1}, {43, 1800.0 / (43 * 43 + 2)}, {100, 1800.0 / (100 * 100 + 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        touchBegin(origin.x, origin.y + c.distance * scale / 100);
        tick(2);
        EXPECT_NEAR(arrow->alpha(), c.alpha, 0.02);
        touchEnd(origin.x, origin.y);
        tick(2);
        EXPECT_DOUBLE_EQ(arrow->alpha(), 0);
    }
}

TEST_F(Scene07Test, LeavingFadesTheOwlsAndGivesBackTheLoopExceptIntoTheOwl) {
    for (int next : {5, 30}) {
        SCOPED_TRACE(next);
        level_.reset();
        atCrossroads();
        sounds()->setLoopedMusic(false);
        sounds()->playSound("scene07podklad_ptak", 2, 10000, 0);
        // The next scene is set in record 0 before removeListeners. The level loop then comes back
        // for scene 5 but not for 30, the owl's inside.
        record(0)["currentSceneId"] = next;
        scene07()->removeListeners();
        EXPECT_EQ(sounds()->loopedMusic(), next != 30);
        EXPECT_FALSE(scene07()->owls);
        tick(30);
        // Channels 8 to 15 carry the eight owls' songs, owl 1 on 8 up to the big owl on 15. They
        // are gone 30 frames after leaving, while the bed on channel 2 needs the further 130.
        for (int channel = 8; channel <= 15; ++channel)
            EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
        tick(130);
        EXPECT_FALSE(sounds()->hasChannel(2));
    }
}

TEST_F(Scene07Test, TheRoadsTapsSingTheChoirToItsCardAndGoIntoTheOwl) {
    // The taps and waits of data/scripts/level2-s67.script from the crossroads on.
    atCrossroads();
    level()->holdChanges = true;
    struct Step {
        int wait;
        const char* target;
    };
    // Owls 2 and 3 are tapped about 95 frames after owl 1, so all three sing together. Owls 4 to 7
    // follow in the same way, then the big owl and the way in.
    const Step steps[] = {{10, "owls.owl01Button"}, {95, "owls.owl02Button"}, {3, "owls.owl03Button"},
                          {95, "owls.owl04Button"}, {3, "owls.owl05Button"},  {3, "owls.owl06Button"},
                          {3, "owls.owl07Button"},  {105, "owls.owl08"},      {90, "sovaButton"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.target);
        tick(step.wait + 1);
        ASSERT_TRUE(child(step.target));
        tapOn(step.target);
    }
    // A card number other than 0 shows that these timings reached the third song.
    EXPECT_NE(card("sova").toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(30, 0));
}

}  // namespace
}  // namespace verdigrove::level02::testing
