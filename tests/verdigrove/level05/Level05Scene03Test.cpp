// Scene 3 of level 5, the crossroads "roz02", on its movie (data/05/5_03): the walks in by the scene
// the party came from, the rest with its exits and swarm, the two heads and their card, the exits'
// walks out, leaving while something is under way, and the map's marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene03Hlavoun1.h"
#include "verdigrove/level05/entities/Scene03Hlavoun2.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"
#include "verdigrove/level05/scenes/Level05Scene03.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene03Hlavoun;
using platform::Value;
using scenes::Level05Scene03;

// The scene with its pending stop frame in sight.
class ProbeScene03 : public Level05Scene03 {
  public:
    int pendingStop() const { return _gotoFrameAndStop; }
};

class Level05Scene03Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == Level05Scene03::SCENE_ID) return std::make_shared<ProbeScene03>();
            return nullptr;
        };
    }
    std::shared_ptr<ProbeScene03> crossing() const { return scene<ProbeScene03>(); }
    bool resumeWith(int hlavoun1, int hlavoun2) {
        resume(3, [&](Records& r) {
            r.at(3)["hlavoun1"] = hlavoun1;
            r.at(3)["hlavoun2"] = hlavoun2;
        });
        return crossing() != nullptr;
    }
    bool atRest() {
        return tickUntil([&] { return exitsOpen(); }, 120);
    }
    bool exitsOpen() const {
        if (!crossing() || !crossing()->travelButtonsAllowed()) return false;
        for (const char* exit : {"button1", "button6", "button8", "button10"}) {
            if (!child(exit)->visible()) return false;
        }
        return true;
    }
    // The walk clip plays the walk `label` (between its label and its closing label).
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    int headFrame(const std::string& head) const { return clip(head)->currentFrame(); }
    int headLabel(const std::string& head, const std::string& label) const {
        for (const auto& l : clip(head)->currentLabels()) {
            if (l.name == label) return l.frame;
        }
        return 0;
    }
    // One tap on a head, then frames until it stands again (at "stop" or back at rest).
    bool blowOrLetDown(const std::string& head) {
        const int from = headFrame(head);
        tapOn(head + ".button1");
        const int to = from == 1 ? headLabel(head, "stop") : 1;
        return tickUntil([&] { return headFrame(head) == to && !clip(head)->isPlaying(); }, 120) &&
               tickUntil([&] { return child(head + ".button2")->visible(); }, 3);
    }
    // The entrance after its opening, so that a walk there ends at its stand point.
    static void seenEntrance(Records& r) {
        r.at(1)["visited"] = true;
        r.at(1)["pruzkum"] = true;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// The walk of each neighbour, its footsteps ending after int(frames × 0.45 × share) frames (the
// entrance's share 0.7, the others 0.9: one frame sooner on this movie's 16-frame walks), the heads
// answering on the way and the exits only at the rest.
TEST_F(Level05Scene03Test, ANeighboursWalkEndsAtTheCrossingWithTheExitsAndTheSwarm) {
    struct Case {
        int from;
        const char* walk;
    };
    const std::vector<Case> cases = {{1, "roz02-z-vchod-do-roz02"},
                                     {6, "roz02-z-hrouda-do-roz02"},
                                     {8, "roz02-z-roz04-do-roz02"},
                                     {10, "roz02-z-nador-do-roz02"}};
    std::vector<int> stepFrames;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        ASSERT_TRUE(arrive(3, c.from));
        EXPECT_TRUE(record(3)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene03::BED);
        tick();
        EXPECT_TRUE(walking(c.walk));
        EXPECT_FALSE(crossing()->travelButtonsAllowed()) << "no exits during the walk";
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_TRUE(child("hlavoun1.button1")->visible()) << "the heads answer on the way";
        int frames = 0;
        ASSERT_TRUE(tickUntil(
            [&] {
                ++frames;
                return sounds()->getVolume(16) == 0;
            },
            60));
        stepFrames.push_back(frames);
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene03::REST_LABEL));
        EXPECT_FALSE(clip("run")->visible());
        EXPECT_NE(crossing()->pylLampion, nullptr);
        endLevel();
    }
    EXPECT_EQ(stepFrames[0] + 1, stepFrames[1]);
    EXPECT_EQ(stepFrames[1], stepFrames[2]);
    EXPECT_EQ(stepFrames[1], stepFrames[3]);
}

TEST_F(Level05Scene03Test, AGameResumedHereStandsAtOnceAndArmsTheExitsOnTheNextFrame) {
    ASSERT_TRUE(resumeWith(0, 0));
    EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene03::REST_LABEL));
    EXPECT_FALSE(clip("run")->visible());
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_NE(crossing()->pylLampion, nullptr);
    EXPECT_NE(crossing()->lucerny, nullptr);
    EXPECT_NE(crossing()->znacky, nullptr);
    ASSERT_NE(crossing()->pylPohyb, nullptr);
    EXPECT_EQ(crossing()->pylPohyb->pyl, Level05Scene03::pollen());
    EXPECT_EQ(playing(16), "") << "no footsteps";
}

// A party come from a scene with no path here would wait on the walk frame with no exit: it stands at
// the crossing.
TEST_F(Level05Scene03Test, APartyComeByNoPathOfTheCrossingStandsThereWithItsExits) {
    for (int from : {2, 5, 0}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(arrive(3, from));
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene03::REST_LABEL));
        EXPECT_FALSE(clip("run")->visible());
        endLevel();
    }
}

TEST_F(Level05Scene03Test, EachExitWalksToItsSceneWithTheSwarmEndedAndInputBlocked) {
    struct Case {
        const char* exit;
        const char* walk;
        int scene;
    };
    const std::vector<Case> cases = {{"button1", "roz02-z-roz02-do-vchod", 1},
                                     {"button6", "roz02-z-roz02-do-hrouda", 6},
                                     {"button8", "roz02-z-roz02-do-roz04", 8},
                                     {"button10", "roz02-z-roz02-do-nador", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        ASSERT_TRUE(resumeWith(0, 0));
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        auto swarm = crossing()->pylLampion;
        ASSERT_NE(swarm, nullptr);
        tapOn(c.exit);
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_TRUE(walking(c.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        endLevel();
    }
}

// The first head up and down again, then the second up: the card comes when the second stands
// inflated, the first's 2 counting as blown up once.
TEST_F(Level05Scene03Test, BothHeadsBlownUpOnceGiveTheCardHlavoun) {
    ASSERT_TRUE(resumeWith(0, 0));
    ASSERT_TRUE(atRest());
    tapOn("hlavoun1.button2");
    EXPECT_EQ(playing(entities::Scene03Hlavoun1::CHANNEL), "03nafoukne_druha");
    EXPECT_TRUE(clip("hlavoun1")->isPlaying());
    // Both tap areas went with the tap: another tap finds none.
    const Value before = record(3)["hlavoun1"];
    tapOn("hlavoun1.button1");
    EXPECT_TRUE(clip("hlavoun1")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return headFrame("hlavoun1") == headLabel("hlavoun1", "stop"); }, 60));
    tick();
    EXPECT_EQ(before, Value(0));
    EXPECT_EQ(record(3)["hlavoun1"], Value(Scene03Hlavoun::INFLATED));
    EXPECT_FALSE(clip("hlavoun1")->isPlaying());
    EXPECT_EQ(card("hlavoun"), Value(0));
    ASSERT_TRUE(blowOrLetDown("hlavoun1"));
    EXPECT_EQ(record(3)["hlavoun1"], Value(Scene03Hlavoun::LET_DOWN));
    EXPECT_EQ(card("hlavoun"), Value(0));
    const int cards = card("cardIndex").toInt();
    ASSERT_TRUE(blowOrLetDown("hlavoun2"));
    EXPECT_EQ(playing(entities::Scene03Hlavoun2::CHANNEL), "03nafoukne_mensi");
    EXPECT_EQ(record(3)["hlavoun2"], Value(Scene03Hlavoun::INFLATED));
    EXPECT_EQ(card("hlavoun"), Value(cards + 1));
    EXPECT_EQ(card("cardIndex"), Value(cards + 1));
    EXPECT_EQ(card("lastCard"), Value("hlavoun"));
    EXPECT_EQ(card("highlight"), Value(1));
    // Further rounds give nothing more.
    ASSERT_TRUE(blowOrLetDown("hlavoun2"));
    ASSERT_TRUE(blowOrLetDown("hlavoun2"));
    ASSERT_TRUE(blowOrLetDown("hlavoun1"));
    EXPECT_EQ(card("hlavoun"), Value(cards + 1));
    EXPECT_EQ(card("cardIndex"), Value(cards + 1));
}

// A head saved inflated stands at "stop" and takes taps from the next frame, where the card test runs
// again: a card not yet given comes then when the other head was blown up before; never twice.
TEST_F(Level05Scene03Test, AHeadSavedInflatedStandsAtStopAndRepeatsTheCardTest) {
    struct Case {
        int hlavoun1;
        int hlavoun2;
        int cardBefore;
        int cardAfter;
    };
    const std::vector<Case> cases = {
        {Scene03Hlavoun::INFLATED, Scene03Hlavoun::NEVER, 0, 0},
        {Scene03Hlavoun::INFLATED, Scene03Hlavoun::LET_DOWN, 0, 1},
        {Scene03Hlavoun::LET_DOWN, Scene03Hlavoun::INFLATED, 0, 1},
        {Scene03Hlavoun::INFLATED, Scene03Hlavoun::INFLATED, 0, 1},
        {Scene03Hlavoun::INFLATED, Scene03Hlavoun::LET_DOWN, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hlavoun1 << " " << c.hlavoun2 << " card " << c.cardBefore);
        card("hlavoun") = c.cardBefore;
        card("cardIndex") = c.cardBefore;
        ASSERT_TRUE(resumeWith(c.hlavoun1, c.hlavoun2));
        for (const auto& [head, value] :
             {std::pair{"hlavoun1", c.hlavoun1}, std::pair{"hlavoun2", c.hlavoun2}}) {
            const std::string name = head;
            EXPECT_EQ(headFrame(name), value == Scene03Hlavoun::INFLATED ? headLabel(name, "stop") : 1)
                << name;
        }
        tick(2);
        EXPECT_EQ(card("hlavoun"), Value(c.cardAfter));
        EXPECT_EQ(card("cardIndex"), Value(c.cardAfter));
        for (const char* head : {"hlavoun1", "hlavoun2"}) {
            EXPECT_TRUE(child(std::string(head) + ".button1")->visible()) << head;
            EXPECT_FALSE(clip(head)->isPlaying()) << head;
        }
        // The inflated head goes down on a tap.
        const char* inflated = c.hlavoun1 == Scene03Hlavoun::INFLATED ? "hlavoun1" : "hlavoun2";
        ASSERT_TRUE(blowOrLetDown(inflated));
        EXPECT_EQ(record(3)[inflated], Value(Scene03Hlavoun::LET_DOWN));
        endLevel();
        card("hlavoun") = 0;
        card("cardIndex") = 0;
    }
}

TEST_F(Level05Scene03Test, LeavingWhileAHeadBlowsUpFadesItsSoundAndDropsItsTaps) {
    ASSERT_TRUE(resumeWith(0, 0));
    ASSERT_TRUE(atRest());
    tapOn("hlavoun1.button1");
    tapOn("hlavoun2.button1");
    ASSERT_EQ(playing(8), "03nafoukne_druha");
    ASSERT_EQ(playing(9), "03nafoukne_mensi");
    auto left = crossing();
    auto head = left->hlavoun1;
    left->removeListeners();
    EXPECT_EQ(left->hlavoun1, nullptr);
    EXPECT_EQ(left->hlavoun2, nullptr);
    EXPECT_EQ(left->pylLampion, nullptr) << "left by no exit: the swarm ends too";
    EXPECT_EQ(left->lucerny, nullptr);
    EXPECT_EQ(left->znacky, nullptr);
    EXPECT_FALSE(head->movieFrameExecute);
    tick(15);
    EXPECT_EQ(playing(8), "");
    EXPECT_EQ(playing(9), "");
    EXPECT_EQ(record(3)["hlavoun1"], Value(0)) << "the head's step no longer runs";
}

// The walk in is the scene's: a scene change under way ends it, so it never reaches the scene left.
TEST_F(Level05Scene03Test, LeavingDuringTheWalkInEndsIt) {
    platform::LogCapture log;
    ASSERT_TRUE(arrive(3, 6, 0, [](Records& r) { seenEntrance(r); }));
    auto left = crossing();
    ASSERT_TRUE(walking("roz02-z-hrouda-do-roz02"));
    level()->changeScene(1, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene01>(); }, 120));
    tick(40);
    EXPECT_EQ(left->pendingStop(), 0);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_FALSE(log.contains("Uncaught error"));
    EXPECT_EQ(movie()->currentFrame(), frameOf("vchod01-krizovatka"));
}

// The walk out is the level's: the scene change comes although the scene is being left, and only once.
TEST_F(Level05Scene03Test, TheWalkOutReachesTheLevelOnce) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith(0, 0));
    seenEntrance(level()->model->scenes);
    ASSERT_TRUE(atRest());
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene01>(); }, 120));
    tick(30);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"1"});
    EXPECT_EQ(record(0)["previousSceneId"], Value(3));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

TEST_F(Level05Scene03Test, TheMapMarksTheCrossingOnceVisited) {
    global()["mapFound"] = 2;
    ASSERT_TRUE(resumeWith(0, 0));
    ASSERT_TRUE(atRest());
    barIcon("mapa")->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_TRUE(tickUntil([&] { return level()->map && level()->map->getChildByName("m3")->visible(); }, 10));
    EXPECT_FALSE(level()->map->getChildByName("m2")->visible());
}

}  // namespace
}  // namespace verdigrove::level05::testing
