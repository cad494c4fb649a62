// The timed sounds of level 5's upper scenes on their movies (data/05): scene 24's footstep cues, its
// entries' footstep stops and the frames its moves wait before the footsteps; scene 21's entries'
// footsteps; the feather's jump-on sound offsets in scene 16; the theatre's delayed voices in scene 22.
// Frames after a tap or a scene's set-up count that frame as the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level05CueSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/scenes/Level05Scene16.h"
#include "verdigrove/level05/scenes/Level05Scene21.h"
#include "verdigrove/level05/scenes/Level05Scene22.h"
#include "verdigrove/level05/scenes/Level05Scene24.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene16;
using scenes::Level05Scene21;
using scenes::Level05Scene22;
using scenes::Level05Scene24;

constexpr int STEPS = 16;
constexpr const char* WALKING = "chozeni";

class Level05CueTimingTest : public Level05CueTest {
  protected:
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    // Taps a child: touch begin and the tap's frame; the finger is lifted with the next frame run.
    void press(const std::string& path) {
        const auto point = centre(path);
        touchBegin(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
    }
    // The frame the footsteps start on after a tap on `button` (0: on the tap's own frame, at once).
    int stepsStartAfterTap(const std::string& button) {
        sounds()->stopChannel(STEPS);
        press(button);
        if (playing(STEPS) == WALKING) return 0;
        // The walk's own footstep cues are held off: the scene clip stays on the walk's first frame.
        movie()->stop();
        const int frames = framesUntilPlaying(STEPS, WALKING);
        return frames == 0 ? -1 : 1 + frames;
    }
    // The frame, counted from the set-up's, on which the footsteps begin to fade after an arrival.
    static int stepsFadeAfterSetUp() {
        if (playing(STEPS) != WALKING) sounds()->chozeni(0, 0);
        const int frames = framesUntilFading(STEPS, heard(STEPS));
        return frames < 0 ? -1 : 1 + frames;
    }
};

TEST_F(Level05CueTimingTest, SceneTwentyFoursFootstepCues) {
    struct Row {
        const char* cue;
        bool starts;
        // The frame after the cue on which the footsteps begin to fade; 0 at once, -1 never.
        int fadeAfter;
    };
    const std::vector<Row> rows = {{"ch1", true, 15},    {"ch2", true, 9},     {"ch3", true, -1},
                                   {"ch4", true, 15},    {"ch5", true, 15},    {"ch6", true, 10},
                                   {"ch7", true, 12},    {"ch8", true, 10},    {"ch9", true, 10},
                                   {"chout1", false, 0}, {"chout2", false, 0}, {"chout3", false, 0},
                                   {"chout4", false, 0}, {"chout5", false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cue);
        ASSERT_TRUE(resume(24));
        ASSERT_TRUE(tickUntil([&] { return scene<Level05Scene24>()->travelButtonsAllowed(); }, 60));
        sounds()->stopChannel(STEPS);
        if (!row.starts) sounds()->chozeni(0, 0);
        ASSERT_GT(frameOf(row.cue), 0);
        // The cue acts inside the jump, which shows its frame to the scene at once.
        movie()->gotoAndStop(frameOf(row.cue));
        EXPECT_EQ(playing(STEPS), WALKING);
        EXPECT_EQ(framesUntilFading(STEPS, heard(STEPS)), row.fadeAfter);
        endLevel();
    }
}

TEST_F(Level05CueTimingTest, SceneTwentyFoursEntriesStopTheFootsteps) {
    struct Row {
        int from;
        int fadeAfter;
    };
    const std::vector<Row> rows = {{17, 30}, {21, 30}, {26, 40}, {27, 20}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        ASSERT_TRUE(arrive(24, row.from, 0, [](Records&) { sounds()->stopChannel(STEPS); }));
        EXPECT_EQ(playing(STEPS), "") << "the arrival starts no footsteps";
        EXPECT_EQ(stepsFadeAfterSetUp(), row.fadeAfter);
        endLevel();
    }
}

TEST_F(Level05CueTimingTest, SceneTwentyFoursMovesStartTheFootsteps) {
    struct Row {
        const char* button;
        // The frame after the tap's on which the footsteps start; 0 at once.
        int startsAfter;
    };
    const std::vector<Row> rows = {{"button17", 0}, {"button21", 0}, {"button26", 8}, {"button27", 8},
                                   {"buttonA", 0},  {"buttonC", 0},  {"buttonE", 0},  {"buttonF", 10},
                                   {"buttonG", 8},  {"buttonH", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(resume(24));
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil(
            [&] { return scene<Level05Scene24>()->travelButtonsAllowed() && at(Level05Scene24::REST_LABEL); },
            60));
        tick(2);
        EXPECT_EQ(stepsStartAfterTap(row.button), row.startsAfter);
        endLevel();
    }
}

TEST_F(Level05CueTimingTest, SceneTwentyOnesEntriesStartAndStopTheFootsteps) {
    struct Row {
        int from;
        int exitId;
        bool starts;
        int fadeAfter;
    };
    const std::vector<Row> rows = {{18, 0, false, 8},  {18, 1, false, 25}, {18, 2, false, 25},
                                   {18, 3, false, 19}, {22, 0, true, 10},  {24, 3, true, 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.from << "/" << row.exitId);
        ASSERT_TRUE(arrive(21, row.from, row.exitId, [](Records&) { sounds()->stopChannel(STEPS); }));
        EXPECT_EQ(playing(STEPS) == WALKING, row.starts);
        EXPECT_EQ(stepsFadeAfterSetUp(), row.fadeAfter);
        endLevel();
    }
}

// The feather's jump-on sound starts 1.3 s in from rest, 1.2 s in while the poppy head is busy and
// when a tap during its watching makes it jump at the end of the watch.
TEST_F(Level05CueTimingTest, TheFeathersJumpOnSoundStartsPartWayIn) {
    constexpr int PIRKO_ON_CHANNEL = 14;
    const double frame = 1.0 / 25;
    struct Row {
        const char* what;
        bool poppyFirst;
        bool tapWhileWatching;
        int from;
        double offset;
    };
    const std::vector<Row> rows = {{"at rest", false, false, 42, 1.3},
                                   {"the poppy head busy", true, false, 22, 1.2},
                                   {"tapped while watching", true, true, 22, 1.2}};
    // Sounds long enough to hold the offsets (the test world's are a second long).
    backend->setDefaultLength(3000);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(resume(16, [](Records& r) { r.at(16)["skakavci"] = 0; }));
        auto centre16 = scene<Level05Scene16>();
        ASSERT_TRUE(tickUntil([&] { return centre16->travelButtonsAllowed() && centre16->pylLampion; }, 200));
        auto pirko = clip(Level05Scene16::members()[Level05Scene16::PIRKO].clip);
        if (row.poppyFirst) {
            tapOn(Level05Scene16::members()[Level05Scene16::MAKOVICE].jumper);
            if (!row.tapWhileWatching) {
                ASSERT_TRUE(
                    tickUntil([&] { return pirko->currentFrame() == 21 && !pirko->isPlaying(); }, 60));
            }
        }
        sounds()->stopChannel(PIRKO_ON_CHANNEL);
        press(Level05Scene16::members()[Level05Scene16::PIRKO].jumper);
        if (row.tapWhileWatching) {
            EXPECT_EQ(playing(PIRKO_ON_CHANNEL), "") << "not before the watch ends";
            ASSERT_GT(framesUntilPlaying(PIRKO_ON_CHANNEL, "16pirko_naskoci"), 0);
        }
        EXPECT_EQ(playing(PIRKO_ON_CHANNEL), "16pirko_naskoci");
        EXPECT_GE(sounds()->getPosition(PIRKO_ON_CHANNEL), row.offset - 1e-9);
        EXPECT_LT(sounds()->getPosition(PIRKO_ON_CHANNEL), row.offset + frame + 1e-9);
        EXPECT_GE(pirko->currentFrame(), row.from);
        EXPECT_LE(pirko->currentFrame(), row.from + 1);
        endLevel();
    }
}

// The theatre's second show speaks 3 frames after the tap, the third to sixth 7 frames after it.
TEST_F(Level05CueTimingTest, TheTheatresVoicesComeTheirFramesAfterTheTap) {
    struct Row {
        int divadlo;
        const char* voice;
        int after;
    };
    const std::vector<Row> rows = {{1, "22druhy_divadlo", 3},
                                   {2, "22treti_divadlo", 7},
                                   {3, "22ctvrty_divadlo", 7},
                                   {4, "22pate_divadlo", 7},
                                   {5, "22seste_divadlo", 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.voice);
        ASSERT_TRUE(resume(22, [&](Records& r) { r.at(22)["divadlo"] = row.divadlo; }));
        ASSERT_TRUE(tickUntil(
            [&] { return scene<Level05Scene22>()->travelButtonsAllowed() && at(Level05Scene22::REST_LABEL); },
            200));
        sounds()->stopChannel(Level05Scene22::VOICE_CHANNEL);
        press("button");
        EXPECT_EQ(playing(Level05Scene22::VOICE_CHANNEL), "");
        EXPECT_EQ(1 + framesUntilPlaying(Level05Scene22::VOICE_CHANNEL, row.voice), row.after);
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
