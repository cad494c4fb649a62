// Scene 2 of level 5, the first crossroads, on its movie (data/05/5_02): the arrivals by the scene the
// party came from, the four exits, the herd check and its card, and the teardown of what the scene
// and its drivers started.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05Scene02TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene02Krava.h"
#include "verdigrove/level05/entities/Scene02Krava1.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"

namespace verdigrove::level05::testing {
namespace {

using platform::cat;
using platform::Value;
using scenes::Level05Scene02;

// The walk clip plays the walk `label` (between its label and its closing label).
bool scene02Walking(const std::shared_ptr<platform::MovieClip>& run, const std::string& label) {
    // Both frames start at 0. A walk without its label fails the first > 0 test, and a walk
    // without its closing label leaves last at 0, so no frame fits the range.
    int first = 0, last = 0;
    for (const auto& l : run->currentLabels()) {
        if (l.name == label) first = l.frame;
        if (l.name == label + "end") last = l.frame;
    }
    return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
}

// ---- Arrivals and exits ----

TEST_F(Level05Scene02Test, ThePartyWalksInFromTheSceneItCameFromAndTheExitsOpenAtTheRest) {
    // Each case is a scene with a path into the crossroads and the walk the run clip must play for
    // an arrival from it.
    struct Case {
        int from;
        const char* walk;
    };
    for (const Case& c : {Case{1, "Roz01-z-vchod-do-roz01"}, Case{4, "Roz01-z-bulva-do-roz01"},
                          Case{6, "Roz01-z-hrouda-do-roz01"}, Case{7, "Roz01-z-roz03-do-roz01"}}) {
        SCOPED_TRACE(c.from);
        // "visited" is cleared first, so the check after the first tick shows that the arrival
        // itself sets it.
        ASSERT_TRUE(arrive(2, c.from, 0, [](Records& r) { r.at(2)["visited"] = false; }));
        tick();
        EXPECT_TRUE(scene02Walking(clip("run"), c.walk));
        EXPECT_TRUE(record(2)["visited"].toBoolean());
        // During the walk the exits stay shut and no swarm exists yet. Both appear only once the
        // movie reaches the rest frame.
        EXPECT_FALSE(crossroads()->travelButtonsAllowed()) << "no exits during the walk";
        EXPECT_EQ(crossroads()->pylLampion, nullptr);
        // This allows up to 60 frames for the main movie to reach REST. The extra tick after it
        // gives the scene one more frame before the exits are checked.
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf(Level05Scene02::REST); }, 60));
        tick();
        EXPECT_TRUE(exitsOpen());
        EXPECT_FALSE(clip("run")->visible());
        EXPECT_NE(crossroads()->pylLampion, nullptr);
        EXPECT_EQ(sounds()->podkladId(), Level05Scene02::BED);
        // Each case tears the level down, so the next arrival starts from a fresh level instead of
        // the rest left by this one.
        endLevel();
    }
}

TEST_F(Level05Scene02Test, AResumedGameStandsAtOnceAndAStrangerArrivesWithoutAWalk) {
    // resumeHere returns true only once the exits are open, so the checks below hold at once, with
    // no walk.
    ASSERT_TRUE(resumeHere());
    EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene02::REST));
    EXPECT_NE(crossroads()->pylLampion, nullptr);
    EXPECT_TRUE(record(2)["visited"].toBoolean());
    // Scene 3 has no way into this one: nothing walks, nothing opens.
    ASSERT_TRUE(arrive(2, 3));
    // Twenty frames show that the movie stays on the "run" frame, because scene 3 has no walk into
    // this one.
    tick(20);
    EXPECT_EQ(movie()->currentFrame(), frameOf("run"));
    EXPECT_FALSE(crossroads()->travelButtonsAllowed());
    EXPECT_EQ(crossroads()->pylLampion, nullptr);
    EXPECT_TRUE(record(2)["visited"].toBoolean()) << "set on every entry";
}

TEST_F(Level05Scene02Test, EachExitEndsTheSwarmAndWalksOutToItsScene) {
    struct Case {
        const char* button;
        const char* walk;
        int scene;
    };
    for (const Case& c :
         {Case{"button1", "Roz01-z-roz01-do-vchod", 1}, Case{"button4", "Roz01-z-roz01-do-bulva", 4},
          Case{"button6", "Roz01-z-roz01-do-hrouda", 6}, Case{"button7", "Roz01-z-roz01-do-roz03", 7}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(resumeHere());
        // With changes held, the requested scene change is collected in heldChanges instead of
        // being carried out. The request is then compared as a (scene, 0) pair.
        level()->holdChanges = true;
        // The swarm is kept here because the tap clears the scene's pointer. Keeping it lets the
        // test check that its per-frame step was switched off too.
        auto swarm = crossroads()->pylLampion;
        ASSERT_NE(swarm, nullptr);
        tapOn(c.button);
        EXPECT_EQ(crossroads()->pylLampion, nullptr);
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_FALSE(crossroads()->travelButtonsAllowed());
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        EXPECT_TRUE(scene02Walking(clip("run"), c.walk));
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        endLevel();
    }
}

// The exit to the entrance, through the level's scene change: the entrance takes the party in from
// the crossroads, and the map of the wood shows both places visited.
TEST_F(Level05Scene02Test, TheWayBackToTheEntranceAndTheMapOfBothPlaces) {
    // The map card is set, and scene 1 is marked visited, before resuming. The map opened at the
    // end should then show m1 and m2 but not m3.
    card("mapFound") = 2;
    ASSERT_TRUE(resumeHere([](Records& r) { r.at(1)["visited"] = true; }));
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return record(0)["currentSceneId"].toInt() == 1 && entered(); }, 200));
    EXPECT_EQ(record(0)["previousSceneId"], Value(2));
    // The test waits until the entrance's own movie has left frame 2, then 30 more frames, before
    // tapping its button2, which leads back to scene 2.
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene->scene()->currentFrame() != 2; }, 60));
    tick(30);
    tapOn("button2");
    ASSERT_TRUE(tickUntil([&] { return record(0)["currentSceneId"].toInt() == 2 && entered(); }, 200));
    ASSERT_TRUE(tickUntil([&] { return exitsOpen(); }, 60));
    const auto at = barIconCentre("mapa");
    tap(at.x, at.y);
    tick(10);
    ASSERT_EQ(level()->opened, "map");
    ASSERT_NE(level()->map, nullptr);
    EXPECT_TRUE(level()->map->getChildByName("m1")->visible());
    EXPECT_TRUE(level()->map->getChildByName("m2")->visible());
    EXPECT_FALSE(level()->map->getChildByName("m3")->visible());
}

// ---- The herd ----

TEST_F(Level05Scene02Test, TheHerdCardNeedsAllEightAndIsAwardedOnce) {
    // Seven cows are set off and the eighth is 0. The check must log every cow and the separator
    // but award nothing.
    ASSERT_TRUE(resumeHere([](Records& r) { herd(r, {3, 1, 2, 1, 1, 2, 1, 0}); }));
    platform::LogCapture log;
    crossroads()->checkCard();
    // Each log line is "cow:value" for cows 1 to 8, followed by the dashed separator.
    const std::vector<std::string> lines{"1:3", "2:1", "3:2", "4:1",           "5:1",
                                         "6:2", "7:1", "8:0", "--------------"};
    for (const auto& line : lines)
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_EQ(card("krava"), Value(0));

    const int before = card("cardIndex").toInt();
    // A count (cow 1 planted three times) counts like a 1.
    record(2)["krava8"] = 1;
    crossroads()->checkCard();
    EXPECT_EQ(card("krava"), Value(before + 1));
    EXPECT_EQ(card("cardIndex"), Value(before + 1));
    EXPECT_EQ(card("lastCard"), Value("krava"));
    EXPECT_EQ(card("highlight"), Value(1));
    // The award runs the root's achievement check once. The repeated call below must neither move
    // the card index nor run the check again.
    EXPECT_EQ(root->achievementChecks, 1);

    crossroads()->checkCard();
    EXPECT_EQ(card("cardIndex"), Value(before + 1)) << "never awarded twice";
    EXPECT_EQ(root->achievementChecks, 1);
}

TEST_F(Level05Scene02Test, AKeyThatIsNoNumberIsACowNotSetOff) {
    // Each of these values, put in cow 5's key, leaves that cow counted as not set off, so the
    // card stays at 0.
    for (const Value& odd : {Value("x"), Value(), Value(-1), Value("0")}) {
        SCOPED_TRACE(odd.toString());
        ASSERT_TRUE(resumeHere([&](Records& r) {
            herd(r, {1, 1, 1, 1, 1, 1, 1, 1});
            r.at(2)["krava5"] = odd;
        }));
        crossroads()->checkCard();
        EXPECT_EQ(card("krava"), Value(0));
        endLevel();
    }
}

// ---- Teardown ----

TEST_F(Level05Scene02Test, LeavingEndsTheDriversAndTheCowsAndFadesTheSceneChannelsOnly) {
    ASSERT_TRUE(resumeHere());
    auto left = crossroads();
    ASSERT_NE(left->lucerny, nullptr);
    // The lantern driver holds one state per lantern of the scene.
    EXPECT_EQ(left->lucerny->states().size(), size_t(Level05Scene02::LANTERNS));
    ASSERT_NE(left->znacky, nullptr);
    ASSERT_NE(left->pylPohyb, nullptr);
    auto pollen = left->pylPohyb;
    // The cows are kept before teardown because removeListeners clears the scene's list. The kept
    // pointers show that each cow's frame step was stopped.
    auto cows = left->cows();
    for (const auto& cow : cows)
        ASSERT_NE(cow, nullptr);
    sounds()->playSound("02zere1", 8, 100, 0);
    EXPECT_EQ(playing(14), "02pasou_nejlepsi");
    EXPECT_EQ(playing(15), "02pasou_druhy_nejlepsi");
    left->removeListeners();
    EXPECT_EQ(left->lucerny, nullptr);
    EXPECT_EQ(left->znacky, nullptr);
    EXPECT_EQ(left->pylPohyb, nullptr);
    EXPECT_FALSE(pollen->enterFrameExecute);
    for (const auto& cow : left->cows())
        EXPECT_EQ(cow, nullptr);
    for (const auto& cow : cows)
        EXPECT_FALSE(cow->movieFrameExecute) << cow->key();
    EXPECT_FALSE(child("button1")->visible());
    // Twenty frames let the scene channels fade out. Channel 0, the bed, lies outside that range
    // and keeps playing.
    tick(20);
    for (int channel = Level05Scene02::FIRST_SOUND_CHANNEL; channel <= Level05Scene02::LAST_SOUND_CHANNEL;
         ++channel)
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_TRUE(sounds()->hasChannel(0)) << "the bed plays on";
}

// A scene left while the party still walks in: the walk's stop never reaches the scene that is gone.
TEST_F(Level05Scene02Test, LeavingDuringTheWalkInEndsTheWalk) {
    ASSERT_TRUE(arrive(2, 1));
    tick();
    // One tick after arriving from scene 1, the run clip is inside the entrance walk.
    ASSERT_TRUE(scene02Walking(clip("run"), "Roz01-z-vchod-do-roz01"));
    auto left = crossroads();
    auto leftMovie = movie();
    // The capture starts just before teardown, so a "_gotoFrameAndStop:" line could only come from
    // the walk's end reaching the scene that was left.
    platform::LogCapture log;
    left->removeListeners();
    tick(40);
    EXPECT_FALSE(log.contains("_gotoFrameAndStop:"));
    EXPECT_EQ(left->pylLampion, nullptr) << "no rest, no swarm";
    // Forty frames later, the movie that was left has still not been moved to its rest.
    EXPECT_NE(leftMovie->currentFrame(), frameOf(Level05Scene02::REST));
}

}  // namespace
}  // namespace verdigrove::level05::testing
