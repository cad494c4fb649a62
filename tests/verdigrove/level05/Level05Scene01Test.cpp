// Scene 1 of level 5, the entrance, on its movie (data/05/5_01): the first visit of a new level (the
// chapter slot before the opening, the two cards, the exploration walks), the stand points of later
// arrivals and resumed games, the ordinary exits by stand point, the villain and the swarm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene01;

// Helpers that start or resume level 5 on the entrance scene and read its walk clip, its exits and
// saved slots.
class Level05Scene01Test : public Level05SceneTest {
  protected:
    // True only if the level's current scene is the entrance scene.
    bool newLevel() {
        level_ = startLevel();
        return entrance() != nullptr;
    }
    std::shared_ptr<Level05Scene01> entrance() const { return scene<Level05Scene01>(); }
    bool until(const std::string& label, int maxFrames = 400) {
        return tickUntil([&] { return movie()->currentFrame() == frameOf(label); }, maxFrames);
    }
    // The walk clip plays the walk `label` (between its label and its closing label).
    bool walking(const std::string& label) const {
        // Finds the walk's label and its label with "end" added; if either is missing, first or
        // last stays 0 and the check fails.
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    // The exits count as open only when the scene allows travel and both exit buttons show.
    bool exitsOpen() const {
        return entrance()->travelButtonsAllowed() && child("button2")->visible() &&
               child("button3")->visible();
    }
    // Reads level 5's part of the saved slot.
    static Value saved(const std::string& slot) {
        return core::DataSaver::instance()->loadData(slot)["levels"][5];
    }
    // A resumed game that has seen the opening.
    bool resumeVisited(bool pruzkum, const Value& exitId) {
        // Resumes at scene 1 with the opening already seen, the given pruzkum flag and the given
        // exit id.
        resume(1, [&](Records& r) {
            r.at(1)["visited"] = true;
            r.at(1)["pruzkum"] = pruzkum;
            r.at(0)["exitId"] = exitId;
        });
        return entrance() != nullptr;
    }
};

TEST_F(Level05Scene01Test, ANewLevelSavesChapterSixBeforeTheOpeningAndAwardsBothCards) {
    ASSERT_TRUE(newLevel());
    auto saver = core::DataSaver::instance();
    ASSERT_TRUE(saver->hasSlot(Level05Scene01::CHAPTER_SLOT));
    ASSERT_TRUE(saver->hasAutoSlot());
    // Saved before the opening and before the cards: resuming from them plays it again.
    EXPECT_FALSE(saved("slot6")["scenes"][1]["visited"].toBoolean());
    EXPECT_FALSE(saved("slotAuto")["scenes"][1]["visited"].toBoolean());
    // Each newly found card takes the next card index: zloBoss gets 1 and mesto gets 2, and
    // cardIndex ends on the last one given.
    EXPECT_EQ(card("zloBoss"), Value(1));
    EXPECT_EQ(card("mesto"), Value(2));
    EXPECT_EQ(card("cardIndex"), Value(2));
    EXPECT_EQ(card("lastCard"), Value("mesto"));
    EXPECT_EQ(card("highlight"), Value(1));
    // One achievement check is made per card awarded.
    EXPECT_EQ(root->achievementChecks, 2);
    EXPECT_EQ(playing(8), "01spadnou_vypravi");
    EXPECT_EQ(sounds()->podkladId(), 2);
    EXPECT_TRUE(movie()->isPlaying());
    EXPECT_FALSE(entrance()->travelButtonsAllowed());
    ASSERT_TRUE(until("rozsviti1"));
    EXPECT_EQ(playing(8), "01rozsviti2");
    ASSERT_TRUE(until("vchod-uvodend"));
    tick();
    // "visited" is set only on the tick after the opening reaches its end label.
    EXPECT_TRUE(record(1)["visited"].toBoolean());
    EXPECT_TRUE(exitsOpen());
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(entrance()->pylLampion, nullptr) << "no swarm in the exploration mode";
}

// zloBoss is already held and cardIndex is 3, so only mesto is awarded, at index 4, with a single
// achievement check.
TEST_F(Level05Scene01Test, ACardFoundEarlierKeepsItsPlace) {
    core::WorldModel::instance()->levels.at(0)["zloBoss"] = 1;
    core::WorldModel::instance()->levels.at(0)["cardIndex"] = 3;
    ASSERT_TRUE(newLevel());
    EXPECT_EQ(card("zloBoss"), Value(1));
    EXPECT_EQ(card("mesto"), Value(4));
    EXPECT_EQ(card("cardIndex"), Value(4));
    EXPECT_EQ(root->achievementChecks, 1);
}

TEST_F(Level05Scene01Test, TheExplorationWalksEndInTheSceneChangeWithPruzkum) {
    struct Case {
        const char* button;
        const char* walk;
        int scene;
    };
    for (const Case& c : {Case{"button2", "vchod-pruzkum01", 2}, Case{"button3", "vchod-pruzkum02", 3}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(resumeVisited(false, Value(0)));
        // holdChanges makes the level record each scene change in heldChanges instead of
        // performing it.
        level()->holdChanges = true;
        tick(2);
        ASSERT_EQ(movie()->currentFrame(), frameOf("vchod-uvodend"));
        ASSERT_TRUE(exitsOpen());
        tapOn(c.button);
        EXPECT_FALSE(entrance()->travelButtonsAllowed());
        EXPECT_FALSE(child("buttonZlo")->visible());
        EXPECT_EQ(playing(16), "chozeni");
        ASSERT_TRUE(until(std::string(c.walk) + "end"));
        tick();
        EXPECT_TRUE(record(1)["pruzkum"].toBoolean());
        // One change is recorded, to the walk's scene with 0 as its second value.
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        // Each case destroys its level and lets frames pass, so the next case resumes into a fresh
        // level.
        level()->destroy();
        level_.reset();
        tick(30);
    }
}

// A game resumed at the entrance: the opening's end before any exploration, else the stand point of
// the exit id (loosely: the text "0" too).
TEST_F(Level05Scene01Test, AResumedGameStandsWhereItsRecordsSay) {
    struct Case {
        bool pruzkum;
        Value exitId;
        const char* stand;
        bool swarm;
    };
    // Before any exploration the exit id is ignored; after it, exit id 0 (or the text "0") stands
    // at vchod02 and 1 stands at vchod01.
    const std::vector<Case> cases = {{false, Value(1), "vchod-uvodend", false},
                                     {true, Value(0), "vchod02-krizovatka", true},
                                     {true, Value("0"), "vchod02-krizovatka", true},
                                     {true, Value(1), "vchod01-krizovatka", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stand + std::string(" ") + c.exitId.toString());
        ASSERT_TRUE(resumeVisited(c.pruzkum, c.exitId));
        tick(2);
        EXPECT_EQ(movie()->currentFrame(), frameOf(c.stand));
        EXPECT_TRUE(exitsOpen());
        EXPECT_EQ(entrance()->pylLampion != nullptr, c.swarm);
        EXPECT_EQ(playing(8), "") << "no narration";
        level()->destroy();
        level_.reset();
        tick(30);
    }
}

TEST_F(Level05Scene01Test, ArrivalsFromTheCrossroadsWalkToTheirStandPoint) {
    struct Case {
        int from;
        int exitId;
        const char* walk;
        const char* stand;
    };
    for (const Case& c : {Case{2, 0, "vchod-z-roz01-do-vchod02", "vchod02-krizovatka"},
                          Case{3, 1, "vchod-z-roz02-do-vchod01", "vchod01-krizovatka"}}) {
        SCOPED_TRACE(c.from);
        // The resumed exit id is the opposite of the expected one, so the check after arrive
        // proves that the arrival writes it: from scene 2 it is 0, from scene 3 it is 1.
        ASSERT_TRUE(resumeVisited(true, Value(c.from == 2 ? 1 : 0)));
        ASSERT_TRUE(arrive(1, c.from, 0));
        EXPECT_EQ(record(0)["exitId"], Value(c.exitId));
        tick();
        EXPECT_TRUE(walking(c.walk));
        EXPECT_FALSE(entrance()->travelButtonsAllowed()) << "no exits during the walk";
        ASSERT_TRUE(until(c.stand));
        tick();
        EXPECT_TRUE(exitsOpen());
        EXPECT_NE(entrance()->pylLampion, nullptr);
        level()->destroy();
        level_.reset();
        tick(30);
    }
}

// The ordinary exit's walk starts from the point where the party stands.
TEST_F(Level05Scene01Test, AnOrdinaryExitWalksFromTheStandPoint) {
    struct Case {
        int exitId;
        const char* button;
        const char* walk;
        int scene;
    };
    // The walk name joins the stand point (exit id 1 is vchod01, 0 is vchod02) with the button's
    // crossroads (button2 is roz01, scene 2; button3 is roz02, scene 3).
    const std::vector<Case> cases = {{1, "button2", "vchod-z-vchod01-do-roz01", 2},
                                     {0, "button2", "vchod-z-vchod02-do-roz01", 2},
                                     {1, "button3", "vchod-z-vchod01-do-roz02", 3},
                                     {0, "button3", "vchod-z-vchod02-do-roz02", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        ASSERT_TRUE(resumeVisited(true, Value(c.exitId)));
        level()->holdChanges = true;
        tick(2);
        auto swarm = entrance()->pylLampion;
        ASSERT_NE(swarm, nullptr);
        tapOn(c.button);
        EXPECT_EQ(entrance()->pylLampion, nullptr) << "the exit ends the swarm";
        // The swarm object stops running its per-frame work when the exit removes it.
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_TRUE(walking(c.walk));
        // The button block covers the scene while the walk plays.
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        level()->destroy();
        level_.reset();
        tick(30);
    }
}

TEST_F(Level05Scene01Test, TheVillainHidesTheExitsUntilFrame62) {
    ASSERT_TRUE(resumeVisited(true, Value(0)));
    tick(2);
    tapOn("buttonZlo");
    EXPECT_EQ(playing(8), "01zlo");
    EXPECT_FALSE(entrance()->travelButtonsAllowed());
    EXPECT_FALSE(child("button2")->visible());
    auto zlo = clip("zlo");
    EXPECT_TRUE(zlo->isPlaying());
    // A second tap finds no hot spot.
    tick(5);
    const int frame = zlo->currentFrame();
    tapOn("buttonZlo");
    // The villain clip keeps advancing rather than restarting.
    EXPECT_GT(zlo->currentFrame(), frame);
    // The exits come back only once the villain clip has returned to frame 1 and stopped.
    ASSERT_TRUE(tickUntil([&] { return zlo->currentFrame() == 1 && !zlo->isPlaying(); }, 100));
    EXPECT_TRUE(entrance()->travelButtonsAllowed());
    EXPECT_TRUE(child("buttonZlo")->visible());
}

TEST_F(Level05Scene01Test, TheSwarmArrivesAndItsParticlesFollowAPressedFinger) {
    ASSERT_TRUE(resumeVisited(true, Value(1)));
    tick(2);
    auto swarm = entrance()->pylLampion;
    ASSERT_NE(swarm, nullptr);
    ASSERT_TRUE(tickUntil([&] { return swarm->inited; }, 60));
    EXPECT_EQ(clip("pylLampion")->currentFrame(), entities::PylLampion::ARRIVED);
    // Pressing on the first particle's centre lights it; lifting the finger starts it dimming.
    const auto at = centre("pylLampion.roj.p1");
    touchBegin(at.x, at.y);
    tick(2);
    EXPECT_EQ(swarm->states()[0], entities::PylLampion::LIGHTING);
    touchEnd(at.x, at.y);
    tick(2);
    EXPECT_EQ(swarm->states()[0], entities::PylLampion::DIMMING);
}

TEST_F(Level05Scene01Test, LeavingTheSceneEndsItsDriversAndFadesItsChannel) {
    ASSERT_TRUE(resumeVisited(true, Value(1)));
    tick(2);
    auto lanterns = entrance()->lucerny;
    ASSERT_NE(lanterns, nullptr);
    // The lantern driver keeps one state for each of the scene's 17 lanterns.
    EXPECT_EQ(lanterns->states().size(), 17u);
    ASSERT_NE(entrance()->znacky, nullptr);
    sounds()->playSound("01zlo", 8, 100, 0);
    auto left = entrance();
    // removeListeners releases both drivers, and the channel 8 sound fades out within 20 frames.
    left->removeListeners();
    EXPECT_EQ(left->lucerny, nullptr);
    EXPECT_EQ(left->znacky, nullptr);
    tick(20);
    EXPECT_EQ(playing(8), "");
}

}  // namespace
}  // namespace verdigrove::level05::testing
