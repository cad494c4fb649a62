// Scene 7 of level 5, the crossroads "roz03", on its movie (data/05/5_07): the walks in by the scene
// the party came from, the exits, the chameleon's catch with the seed and its card, the snap at the
// feather on the scene's timeline, the bush's rests, and leaving while something is pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene07Chameleon.h"
#include "verdigrove/level05/entities/Scene07Malinovec.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"
#include "verdigrove/level05/scenes/Level05Scene07.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene07Chameleon;
using entities::Scene07Malinovec;
using platform::Value;
using scenes::Level05Scene07;

// The scene with what channel 16 played when its set-up was over (the walk's own steps follow a frame
// later).
class ProbeScene07 : public Level05Scene07 {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        Level05Scene07::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        auto manager = Level05SoundManager::instance();
        auto it = manager->channelsPlaying.find(16);
        stepsAtSetUp = manager->hasChannel(16) && it != manager->channelsPlaying.end() ? it->second : "";
    }
    std::string stepsAtSetUp;
};

class Level05Scene07Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == Level05Scene07::SCENE_ID) return std::make_shared<ProbeScene07>();
            return nullptr;
        };
    }
    std::shared_ptr<ProbeScene07> crossing() const { return scene<ProbeScene07>(); }
    bool resumeWith(const Prepare& prepare = {}) {
        resume(7, prepare);
        return crossing() != nullptr;
    }
    bool exitsOpen() const {
        if (!crossing() || !crossing()->travelButtonsAllowed()) return false;
        for (const char* exit : {"button2", "button11", "button17"}) {
            if (!child(exit)->visible()) return false;
        }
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
    int labelIn(const std::string& path, const std::string& label) const {
        for (const auto& l : clip(path)->currentLabels()) {
            if (l.name == label) return l.frame;
        }
        return 0;
    }
    int frameOfClip(const std::string& path) const { return clip(path)->currentFrame(); }
    // Taps fly `fly` ("u1" …) and runs frames until its clip stands on `frame`.
    bool flyTo(const std::string& fly, int frame) {
        tapOn("chameleon." + fly + ".button");
        return tickUntil([&] { return frameOfClip("chameleon." + fly) == frame; }, 500);
    }
    // The chameleon's tap area is armed (its tap handler registered; the area is never hidden).
    void tapChameleon() { tapOn("chameleon.button"); }
    bool chameleonAtRest() {
        return tickUntil([&] { return frameOfClip("chameleon") == 1 && !clip("chameleon")->isPlaying(); },
                         200);
    }
    // One full catch with fly 4 (the shortest way into reach); true once the chameleon is at rest.
    bool catchWithFly4() {
        if (!flyTo("u4", 30)) return false;
        tapChameleon();
        return chameleonAtRest();
    }
    bool seedLies() {
        return tickUntil(
            [&] {
                return frameOfClip("chameleon.pecka") == Scene07Chameleon::SEED_LIES &&
                       child("chameleon.pecka")->visible() && child("chameleon.pecka.button");
            },
            200);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Each way in, and a game resumed here or a party come by no path of the crossing: the party ends at
// the crossing with its exits, the chameleon's tap and the swarm; only the way from the cells has its
// footsteps before the walk shows.
TEST_F(Level05Scene07Test, EveryEntryEndsAtTheCrossingWithTheExitsAndTheSwarm) {
    struct Case {
        int from;
        const char* walk;  // "" : no walk
        bool stepsAtOnce;
    };
    const std::vector<Case> cases = {{2, "roz03-z-roz01-do-roz03", false},
                                     {11, "roz03-z-bunky-do-roz03", true},
                                     {17, "roz03-z-kyklop-do-roz03", false},
                                     {5, "", false},
                                     {0, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(arrive(7, c.from));
        EXPECT_TRUE(record(7)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene07::BED);
        EXPECT_EQ(crossing()->stepsAtSetUp == "chozeni", c.stepsAtOnce);
        if (*c.walk) {
            tick();
            EXPECT_TRUE(walking(c.walk));
            EXPECT_FALSE(crossing()->travelButtonsAllowed());
            EXPECT_TRUE(child("chameleon.u1.button")->visible()) << "the flies answer on the way";
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene07::REST_LABEL));
        EXPECT_FALSE(clip("run")->visible());
        EXPECT_NE(crossing()->pylLampion, nullptr);
        endLevel();
    }
}

TEST_F(Level05Scene07Test, AGameResumedHereStandsAtOnceWithItsDecorations) {
    ASSERT_TRUE(resumeWith());
    EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene07::REST_LABEL));
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_NE(crossing()->lucerny, nullptr);
    EXPECT_NE(crossing()->znacky, nullptr);
    ASSERT_NE(crossing()->pylPohyb, nullptr);
    EXPECT_EQ(crossing()->pylPohyb->pyl, Level05Scene07::pollen());
    EXPECT_EQ(playing(16), "");
}

TEST_F(Level05Scene07Test, EachExitWalksToItsSceneWithTheSwarmEndedAndInputBlocked) {
    struct Case {
        const char* exit;
        const char* walk;
        int scene;
    };
    const std::vector<Case> cases = {{"button2", "roz03-z-roz03-do-roz01", 2},
                                     {"button11", "roz03-z-roz03-do-bunky", 11},
                                     {"button17", "roz03-z-roz03-do-kyklop", 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        ASSERT_TRUE(resumeWith());
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        tapOn(c.exit);
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_TRUE(walking(c.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        endLevel();
    }
}

// The way into the cells: the walk ends in the first cells maze, entered from here.
TEST_F(Level05Scene07Test, TheWayIntoTheCellsEntersTheFirstMaze) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("button11");
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 120));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"11"});
    EXPECT_EQ(record(0)["currentSceneId"], Value(11));
    EXPECT_EQ(record(0)["previousSceneId"], Value(7));
    EXPECT_FALSE(log.contains("Level no scene:"));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// No fly within reach: the snap at the feather, the party's reaction on the scene's timeline with the
// exits off and the swarm ended inside it; back at the crossing the exits, the tap and a new swarm.
TEST_F(Level05Scene07Test, TheSnapAtTheFeatherPlaysTheSceneAndComesBackToRest) {
    for (const char* fly : {"", "u3", "u5"}) {
        SCOPED_TRACE(fly);
        ASSERT_TRUE(resumeWith());
        ASSERT_TRUE(atRest());
        if (*fly) {
            ASSERT_TRUE(flyTo(fly, 100)) << "flies 3 and 5 never come within reach";
        }
        auto swarm = crossing()->pylLampion;
        tapChameleon();
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_GE(frameOfClip("chameleon"), labelIn("chameleon", "chameleon-pirko"));
        EXPECT_GE(movie()->currentFrame(), frameOf("roz03-chameleon-pirko"));
        ASSERT_TRUE(tickUntil([&] { return crossing()->pylLampion == nullptr; }, 60));
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_GE(movie()->currentFrame(), frameOf("pylLampionEnd"));
        EXPECT_FALSE(exitsOpen());
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene07::REST_LABEL));
        EXPECT_NE(crossing()->pylLampion, nullptr);
        EXPECT_EQ(record(7)["pecka"], Value(0));
        ASSERT_TRUE(chameleonAtRest());
        // The tap is back: another snap.
        tapChameleon();
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        endLevel();
    }
}

// Fly 4 within reach at the tap: the tongue takes it (its drawing hidden, its buzz faded), the seed is
// spat out and lies on frame 58, the card comes; a second catch spits nothing and counts no card.
TEST_F(Level05Scene07Test, ACatchSpitsTheSeedOnceAndGivesTheCard) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(flyTo("u4", 30));
    EXPECT_EQ(playing(7), "07hroty1");
    EXPECT_EQ(playing(13), "07moucha_loop");
    EXPECT_EQ(crossing()->chameleon->catchState(3), Scene07Chameleon::IN_REACH);
    tapChameleon();
    EXPECT_EQ(crossing()->chameleon->catchState(3), Scene07Chameleon::TARGETED);
    ASSERT_TRUE(
        tickUntil([&] { return frameOfClip("chameleon") == labelIn("chameleon", "chameleon-muska-chyti"); }));
    tick();
    EXPECT_FALSE(child("chameleon.u4.moucha")->visible());
    EXPECT_EQ(playing(6), "07chameleon_vyplazne_jazyk");
    tick(10);
    EXPECT_EQ(playing(13), "") << "the caught fly's buzz faded";
    ASSERT_TRUE(seedLies());
    EXPECT_EQ(record(7)["pecka"], Value(1));
    EXPECT_EQ(playing(6), "07chameleon_vyplivne_pecku");
    EXPECT_EQ(card("chameleon"), Value(1));
    EXPECT_EQ(card("lastCard"), Value("chameleon"));
    ASSERT_TRUE(chameleonAtRest());
    // Fly 4 ends its flight at rest with its tap again; a second catch.
    ASSERT_TRUE(tickUntil([&] { return frameOfClip("chameleon.u4") == 1; }, 300));
    ASSERT_TRUE(catchWithFly4());
    EXPECT_EQ(record(7)["pecka"], Value(1));
    EXPECT_EQ(card("chameleon"), Value(1));
    EXPECT_EQ(card("cardIndex"), Value(1));
}

// The tongue on its way takes a fly even when the fly has flown out of reach meanwhile; flies 1 and 6
// within reach together are taken by the same catch.
TEST_F(Level05Scene07Test, EveryFlyTargetedAtTheTapIsTaken) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(flyTo("u4", 43));
    tapChameleon();
    ASSERT_TRUE(tickUntil([&] { return frameOfClip("chameleon.u4") > 45; }));
    EXPECT_EQ(crossing()->chameleon->catchState(3), Scene07Chameleon::TARGETED);
    ASSERT_TRUE(tickUntil([&] { return !child("chameleon.u4.moucha")->visible(); }, 40));
    ASSERT_TRUE(chameleonAtRest());
    endLevel();

    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("chameleon.u6.button");
    ASSERT_TRUE(flyTo("u1", 120));
    ASSERT_GE(frameOfClip("chameleon.u6"), 80);
    tapChameleon();
    EXPECT_EQ(crossing()->chameleon->catchState(0), Scene07Chameleon::TARGETED);
    EXPECT_EQ(crossing()->chameleon->catchState(5), Scene07Chameleon::TARGETED);
    ASSERT_TRUE(tickUntil([&] { return !child("chameleon.u1.moucha")->visible(); }, 40));
    EXPECT_FALSE(child("chameleon.u6.moucha")->visible());
}

// A fly's flight ends on its end frame: back on frame 1 with its tap, its buzz faded out.
TEST_F(Level05Scene07Test, AFlyBackFromItsFlightRestsWithItsTapAndNoBuzz) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("chameleon.u5.button");
    EXPECT_EQ(playing(8), "07hroty1");
    EXPECT_EQ(playing(14), "07moucha_loop");
    EXPECT_EQ(sounds()->getVolume(14), Scene07Chameleon::BUZZ_VOLUME);
    ASSERT_TRUE(tickUntil([&] { return frameOfClip("chameleon.u5") == 1; }, 300));
    EXPECT_FALSE(clip("chameleon.u5")->isPlaying());
    tick(10);
    EXPECT_EQ(playing(14), "");
    tapOn("chameleon.u5.button");
    EXPECT_TRUE(clip("chameleon.u5")->isPlaying());
}

// The seed by record 7: lying (1) on frame 58 and tappable; not spat, taken or withdrawn: hidden.
TEST_F(Level05Scene07Test, TheSeedShowsByItsRecord) {
    for (int value : {0, 1, 10, 30}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(resumeWith([&](Records& r) { seeds(r, {{7, value}}); }));
        tick();
        EXPECT_EQ(child("chameleon.pecka")->visible(), value == 1);
        if (value == 1) {
            EXPECT_EQ(frameOfClip("chameleon.pecka"), Scene07Chameleon::SEED_LIES);
            EXPECT_FALSE(clip("chameleon.pecka")->isPlaying());
        }
        endLevel();
    }
}

// The seed taken: the records at once, the panel's "pecka in", the count; the sparkle a second later.
TEST_F(Level05Scene07Test, TakingTheSeedFillsThePanelAndSparklesASecondLater) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith([](Records& r) { seeds(r, {{7, 1}}); }));
    ASSERT_TRUE(atRest());
    tapOn("chameleon.pecka.button");
    EXPECT_EQ(record(7)["pecka"], Value(Level05Model::HELD));
    EXPECT_EQ(record(6)["peckaInventory"], Value(Level05Model::HELD));
    EXPECT_TRUE(log.contains("pecka peckaDelete number:1"));
    EXPECT_EQ(playing(15), "");
    ASSERT_TRUE(tickUntil([&] { return playing(15) == "00diamant"; }, 40));
    EXPECT_TRUE(barIcon("pecka")->visible());
    ASSERT_TRUE(tickUntil([&] { return !child("chameleon.pecka")->visible(); }, 80));
    EXPECT_EQ(frameOfClip("chameleon.pecka"), Scene07Chameleon::SEED_TAKEN);
}

// Leaving within the second after the seed was taken: the sparkle is the chameleon's and ends with the
// scene; nothing sounds in the next scene, nothing touches the one left, and the seed reaches the panel.
TEST_F(Level05Scene07Test, LeavingBeforeTheSparkleEndsIt) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith([](Records& r) { seeds(r, {{7, 1}}); }));
    ASSERT_TRUE(atRest());
    tapOn("chameleon.pecka.button");
    std::shared_ptr<Level05Scene07> left = crossing();
    auto chameleon = left->chameleon;
    ASSERT_NE(chameleon->diamant(), nullptr);
    level()->changeScene(2, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene02>(); }, 20));
    EXPECT_FALSE(tickUntil([] { return playing(15) == "00diamant"; }, 60));
    // The panel's command is the level's: the seed taken still arrives there.
    EXPECT_TRUE(barIcon("pecka")->visible());
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(chameleon->schedule().pendingTweens(), 0);
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// Leaving while a fly buzzes, the chameleon snaps and the bush rustles: every channel of theirs fades.
TEST_F(Level05Scene07Test, LeavingMidActFadesTheCreaturesSounds) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("chameleon.u2.button");
    tapOn("malinovec.button");
    ASSERT_EQ(playing(Scene07Malinovec::CHANNEL), "07malina_zatahnes");
    ASSERT_EQ(playing(11), "07moucha_loop");
    auto left = crossing();
    auto bush = left->malinovec;
    left->removeListeners();
    EXPECT_EQ(left->malinovec, nullptr);
    EXPECT_EQ(left->chameleon, nullptr);
    EXPECT_EQ(left->pylLampion, nullptr);
    EXPECT_FALSE(bush->movieFrameExecute);
    tick(15);
    EXPECT_EQ(playing(Scene07Malinovec::CHANNEL), "");
    EXPECT_EQ(playing(11), "");
    EXPECT_EQ(playing(8), "");
}

// Four taps from the start: the bush rests at "stop1", "stop2", "stop3" and back on frame 1; each rest
// is written and cuts the rustle.
TEST_F(Level05Scene07Test, TheBushCyclesThroughItsRests) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    for (int expected : {1, 2, 3, 0}) {
        SCOPED_TRACE(expected);
        tapOn("malinovec.button");
        EXPECT_EQ(playing(Scene07Malinovec::CHANNEL), "07malina_zatahnes");
        const int frame = expected == 0 ? 1 : labelIn("malinovec", "stop" + std::to_string(expected));
        ASSERT_TRUE(tickUntil(
            [&] { return frameOfClip("malinovec") == frame && !clip("malinovec")->isPlaying(); }, 60));
        tick();
        EXPECT_EQ(record(7)["malinovec"], Value(expected));
        EXPECT_EQ(playing(Scene07Malinovec::CHANNEL), "");
    }
}

// A bush saved at a rest is parked there and takes a tap from the first pass; an unknown position
// leaves it playing until it reaches a rest.
TEST_F(Level05Scene07Test, TheBushIsBoundWhereItWasLeft) {
    struct Case {
        Value saved;
        int written;
    };
    const std::vector<Case> cases = {{Value(2), 2}, {Value(3), 3}, {Value(7), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        ASSERT_TRUE(resumeWith([&](Records& r) { r.at(7)["malinovec"] = c.saved; }));
        const int frame = labelIn("malinovec", "stop" + std::to_string(c.written));
        ASSERT_TRUE(tickUntil([&] { return frameOfClip("malinovec") == frame; }, 60));
        tick();
        EXPECT_EQ(record(7)["malinovec"], Value(c.written));
        EXPECT_FALSE(clip("malinovec")->isPlaying());
        endLevel();
    }
}

// The walk in is the scene's: leaving during it ends it before it reaches the scene left.
TEST_F(Level05Scene07Test, LeavingDuringTheWalkInEndsIt) {
    platform::LogCapture log;
    ASSERT_TRUE(arrive(7, 17));
    auto left = crossing();
    level()->changeScene(2, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene02>(); }, 120));
    tick(40);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_FALSE(log.contains("Uncaught error"));
}

}  // namespace
}  // namespace verdigrove::level05::testing
