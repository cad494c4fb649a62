// Scene 13 of level 2 on its movie: the thorn's bend and swing-back tables, the shot at the lizard
// (card "jesterka", key 3), the failed attempts, the exits and the stage restored on resume.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene13.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene13;

// ---- Tables ----

TEST(Scene13ThornTable, TheFingersDirectionGivesTheBend) {
    // The first three tests call the scene's static tables directly: thornTargetFrame turns a
    // finger angle into a bend frame, thornStep limits each move and swingBack picks the frames
    // played after a release. The remaining tests run the scene on its movie through the fixture.
    // They enter from scene 12 with holdChanges on, wait for a named stand with the exits allowed,
    // and drag the thorn's handle with touches placed on a circle round the thorn's pivot. shoot
    // waits for the lizard's resting target pose, bends fully and releases, so a hit depends on
    // both the thorn frame and the lizard frame at the release. The record's odpaleni holds the
    // catapult stage: 0 before the shot, 1 after it and 2 once the key is tapped. keyFound marks
    // the key.
    struct Case {
        int a;
        int frame;
    };
    // Read from the rows: the frame falls from 49 as a grows, reaching 5 at 110. It holds at 1
    // from 120 to 199, jumps to 48 at 200 and climbs to 63 at 360.
    for (const Case& c : std::vector<Case>{{0, 49},
                                           {1, 48},
                                           {20, 41},
                                           {22, 40},
                                           {60, 25},
                                           {110, 5},
                                           {120, 1},
                                           {121, 1},
                                           {180, 1},
                                           {199, 1},
                                           {200, 48},
                                           {232, 51},
                                           {280, 55},
                                           {359, 62},
                                           {360, 63}})
        EXPECT_EQ(Level02Scene13::thornTargetFrame(c.a), c.frame) << "a " << c.a;
}

TEST(Scene13ThornTable, TheThornMovesAtMostThreeFramesAMove) {
    struct Case {
        int current;
        int target;
        int next;
    };
    // Read from the rows: a gap of 6 or more moves 3 frames, a gap of 4 or 5 moves 2, and a gap of
    // 1 to 3 moves 1, in both directions. For example 5 towards 10 gives 7, 11 towards 5 gives 8,
    // and 5 towards 2 gives 4.
    for (const Case& c : std::vector<Case>{{5, 49, 8},
                                           {5, 11, 8},
                                           {5, 10, 7},
                                           {5, 9, 7},
                                           {5, 8, 6},
                                           {5, 6, 6},
                                           {5, 5, 5},
                                           {5, 4, 4},
                                           {5, 2, 4},
                                           {9, 5, 7},
                                           {10, 5, 8},
                                           {11, 5, 8},
                                           {64, 1, 61}})
        EXPECT_EQ(Level02Scene13::thornStep(c.current, c.target), c.next) << c.current << " -> " << c.target;
}

TEST(Scene13ThornTable, TheReleaseFrameChoosesTheSwingBack) {
    // The fixed frames that end the full swing; the medium sequence ends with the same 13.
    const std::vector<double> tail{11, 7, 4, 5, 6, 9, 12, 14, 13, 11, 9, 7, 5};
    auto full = Level02Scene13::swingBack(64);
    ASSERT_TRUE(full);
    // The 17 frames are the 4 computed entries followed by the 13-frame tail.
    ASSERT_EQ(full->frames.size(), 17u);
    // u = 74 / 74: the computed entries are whole here ...
    EXPECT_EQ(std::vector<double>(full->frames.begin(), full->frames.begin() + 4),
              (std::vector<double>{40, 30, 20, 15}));
    EXPECT_EQ(std::vector<double>(full->frames.begin() + 4, full->frames.end()), tail);
    // ... and fractional at 41 (u = 51 / 74); the thorn shows their integer part.
    auto weakest = Level02Scene13::swingBack(41);
    ASSERT_TRUE(weakest);
    EXPECT_NEAR(weakest->frames[0], 40 * 51 / 74.0, 1e-9);
    EXPECT_EQ(static_cast<int>(weakest->frames[0]), 27);
    // The fourth computed entry is 15 × 51 / 74, about 10.34, shown as frame 10.
    EXPECT_EQ(static_cast<int>(weakest->frames[3]), 10);

    struct Case {
        int stop;
        std::vector<double> frames;
        int start;
    };
    const std::vector<double> medium{30, 20, 15, 11, 7, 4, 5, 6, 9, 12, 14, 13, 11, 9, 7, 5};
    const std::vector<double> light{15, 11, 9, 8, 9, 11, 12, 9, 5};
    const std::vector<double> slight{13, 11, 9, 8, 9, 11, 12, 11, 9, 7, 5};
    // Stops from 40 down to 31 give the medium sequence, 30 to 21 the light one and 20 to 11 the
    // slight one. From 14 down the slight sequence starts at index 8, so only its frames 9, 7 and
    // 5 play.
    for (const Case& c : std::vector<Case>{{40, medium, 0},
                                           {31, medium, 0},
                                           {30, light, 0},
                                           {21, light, 0},
                                           {20, slight, 0},
                                           {15, slight, 0},
                                           {14, slight, 8},
                                           {11, slight, 8}}) {
        auto sequence = Level02Scene13::swingBack(c.stop);
        ASSERT_TRUE(sequence) << c.stop;
        EXPECT_EQ(sequence->frames, c.frames) << c.stop;
        EXPECT_EQ(sequence->start, c.start) << c.stop;
    }
    // A stop of 10 or less gives no swing at all.
    for (int stop : {10, 5, 1})
        EXPECT_FALSE(Level02Scene13::swingBack(stop)) << stop;
}

// ---- The scene ----

class Scene13Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene13> s13() const { return scene<Level02Scene13>(); }
    int frame() const { return movie()->currentFrame(); }
    bool allowed() const { return s13()->travelButtonsAllowed(); }
    void enterFrom12(const Prepare& prepare = {}) {
        arrive(13, 12, 0, prepare);
        // The hold is set after arrival, so the entry itself is not held and every later exit is.
        level()->holdChanges = true;
    }
    void waitForStand(const std::string& label) {
        // The stand requires both the label frame and allowed exits, since the movie can sit on
        // the label with the exits still closed.
        ASSERT_TRUE(tickUntil([&] { return frame() == frameOf(label) && allowed(); }, 200)) << label;
    }
    // A finger `radius` stage units from the thorn's pivot, in the direction `degrees`.
    platform::Point finger(double degrees, double radius = 150) const {
        auto pivot = clip("bodlina")->localToGlobal({0, 0});
        // 57.2958 is about 180 / π, so this turns degrees into radians.
        const double r = degrees / 57.2958;
        return {pivot.x + radius * std::cos(r), pivot.y + radius * std::sin(r)};
    }
    // Takes the handle and bends the thorn towards `degrees` with `moves` finger moves.
    void bend(double degrees, int moves = 20) {
        auto start = centre("bodlina.drag");
        touchBegin(start.x, start.y);
        tick();
        for (int i = 0; i < moves; ++i) {
            // The radius alternates between 150 and 151, so each move reports a new position.
            auto p = finger(degrees, 150 + (i % 2));
            touchMove(p.x, p.y);
            tick();
        }
    }
    void release() {
        auto p = finger(0);
        touchEnd(p.x, p.y);
        tick();
    }
    int thorn() const { return clip("bodlina")->currentFrame(); }
    std::shared_ptr<platform::MovieClip> lizard() const {
        // Returns null when the child is gone or is not a MovieClip, which the test after a shot
        // relies on.
        return std::dynamic_pointer_cast<platform::MovieClip>(child("jesterka"));
    }
    void shoot() {
        ASSERT_TRUE(
            tickUntil([&] { return lizard()->currentFrame() == Level02Scene13::LIZARD_TARGET_REST; }, 200));
        bend(-178);
        // The bend must reach at least FULL_PULL before release, or the shot cannot be a hit.
        ASSERT_GE(thorn(), Level02Scene13::FULL_PULL);
        release();
    }
};

TEST_F(Scene13Test, TheWalkFromScene12EndsStandingWithTheThornAndTheHotSpotsArmed) {
    enterFrom12();
    // On the first check the movie is one frame past the start of the walk.
    EXPECT_EQ(frame(), frameOf("13-z-12-do-13") + 1);
    EXPECT_TRUE(record(13)["visited"].toBoolean());
    waitForStand("13-rozcesti");
    EXPECT_TRUE(clip("button12")->visible());
    EXPECT_TRUE(clip("klicButton")->visible());
    EXPECT_TRUE(clip("bodlinovecButton")->visible());
    // At rest the moving thorn is invisible and its static copy is shown.
    EXPECT_DOUBLE_EQ(clip("bodlina")->alpha(), 0);
    EXPECT_DOUBLE_EQ(clip("bodlinaStatik")->alpha(), 1);
    EXPECT_EQ(thorn(), Level02Scene13::THORN_REST);
    EXPECT_EQ(playing(3), "podklad_poustni_cast");
    EXPECT_TRUE(sounds()->hasChannel(4));
}

TEST_F(Scene13Test, TheThornFollowsTheFingerAndSwingsBackAfterTheRelease) {
    enterFrom12();
    waitForStand("13-rozcesti");
    auto start = centre("bodlina.drag");
    touchBegin(start.x, start.y);
    tick();
    EXPECT_FALSE(allowed());
    EXPECT_DOUBLE_EQ(clip("bodlina")->alpha(), 1);
    auto p = finger(-158.5);  // a = 21: the bend of frame 40
    std::vector<int> frames;
    for (int i = 0; i < 14; ++i) {
        // The 0.1 offset alternates so that every move is a new position.
        touchMove(p.x, p.y + (i % 2) * 0.1);
        tick();
        frames.push_back(thorn());
    }
    // Worked from frame 5 with thornStep: steps of +3 run up to 35. The gap of 5 then gives 37,
    // and gaps of 3 or less give 38, 39 and 40.
    EXPECT_EQ(frames, (std::vector<int>{8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 37, 38, 39, 40}));
    release();
    EXPECT_TRUE(allowed());
    std::vector<int> swing{thorn()};
    for (int i = 0; i < 17; ++i) {
        tick();
        swing.push_back(thorn());
    }
    // A release at 40 plays the medium sequence and then holds at 5.
    EXPECT_EQ(swing, (std::vector<int>{30, 20, 15, 11, 7, 4, 5, 6, 9, 12, 14, 13, 11, 9, 7, 5, 5, 5}));
    EXPECT_DOUBLE_EQ(clip("bodlinaStatik")->alpha(), 1);
    EXPECT_DOUBLE_EQ(clip("bodlina")->alpha(), 0);

    // A release at the rest pose repeats the sequence before it.
    touchBegin(start.x, start.y);
    tick();
    release();
    std::vector<int> again{thorn()};
    for (int i = 0; i < 3; ++i) {
        tick();
        again.push_back(thorn());
    }
    // With no bend, the swing from the previous release starts again: 30, 20, 15, 11.
    EXPECT_EQ(again, (std::vector<int>{30, 20, 15, 11}));
}

TEST_F(Scene13Test, TheFirstReleaseAtRestLeavesTheThornAtRest) {
    enterFrom12();
    waitForStand("13-rozcesti");
    auto start = centre("bodlina.drag");
    touchBegin(start.x, start.y);
    tick();
    release();
    // With no earlier release there is no sequence to repeat, so the thorn stays at rest.
    EXPECT_EQ(thorn(), Level02Scene13::THORN_REST);
    EXPECT_DOUBLE_EQ(clip("bodlinaStatik")->alpha(), 1);
}

TEST_F(Scene13Test, AFullPullAtTheRestingLizardShootsItAndTheKeyIsWon) {
    enterFrom12();
    waitForStand("13-rozcesti");
    const int clicks = record(10)["poustClicks"].toInt();
    shoot();
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 1);
    EXPECT_EQ(playing(11), "scene13vystreleni_jesterky");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(clip("button12")->visible());
    const int index = card("jesterka").toInt() == 0 ? global()["cardIndex"].toInt() + 1 : 0;
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("jesterka01catapultend"); }, 100));
    // Two more ticks show the movie stops on the catapult's end label.
    tick(2);
    EXPECT_EQ(frame(), frameOf("jesterka01catapultend"));
    EXPECT_EQ(card("jesterka").toInt(), index);
    EXPECT_EQ(global()["lastCard"].toString(), "jesterka");

    tapOn("klicButton");
    // Tapping the key moves the stage from 1 to 2 and plays the taking sound on channel 12.
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 2);
    EXPECT_EQ(playing(12), "ziskaji_klic_tesne_pred_juchu");
    ASSERT_TRUE(tickUntil([&] { return record(13)["keyFound"].toBoolean(); }, 100));
    EXPECT_EQ(playing(9), "juchu");
    EXPECT_EQ(level()->keysFound(), 1);
    waitForStand("13-z-12-do-13Bend");
    EXPECT_FALSE(clip("klicButton")->visible());
    EXPECT_FALSE(clip("bodlinovecButton")->visible());
    // The key panel's slot 1 arrives 25 frames after the cheer, with its jingles.
    ASSERT_TRUE(tickUntil([&] { return playing(15).rfind("klic", 0) == 0; }, 40));

    // A second hit after the key only makes the lizard jump.
    const int before = record(10)["poustClicks"].toInt();
    shoot();
    // After the key, a hit takes the movie one frame past the lizard's jump label instead of the
    // catapult.
    EXPECT_EQ(frame(), frameOf("jesterkaJump2") + 1);
    EXPECT_EQ(playing(11), "scene13vystreleni_jesterky");
    // The click count goes back to 1 once it would pass 5.
    EXPECT_EQ(record(10)["poustClicks"].toInt(), before + 1 > 5 ? 1 : before + 1);
    waitForStand("13-z-12-do-13Bend");
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 2);

    // The exit leaves once.
    tapOn("button12");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
    tick(10);
    // Exactly one change is held after 10 extra ticks.
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{12, 0}}));
}

// The pull of data/scripts/level2-s13-14.script: from the handle to 179 left and 75 down of it.
TEST_F(Scene13Test, TheRoadsPullFromTheHandleShootsTheRestingLizard) {
    enterFrom12();
    waitForStand("13-rozcesti");
    ASSERT_TRUE(
        tickUntil([&] { return lizard()->currentFrame() == Level02Scene13::LIZARD_TARGET_REST; }, 100));
    auto start = centre("bodlina.drag");
    touchBegin(start.x, start.y);
    tick();
    for (int i = 0; i < 20; ++i) {
        // The y offset alternates by 1 so each move is a new position.
        touchMove(start.x - 179, start.y + 75 + i % 2);
        tick();
    }
    touchEnd(start.x - 179, start.y + 75);
    tick();
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 1);
}

TEST_F(Scene13Test, AMissOrAWeakPullOnlySwingsTheThornBack) {
    enterFrom12();
    waitForStand("13-rozcesti");
    ASSERT_TRUE(
        tickUntil([&] { return lizard()->currentFrame() == Level02Scene13::LIZARD_TARGET_REST; }, 200));
    // A full pull while the lizard is in another pose.
    bend(-178);
    // The lizard is moved to another pose between the bend and the release, so the hit check sees
    // frame 60.
    lizard()->gotoAndStop(60);
    release();
    EXPECT_TRUE(allowed());
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 0);
    tick(20);
    // A pull of frame 40 at the lizard's target pose.
    lizard()->gotoAndStop(Level02Scene13::LIZARD_TARGET_REST);
    bend(-158.5);
    // Frame 40 is below FULL_PULL, so the thorn only swings back and the movie stays at the
    // crossroads.
    ASSERT_EQ(thorn(), 40);
    release();
    EXPECT_TRUE(allowed());
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 0);
    EXPECT_EQ(frame(), frameOf("13-rozcesti"));
}

TEST_F(Scene13Test, AShotAtTheRunningLizardsTargetPoseHits) {
    enterFrom12();
    waitForStand("13-rozcesti");
    bend(-178);
    // The running lizard's target pose counts as a hit just as the resting one does.
    lizard()->gotoAndStop(Level02Scene13::LIZARD_TARGET_RUN);
    release();
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 1);
}

TEST_F(Scene13Test, AFullPullWithNoLizardOnTheFrameOpensTheExitAgain) {
    enterFrom12();
    waitForStand("13-rozcesti");
    shoot();
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("jesterka01catapultend"); }, 100));
    // After the catapult the lizard child is gone, so the helper returns null.
    ASSERT_EQ(lizard(), nullptr);
    bend(-178);
    // The exits close during any drag and open again on release. The stage stays at 1 because
    // there is nothing to hit.
    EXPECT_FALSE(allowed());
    release();
    EXPECT_TRUE(allowed());
    EXPECT_EQ(record(13)["odpaleni"].toInt(), 1);
}

TEST_F(Scene13Test, TheFailedAttemptsEndWhereTheyBeganAndTheExitLeavesOnce) {
    enterFrom12();
    waitForStand("13-rozcesti");
    int clicks = record(10)["poustClicks"].toInt();
    // The bush's failed attempt closes the exits, hides the drag handle and counts a desert click.
    tapOn("bodlinovecButton");
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(clip("bodlina.drag")->visible());
    EXPECT_EQ(record(10)["poustClicks"].toInt(), clicks + 1);
    waitForStand("13-rozcesti");
    EXPECT_TRUE(clip("bodlina.drag")->visible());
    tapOn("klicButton");
    // Tapping the key before any shot plays the failure sound on channel 12 and then returns to
    // the crossroads.
    EXPECT_EQ(playing(12), "scene13pirko_neuspech_leti");
    waitForStand("13-rozcesti");
    tapOn("button12");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 100));
    tick(10);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{12, 0}}));
}

TEST_F(Scene13Test, AResumeRestoresTheStageOfTheCatapult) {
    // keyFound is a Value so that plain numbers can be tested next to booleans.
    struct Case {
        platform::Value keyFound;
        int odpaleni;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{false, 0, "13-rozcesti"},
                                           {false, 1, "jesterka01catapultend"},
                                           {true, 2, "13-z-12-do-13Bend"},
                                           // The key panel's reading: only a truthy value is a key.
                                           {0, 0, "13-rozcesti"},
                                           {1, 0, "13-z-12-do-13Bend"}}) {
        SCOPED_TRACE(c.label);
        // Each case resets level_ so that resume builds a fresh level from its own records.
        level_.reset();
        resume(13, [&](Records& r) {
            r[13]["keyFound"] = c.keyFound;
            r[13]["odpaleni"] = c.odpaleni;
        });
        tick(3);
        EXPECT_EQ(frame(), frameOf(c.label));
    }
}

TEST_F(Scene13Test, LeftWhileTakingTheKeyTheTakingPlaysAgain) {
    // Stage 2 without keyFound means the scene was left while the key was being taken. The taking
    // replays with the exits closed until keyFound is set.
    resume(13, [](Records& r) { r[13]["odpaleni"] = 2; });
    level()->holdChanges = true;
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(clip("klicButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return record(13)["keyFound"].toBoolean(); }, 100));
    waitForStand("13-z-12-do-13Bend");
}

TEST_F(Scene13Test, LeavingEndsTheCactusWalkAndTheDragOfTheLeftScene) {
    enterFrom12();
    waitForStand("13-rozcesti");
    auto oldCactus = clip("kaktusak");
    ASSERT_TRUE(platform::TweenMax::isTweening(oldCactus));
    // Three moves leave a drag in progress when the scene is left.
    bend(-170, 3);
    level()->holdChanges = false;
    arrive(13, 12);
    EXPECT_FALSE(platform::TweenMax::isTweening(oldCactus));
    // No tween of any kind is left on the old cactus.
    EXPECT_TRUE(platform::TweenMax::getTweensOf(oldCactus).empty());
}

}  // namespace
}  // namespace verdigrove::level02::testing
