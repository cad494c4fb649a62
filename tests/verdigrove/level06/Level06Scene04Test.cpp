// The seven snake-flowers on their movie (data/06/6_04): the couplings of the flowers (checked against a
// breadth-first search of their rules), refusals, the seed's stop runs and its finale with the card
// "hadak6" and the lantern's step, the crossroads handled twice after a stop, the entries, the lantern's
// light and what a departure ends.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/level06/scenes/Level06Scene04.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene04;

// ---- The flowers' rules, written out on their own ----

// `h1` … `h7`: state 0 or 1 of each flower.
using SnakeFlowers = std::array<int, 7>;

constexpr SnakeFlowers kSnakeFlowersAtStart{};
// The solution: flowers 1–6 down.
constexpr SnakeFlowers kSnakeFlowersSolved{0, 1, 0, 1, 1, 0, 0};

// SnakeFlowers 2, 4 and 5 are up in state 0, the others in state 1.
bool snakeFlowerUp(const SnakeFlowers& f, int n) {
    const bool upInZero = n == 2 || n == 4 || n == 5;
    return (f[size_t(n - 1)] == 0) == upInZero;
}
// A tap raises flowers 1–6 and lowers flower 7; a flower already there refuses.
bool snakeTapTakes(const SnakeFlowers& f, int n) {
    return snakeFlowerUp(f, n) == (n == 7);
}
// Where a pull moves a flower from: the position its own tap gives it.
bool snakePullTakes(const SnakeFlowers& f, int n) {
    return snakeFlowerUp(f, n) == (n != 7);
}
const std::map<int, std::vector<int>>& snakeFlowerPulls() {
    static const std::map<int, std::vector<int>> pulls = {{1, {5, 7}}, {2, {3, 6}}, {3, {2, 4}}, {4, {3, 5}},
                                                          {5, {1, 4}}, {6, {2}},    {7, {1}}};
    return pulls;
}
// The states after a tap on flower `n` (unchanged when it refuses).
SnakeFlowers snakeAfterTap(SnakeFlowers f, int n) {
    if (!snakeTapTakes(f, n)) return f;
    f[size_t(n - 1)] ^= 1;
    for (int pulled : snakeFlowerPulls().at(n))
        if (snakePullTakes(f, pulled)) f[size_t(pulled - 1)] ^= 1;
    return f;
}
bool snakeRowDown(const SnakeFlowers& f) {
    for (int n = 1; n <= 6; ++n)
        if (snakeFlowerUp(f, n)) return false;
    return true;
}

TEST(Level06Scene04Flowers, TapsThreeFourFiveOneSevenAreTheOnlyShortestWayToLayTheRowDown) {
    // Breadth-first from the start: each state's distance, number of shortest ways and one of them.
    struct Reached {
        int distance;
        int ways;
        std::vector<int> taps;
    };
    std::map<SnakeFlowers, Reached> reached{{kSnakeFlowersAtStart, {0, 1, {}}}};
    std::deque<SnakeFlowers> queue{kSnakeFlowersAtStart};
    while (!queue.empty()) {
        const SnakeFlowers state = queue.front();
        queue.pop_front();
        const Reached from = reached.at(state);
        for (int n = 1; n <= 7; ++n) {
            const SnakeFlowers next = snakeAfterTap(state, n);
            if (next == state) continue;
            auto it = reached.find(next);
            if (it == reached.end()) {
                auto taps = from.taps;
                taps.push_back(n);
                reached.emplace(next, Reached{from.distance + 1, from.ways, taps});
                queue.push_back(next);
            } else if (it->second.distance == from.distance + 1) {
                it->second.ways += from.ways;
            }
        }
    }
    std::vector<SnakeFlowers> solved;
    for (const auto& [state, how] : reached)
        if (snakeRowDown(state)) solved.push_back(state);
    ASSERT_EQ(solved, std::vector<SnakeFlowers>{kSnakeFlowersSolved})
        << "the only reachable state with 1–6 down";
    const auto& way = reached.at(kSnakeFlowersSolved);
    EXPECT_EQ(way.taps, (std::vector<int>{3, 4, 5, 1, 7}));
    EXPECT_EQ(way.ways, 1);
    // At the start flowers 2, 4 and 5 are up and flower 7 is down.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(snakeFlowerUp(kSnakeFlowersAtStart, n), n == 2 || n == 4 || n == 5) << n;
}

// ---- The scene ----

class Level06Scene04Test : public Level06SceneTest {
  protected:
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
    void prepareArrival(Records& r) const override { hubVisited(r); }

    std::shared_ptr<Level06Scene04> place() const { return scene<Level06Scene04>(); }

    // A game resumed in the place with these flower states (and exit id).
    bool resumePlace(const SnakeFlowers& f = kSnakeFlowersAtStart, int exitId = 0, int light = 0) {
        resume(4, [&](Records& r) {
            hubVisited(r);
            setFlowers(r, f);
            r.at(0)["exitId"] = exitId;
            r.at(1)["lampionSvetlo"] = light;
        });
        if (!place()) return false;
        level()->holdChanges = true;
        return true;
    }
    // The resumed place once its hot spots are armed.
    bool atCrossroads(const SnakeFlowers& f = kSnakeFlowersAtStart) {
        if (!resumePlace(f)) return false;
        tick();
        return place()->travelButtonsAllowed();
    }
    void leave() {
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }

    static void setFlowers(Records& r, const SnakeFlowers& f) {
        for (int n = 1; n <= 7; ++n)
            r.at(4)[cat("h", n)] = f[size_t(n - 1)];
    }
    SnakeFlowers flowers() const {
        SnakeFlowers f{};
        for (int n = 1; n <= 7; ++n)
            f[size_t(n - 1)] = record(4)[cat("h", n)].toInt();
        return f;
    }
    // A flower tapped and everything at rest again: true once the hot spots have returned.
    bool tapFlower(int n, platform::LogCapture& log) {
        const auto armed = countLines(log, "addButtons");
        tapOn(cat("h", n, ".button"));
        return tickUntil([&] { return countLines(log, "addButtons") > armed; }, 120);
    }
    bool until(const std::string& label, int maxFrames = 400) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    int frame() const { return movie()->currentFrame(); }
    int flowerFrame(int n) const { return clip(cat("h", n))->currentFrame(); }
};

// Tap by tap the flowers follow the rules above: every flower tapped, refused taps among them, and
// each pull both taken and not taken; the records change only when the flowers come to rest.
TEST_F(Level06Scene04Test, TheFlowersFollowTheirCouplingsTapByTap) {
    ASSERT_TRUE(atCrossroads());
    platform::LogCapture log;
    SnakeFlowers expected = kSnakeFlowersAtStart;
    for (int n : {2, 6, 2, 7, 1, 7, 3, 4, 6, 5, 1, 2, 3, 5, 4, 7, 1, 2, 5, 1}) {
        SCOPED_TRACE(cat("tap on flower ", n));
        const SnakeFlowers before = expected;
        expected = snakeAfterTap(expected, n);
        tapOn(cat("h", n, ".button"));
        EXPECT_FALSE(place()->travelButtonsAllowed()) << "no hot spot while the flowers move";
        tick(3);
        EXPECT_EQ(flowers(), before);
        const auto armed = countLines(log, "addButtons");
        ASSERT_TRUE(tickUntil([&] { return countLines(log, "addButtons") > armed; }, 120));
        EXPECT_EQ(flowers(), expected);
        for (int m = 1; m <= 7; ++m) {
            EXPECT_FALSE(place()->moving(m)) << m;
            EXPECT_EQ(flowerFrame(m), expected[size_t(m - 1)] == 0 ? 1 : 25) << m;
        }
    }
}

TEST_F(Level06Scene04Test, TheShortestWayLaysTheRowDownAndTheSeedPassesToTheHub) {
    ASSERT_TRUE(atCrossroads());
    platform::LogCapture log;
    for (int n : {3, 4, 5, 1, 7})
        ASSERT_TRUE(tapFlower(n, log)) << n;
    EXPECT_EQ(flowers(), kSnakeFlowersSolved);
    EXPECT_EQ(card("hadak6"), platform::Value(0));

    tapOn("seminkoButton");
    EXPECT_GE(frame(), frameOf("S03-finale"));
    EXPECT_EQ(record(0)["exitId"], platform::Value(1));
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(Level06Scene04::FINALE_CHANNEL), "04podklad_ku_seminku");
    EXPECT_EQ(playing(Level06Scene04::MUSIC_CHANNEL), "04podklad");
    EXPECT_EQ(playing(Level06Scene04::SOUND_CHANNEL), "");
    advance(Level06Scene04::CARD_DELAY);
    EXPECT_EQ(playing(Level06Scene04::SOUND_CHANNEL), "04hromadne_stekani_zkroc");
    EXPECT_EQ(card("hadak6"), global()["cardIndex"]);
    EXPECT_EQ(global()["lastCard"], platform::Value("hadak6"));

    ASSERT_TRUE(until("h6out7", 60));
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(child(cat("h", n))->visible()) << n;
    EXPECT_TRUE(child("h7")->visible());
    ASSERT_TRUE(until("cerpadloOut", 60));
    EXPECT_EQ(place()->light(), 0);
    ASSERT_TRUE(until("lSvetloPlus", 60));
    tick();
    EXPECT_EQ(place()->light(), 1);
    EXPECT_EQ(clip("l.telo.svetlo")->currentFrame(), 1) << "no light before";
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(0));
    advance(Level06Scene04::POLLEN_FADE);
    EXPECT_EQ(child("cerpadlo.pyl")->alpha(), 0);
    ASSERT_TRUE(until("S03-finaleend", 60));
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(1));
    EXPECT_EQ(record(4)["solved"], platform::Value(1));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{1, 0}}));
    tick(5);
    EXPECT_EQ(level()->heldChanges.size(), 1u);
}

// A tap on flower 1 while flower 7 is down raises flower 7: down is where flower 7's own tap puts it.
TEST_F(Level06Scene04Test, ATapOnFlowerOneRaisesFlowerSevenFromDown) {
    ASSERT_TRUE(atCrossroads());
    platform::LogCapture log;
    ASSERT_TRUE(tapFlower(1, log));
    EXPECT_EQ(flowers(), (SnakeFlowers{1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(countLines(log, "changeHadak index:5"), 1u);
    EXPECT_EQ(countLines(log, "changeHadak index:7"), 1u);
    EXPECT_EQ(countLines(log, "frame 25"), 1u);
}

// A raised flower of 1–6, or flower 7 down, shakes (frames 51–89), goes back to its rest and changes
// nothing; the hot spots return 5 frames after frame 89.
TEST_F(Level06Scene04Test, ARefusedTapShakesTheFlowerAndRearmsFiveFramesAfterItsEnd) {
    struct Case {
        int flower;
        SnakeFlowers states;
        int rest;
    };
    const std::vector<Case> cases = {{2, kSnakeFlowersAtStart, 1},
                                     {7, kSnakeFlowersAtStart, 1},
                                     {1, {1, 0, 0, 0, 0, 0, 0}, 25},
                                     {6, {0, 0, 0, 0, 0, 1, 0}, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flower);
        ASSERT_TRUE(atCrossroads(c.states));
        platform::LogCapture log;
        tapOn(cat("h", c.flower, ".button"));
        EXPECT_GE(flowerFrame(c.flower), Level06Scene04::REFUSAL);
        EXPECT_EQ(countLines(log, "moveHadak"), 0u);
        ASSERT_TRUE(tickUntil([&] { return flowerFrame(c.flower) == c.rest; }, 60));
        EXPECT_EQ(countLines(log, "addButtons"), 0u);
        tick(Level06Scene04::REARM_FRAMES - 1);
        EXPECT_EQ(countLines(log, "addButtons"), 0u);
        tick();
        EXPECT_EQ(countLines(log, "addButtons"), 1u);
        EXPECT_EQ(flowerFrame(c.flower), c.rest);
        EXPECT_EQ(flowers(), c.states);
        leave();
    }
}

// The seed stops at the first of flowers 1–6 that is up; the run hides the flowers it passes and
// shows them again at its end, back at the crossroads. Flower 7 never stops it.
TEST_F(Level06Scene04Test, TheSeedStopsAtTheFirstRaisedFlower) {
    struct Case {
        SnakeFlowers states;
        int run;
    };
    const std::vector<Case> cases = {{{1, 0, 0, 0, 0, 0, 0}, 1}, {kSnakeFlowersAtStart, 2},
                                     {{0, 1, 1, 0, 0, 0, 0}, 3}, {{0, 1, 0, 0, 1, 1, 1}, 4},
                                     {{0, 1, 0, 1, 0, 1, 0}, 5}, {{0, 1, 0, 1, 1, 1, 1}, 6},
                                     {{0, 1, 0, 1, 1, 0, 1}, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        ASSERT_TRUE(atCrossroads(c.states));
        platform::LogCapture log;
        tapOn("seminkoButton");
        if (c.run == 7) {
            EXPECT_GE(frame(), frameOf("S03-finale"));
            EXPECT_EQ(playing(Level06Scene04::SOUND_CHANNEL), "");
            leave();
            continue;
        }
        const std::string run = cat("S03-zastaveni0", c.run);
        EXPECT_GE(frame(), frameOf(run));
        EXPECT_EQ(playing(Level06Scene04::SOUND_CHANNEL), cat("04kytka", c.run, "zleva"));
        EXPECT_FALSE(place()->travelButtonsAllowed());
        ASSERT_TRUE(until(cat("h", c.run, "out", c.run), 40));
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(child(cat("h", n))->visible(), n > c.run) << n;
        // The run's end jumps back to the crossroads within its own frame.
        ASSERT_TRUE(until("S03-krizovatka", 40));
        for (int n = 1; n <= 7; ++n)
            EXPECT_TRUE(child(cat("h", n))->visible()) << n;
        EXPECT_TRUE(place()->travelButtonsAllowed());
        EXPECT_EQ(record(0)["exitId"], platform::Value(0));
        EXPECT_EQ(flowers(), c.states);
        leave();
    }
}

// The crossroads is reached by a jump that sets the frame check: handled at once inside the jump and
// once more by the next frame pass (the lanterns' stops make one in the same tick), which changes
// nothing: one registration per hot spot.
TEST_F(Level06Scene04Test, TheCrossroadsAfterAWalkInOrAStopIsHandledTwiceWithOneTapEach) {
    platform::LogCapture log;
    ASSERT_NE(arrive(4, 1), nullptr);
    level()->holdChanges = true;
    EXPECT_GE(frame(), frameOf("S03-vchod"));
    EXPECT_LT(frame(), frameOf("S03-vchodend"));
    EXPECT_EQ(playing(Level06Scene04::MUSIC_CHANNEL), "04podklad");
    const auto before = countLines(log, "fEnter");
    const auto armed = countLines(log, "addButtons");
    ASSERT_TRUE(tickUntil([&] { return countLines(log, "fEnter") > before; }, 40));
    EXPECT_EQ(frame(), frameOf("S03-krizovatka"));
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    tick(3);
    EXPECT_EQ(countLines(log, "fEnter"), before + 2) << "inside the jump and again by the frame check";
    EXPECT_EQ(countLines(log, "addButtons"), armed + 2);

    // One tap, one answer: flower 3 pulls its two flowers once.
    ASSERT_TRUE(tapFlower(3, log));
    EXPECT_EQ(countPrefix(log, "changeHadak index:"), 2u);
    EXPECT_EQ(countLines(log, "moveHadak"), 1u);

    // The same at the end of a stop run.
    tapOn("seminkoButton");
    const auto runs = countLines(log, "fEnter");
    EXPECT_GE(frame(), frameOf("S03-zastaveni03"));
    ASSERT_TRUE(tickUntil([&] { return countLines(log, "fEnter") > runs; }, 60));
    tick(3);
    EXPECT_EQ(countLines(log, "fEnter"), runs + 2);
    tapOn("button1");
    EXPECT_GE(frame(), frameOf("S03-odchod"));
    ASSERT_TRUE(until("S03-odchodend", 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{1, 0}}));
}

// A game resumed in the place: with exit id 0 the crossroads shows at once and arms after the entry
// (once: no frame check); an arrival from a scene that has no way here does the same. With the seed passed
// (exit id not 0) the finale plays again and the card comes 0.3 s later, the input left open; a card already
// found is not counted again.
TEST_F(Level06Scene04Test, AResumedGameShowsTheCrossroadsOrReplaysTheFinale) {
    {
        platform::LogCapture log;
        ASSERT_TRUE(resumePlace());
        EXPECT_EQ(frame(), frameOf("S03-krizovatka"));
        tick(4);
        EXPECT_EQ(countLines(log, "fEnter"), 1u);
        EXPECT_TRUE(place()->travelButtonsAllowed());
        leave();
    }
    {
        resume(4, [](Records& r) {
            hubVisited(r);
            r.at(0)["previousSceneId"] = 7;
        });
        ASSERT_NE(place(), nullptr);
        EXPECT_EQ(frame(), frameOf("S03-krizovatka"));
        leave();
    }
    for (int held : {0, 3}) {
        SCOPED_TRACE(held);
        global()["hadak6"] = held;
        global()["cardIndex"] = 5;
        ASSERT_TRUE(resumePlace(kSnakeFlowersSolved, 1));
        EXPECT_GE(frame(), frameOf("S03-finale"));
        EXPECT_FALSE(level()->buttonBlockSprite->visible());
        EXPECT_EQ(playing(Level06Scene04::FINALE_CHANNEL), "04podklad_ku_seminku");
        advance(Level06Scene04::CARD_DELAY);
        EXPECT_EQ(playing(Level06Scene04::SOUND_CHANNEL), "04hromadne_stekani_zkroc");
        EXPECT_EQ(card("hadak6"), platform::Value(held == 0 ? 6 : 3));
        EXPECT_EQ(global()["cardIndex"], platform::Value(held == 0 ? 6 : 5));
        ASSERT_TRUE(until("S03-finaleend", 80));
        EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(1));
        leave();
    }
}

// The light clips stop at the lantern's light: 0 shows the first frame and more steps than the clip
// has its last, by the player's clamp.
TEST_F(Level06Scene04Test, TheLanternsShowTheLight) {
    for (int lit : {0, 1, 3, 5, 7}) {
        SCOPED_TRACE(lit);
        ASSERT_TRUE(resumePlace(kSnakeFlowersAtStart, 0, lit));
        tick(2);
        const int frames = clip("l.telo.svetlo")->totalFrames();
        const int shown = lit < 1 ? 1 : lit > frames ? frames : lit;
        EXPECT_EQ(clip("l.telo.svetlo")->currentFrame(), shown);
        // The stop run's lantern too.
        tapOn("seminkoButton");
        tick();
        EXPECT_EQ(clip("lz.svetlo")->currentFrame(), shown);
        leave();
    }
    // The walk-in's.
    resume(4, [](Records& r) {
        hubVisited(r);
        r.at(1)["lampionSvetlo"] = 7;
    });
    ASSERT_NE(arrive(4, 1), nullptr);
    tick();
    EXPECT_EQ(clip("lv.svetlo")->currentFrame(), clip("lv.svetlo")->totalFrames());
}

// A flower whose clip has no touch child takes no tap; the others still do.
TEST_F(Level06Scene04Test, AFlowerWithoutItsButtonIsLeftOut) {
    ASSERT_TRUE(atCrossroads());
    auto h3 = clip("h3");
    const auto where = centre("h3.button");
    h3->removeChild(h3->getChildByName("button"));
    platform::LogCapture log;
    ASSERT_TRUE(tapFlower(6, log));
    SnakeFlowers expected = snakeAfterTap(kSnakeFlowersAtStart, 6);
    EXPECT_EQ(flowers(), expected);
    tap(where.x, where.y);
    tick(60);
    EXPECT_EQ(flowerFrame(3), 1) << "neither moved nor refused";
    EXPECT_EQ(countLines(log, "moveHadak"), 1u);
    EXPECT_EQ(flowers(), expected);
    ASSERT_TRUE(tapFlower(2, log));
    EXPECT_EQ(countLines(log, "moveHadak"), 2u);
    EXPECT_EQ(flowers(), snakeAfterTap(expected, 2));
}

// What the place starts and a departure leaves pending ends with it: the hot spots' return during a
// flower move, the card 0.3 s into the finale, the pollen's fade.
TEST_F(Level06Scene04Test, ADepartureEndsWhatThePlaceLeftPending) {
    struct Case {
        const char* what;
        SnakeFlowers states;
    };
    for (const Case& c :
         {Case{"the hot spots' return", kSnakeFlowersAtStart}, Case{"the card", kSnakeFlowersSolved},
          Case{"the pollen's fade", kSnakeFlowersSolved}}) {
        const std::string what = c.what;
        SCOPED_TRACE(what);
        global()["hadak6"] = 0;
        global()["cardIndex"] = 0;
        ASSERT_TRUE(atCrossroads(c.states));
        platform::LogCapture log;
        std::shared_ptr<platform::DisplayObject> pollen = child("cerpadlo.pyl");
        if (what == "the hot spots' return") {
            tapOn("h6.button");
            ASSERT_TRUE(tickUntil([&] { return !place()->moving(6); }, 60));
            EXPECT_EQ(countLines(log, "addButtons"), 0u);
        } else if (what == "the card") {
            tapOn("seminkoButton");
        } else {
            tapOn("seminkoButton");
            ASSERT_TRUE(until("cerpadloOut", 60));
            tick();
        }
        auto left = place();
        ASSERT_GT(left->schedule().pendingTweens(), 0);
        const double alpha = pollen->alpha();
        const auto cardBefore = card("hadak6");
        leave();
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        tick(60);
        EXPECT_EQ(countLines(log, "addButtons"), 0u);
        EXPECT_EQ(card("hadak6"), cardBefore);
        if (what == "the card") {
            EXPECT_EQ(cardBefore, platform::Value(0));
        }
        EXPECT_EQ(pollen->alpha(), alpha);
        if (what == "the pollen's fade") {
            EXPECT_GT(alpha, 0);
        }
    }
}

}  // namespace
}  // namespace verdigrove::level06::testing
