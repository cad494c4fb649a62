// The crossroads on its movie (data/06/6_02): the arrival and the resumed stages, the junctions' set-ups
// (a stop handled at once and again on the next frame), the walks and their decisions as data, the
// standing lantern, the way to the win with its victory wait and card, the ways out, a follow-up label
// the movie lacks, and what the teardown ends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/level06/scenes/Level06Scene02.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene02;
using Changes = std::vector<std::pair<int, int>>;

// The crossroads with its set-ups counted and its state in view.
class ProbeScene02 : public Level06Scene02 {
  public:
    int setUps = 0;
    int path() const { return nextPath; }
    int lightNow() const { return lSvetlo; }
    // The movie as if it lacked the label.
    void dropLabel(const std::string& label) { _labels->set(label, 0); }

  protected:
    void setUpJunction(int n) override {
        ++setUps;
        Level06Scene02::setUpJunction(n);
    }
};

class Level06Scene02Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 2 ? std::make_shared<ProbeScene02>() : nullptr;
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
    void prepareArrival(Records& r) const override { hubVisited(r); }

    std::shared_ptr<ProbeScene02> crossroads() const { return scene<ProbeScene02>(); }
    // A game resumed at stage `stage` (0–3 junctions 1–4, 4 the victory wait), changes held.
    bool resumeAt(int stage, int light = 0) {
        resume(2, [&](Records& r) {
            hubVisited(r);
            r.at(0)["exitId"] = stage;
            r.at(1)["lampionSvetlo"] = light;
        });
        if (!crossroads()) return false;
        level()->holdChanges = true;
        tick();
        return true;
    }
    // Resumed at junction `n`, set up.
    bool atJunction(int n) {
        if (n == 1) {
            if (!resumeAt(0)) return false;
            return tickUntil([&] { return crossroads()->setUps > 0; }, 5);
        }
        return resumeAt(n - 1) && crossroads()->setUps > 0;
    }
    int frame() const { return movie()->currentFrame(); }
    bool until(const std::string& label, int maxFrames = 200) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    bool shown(const std::string& name) const { return child(name)->visible(); }
    // The hot spots that show, of those a set can arm.
    std::set<std::string> shownSpots() const {
        std::set<std::string> out;
        for (const char* name : {"kokonButton", "kokonButton2", "makoviceButton", "makoviceButton2",
                                 "kastanButton", "kastanButton2", "seminkoButton2", "zouzelButton",
                                 "zouzelButton2", "houbaButton", "houbaButton2", "strazceButton"})
            if (shown(name)) out.insert(name);
        return out;
    }
    int stage() const { return record(0)["exitId"].toInt(); }
};

// Every label the scene's tables name stands in the movie, the three blank-ended ones as looked up.
TEST_F(Level06Scene02Test, EveryLabelOfTheTablesStandsInTheMovie) {
    ASSERT_TRUE(resumeAt(1));
    std::vector<std::string> labels;
    for (const auto& walk : Level06Scene02::walks())
        labels.push_back(walk.label);
    for (const auto& decision : Level06Scene02::decisions()) {
        labels.push_back(decision.stay);
        for (const auto& [path, label] : decision.paths)
            labels.push_back(label);
    }
    for (const auto& reaction : Level06Scene02::reactions())
        labels.push_back(reaction.label);
    for (const char* other :
         {"S01-roz01-prichod", "S01-rozcesti05", "S01-roz02-final", "S01-roz03-final", "S01-roz04-final",
          "S01-roz01-kokon04", "S01-roz01-strazce", "S01-roz03-odchod"})
        labels.push_back(other);
    for (const auto& label : labels)
        EXPECT_NE(frameOf(label), 0) << '"' << label << '"';
    for (int n = 2; n <= 4; ++n)
        EXPECT_NE(frameOf(cat("S01-roz0", n, "-zouzel-kokon05 ")),
                  frameOf(cat("S01-roz0", n, "-zouzel-kokon05")));
    // Sixteen walks; seventeen decisions (the cocoon's walks at junctions 3 and 4 decide as "kokon").
    EXPECT_EQ(Level06Scene02::walks().size(), 16u);
    EXPECT_EQ(Level06Scene02::decisions().size(), 17u);
}

TEST_F(Level06Scene02Test, TheArrivalFromTheHubWalksInToJunctionOne) {
    ASSERT_NE(arrive(2, 1), nullptr);
    level()->holdChanges = true;
    EXPECT_GE(frame(), frameOf("S01-roz01-prichod"));
    EXPECT_EQ(playing(Level06Scene02::ARRIVAL_CHANNEL), "02vstupni_zvuk");
    EXPECT_EQ(playing(Level06Scene02::MUSIC_CHANNEL), "02podklad");
    EXPECT_EQ(playing(Level06Scene02::VILLAIN_CHANNEL), "02pohyb_zlouna");
    EXPECT_EQ(sounds()->getVolume(Level06Scene02::VILLAIN_CHANNEL), 0);
    EXPECT_FALSE(shown("lKokon"));
    EXPECT_TRUE(shownSpots().empty());
    ASSERT_TRUE(tickUntil([&] { return crossroads()->setUps > 0; }, 40));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti01"));
    EXPECT_TRUE(record(2)["visited"].toBoolean());
    EXPECT_EQ(stage(), 0);
    EXPECT_TRUE(shown("lKokon"));
    EXPECT_EQ(child("lKokon")->x(), 536);
    EXPECT_EQ(shownSpots(),
              (std::set<std::string>{"kokonButton", "makoviceButton", "kastanButton", "seminkoButton2",
                                     "zouzelButton", "houbaButton", "strazceButton"}));
    EXPECT_EQ(child("seminkoButton2")->alpha(), 0);
    EXPECT_TRUE(crossroads()->travelButtonsAllowed());
    // The window plays on; untouched it closes, and the party goes on to junction 2.
    EXPECT_TRUE(movie()->isPlaying());
    ASSERT_TRUE(until("S01-rozcesti01end", 100));
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_FALSE(shown("lKokon"));
    EXPECT_EQ(playing(Level06Scene02::STARTLE_CHANNEL), "ulek2");
    ASSERT_TRUE(tickUntil([&] { return stage() == 1; }, 60));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti02"));
}

TEST_F(Level06Scene02Test, AGameResumedAtJunctionOnePlaysItWithoutTheWalkIn) {
    ASSERT_TRUE(resumeAt(0));
    EXPECT_EQ(playing(Level06Scene02::ARRIVAL_CHANNEL), "");
    EXPECT_EQ(crossroads()->setUps, 1);
    EXPECT_GT(frame(), frameOf("S01-rozcesti01"));
    EXPECT_LT(frame(), frameOf("S01-rozcesti01end"));
    EXPECT_TRUE(shown("lKokon"));
    EXPECT_EQ(shownSpots().size(), 7u);
}

// A resumed stage stops at its junction; the set-up runs inside the entry's jump, once, and not again
// while the clip rests there.
TEST_F(Level06Scene02Test, AGameResumedAtJunctionThreeIsSetUpOnce) {
    ASSERT_TRUE(resumeAt(2));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti03"));
    EXPECT_EQ(crossroads()->setUps, 1);
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(child("lKokon")->x(), 222);
    EXPECT_EQ(child("lKokon")->y(), 367);
    EXPECT_EQ(child("lKokon")->rotation(), 39);
    EXPECT_EQ(shownSpots(), (std::set<std::string>{"kokonButton", "kastanButton", "seminkoButton2",
                                                   "zouzelButton", "houbaButton"}));
    EXPECT_TRUE(shown("button1"));
    tick(10);
    EXPECT_EQ(crossroads()->setUps, 1);
    EXPECT_FALSE(movie()->isPlaying());
}

TEST_F(Level06Scene02Test, TheJunctionsHotSpotSets) {
    struct Case {
        int junction;
        std::set<std::string> spots;
    };
    const std::vector<Case> cases = {
        {2, {"makoviceButton", "kastanButton", "seminkoButton2", "zouzelButton", "houbaButton"}},
        {4, {"kokonButton", "makoviceButton", "seminkoButton2", "zouzelButton", "houbaButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.junction);
        ASSERT_TRUE(atJunction(c.junction));
        EXPECT_EQ(shownSpots(), c.spots);
        EXPECT_EQ(child("button1")->alpha(), 0.12);
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

// A walk with the member's own second hot spot: the cocoon flies, the lantern is hidden a frame after the
// decision, the flight's sound plays, the villain rises, and the flight's end stops on the next junction,
// whose set-up runs at once inside the jump and again on the next frame with one tap per hot spot.
TEST_F(Level06Scene02Test, MakovicesCocoonFlightLeadsFromJunctionTwoToThree) {
    ASSERT_TRUE(atJunction(2));
    tapOn("makoviceButton");
    EXPECT_GE(frame(), frameOf("S01-roz02-makovice"));
    EXPECT_EQ(playing(Level06Scene02::OPEN_CHANNEL), "02otevre_se_pouzdro2");
    EXPECT_EQ(shownSpots(), (std::set<std::string>{"makoviceButton2", "seminkoButton2"}));
    EXPECT_EQ(child("seminkoButton2")->alpha(), 1);
    tapOn("makoviceButton2");
    EXPECT_EQ(crossroads()->path(), Level06Scene02::MAKOVICE_PATH);
    EXPECT_TRUE(shownSpots().empty());
    ASSERT_TRUE(until("S01-roz02-makoviceend", 40));
    EXPECT_TRUE(shown("lKokon"));
    tick();
    EXPECT_EQ(frame(), frameOf("S01-roz02-makovice-kokon03"));
    EXPECT_FALSE(shown("lKokon"));
    EXPECT_EQ(playing(Level06Scene02::FLIGHT_CHANNEL), "02otevre_se_pouzdro_vyleti");
    tick(10);
    EXPECT_EQ(sounds()->getVolume(Level06Scene02::VILLAIN_CHANNEL), 1);

    const int before = crossroads()->setUps;
    ASSERT_TRUE(tickUntil([&] { return stage() == 2; }, 30));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti03"));
    tick(3);
    EXPECT_EQ(crossroads()->setUps, before + 2) << "at once and on the next frame";
    EXPECT_EQ(crossroads()->path(), Level06Scene02::NO_PATH);
    // One registration for each hot spot: a tap answers once.
    platform::LogCapture log;
    tapOn("kastanButton");
    EXPECT_EQ(countLines(log, "kastanHandler exitId:2"), 1u);
}

TEST_F(Level06Scene02Test, KastansCocoonFlightLeadsFromJunctionThreeToFour) {
    ASSERT_TRUE(atJunction(3));
    tapOn("kastanButton");
    tapOn("kastanButton2");
    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-roz03-kastan-kokon02"); }, 40));
    EXPECT_EQ(countLines(log, "kastan next:S01-roz03-kastan-kokon02"), 1u);
    ASSERT_TRUE(tickUntil([&] { return stage() == 3; }, 30));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti04"));
    EXPECT_EQ(child("lKokon")->rotation(), 135);
}

// The decisions as data: each walk with each second choice it offers, and without one.
TEST_F(Level06Scene02Test, EveryDecisionStartsItsFollowUp) {
    struct Case {
        int junction;
        const char* first;
        const char* second;  // none: no second tap
        const char* followUp;
    };
    const std::vector<Case> cases = {
        {1, "makoviceButton", "kokonButton2", "S01-roz01-makovice-kokon04"},
        {1, "kastanButton", "beginButton", "S01-roz01-kastan-kokon02"},
        {1, "houbaButton", "seminkoButton2", "S01-roz01-houba-seminko"},
        {1, "zouzelButton", nullptr, "S01-roz01-zouzel-statik"},
        {2, "zouzelButton", "zouzelButton2", "S01-roz02-zouzel-kokon05 "},
        {2, "houbaButton", "button1", "S01-roz02-houba-odchod"},
        {3, "kokonButton", "kokonButton2", "S01-roz03-makovice-kokon04"},
        {3, "zouzelButton", "zouzelButton2", "S01-roz03-zouzel-kokon05 "},
        {4, "kokonButton", "makoviceButton2", "S01-roz04-makovice-statik"},
        {4, "makoviceButton", "makoviceButton2", "S01-roz04-kastan-kokon03"},
        {4, "zouzelButton", "zouzelButton2", "S01-roz04-zouzel-kokon05 "},
        {4, "houbaButton", "seminkoButton2", "S01-roz04-houba-seminko"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cat(c.junction, " ", c.first, " ", c.second ? c.second : "-"));
        ASSERT_TRUE(atJunction(c.junction));
        tapOn(c.first);
        if (c.second) tapOn(c.second);
        EXPECT_TRUE(tickUntil([&] { return frame() == frameOf(c.followUp); }, 40));
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

// Without a second tap at junction 3 the member stays: the standing lantern rests on 74, and its one tap
// plays its segment (with its startle) back to rest.
TEST_F(Level06Scene02Test, TheStayLeavesAStandingLanternToTapOnce) {
    ASSERT_TRUE(atJunction(3));
    tapOn("houbaButton");
    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-roz03-houba-statik"); }, 40));
    EXPECT_EQ(countLines(log, "houbaNextPath statik"), 1u);
    auto statik = clip("lampionStatik");
    EXPECT_TRUE(statik->visible());
    EXPECT_EQ(statik->currentFrame(), 74);
    EXPECT_FALSE(shown("lKokon"));
    EXPECT_EQ(playing(Level06Scene02::FLIGHT_CHANNEL), "");
    EXPECT_EQ(shownSpots(), std::set<std::string>{"makoviceButton"});
    tapOn("makoviceButton");
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_TRUE(statik->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return statik->currentFrame() == 113; }, 60));
    tick();
    EXPECT_EQ(playing(Level06Scene02::STARTLE_CHANNEL), "ulek2");
    ASSERT_TRUE(tickUntil([&] { return !statik->isPlaying(); }, 60));
    EXPECT_EQ(statik->currentFrame(), 74);
    // The stay's end stands at junction 3 again.
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-rozcesti03"); }, 40));
}

// At junction 1 the stay has no standing lantern; its end plays the window again from the frame before
// its label.
TEST_F(Level06Scene02Test, AStayAtJunctionOnePlaysTheWindowAgain) {
    ASSERT_TRUE(atJunction(1));
    tapOn("kastanButton");
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-roz01-kastan-statik"); }, 40));
    EXPECT_FALSE(clip("lampionStatik")->visible());
    EXPECT_TRUE(shownSpots().empty());
    const int before = crossroads()->setUps;
    ASSERT_TRUE(tickUntil([&] { return crossroads()->setUps > before; }, 40));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti01"));
    EXPECT_EQ(shownSpots().size(), 7u);
}

// The exit as a second choice at junction 1 blinks it and sends the member out; its end leaves.
TEST_F(Level06Scene02Test, TheExitChosenDuringAWalkLeavesForTheHub) {
    ASSERT_TRUE(atJunction(1));
    tapOn("makoviceButton");
    platform::LogCapture log;
    tapOn("button1");
    EXPECT_EQ(countLines(log, "button12Handler nextPath:8"), 1u);
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-roz01-makovice-odchod"); }, 40));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (Changes{{1, 0}}));
    EXPECT_EQ(record(2)["solved"], platform::Value(0));
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(0));
}

// The seed tapped at junction 1 flies off; its end leads to junction 2. The guardian startles.
TEST_F(Level06Scene02Test, TheSeedAndTheGuardianAtJunctionOne) {
    ASSERT_TRUE(atJunction(1));
    tapOn("seminkoButton2");
    EXPECT_FALSE(shown("lKokon"));
    EXPECT_GE(frame(), frameOf("S01-roz01-seminko"));
    ASSERT_TRUE(tickUntil([&] { return stage() == 1; }, 40));
    EXPECT_EQ(frame(), frameOf("S01-rozcesti02"));
    level_.reset();
    core::LevelLoader::instance()->unloadLevel();
    tick(30);
    ASSERT_TRUE(atJunction(1));
    tapOn("strazceButton");
    EXPECT_EQ(playing(Level06Scene02::STARTLE_CHANNEL), "ulek2");
    EXPECT_GE(frame(), frameOf("S01-roz01-strazce"));
}

// Junction 4 with the seed: the victory bed comes in, the success sequence lights every lantern a step,
// waits at "exit" for the tap there, gives the card and ends the place solved.
TEST_F(Level06Scene02Test, TheSeedAtJunctionFourWinsTheCrossroads) {
    ASSERT_TRUE(atJunction(4));
    global()["cardIndex"] = 3;
    tapOn("makoviceButton");
    EXPECT_GE(frame(), frameOf("S01-roz04-kastan"));
    tapOn("seminkoButton2");
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S01-roz04-kastan-seminko"); }, 40));
    EXPECT_EQ(playing(Level06Scene02::VICTORY_CHANNEL), "02podklad_vitezstvi");
    ASSERT_TRUE(tickUntil([&] { return frame() >= frameOf("S01-rozcesti05"); }, 40));
    EXPECT_EQ(crossroads()->lightNow(), 1);
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(0));
    tick();
    EXPECT_EQ(clip("l.telo.svetlo")->currentFrame(), 1);
    ASSERT_TRUE(until("podklad", 10));
    EXPECT_EQ(playing(Level06Scene02::TUNE_CHANNEL), "02vitezstvi_lampiona");
    ASSERT_TRUE(until("exit", 30));
    tick(5);
    EXPECT_EQ(frame(), frameOf("exit"));
    EXPECT_EQ(stage(), Level06Scene02::VICTORY_STAGE);
    EXPECT_EQ(global()["strazce6"], platform::Value(0));
    tapOn("button1");
    EXPECT_EQ(global()["strazce6"], platform::Value(4));
    EXPECT_EQ(global()["cardIndex"], platform::Value(4));
    EXPECT_EQ(global()["lastCard"], platform::Value("strazce6"));
    EXPECT_TRUE(movie()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{1, 0}}));
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(1));
    EXPECT_EQ(record(2)["solved"], platform::Value(1));
    // The wait's delay was disarmed by the tap; the crossroads' bed has faded out for the victory's.
    tick(int(Level06Scene02::VICTORY_WAIT * 25));
    EXPECT_EQ(global()["cardIndex"], platform::Value(4));
    EXPECT_EQ(playing(Level06Scene02::MUSIC_CHANNEL), "");
    EXPECT_EQ(playing(Level06Scene02::VICTORY_CHANNEL), "02podklad_vitezstvi");
}

// A game saved during the victory wait resumes there with the victory bed; 26 s later it plays on and
// gives the card only while it is not held.
TEST_F(Level06Scene02Test, TheVictoryWaitPlaysOnAfterTwentySixSeconds) {
    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        global()["strazce6"] = held;
        global()["cardIndex"] = held;
        ASSERT_TRUE(resumeAt(Level06Scene02::VICTORY_STAGE, 3));
        EXPECT_EQ(playing(Level06Scene02::VICTORY_CHANNEL), "02podklad_vitezstvi");
        EXPECT_EQ(playing(Level06Scene02::MUSIC_CHANNEL), "");
        EXPECT_EQ(frame(), frameOf("exit"));
        EXPECT_FALSE(shown("lKokon"));
        tick(int(Level06Scene02::VICTORY_WAIT * 25) - 5);
        EXPECT_FALSE(movie()->isPlaying());
        tick(10);
        EXPECT_TRUE(movie()->isPlaying());
        EXPECT_EQ(global()["strazce6"], platform::Value(held == 0 ? 1 : held));
        EXPECT_EQ(global()["cardIndex"], platform::Value(held == 0 ? 1 : held));
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(4));
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

// The carried lantern shows the light by the player's clamp: none the first frame, past the last the last.
TEST_F(Level06Scene02Test, TheCarriedLanternsLight) {
    for (int lit : {0, 2, 7}) {
        SCOPED_TRACE(lit);
        ASSERT_TRUE(resumeAt(1, lit));
        auto light = clip("lKokon.telo.svetlo");
        EXPECT_EQ(light->currentFrame(), lit == 0 ? 1 : lit == 7 ? light->totalFrames() : lit);
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

// A follow-up the movie lacks is written to the console and the clip rests where the walk ended,
// instead of starting the timeline over from its first frame.
TEST_F(Level06Scene02Test, AFollowUpTheMovieLacksLeavesTheClipWhereItIs) {
    ASSERT_TRUE(atJunction(2));
    crossroads()->dropLabel("S01-roz02-makovice-kokon03");
    tapOn("makoviceButton");
    tapOn("makoviceButton2");
    platform::LogCapture log;
    ASSERT_TRUE(until("S01-roz02-makoviceend", 40));
    tick(5);
    EXPECT_EQ(frame(), frameOf("S01-roz02-makoviceend"));
    EXPECT_EQ(countLines(log, "Level06Scene02 no label:S01-roz02-makovice-kokon03"), 1u);
    EXPECT_EQ(stage(), 1);
}

// Left during a decision's one-frame delay, the scene starts no follow-up, hides no lantern and shows
// no standing lantern; left during the victory wait, it never plays on nor gives the card.
TEST_F(Level06Scene02Test, TheTeardownEndsTheDelayedJumpsAndTheVictoryWait) {
    ASSERT_TRUE(atJunction(3));
    tapOn("houbaButton");
    ASSERT_TRUE(until("S01-roz03-houbaend", 40));
    // The stay was decided: a jump, a standing lantern and the carried one hidden, all a frame later.
    crossroads()->removeListeners();
    tick(3);
    EXPECT_EQ(frame(), frameOf("S01-roz03-houbaend"));
    EXPECT_FALSE(clip("lampionStatik")->visible());
    EXPECT_TRUE(shown("lKokon"));
    level_.reset();
    core::LevelLoader::instance()->unloadLevel();
    tick(30);

    ASSERT_TRUE(resumeAt(Level06Scene02::VICTORY_STAGE));
    crossroads()->removeListeners();
    tick(int(Level06Scene02::VICTORY_WAIT * 25) + 5);
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(global()["strazce6"], platform::Value(0));
}

// The labels "rb1" … "rb15" and a second tap withdraw every hot spot: later taps find nothing.
TEST_F(Level06Scene02Test, WithdrawnHotSpotsAnswerNoMore) {
    ASSERT_TRUE(atJunction(2));
    tapOn("kastanButton");
    tapOn("kastanButton2");
    EXPECT_EQ(crossroads()->path(), Level06Scene02::KASTAN_PATH);
    tapOn("seminkoButton2");
    EXPECT_EQ(crossroads()->path(), Level06Scene02::KASTAN_PATH);
    level_.reset();
    core::LevelLoader::instance()->unloadLevel();
    tick(30);
    ASSERT_TRUE(atJunction(1));
    tapOn("makoviceButton");
    // The exit's follow-up carries a withdrawal: the walk's second choices go with it.
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("rb2"); }, 60));
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_FALSE(crossroads()->travelButtonsAllowed());
}

}  // namespace
}  // namespace verdigrove::level06::testing
