// Scene 15 of level 5, the crossroads "roz06", on its movie (data/05/5_15): the walks in by the scene
// the party came from (the cave's with its footsteps at once), the rest with its exits and swarm, the
// exits' walks out, the eight lamps and the card "lampa" of lamps 3, 4 and 5, and leaving while a lamp
// lights.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene15Lampa.h"
#include "verdigrove/level05/scenes/Level05Scene15.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene15Lampa;
using platform::Value;
using scenes::Level05Scene15;

class Level05Scene15Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene15> crossing() const { return scene<Level05Scene15>(); }
    bool resumeWith(const Prepare& prepare = {}) {
        resume(Level05Scene15::SCENE_ID, prepare);
        return crossing() != nullptr;
    }
    bool exitsOpen() const {
        if (!crossing() || !crossing()->travelButtonsAllowed()) return false;
        for (const auto& exit : Level05Scene15::exits())
            if (!child(exit.button)->visible()) return false;
        return true;
    }
    bool atRest() {
        return tickUntil([&] { return exitsOpen(); }, 120);
    }
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    static std::string lamp(int n) { return "lampa" + std::to_string(n); }
    // A tap on lamp n: true when it began to light.
    bool light(int n) {
        tapOn(lamp(n) + ".button");
        return clip(lamp(n))->currentFrame() != 1;
    }
    bool lit(int n) {
        return tickUntil([&] { return record(15)[lamp(n)] == Value(1); }, 60);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Each neighbour's walk; the lamps answer on the way, the exits at the crossing. From the cave the
// walking loop starts at once (and the walk's scheduled fade ends it); elsewhere only the fade runs.
TEST_F(Level05Scene15Test, ANeighboursWalkEndsAtTheCrossingWithTheExitsAndTheSwarm) {
    for (const auto& entry : Level05Scene15::entries()) {
        SCOPED_TRACE(entry.walk);
        ASSERT_TRUE(arrive(Level05Scene15::SCENE_ID, entry.from));
        EXPECT_TRUE(record(15)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene15::BED);
        if (entry.from == Level05Scene15::CAVE_ID) {
            EXPECT_NE(playing(16), "") << "footsteps at once";
        }
        tick();
        EXPECT_TRUE(walking(entry.walk));
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_TRUE(light(7)) << "the lamps answer on the way";
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene15::REST_LABEL));
        EXPECT_NE(crossing()->pylLampion, nullptr);
        EXPECT_TRUE(tickUntil([] { return sounds()->getVolume(16) == 0; }, 60));
        endLevel();
    }
}

TEST_F(Level05Scene15Test, AGameResumedHereStandsAtOnceAndArmsOnTheNextFrame) {
    ASSERT_TRUE(resumeWith());
    EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene15::REST_LABEL));
    EXPECT_FALSE(clip("run")->visible());
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_NE(crossing()->pylLampion, nullptr);
    ASSERT_NE(crossing()->pylPohyb, nullptr);
    EXPECT_EQ(crossing()->pylPohyb->pyl, Level05Scene15::pollen());
    EXPECT_EQ(playing(16), "");
}

TEST_F(Level05Scene15Test, APartyComeByNoPathOfTheCrossingStandsThereWithItsExits) {
    for (int from : {8, 17, 0}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(arrive(Level05Scene15::SCENE_ID, from));
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene15::REST_LABEL));
        endLevel();
    }
}

// Each exit walks out with the swarm ended and input blocked; no lamp takes a tap any more.
TEST_F(Level05Scene15Test, EachExitWalksToItsSceneAndNoLampAnswersOnTheWay) {
    for (const auto& exit : Level05Scene15::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resumeWith());
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        auto swarm = crossing()->pylLampion;
        tapOn(exit.button);
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_TRUE(walking(exit.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        EXPECT_FALSE(light(2)) << "no lamp answers on the way";
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{exit.to, 0}}));
        endLevel();
    }
}

TEST_F(Level05Scene15Test, EachLampPlaysOnItsChannelAndIsMarkedAtItsEnd) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    for (int n = 1; n <= Level05Scene15::LAMPS; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(light(n));
        EXPECT_EQ(playing(n + 7), "15lampa");
        EXPECT_EQ(record(15)[lamp(n)], Value(0)) << "set at \"end\", not at the tap";
        ASSERT_TRUE(lit(n));
        EXPECT_TRUE(exitsOpen());
    }
    EXPECT_EQ(Scene15Lampa::channelOf("lampa9"), 15);
    EXPECT_EQ(Scene15Lampa::channelOf("lampa10"), 0);
}

// Lamps 3, 4 and 5, over any visits and in any order, give the card when the last of them lights;
// the other five give nothing; the card comes once.
TEST_F(Level05Scene15Test, LampsThreeFourAndFiveGiveTheCardLampaOnce) {
    card("lampa") = 0;
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(15)["lampa4"] = 1; }));
    ASSERT_TRUE(atRest());
    const int cards = card("cardIndex").toInt();
    for (int n : {1, 2, 6, 7, 8, 5}) {
        ASSERT_TRUE(light(n));
        ASSERT_TRUE(lit(n));
    }
    EXPECT_EQ(card("lampa"), Value(0));
    ASSERT_TRUE(light(3));
    ASSERT_TRUE(lit(3));
    EXPECT_EQ(card("lampa"), Value(cards + 1));
    EXPECT_EQ(card("lastCard"), Value("lampa"));
    endLevel();
    // A later visit shows every lamp lit, re-runs the test and gives nothing more.
    ASSERT_TRUE(resumeWith([](Records& r) {
        for (int n = 1; n <= 8; ++n)
            r.at(15)["lampa" + std::to_string(n)] = 1;
    }));
    tick(2);
    for (int n = 1; n <= Level05Scene15::LAMPS; ++n) {
        EXPECT_EQ(clip(lamp(n))->currentFrame(), clip(lamp(n))->totalFrames()) << lamp(n);
        tapOn(lamp(n) + ".button");
        EXPECT_FALSE(clip(lamp(n))->isPlaying()) << lamp(n) << " takes no tap";
    }
    EXPECT_EQ(card("cardIndex"), Value(cards + 1));
}

// A game saved with lamps 3, 4 and 5 lit but without the card: the lamps shown lit run the test on
// the visit's first frame and give it then.
TEST_F(Level05Scene15Test, LampsLitEarlierGiveAMissingCardOnTheFirstFrame) {
    card("lampa") = 0;
    const int cards = card("cardIndex").toInt();
    ASSERT_TRUE(resumeWith([](Records& r) {
        for (const auto& key : Level05Scene15::cardLamps())
            r.at(15)[key] = 1;
    }));
    tick();
    EXPECT_EQ(card("lampa"), Value(cards + 1));
    EXPECT_EQ(record(15)["lampa1"], Value(0));
}

// A lamp still lighting when the scene goes stays unlit; its work ends with the scene.
TEST_F(Level05Scene15Test, ALampCutShortByLeavingStaysUnlit) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(light(3));
    auto left = crossing();
    auto lamp3 = left->lampy[2];
    level()->changeScene(13, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && crossing() == nullptr; }, 60));
    tick(30);
    EXPECT_EQ(record(15)["lampa3"], Value(0));
    EXPECT_FALSE(lamp3->movieFrameExecute);
    EXPECT_EQ(left->lampy[2], nullptr);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// The walk in from the cave is under way when the party is sent elsewhere: nothing of it runs on.
TEST_F(Level05Scene15Test, LeavingDuringTheWalkInEndsTheWalk) {
    ASSERT_TRUE(arrive(Level05Scene15::SCENE_ID, Level05Scene15::CAVE_ID));
    tick(3);
    auto left = crossing();
    level()->changeScene(13, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && crossing() == nullptr; }, 60));
    tick(60);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(left->pylLampion, nullptr);
}

}  // namespace
}  // namespace verdigrove::level05::testing
