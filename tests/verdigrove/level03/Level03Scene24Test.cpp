// Scene 24 and its crabs on the real movie: the walk in and the exit, a whistle and the big crab's
// first run-out, the second run-out back from scene 12, the fisherman's catch of "rak02" and the
// crab that stays away until it is handed over.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene24Rak.h"
#include "verdigrove/level03/scenes/Level03Scene24.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene24Rak;
using scenes::Level03Scene24;
using Changes = std::vector<std::pair<int, int>>;

class Level03Scene24Test : public Level03SceneTest {
  protected:
    bool atRest() const { return movie()->currentFrame() == frameOf("24-rozcesti01"); }
    bool allowed() const { return scene<Level03Scene24>()->travelButtonsAllowed(); }
    // Looks up a label's frame in the named crab's own clip through the scene's crab(); the tests
    // use it to compare frames against "pisk".
    int crabLabel(const std::string& crab, const std::string& label) const {
        return scene<Level03Scene24>()->crab(crab)->labels()->frame(label);
    }
    // Runs until the scene asks for a change (held), at most `frames`.
    bool untilChange(int frames = 120) {
        return tickUntil([&] { return !level()->heldChanges.empty(); }, frames);
    }
};

TEST_F(Level03Scene24Test, TheWalkFromScene12ArmsTheExitAtRestAndTheCrabsIdle) {
    // The walk in from scene 12 shows "run", keeps the gate shut and turns looped music on; the
    // exit is armed only on the "24-rozcesti01" frame.
    arrive(24, 12);
    ASSERT_TRUE(scene<Level03Scene24>());
    EXPECT_TRUE(child("run")->visible());
    EXPECT_FALSE(allowed());
    EXPECT_TRUE(record(24)["visited"].toBoolean());
    EXPECT_TRUE(sounds()->loopedMusic());
    ASSERT_TRUE(tickUntil([&] { return atRest() && allowed(); }, 60));
    // The idle loop goes back to 1 at "gotoStart" and never shows "pisk".
    auto crab = clip("rak04");
    // For 30 frames the rak04 clip must never stand on its "pisk" frame; ASSERT_NE stops the test
    // at the first frame that does.
    for (int i = 0; i < 30; ++i) {
        tick();
        ASSERT_NE(crab->currentFrame(), crabLabel("rak04", "pisk"));
    }
    level()->holdChanges = true;
    tapOn("button12");
    // The crab is tapped after the exit, so pisk04 must stay false, and exactly one change, to
    // scene 12, must be recorded.
    tapOn("rak04.rak04button");
    EXPECT_FALSE(record(24)["pisk04"].toBoolean()) << "the crabs are off once the party leaves";
    ASSERT_TRUE(untilChange());
    EXPECT_EQ(level()->heldChanges, (Changes{{12, 0}}));
}

TEST_F(Level03Scene24Test, AWhistleCallsTheBigCrabOutAndTheOtherCrabsStopAnswering) {
    resume(24);
    ASSERT_TRUE(tickUntil([&] { return allowed(); }, 5));
    level()->holdChanges = true;
    // A whistle on rak03 sets pisk03, puts the clip on "pisk", plays "24klapani2" and the first
    // run-out sound, closes the exits and stops looped music.
    tapOn("rak03.rak03button");
    EXPECT_TRUE(record(24)["pisk03"].toBoolean());
    EXPECT_EQ(clip("rak03")->currentFrame(), crabLabel("rak03", "pisk"));
    EXPECT_EQ(playing(Scene24Rak::CLACK_CHANNEL), "24klapani2");
    EXPECT_EQ(playing(Level03Scene24::RUN_OUT_CHANNEL), "scene24prvni_vybehnuti_kraba");
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(sounds()->loopedMusic());
    // While the run-out is underway a tap on another crab is ignored, so pisk05 stays false; the
    // run-out ends with krabState 1 and a change to scene 12.
    tapOn("rak05.rak05button");
    EXPECT_FALSE(record(24)["pisk05"].toBoolean());
    ASSERT_TRUE(untilChange());
    EXPECT_EQ(record(24)["krabState"].toInt(), 1);
    EXPECT_EQ(level()->heldChanges, (Changes{{12, 0}}));
}

TEST_F(Level03Scene24Test, AWhistleDuringTheWalkInStillRunsTheBigCrabToItsEnd) {
    arrive(24, 12);
    level()->holdChanges = true;
    tick(2);
    // The whistle comes two frames into the walk-in; the run-out must still finish with krabState
    // 1 and "run" hidden.
    tapOn("rak02.rak02button");
    ASSERT_TRUE(untilChange());
    EXPECT_EQ(record(24)["krabState"].toInt(), 1);
    EXPECT_FALSE(child("run")->visible());
}

TEST_F(Level03Scene24Test, BackFromScene12TheBigCrabRunsOutAgainAtOnce) {
    struct Case {
        const char* name;
        int from;
        bool scene13Visited;
        bool looped;
    };
    // Looped music stays off only for an arrival from 12 while scene 13 is unvisited; coming from
    // 12 with 13 visited, or reloading in 24, turns it on.
    const Case cases[] = {{"from 12 before the landing", 12, false, false},
                          {"from 12 after the landing", 12, true, true},
                          {"reloaded in 24", 24, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The callback seeds krabState 1 and scene 13's visited flag before scene 24 is built from
        // the records.
        const auto chased = [&](Records& r) {
            r[24]["krabState"] = 1;
            r[13]["visited"] = c.scene13Visited;
        };
        // For the from-12 cases the level is first resumed in 12, so entering 24 is a real arrival
        // from 12; otherwise 24 is loaded directly.
        if (c.from == 12) {
            resume(12);
            arrive(24, 12, 0, chased);
        } else {
            resume(24, chased);
        }
        level()->holdChanges = true;
        // Right after loading, the movie is already at or past "24-krab02", with no walk-in shown,
        // and the second run-out ends with krabState 2 and a change to 12.
        EXPECT_GE(movie()->currentFrame(), frameOf("24-krab02"));
        EXPECT_FALSE(child("run")->visible());
        EXPECT_EQ(playing(Level03Scene24::RUN_OUT_CHANNEL), "scene24druhe_vybehnuti_kraba");
        EXPECT_EQ(sounds()->loopedMusic(), c.looped);
        ASSERT_TRUE(untilChange());
        EXPECT_EQ(record(24)["krabState"].toInt(), 2);
        EXPECT_EQ(level()->heldChanges.back(), std::make_pair(12, 0));
    }
}

TEST_F(Level03Scene24Test, TheFishermansCatchTakesRak02WhateverTheChase) {
    for (int krabState : {0, 1}) {
        SCOPED_TRACE(krabState);
        TearDown();
        SetUp();
        resume(11);
        // The arrival from 11 is carried out for real; changes are held only afterwards, to catch
        // the exit at the end of the catch.
        level()->holdChanges = false;
        arrive(24, 11, 0, [&](Records& r) {
            r[24]["rybarAnimation"] = true;
            r[24]["krabState"] = krabState;
        });
        level()->holdChanges = true;
        // With rybarAnimation set, the movie plays between "24-prut" and "24-prutend"; a whistle
        // then is ignored, and the catch sets rak02Taken, keeps krabState and leaves for scene 11.
        EXPECT_GE(movie()->currentFrame(), frameOf("24-prut"));
        EXPECT_LT(movie()->currentFrame(), frameOf("24-prutend"));
        EXPECT_EQ(playing(Level03Scene24::CATCH_CHANNEL), "scene24chyceni_maleho_kraba");
        tapOn("rak03.rak03button");
        EXPECT_FALSE(record(24)["pisk03"].toBoolean());
        ASSERT_TRUE(untilChange());
        EXPECT_TRUE(record(24)["rak02Taken"].toBoolean());
        EXPECT_EQ(record(24)["krabState"].toInt(), krabState);
        EXPECT_EQ(level()->heldChanges, (Changes{{11, 0}}));
    }
}

TEST_F(Level03Scene24Test, WithRak02TakenTheOtherCrabsStillWhistleAndTheSceneLeavesCleanly) {
    resume(24, [](Records& r) { r[24]["rak02Taken"] = true; });
    auto now = scene<Level03Scene24>();
    // A taken rak02 has no crab object, and its clip is hidden and stopped, while rak05 still
    // clacks with "24klapani1".
    EXPECT_FALSE(now->crab("rak02"));
    EXPECT_FALSE(child("rak02")->visible());
    EXPECT_FALSE(clip("rak02")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return allowed(); }, 5));
    level()->holdChanges = true;
    tapOn("rak05.rak05button");
    EXPECT_EQ(playing(Scene24Rak::CLACK_CHANNEL), "24klapani1");
    ASSERT_TRUE(untilChange());
    // After removeListeners the scene returns no crab even for one that was active, checked
    // through the pointer kept from before.
    level()->currentScene->removeListeners();
    EXPECT_FALSE(now->crab("rak05"));
}

TEST_F(Level03Scene24Test, EveryVisitStartsTheCrabsIdleAgain) {
    resume(24, [](Records& r) {
        // pisk04 is saved as true, yet loading must clear it and leave rak04 playing its idle loop
        // off the "pisk" frame.
        r[24]["pisk04"] = true;
        r[24]["rak02Taken"] = false;
    });
    EXPECT_FALSE(record(24)["pisk04"].toBoolean());
    EXPECT_TRUE(clip("rak04")->isPlaying());
    EXPECT_NE(clip("rak04")->currentFrame(), crabLabel("rak04", "pisk"));
}

TEST_F(Level03Scene24Test, ACrabWithAnUnknownNameIsAnError) {
    EXPECT_EQ(Scene24Rak::clackSound("rak04"), "24klapani3");
    EXPECT_EQ(Scene24Rak::clackSound("rak05"), "24klapani1");
    resume(24);
    auto stray = std::make_shared<Scene24Rak>();
    stray->movieName = "rak09";
    // The crab names the movie "rak09", which setScene rejects by throwing platform::Error.
    EXPECT_THROW(stray->setScene(level()->currentScene), platform::Error);
}

}  // namespace
}  // namespace verdigrove::level03::testing
