// The knot puzzle on its movie (data/06/6_05): the entries by stage, the knots the taps tie as data, the
// restart at the idle frame (handled inside the jump and again on the next frame), the tugs, untyings
// and lunges with their sounds, the two knots of snake 1 tied second, the win with the tangle, the seed,
// the card "had6" and the light, the exit, the wait after the seed, and what the teardown ends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/level06/scenes/Level06Scene05.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene05;
using Changes = std::vector<std::pair<int, int>>;
using KnotSpots = std::set<std::string>;

// The knot puzzle with its idle frame's set-ups counted and the idle snakes at hand.
class ProbeScene05 : public Level06Scene05 {
  public:
    int puzzleSetUps = 0;
    void showSnakes(const SnakeShow& snakes) { hVis(snakes); }

  protected:
    void fEnter1() override {
        ++puzzleSetUps;
        Level06Scene05::fEnter1();
    }
};

class Level06Scene05Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 5 ? std::make_shared<ProbeScene05>() : nullptr;
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
    void prepareArrival(Records& r) const override { hubVisited(r); }

    std::shared_ptr<ProbeScene05> knots() const { return scene<ProbeScene05>(); }
    // A game resumed in the scene at `stage` (its own id as the previous one), changes held.
    bool resumeAt(int stage, int light = 0) {
        resume(5, [&](Records& r) {
            hubVisited(r);
            r.at(0)["exitId"] = stage;
            r.at(1)["lampionSvetlo"] = light;
        });
        if (!knots()) return false;
        level()->holdChanges = true;
        return true;
    }
    // Resumed at the puzzle, set up.
    bool atPuzzle(int light = 0) {
        return resumeAt(Level06Scene05::PUZZLE_STAGE, light) &&
               tickUntil([&] { return knots()->puzzleSetUps > 0; }, 5);
    }
    void leave() {
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
    int frame() const { return movie()->currentFrame(); }
    bool until(const std::string& label, int maxFrames = 200) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    // Back at the idle frame with the puzzle set up afresh.
    bool untilRestart(int maxFrames = 200) {
        return tickUntil([&] { return frame() == frameOf("S04-krizovatka01") && knots()->knot() == "1"; },
                         maxFrames);
    }
    bool shown(const std::string& name) const { return child(name)->visible(); }
    KnotSpots shownSpots() const {
        KnotSpots out;
        for (const char* name : {"hb1", "hb2", "hb3", "hb4", "sb", "button1"})
            if (shown(name)) out.insert(name);
        return out;
    }
    // The idle snakes shown, "1010" for snakes 1 and 3.
    std::string idleSnakes() const {
        std::string out;
        for (int n = 1; n <= Level06Scene05::SNAKES; ++n)
            out += shown(cat("h", n)) ? '1' : '0';
        return out;
    }
    void tapSnakes(const std::vector<int>& snakes) {
        for (int n : snakes)
            tapOn(cat("hb", n));
    }
    int stage() const { return record(0)["exitId"].toInt(); }
    static std::string taps(const std::vector<int>& snakes) {
        std::string out;
        for (int n : snakes)
            out += cat(n, " ");
        return out;
    }
};

const KnotSpots kKnotsAllSpots = {"hb1", "hb2", "hb3", "hb4", "sb", "button1"};

// Every label the scene's tables play or react to stands in the movie, and every clip it needs.
TEST_F(Level06Scene05Test, EveryLabelOfTheTablesStandsInTheMovie) {
    ASSERT_TRUE(atPuzzle());
    std::vector<std::string> labels = {"S04-vchod", "S04-odchod01", "S04-final", "hadi-spletenec"};
    for (const auto& knot : Level06Scene05::knots()) {
        labels.push_back(knot.animation);
        labels.push_back(knot.animation + "end");
    }
    for (const auto& lunge : Level06Scene05::lunges()) {
        labels.push_back(lunge.animation);
        labels.push_back(lunge.animation + "end");
    }
    for (const auto& reaction : Level06Scene05::reactions()) {
        labels.push_back(reaction.label);
        if (!reaction.next.empty()) labels.push_back(reaction.next);
    }
    for (int n = 1; n <= 12; ++n)
        labels.push_back(cat("lo", n));
    for (int n = 1; n <= 10; ++n)
        labels.push_back(cat("rb", n));
    for (const auto& label : labels)
        EXPECT_NE(frameOf(label), 0) << '"' << label << '"';
    for (const char* name : {"button1", "hb1", "hb2", "hb3", "hb4", "sb", "h1", "h2", "h3", "h4",
                             "lStatik.telo.svetlo", "kokon.pyl"})
        EXPECT_NE(child(name), nullptr) << name;
    EXPECT_EQ(Level06Scene05::knots().size(), 32u);
}

// Entries by stage and the scene the party comes from: the walk-in, the idle frame, the tangle with the
// seed waiting, the seed taken; the music follows the stage.
TEST_F(Level06Scene05Test, TheEntriesByStage) {
    ASSERT_NE(arrive(5, 1), nullptr);
    level()->holdChanges = true;
    EXPECT_GE(frame(), frameOf("S04-vchod"));
    EXPECT_FALSE(shown("lStatik"));
    EXPECT_EQ(playing(Level06Scene05::MUSIC_CHANNEL), "05podklad");
    ASSERT_TRUE(tickUntil([&] { return knots()->puzzleSetUps > 0; }, 30));
    EXPECT_EQ(frame(), frameOf("S04-krizovatka01"));
    EXPECT_TRUE(shown("lStatik"));
    EXPECT_EQ(shownSpots(), kKnotsAllSpots);
    EXPECT_TRUE(record(5)["visited"].toBoolean());
    leave();

    ASSERT_NE(arrive(5, 1, Level06Scene05::SEED_STAGE), nullptr);
    level()->holdChanges = true;
    tick(2);
    EXPECT_EQ(frame(), frameOf("S04-krizovatka02"));
    EXPECT_EQ(knots()->knot(), "vyhra");
    EXPECT_EQ(stage(), Level06Scene05::SEED_STAGE);
    EXPECT_EQ(shownSpots(), KnotSpots{"sb"});
    EXPECT_EQ(idleSnakes(), "0000");
    EXPECT_FALSE(shown("lStatik"));
    EXPECT_EQ(playing(Level06Scene05::TANGLE_CHANNEL), "05priskrcene_se_hejbaji");
    EXPECT_EQ(playing(Level06Scene05::MUSIC_CHANNEL), "05podklad");
    leave();

    ASSERT_TRUE(resumeAt(Level06Scene05::TAKEN_STAGE));
    tick(2);
    EXPECT_EQ(frame(), frameOf("exit"));
    EXPECT_EQ(shownSpots(), KnotSpots{"button1"});
    EXPECT_EQ(child("kokon.pyl")->alpha(), 0);
    EXPECT_EQ(playing(Level06Scene05::MUSIC_CHANNEL), "");
    EXPECT_EQ(playing(Level06Scene05::SEED_MUSIC_CHANNEL), "05podklad_seminko");
    EXPECT_EQ(playing(Level06Scene05::TANGLE_CHANNEL), "05priskrcene_se_hejbaji");
}

// The knots as data: what each run of taps ties, the taps it leaves and its knot sound. Each run is
// tapped while the knot before it holds; the puzzle restarts before the next run.
TEST_F(Level06Scene05Test, TheKnotsTheTapsTie) {
    struct Case {
        std::vector<int> snakes;
        const char* knot;
        KnotSpots spots;
        const char* sound;  // "" none
        const char* idle;
    };
    const std::vector<Case> cases = {
        {{1}, "h1", {"hb2", "hb3", "hb4"}, "", "0111"},
        {{1, 2}, "h1+2", {}, "", "0011"},
        {{2, 3}, "h2+3", {}, "05zauzlujou_se_dva", "1001"},
        {{1, 4, 3, 2}, "h1+4+3+2", {"sb"}, "05zauzlujou_se_ctyri", "0000"},
        {{1, 4, 2, 3}, "h1+4+2+3", {"sb"}, "05zauzlujou_se_ctyri", "0000"},
        {{4, 1, 3}, "h1+4+3", {"hb2", "sb"}, "05zauzlujou_se_tri", "0100"},
        {{4, 1, 2}, "h1+4+2", {"hb3", "sb"}, "05zauzlujou_se_tri", "0010"},
        {{1, 3, 2, 4}, "h2+4", {"hb1", "hb3"}, "05zauzlujou_se_ctyri", "0000"},
        {{1, 3, 4, 2}, "h4+2", {"hb1", "hb3"}, "", "0000"},
        {{2, 4, 1, 3}, "h1+3", {"hb2", "hb4", "sb"}, "05zauzlujou_se_dva", "0000"},
        {{3, 4, 1}, "h3+4+1", {"hb2"}, "05zauzlujou_se_tri", "0100"},
        {{3, 4, 2, 1}, "h3+4+2+1", {}, "05zauzlujou_se_tri", "0000"},
    };
    ASSERT_TRUE(atPuzzle());
    for (const auto& c : cases) {
        SCOPED_TRACE(taps(c.snakes));
        tapSnakes(std::vector<int>(c.snakes.begin(), c.snakes.end() - 1));
        sounds()->stopChannel(Level06Scene05::KNOT_CHANNEL);
        tapOn(cat("hb", c.snakes.back()));
        EXPECT_EQ(knots()->knot(), c.knot);
        EXPECT_EQ(shownSpots(), c.spots);
        EXPECT_EQ(playing(Level06Scene05::KNOT_CHANNEL), c.sound);
        EXPECT_EQ(idleSnakes(), c.idle);
        EXPECT_EQ(playing(Level06Scene05::FIRST_SNAKE_CHANNEL + c.snakes.back() - 1),
                  (std::vector<std::string>{"05had_vlevo_nahore", "05had_vpravo_nahore", "05had_vlevo_dole",
                                            "05had_vpravo_dole"}[size_t(c.snakes.back() - 1)]));
        ASSERT_TRUE(untilRestart(300));
        tick(2);
    }
}

// A knot's end with nothing tied to it jumps back to the idle frame, whose reaction runs at once inside
// that jump, before the knot is forgotten, and once more for `frameCheck` (in the same frame: the
// lanterns' light is set at the start of every pass, and those jumps run the frame's reactions nested),
// changing nothing; then not again while the movie rests there.
TEST_F(Level06Scene05Test, ARestartSetsThePuzzleUpInsideItsJump) {
    ASSERT_TRUE(atPuzzle());
    EXPECT_EQ(knots()->puzzleSetUps, 1);
    tapSnakes({1, 2});
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_EQ(idleSnakes(), "0011");
    platform::LogCapture log;
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("S04-krizovatka01"); }, 30));
    EXPECT_EQ(countLines(log, "fEnter1 : h1+2"), 1u) << "inside the restart's jump";
    EXPECT_EQ(countLines(log, "fEnter1 : 1"), 1u) << "the repeat";
    EXPECT_EQ(knots()->puzzleSetUps, 3);
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(knots()->knot(), "1");
    EXPECT_EQ(shownSpots(), kKnotsAllSpots);
    EXPECT_EQ(idleSnakes(), "1111");
    EXPECT_TRUE(clip("h1")->isPlaying());
    tick(10);
    EXPECT_EQ(knots()->puzzleSetUps, 3);
    // One registration per hot spot: a tap answers once.
    platform::LogCapture taps;
    tapOn("hb3");
    EXPECT_EQ(countLines(taps, "3 pos : 1"), 1u);
}

// Snakes 3 then 1 and 4 then 1 tie the knots of 1 then 3 and 1 then 4: at their end the knot tugs like
// those, and the tug's end unties it and restarts the puzzle, instead of the timeline running on.
TEST_F(Level06Scene05Test, SnakeOneTiedSecondTugsLikeTheKnotItMakes) {
    struct Case {
        std::vector<int> snakes;
        const char* knot;
        const char* tug;
        const char* untie;
        KnotSpots spots;
        const char* idle;
    };
    const std::vector<Case> cases = {
        {{3, 1}, "h3+1", "had01+03-pretahovani", "had01-03", {"hb2", "hb4", "sb"}, "0101"},
        {{4, 1}, "h4+1", "had01+04-pretahovani", "had01-04", {"hb2", "hb3", "sb"}, "0110"},
    };
    ASSERT_TRUE(atPuzzle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.knot);
        tapSnakes(c.snakes);
        ASSERT_TRUE(until(c.tug, 30));
        EXPECT_EQ(knots()->knot(), c.knot);
        EXPECT_EQ(shownSpots(), c.spots);
        EXPECT_EQ(idleSnakes(), c.idle);
        ASSERT_TRUE(until(c.untie, 30));
        EXPECT_TRUE(shownSpots().empty());
        ASSERT_TRUE(untilRestart(30));
        tick(2);
    }
    // Tied in time, the third snake continues the knot: 3, 1 and 4 as 1, 3 and 4.
    tapSnakes({3, 1});
    ASSERT_TRUE(until("had01+03-pretahovani", 30));
    tapOn("hb4");
    EXPECT_EQ(knots()->knot(), "h1+3+4");
}

// The taps of snakes 3, 4 and 1 vanish at "had03+04+01click"; the end restarts the puzzle all the same.
TEST_F(Level06Scene05Test, TheClickLabelTakesTheTapsEarly) {
    ASSERT_TRUE(atPuzzle());
    tapSnakes({3, 4, 1});
    EXPECT_EQ(shownSpots(), KnotSpots{"hb2"});
    ASSERT_TRUE(until("had03+04+01click", 30));
    EXPECT_TRUE(shownSpots().empty());
    tapOn("hb2");
    EXPECT_EQ(knots()->knot(), "h3+4+1");
    ASSERT_TRUE(untilRestart(30));
    EXPECT_EQ(shownSpots(), kKnotsAllSpots);
}

// Where each knot unties, and whether with the untie sound: the tugs' ends and the lunges' ends.
TEST_F(Level06Scene05Test, TheKnotsUntieWithOrWithoutTheirSound) {
    struct Case {
        std::vector<int> snakes;
        bool seed;
        const char* untie;
        bool sound;
    };
    const std::vector<Case> cases = {
        {{1, 3}, false, "had01-03", false},
        {{1, 4}, false, "had01-04", false},
        {{2, 4}, false, "had02-04", true},
        {{3, 4}, false, "had03-04", true},
        {{1, 4, 2}, false, "had01-04-02", true},
        {{1, 4, 3}, false, "had01-04-03", true},
        {{1, 4, 3, 2}, false, "had01-02-03-04", false},
        {{1, 3}, true, "had01-03", true},
        {{1, 4}, true, "had01-04", true},
        {{4, 2}, true, "had02-04", true},
        {{3, 4}, true, "had03-04", true},
        {{1, 4, 2}, true, "had01-04-02", true},
        {{1, 4, 3}, true, "had01-04-03", true},
    };
    ASSERT_TRUE(atPuzzle());
    for (const auto& c : cases) {
        SCOPED_TRACE(cat(taps(c.snakes), c.seed ? "seed" : ""));
        sounds()->stopChannel(Level06Scene05::UNTIE_CHANNEL);
        tapSnakes(c.snakes);
        if (c.seed) {
            tapOn("sb");
            EXPECT_FALSE(shown("lStatik"));
            EXPECT_TRUE(shownSpots().empty());
        }
        ASSERT_TRUE(until(c.untie, 200));
        EXPECT_EQ(playing(Level06Scene05::UNTIE_CHANNEL), c.sound ? "05oduzlujou_se" : "");
        EXPECT_TRUE(shown("lStatik"));
        EXPECT_TRUE(shownSpots().empty());
        ASSERT_TRUE(untilRestart(30));
        tick(2);
    }
}

// The seed with no knot: every snake lunges, the still party goes, snake 3 goes with the first bite,
// and the lunge's end restarts the puzzle with the party and the four snakes back.
TEST_F(Level06Scene05Test, TheSeedWithNoKnotMakesEverySnakeLunge) {
    ASSERT_TRUE(atPuzzle());
    platform::LogCapture log;
    tapOn("sb");
    EXPECT_EQ(countLines(log, "sb pos : 1"), 1u);
    EXPECT_GE(frame(), frameOf("S04-hadi-vypad"));
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_FALSE(shown("lStatik"));
    ASSERT_TRUE(until("v1", 10));
    tick();
    EXPECT_EQ(playing(Level06Scene05::ATTACK_CHANNEL), "05hadi_utoci");
    EXPECT_EQ(idleSnakes(), "1101");
    ASSERT_TRUE(until("v4", 10));
    tick();
    EXPECT_EQ(idleSnakes(), "0000");
    ASSERT_TRUE(untilRestart(20));
    EXPECT_TRUE(shown("lStatik"));
    EXPECT_EQ(idleSnakes(), "1111");
    EXPECT_EQ(shownSpots(), kKnotsAllSpots);
}

// The seed in the knot of 2, 4 and 1, which lists no lunge: the taps go and nothing else happens until
// the knot's end restarts the puzzle.
TEST_F(Level06Scene05Test, TheSeedOnAKnotWithoutALungeOnlyTakesTheTaps) {
    ASSERT_TRUE(atPuzzle());
    tapSnakes({2, 4, 1});
    EXPECT_EQ(shownSpots(), (KnotSpots{"hb3", "sb"}));
    const int before = frame();
    tapOn("sb");
    EXPECT_EQ(knots()->knot(), "h2+4+1");
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_EQ(frame(), before + 2);
    EXPECT_TRUE(shown("lStatik"));
    ASSERT_TRUE(untilRestart(30));
    EXPECT_EQ(shownSpots(), kKnotsAllSpots);
}

// The full knot left alone: it tugs, then unties and the puzzle restarts.
TEST_F(Level06Scene05Test, TheFullKnotWithoutTheSeedUnties) {
    ASSERT_TRUE(atPuzzle());
    tapSnakes({1, 4, 2, 3});
    ASSERT_TRUE(until("had01+04+03+02-pretahovani", 30));
    EXPECT_EQ(shownSpots(), KnotSpots{"sb"});
    ASSERT_TRUE(until("had01-02-03-04", 40));
    EXPECT_TRUE(shownSpots().empty());
    ASSERT_TRUE(untilRestart(30));
}

// Both full knots, and the one begun with snake 4, hold when the seed comes: the snakes tangle, and the
// tangle comes to rest with only the seed to tap and no exit.
TEST_F(Level06Scene05Test, TheSeedOnTheFullKnotTanglesTheSnakes) {
    for (const auto& snakes : std::vector<std::vector<int>>{{1, 4, 3, 2}, {1, 4, 2, 3}, {4, 1, 3, 2}}) {
        SCOPED_TRACE(taps(snakes));
        ASSERT_TRUE(atPuzzle());
        tapSnakes(snakes);
        tapOn("sb");
        EXPECT_GE(frame(), frameOf("had01+04+03+02-vypad"));
        ASSERT_TRUE(until("hadi-spletenec", 30));
        EXPECT_EQ(playing(Level06Scene05::TANGLE_CHANNEL), "05priskrcene_se_hejbaji");
        EXPECT_EQ(playing(Level06Scene05::UNTIE_CHANNEL), "");
        ASSERT_TRUE(until("S04-krizovatka02", 30));
        tick(3);
        EXPECT_EQ(frame(), frameOf("S04-krizovatka02"));
        EXPECT_EQ(knots()->knot(), "vyhra");
        EXPECT_EQ(stage(), Level06Scene05::SEED_STAGE);
        EXPECT_EQ(shownSpots(), KnotSpots{"sb"});
        EXPECT_FALSE(knots()->travelButtonsAllowed());
        EXPECT_FALSE(shown("lStatik"));
        EXPECT_EQ(idleSnakes(), "0000");
        leave();
    }
}

// The seed taken: the music changes, the shown light rises at "lSvetloPlus" and the pollen fades; at
// "exit" the party waits for the tap there, which gives the card and plays on to the end: the light a
// step up in the model, the place solved, the hub. Counted once, however long the scene change takes.
TEST_F(Level06Scene05Test, TheSeedTakenSolvesThePlace) {
    ASSERT_TRUE(atPuzzle(2));
    global()["cardIndex"] = 5;
    tick();
    EXPECT_EQ(clip("lStatik.telo.svetlo")->currentFrame(), 2);
    tapSnakes({1, 4, 3, 2});
    tapOn("sb");
    ASSERT_TRUE(until("S04-krizovatka02", 60));
    tick(2);
    tapOn("sb");
    EXPECT_GE(frame(), frameOf("S04-final"));
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_EQ(playing(Level06Scene05::SEED_MUSIC_CHANNEL), "05podklad_seminko");
    ASSERT_TRUE(until("lSvetloPlus", 20));
    EXPECT_EQ(knots()->light(), 3);
    tick();
    EXPECT_EQ(clip("l.telo.svetlo")->currentFrame(), 3);
    EXPECT_EQ(clip("lz.svetlo")->currentFrame(), 3);
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(2));
    ASSERT_TRUE(until("cerpadloOut", 20));
    tick(int(Level06Scene05::POLLEN_FADE * 25) + 2);
    EXPECT_EQ(child("kokon.pyl")->alpha(), 0);
    ASSERT_TRUE(until("exit", 20));
    tick(5);
    EXPECT_EQ(frame(), frameOf("exit"));
    EXPECT_EQ(stage(), Level06Scene05::TAKEN_STAGE);
    EXPECT_EQ(shownSpots(), KnotSpots{"button1"});
    EXPECT_EQ(global()["had6"], platform::Value(0));
    tapOn("button1");
    EXPECT_EQ(global()["had6"], platform::Value(6));
    EXPECT_EQ(global()["cardIndex"], platform::Value(6));
    EXPECT_EQ(global()["lastCard"], platform::Value("had6"));
    EXPECT_TRUE(movie()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(frame(), frameOf("S04-finalend"));
    tick(int(Level06Scene05::EXIT_WAIT * 25) + 5);
    EXPECT_EQ(level()->heldChanges, (Changes{{1, 0}}));
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(3));
    EXPECT_EQ(record(5)["solved"], platform::Value(1));
    EXPECT_EQ(global()["cardIndex"], platform::Value(6));
    EXPECT_EQ(playing(Level06Scene05::MUSIC_CHANNEL), "");
}

// After the seed, untouched: 40 s later the party leaves by itself; the card is given only while it is
// not held.
TEST_F(Level06Scene05Test, TheWaitAfterTheSeedLeavesByItself) {
    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        global()["had6"] = held;
        global()["cardIndex"] = held;
        ASSERT_TRUE(resumeAt(Level06Scene05::TAKEN_STAGE, 3));
        tick(int(Level06Scene05::EXIT_WAIT * 25) - 5);
        EXPECT_FALSE(movie()->isPlaying());
        tick(10);
        EXPECT_TRUE(movie()->isPlaying());
        EXPECT_EQ(global()["had6"], platform::Value(held == 0 ? 1 : held));
        EXPECT_EQ(global()["cardIndex"], platform::Value(held == 0 ? 1 : held));
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(4));
        leave();
    }
}

// The exit while the puzzle rests walks out to the hub, the place unsolved; once a snake is tapped the
// exit is gone until the puzzle restarts.
TEST_F(Level06Scene05Test, TheExitOnlyWhileThePuzzleRests) {
    ASSERT_TRUE(atPuzzle());
    tapOn("hb1");
    EXPECT_FALSE(shown("button1"));
    EXPECT_FALSE(knots()->travelButtonsAllowed());
    tapOn("button1");
    EXPECT_EQ(knots()->knot(), "h1");
    ASSERT_TRUE(untilRestart(30));
    tick(2);
    tapOn("button1");
    EXPECT_TRUE(shownSpots().empty());
    EXPECT_GE(frame(), frameOf("S04-odchod01"));
    EXPECT_FALSE(shown("lStatik"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 30));
    tick(10);
    EXPECT_EQ(level()->heldChanges, (Changes{{1, 0}}));
    EXPECT_EQ(record(5)["solved"], platform::Value(0));
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(0));
}

// An idle snake is hidden a frame after it is asked; a scene left in that frame hides nothing. Left
// while the party waits after the seed, the scene never plays on nor gives the card.
TEST_F(Level06Scene05Test, TheTeardownEndsTheHidesAndTheWait) {
    ASSERT_TRUE(atPuzzle());
    knots()->showSnakes({0, -1, -1, -1});
    EXPECT_TRUE(shown("h1"));
    tick();
    EXPECT_FALSE(shown("h1"));
    EXPECT_EQ(clip("h1")->currentFrame(), 1);
    knots()->showSnakes({1, 0, -1, -1});
    EXPECT_TRUE(shown("h1"));
    EXPECT_TRUE(clip("h1")->isPlaying());
    knots()->removeListeners();
    EXPECT_EQ(knots()->schedule().pendingTweens(), 0);
    tick(3);
    EXPECT_TRUE(shown("h2"));
    EXPECT_TRUE(clip("h2")->isPlaying());
    leave();

    // The same through the level.
    ASSERT_TRUE(atPuzzle());
    auto left = knots();
    auto h1 = clip("h1");
    left->showSnakes({0, -1, -1, -1});
    EXPECT_GT(left->schedule().pendingTweens(), 0);
    leave();
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_TRUE(h1->visible());

    ASSERT_TRUE(resumeAt(Level06Scene05::TAKEN_STAGE));
    tick(2);
    knots()->removeListeners();
    tick(int(Level06Scene05::EXIT_WAIT * 25) + 5);
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(global()["had6"], platform::Value(0));
}

}  // namespace
}  // namespace verdigrove::level06::testing
