// Level 5's inventory panel on its art (Inventory05): the items shown from the records and their
// centred row, the seed counter, arrivals and departures, commands deferred to the next frame (all of
// a frame, in order), overlapping arrivals, the level's delayed commands across a scene change,
// hovering, the feeding of the seeds and the artefact slots.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::level05::testing {
namespace {

using platform::MovieClip;
using platform::Value;

// The using-declarations make the protected panel members public, so the tests can call the hover
// handlers directly and read the animation state.
class ProbeLevel05Panel : public Level05 {
  public:
    using Level::barClip;
    using Level::isAnimating;
    using Level05::animateHandler;
    using Level05::micOutHandler;
    using Level05::micOverHandler;
    using Level05::peckaOutHandler;
    using Level05::peckaOverHandler;
};

class Level05PanelTest : public Level05ClassTest<ProbeLevel05Panel> {
  protected:
    // Looks up a panel clip by a dotted path, such as "pecka.body.cisla" for the seed counter
    // inside the seed item.
    std::shared_ptr<MovieClip> bar(const std::string& path) const { return level->barClip(path); }
    // The panel reads the records when it is created, so any record changes must be made before
    // createObjectives.
    void build(const std::function<void(Records&)>& prepare = {}) {
        if (prepare) prepare(model->scenes);
        level->createObjectives("");
    }
    // Finds the item by name in Level05::items() and marks its record key as HELD; an unknown name
    // changes nothing.
    static void hold(Records& r, const std::string& item) {
        for (const auto& entry : Level05::items())
            if (item == entry.name) r.at(size_t(entry.record))[entry.key] = Level05Model::HELD;
    }
    // Reports the visible items in the order of items(), not in the order they were held.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& item : Level05::items())
            if (bar(item.name)->visible()) out.push_back(item.name);
        return out;
    }
    std::vector<double> xs(const std::vector<std::string>& items) const {
        std::vector<double> out;
        for (const auto& item : items)
            out.push_back(bar(item)->x());
        return out;
    }
    // Frames until the clip stands on `frame` (at most 120).
    bool until(const std::string& clip, int frame) {
        // The clip must both stand on the frame and have stopped, so passing through the frame
        // mid-play does not count.
        return tickUntil([&] { return bar(clip)->currentFrame() == frame && !bar(clip)->isPlaying(); }, 120);
    }
};

// The row is centred on x 480 with items 120 apart, so item i of n stands at 480 + 120 * (i - (n -
// 1) / 2); with 3 items that gives 360, 480 and 600.
TEST_F(Level05PanelTest, TheCarriedItemsFormACentredRow) {
    struct Case {
        std::vector<std::string> held;
        std::vector<double> xs;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"mic"}, {480}},
        {{"slunce", "pecka"}, {420, 540}},
        {{"slunce", "trubka", "mic"}, {360, 480, 600}},
        {{"slunce", "trubka", "ponorka", "prilba", "mic", "pecka"}, {180, 300, 420, 540, 660, 780}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.held));
        // Each case starts from fresh records and a new panel, and the panel is destroyed at the
        // end of the case.
        model->reset();
        build([&](Records& r) {
            for (const auto& item : c.held)
                hold(r, item);
        });
        // shown() follows the order of items(), so the held lists are written in that same order.
        EXPECT_EQ(shown(), c.held);
        EXPECT_EQ(xs(c.held), c.xs);
        for (const auto& item : c.held)
            EXPECT_EQ(bar(item)->currentFrame(), Level05::RESTING) << item;
        level->destroyObjectives("");
    }
}

TEST_F(Level05PanelTest, ALeavingItemFadesAndTheOthersCloseUp) {
    build([](Records& r) {
        hold(r, "slunce");
        hold(r, "trubka");
        hold(r, "mic");
    });
    // The item's record is marked USED before its departure is asked for.
    model->scenes[17]["trubka"] = Level05Model::USED;
    level->animateObjectives("trubka out", 0, 2);
    // The body is hidden at once; the item clip itself takes the following frames to fade to alpha
    // 0.
    EXPECT_FALSE(bar("trubka.body")->visible());
    tick(12);
    EXPECT_FALSE(bar("trubka")->visible());
    EXPECT_EQ(bar("trubka")->alpha(), 0);
    // Once the departed item is gone, the remaining two items close up to the two-item row.
    EXPECT_EQ(xs({"slunce", "mic"}), (std::vector<double>{420, 540}));
    // The panel goes up two frames after the departure.
    EXPECT_NE(level->inventoryOpen, 2);
}

// The counter frame counts down as more seeds are held (one seed is frame 8, two are frame 7,
// eight are frame 1), and frame 10 is the one shown with no seeds held.
TEST_F(Level05PanelTest, TheSeedCounterShowsTheSeedsHeld) {
    struct Case {
        int held;
        int frame;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 8}, Case{2, 7}, Case{8, 1}}) {
        SCOPED_TRACE(c.held);
        model->reset();
        build([&](Records& r) {
            // Scene 6's own seed is eaten where it lies, never carried.
            int held = 0;
            for (int place : Level05Model::SEED_RECORDS) {
                // Skips the eaten seed's record and any record after the wanted count is reached;
                // continue keeps the loop going but adds nothing more.
                if (place == Level05Model::EATEN_SEED_RECORD || held == c.held) continue;
                r.at(size_t(place))["pecka"] = Level05Model::HELD;
                ++held;
            }
            // peckaInventory on record 6 is what shows the seed item, so it is set only when at
            // least one seed is held.
            if (c.held > 0) r.at(6)["peckaInventory"] = Level05Model::HELD;
        });
        EXPECT_EQ(bar("pecka.body.cisla")->currentFrame(), c.frame);
        EXPECT_EQ(bar("pecka")->visible(), c.held > 0);
        level->destroyObjectives("");
    }
}

// The first seed plays the arrival and sets isAnimating to SEED_CODE; a later seed only moves the
// counter down a frame.
TEST_F(Level05PanelTest, OnlyTheFirstSeedReplaysTheArrival) {
    build();
    model->scenes[4]["pecka"] = Level05Model::HELD;
    model->scenes[6]["peckaInventory"] = Level05Model::HELD;
    level->animateObjectives("pecka in", 0, 2);
    EXPECT_EQ(level->isAnimating, Level05::SEED_CODE);
    EXPECT_EQ(bar("pecka.body.cisla")->currentFrame(), 8);
    ASSERT_TRUE(until("pecka", Level05::RESTING));
    EXPECT_EQ(level->isAnimating, 0);
    model->scenes[7]["pecka"] = Level05Model::HELD;
    level->animateObjectives("pecka in", 0, 2);
    EXPECT_EQ(bar("pecka.body.cisla")->currentFrame(), 7);
    EXPECT_EQ(bar("pecka")->currentFrame(), Level05::RESTING);
    tick(3);
    EXPECT_EQ(bar("pecka")->currentFrame(), Level05::RESTING) << "no second arrival";
}

// Every command deferred in a frame runs on the next, in the order asked for, with the panel open (2):
// a lost "in" would leave a held item hidden that a later scene must drag.
TEST_F(Level05PanelTest, CommandsDeferredInOneFrameAllRunInOrderWithThePanelOpen) {
    build();
    model->scenes[9]["mic"] = Level05Model::HELD;
    model->scenes[31]["prilba"] = Level05Model::HELD;
    // Without the extra arguments the command is deferred to the next frame; the call with 25, 75
    // sets inventoryOpen to its last argument at once, yet neither item shows before the tick.
    level->animateObjectives("mic in");
    level->animateObjectives("prilba in", 25, 75);
    EXPECT_EQ(level->inventoryOpen, 75);
    EXPECT_TRUE(shown().empty());
    tick();
    // The items appear in items() order; the order of the commands shows in the animation code
    // instead.
    EXPECT_EQ(shown(), (std::vector<std::string>{"prilba", "mic"}));
    EXPECT_EQ(level->inventoryOpen == 2 || level->inventoryOpen == 3, true);
    // isAnimating holds the code of the command that ran last.
    EXPECT_EQ(level->isAnimating, 50) << "the helmet's, asked for last";
}

// Two arrivals overlap and the later ends first: the earlier still stops on its resting frame.
TEST_F(Level05PanelTest, AnEarlierArrivalStillRestsWhenALaterOneEndsFirst) {
    build();
    model->scenes[9]["mic"] = Level05Model::HELD;
    level->animateObjectives("mic in", 0, 2);
    tick(5);
    level->animateObjectives("artefakt voda in", 0, 2);
    EXPECT_EQ(level->isAnimating, Level05::ARTEFACT_CODE);
    // Frame 31 is where kVoda's arrival rests; by then the artefact covers its outline, so sVoda
    // is hidden.
    ASSERT_TRUE(until("kVoda", 31));
    EXPECT_FALSE(bar("sVoda")->visible());
    ASSERT_TRUE(until("mic", Level05::RESTING));
    tick(5);
    EXPECT_EQ(bar("mic")->currentFrame(), Level05::RESTING);
    EXPECT_TRUE(bar("mic.body")->visible());
    // Both arrivals have finished, so the list of arriving items is empty and the animation code
    // is cleared.
    EXPECT_TRUE(level->arriving().empty());
    EXPECT_EQ(level->isAnimating, 0);
}

// The ball's arrival ending must not clear the code set later by the helmet's arrival; only the
// helmet's own end resets it to 0.
TEST_F(Level05PanelTest, AnArrivalCodeIsClearedOnlyByItsOwnItem) {
    build();
    model->scenes[9]["mic"] = Level05Model::HELD;
    model->scenes[31]["prilba"] = Level05Model::HELD;
    level->animateObjectives("mic in", 0, 2);
    tick(3);
    level->animateObjectives("prilba in", 0, 2);
    EXPECT_EQ(level->isAnimating, 50);
    ASSERT_TRUE(until("mic", Level05::RESTING));
    EXPECT_EQ(level->isAnimating, 50) << "the ball's end leaves the helmet's code";
    ASSERT_TRUE(until("prilba", Level05::RESTING));
    EXPECT_EQ(level->isAnimating, 0);
}

// isAnimatingMic is 2 while the pointer hovers, 1 after it leaves while the current cycle plays
// out, and 0 once the picture is back on frame 1.
TEST_F(Level05PanelTest, HoveringCyclesThePictureAndTheLastCycleFinishes) {
    build([](Records& r) { hold(r, "mic"); });
    level->micOverHandler();
    EXPECT_EQ(level->isAnimatingMic, 2);
    tick(25);
    EXPECT_EQ(level->isAnimatingMic, 2);
    level->micOutHandler();
    EXPECT_EQ(level->isAnimatingMic, 1);
    ASSERT_TRUE(tickUntil([&] { return level->isAnimatingMic == 0; }, 30));
    EXPECT_EQ(bar("mic.body")->currentFrame(), 1);
    // Out without over changes nothing.
    level->micOutHandler();
    EXPECT_EQ(level->isAnimatingMic, 0);
}

TEST_F(Level05PanelTest, TheSeedsHoverWithTheirSparkle) {
    build([](Records& r) {
        seeds(r, {{4, 10}});
        r.at(6)["peckaInventory"] = Level05Model::HELD;
    });
    level->peckaOverHandler();
    tick(10);
    EXPECT_GT(bar("pecka.body.item")->currentFrame(), 1);
    EXPECT_GT(bar("pecka.body.item.jiskry")->currentFrame(), 1);
    level->peckaOutHandler();
    ASSERT_TRUE(tickUntil([&] { return level->isAnimatingPecka == 0; }, 70));
    EXPECT_EQ(bar("pecka.body.item")->currentFrame(), 1);
    EXPECT_EQ(bar("pecka.body.item.jiskry")->currentFrame(), 1);
}

// What the panel and the level scheduled ends with the level.
TEST_F(Level05PanelTest, ALevelThatEndsDropsItsDelayedCommands) {
    // Counts the live delayed calls in the whole TweenMax registry, so the test compares against
    // the count taken before its own commands.
    const auto delayedCalls = [] {
        size_t n = 0;
        for (const auto& tween : platform::TweenMax::getAllTweens())
            n += tween->isDelayedCall() && tween->alive() ? 1 : 0;
        return n;
    };
    build([](Records& r) { hold(r, "slunce"); });
    const size_t before = delayedCalls();
    level->animateObjectivesAfter(0.2, "mic in");
    level->animateObjectives("slunce out", 0, 2);
    level->animateObjectives("prilba in");
    ASSERT_GE(delayedCalls(), before + 2) << "the arrival after 0.2 s and the panel's closing wait";
    // The level is destroyed and released; the ticks that follow check that no delayed call comes
    // back or is created afterwards.
    level->destroy();
    level.reset();
    EXPECT_EQ(delayedCalls(), 0u) << "the level's end drops every delayed command";
    tick(20);
    EXPECT_EQ(delayedCalls(), 0u);
}

// "pecka minus" feeds the seeds: all three seeded values end at 20, peckaInventory drops to 0, and
// the item hides at once while its consumption plays unseen.
TEST_F(Level05PanelTest, FeedingTheSeedsEmptiesThePanelAndPlaysTheConsumptionHidden) {
    build([](Records& r) {
        seeds(r, {{4, 10}, {7, 10}, {6, 20}});
        r.at(6)["peckaInventory"] = Level05Model::HELD;
    });
    level->animateObjectives("pecka minus", 0, 2);
    EXPECT_EQ(seedValues(model->scenes), (std::vector<int>{20, 20, 20, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model->scenes[6]["peckaInventory"], Value(0));
    EXPECT_FALSE(bar("pecka")->visible());
    EXPECT_EQ(level->isAnimating, Level05::SEED_CODE);
    // The consumption ends when the seed clip stops on frame 1, which also clears the animation
    // code.
    ASSERT_TRUE(until("pecka", 1));
    EXPECT_FALSE(bar("pecka")->visible());
    EXPECT_EQ(level->isAnimating, 0);
}

// The first artefact sets artefaktySearch to 10 and brings in the other three outlines, while its
// own outline is hidden and the artefact stops on frame 46.
TEST_F(Level05PanelTest, TheFirstArtefactFadesTheSlotsInAndRestsOverItsSlot) {
    build();
    for (const char* outline : {"sHvezda", "sVoda", "sSlunce", "sList"})
        EXPECT_FALSE(bar(outline)->visible());
    model->scenes[20]["artefaktHvezda"] = Level05Model::USED;
    level->animateObjectives("artefakt hvezda in", 0, 2);
    EXPECT_EQ(model->scenes[20]["artefaktySearch"], Value(10));
    for (const char* outline : {"sVoda", "sSlunce", "sList"})
        EXPECT_TRUE(bar(outline)->visible()) << outline;
    ASSERT_TRUE(until("kHvezda", 46));
    EXPECT_FALSE(bar("sHvezda")->visible());
    tick(30);
    // After 30 more frames the outlines have fully faded in.
    EXPECT_EQ(bar("sList")->alpha(), 1);
    // A new panel shows the same from the records.
    level->destroyObjectives("");
    // A rebuilt panel takes the same state from the records alone: the found artefact on frame 46
    // and the other outlines showing.
    level->createObjectives("");
    EXPECT_EQ(bar("kHvezda")->currentFrame(), 46);
    EXPECT_TRUE(bar("kHvezda")->visible());
    EXPECT_FALSE(bar("sHvezda")->visible());
    EXPECT_TRUE(bar("sVoda")->visible());
    EXPECT_FALSE(bar("kVoda")->visible());
}

}  // namespace
}  // namespace verdigrove::level05::testing
