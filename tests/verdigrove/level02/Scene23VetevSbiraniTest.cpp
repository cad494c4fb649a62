// The branch-growing puzzle of scene 23 on the scene's real movie: the winning and the losing tap
// sequences, the retraction's timetable, the rebuilt puzzle, and a scene left mid-retraction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartyPicker.h"
#include "verdigrove/level02/entities/Scene23Skupinka.h"
#include "verdigrove/level02/entities/Scene23VetevSbirani.h"
#include "verdigrove/level02/scenes/Level02Scene23.h"

namespace verdigrove::level02::testing {
namespace {

using entities::Scene23VetevSbirani;
using scenes::Level02Scene23;

// Ends in a dot so that an area or segment name can be appended to form a full clip path.
const std::string PUZZLE = "skupinka.klip.vetevSbirani.";

class Scene23VetevSbiraniTest : public PartyPickerTest {
  protected:
    // The twig has been chosen and the puzzle is shown, built, with "b00" armed.
    std::shared_ptr<Scene23VetevSbirani> puzzleShown() {
        // Unlike the arrival helper in the scene tests, this returns nullptr on a timeout, so the
        // caller's ASSERT_TRUE(puzzle) stops the test.
        resume(23);
        level_->holdChanges = true;
        if (!tickUntil([&] { return shown("skupinka.klip.skupinkaSelect") && atFrame("klic01"); }))
            return nullptr;
        choose("skupinka.klip.skupinkaSelect", "v");
        if (!tickUntil([&] { return shown("skupinka.klip.vetevSbirani"); })) return nullptr;
        return scene<Level02Scene23>()->party()->puzzle();
    }
    void tapArea(const std::string& area) { tapOn(PUZZLE + area); }
    // The raw frame of the party clip, compared in the tests with partyLabel's frame for a label.
    int partyFrame() const { return clip("skupinka.klip")->currentFrame(); }
    int partyLabel(const std::string& label) const {
        return scene<Level02Scene23>()->party()->labels()->frame(label);
    }
    // One entry per step of vetevs(), each the number of segments that step holds; it is compared
    // with Sequence::grown.
    std::vector<size_t> stepSizes(const Scene23VetevSbirani& p) const {
        std::vector<size_t> out;
        for (const auto& step : p.vetevs())
            out.push_back(step.size());
        return out;
    }
    bool segmentShown(const std::string& name) const { return shown(PUZZLE + name); }
    // Counts the shown segments over every branch in TREE; zero means the whole tree has been
    // hidden.
    int segmentsShown() const {
        int n = 0;
        for (const auto& branch : Scene23VetevSbirani::TREE) {
            for (const char* segment : branch.segments)
                n += segmentShown(segment) ? 1 : 0;
        }
        return n;
    }
};

struct Sequence {
    const char* name;
    std::vector<const char*> taps;
    bool reachesKey;
    // For example {2, 4, 2, 0} expects four segments on the second step and none on the fourth.
    std::vector<size_t> grown;  // segments per step after the last tap
    // The count puzzle->tries() must report after all four taps; "theKey" expects 3 and every
    // other row 4.
    int tries;
};

// Rows "bothForksEarly" and "keyAfterASpentTap" tap both "b0101" and "b0102", so the data expects
// four segments on the second step and nothing grown on the fourth.
const Sequence SEQUENCES[] = {
    {"theKey", {"b00", "b0102", "b0202", "b0303"}, true, {2, 2, 2, 2}, 3},
    {"besideTheKey", {"b00", "b0102", "b0202", "b0308"}, false, {2, 2, 2, 2}, 4},
    {"bothForksEarly", {"b00", "b0101", "b0102", "b0201"}, false, {2, 4, 2, 0}, 4},
    {"leftBranch", {"b00", "b0101", "b0203", "b0306"}, false, {2, 2, 2, 2}, 4},
    {"keyAfterASpentTap", {"b00", "b0101", "b0102", "b0202"}, false, {2, 4, 2, 0}, 4},
};

class Scene23SequenceTest : public Scene23VetevSbiraniTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(Scene23SequenceTest, FourTapsEndTheAttemptOnlyTheRightOnesReachTheKey) {
    const Sequence& seq = GetParam();
    auto puzzle = puzzleShown();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->tries(), 0);
    for (const char* area : seq.taps) {
        SCOPED_TRACE(area);
        tapArea(area);
        // Every tap during the attempt, right or wrong, plays the same growth sound on channel 9.
        EXPECT_EQ(playing(9), "scene23zvuk_kdyz_vysune_vetev");
    }
    // The last tap counts in the frame of its touch: two frames (the touch and its release) ago.
    const int sinceTap = 2;
    EXPECT_EQ(puzzle->tries(), seq.tries);
    EXPECT_EQ(stepSizes(*puzzle), seq.grown);
    // Taps during the retraction do nothing: every area is disarmed.
    tapArea("b00");
    // The extra tap on "b00" must leave the try count as it was.
    EXPECT_EQ(puzzle->tries(), seq.tries);

    // The offsets place the test one tick short of RETRACT_START counted from the last tap, so the
    // outcome sound must not be on channel 8 yet; the single tick() after it must start it.
    tick(Scene23VetevSbirani::RETRACT_START - sinceTap - 2 - 1);
    EXPECT_NE(playing(8), seq.reachesKey ? "scene23dosahne_na_klic" : "scene23spatna_vetev_strom_se_stahuje");
    tick();
    EXPECT_EQ(playing(8), seq.reachesKey ? "scene23dosahne_na_klic" : "scene23spatna_vetev_strom_se_stahuje");
    // A winning attempt moves the party on to at least "vetev01klic"; a losing one leaves it on
    // the first frame of "vetev01".
    if (seq.reachesKey) {
        EXPECT_GE(partyFrame(), partyLabel("vetev01klic"));
    } else {
        EXPECT_EQ(partyFrame(), partyLabel("vetev01"));
    }

    // Each step hides when the one below starts retracting; the trunk when it is back.
    tick(Scene23VetevSbirani::STEPS * Scene23VetevSbirani::RETRACT_FRAMES + 1);
    EXPECT_EQ(segmentsShown(), 0);
    // After a win the puzzle clip itself plays on or has moved past its first frame.
    if (seq.reachesKey) {
        EXPECT_TRUE(clip("skupinka.klip.vetevSbirani")->isPlaying() ||
                    clip("skupinka.klip.vetevSbirani")->currentFrame() > 1)
            << "the closing flourish";
        // Ticking on to REBUILD must not bring back an armed "b00" with zero tries, and record 14
        // holds keyFound.
        tick(Scene23VetevSbirani::REBUILD - Scene23VetevSbirani::RETRACT_START);
        EXPECT_FALSE(shown(PUZZLE + "b00") && puzzle->tries() == 0) << "never built again";
        EXPECT_TRUE(record(14)["keyFound"].toBoolean());
    } else {
        // The retraction ticks already spent are subtracted, so the total since the retraction's
        // start reaches exactly REBUILD.
        tick(Scene23VetevSbirani::REBUILD - Scene23VetevSbirani::RETRACT_START -
             Scene23VetevSbirani::STEPS * Scene23VetevSbirani::RETRACT_FRAMES);
        // A rebuild resets the try count to 0 and empties every step.
        EXPECT_EQ(puzzle->tries(), 0);
        EXPECT_EQ(stepSizes(*puzzle), (std::vector<size_t>{0, 0, 0, 0}));
        // Built again: "b00" answers and the next attempt starts.
        tapArea("b00");
        // One tap on the rebuilt "b00" counts a try and grows "v0201" again; no key has been
        // recorded.
        EXPECT_EQ(puzzle->tries(), 1);
        EXPECT_TRUE(segmentShown("v0201"));
        EXPECT_FALSE(record(14)["keyFound"].toBoolean());
    }
}

// Each instance is named after its Sequence::name, such as "theKey".
INSTANTIATE_TEST_SUITE_P(Sequences, Scene23SequenceTest, ::testing::ValuesIn(SEQUENCES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene23VetevSbiraniTest, AGrownSegmentRestsAtItsFullLengthAndATappedAreaNoLongerAnswers) {
    auto puzzle = puzzleShown();
    ASSERT_TRUE(puzzle);
    for (const auto& branch : Scene23VetevSbirani::TREE) {
        for (const char* segment : branch.segments)
            EXPECT_FALSE(segmentShown(segment)) << segment;
    }
    tapArea("b00");
    tick(10);
    // Ten ticks after the tap the first segment has stopped at SEGMENT_GROWN.
    EXPECT_EQ(clip(PUZZLE + "v0201")->currentFrame(), Scene23VetevSbirani::SEGMENT_GROWN);
    EXPECT_FALSE(clip(PUZZLE + "v0201")->isPlaying());
    EXPECT_TRUE(shown(PUZZLE + "b00")) << "a tapped area stays in sight";
    // Tapping the same area again does not count, and "b0201" does not answer before the step
    // below arms it.
    tapArea("b00");
    EXPECT_EQ(puzzle->tries(), 1);
    tapArea("b0201");  // not armed yet
    EXPECT_EQ(puzzle->tries(), 1);
}

TEST_F(Scene23VetevSbiraniTest, ASceneLeftMidRetractionRunsNothingOfThePuzzleAfterwards) {
    // Both outcomes are run, with TearDown and SetUp between them so the second starts from a
    // fresh puzzle.
    for (bool reachesKey : {false, true}) {
        SCOPED_TRACE(reachesKey);
        TearDown();
        SetUp();
        auto puzzle = puzzleShown();
        ASSERT_TRUE(puzzle);
        for (const char* area : {"b00", "b0102", "b0202"})
            tapArea(area);
        // Only the last tap differs: "b0303" reaches the key, "b0308" does not.
        tapArea(reachesKey ? "b0303" : "b0308");
        tick(10);
        // Ten ticks after the last tap the retraction's tweens are pending; destroying the scene
        // must cancel every one of them.
        ASSERT_GT(puzzle->schedule().pendingTweens(), 0);
        auto party = clip("skupinka.klip");
        platform::LogCapture log;
        level_->currentScene->destroy(true, false);
        EXPECT_EQ(puzzle->schedule().pendingTweens(), 0);
        // REBUILD plus ten ticks lies past the point where a rebuild would have run.
        tick(Scene23VetevSbirani::REBUILD + 10);
        EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
        // The counts of "theKey" and "besideTheKey" after their last taps; an unchanged count
        // means no rebuild ran.
        EXPECT_EQ(puzzle->tries(), reachesKey ? 3 : 4) << "not built again";
        EXPECT_NE(playing(8), "scene23dosahne_na_klic");
        EXPECT_NE(playing(8), "scene23spatna_vetev_strom_se_stahuje");
    }
}

}  // namespace
}  // namespace verdigrove::level02::testing
