// Scene 23 of level 5, the cave, on its movie (data/05/5_23): the sound of each cue label of the
// timeline (channel, sound, fade-in, volume, the rope sound's fade count), the predator's barks at its
// clip's frames 50, 88 and 92, and the frames each rope button lets the rope sound run before it fades.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Level05CueSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/scenes/Level05Scene23.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene23;

constexpr const char* ROPE_SOUND = "23chozeni_po_lane";

class Level05Scene23CueTest : public Level05CueTest {
  protected:
    // Restored at a stop after the flute was given.
    bool standAt(int exitId, const std::string& label) {
        resume(23, [&](Records& r) {
            r.at(0)["exitId"] = exitId;
            r.at(17)["trubka"] = 20;
        });
        return scene<Level05Scene23>() &&
               tickUntil([&] { return at(label) && scene<Level05Scene23>()->travelButtonsAllowed(); }, 60);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

TEST_F(Level05Scene23CueTest, EachCuePlaysItsSounds) {
    struct Row {
        const char* cue;
        std::vector<std::pair<int, const char*>> sounds;
        // A fade-in: channel and seconds (0: none).
        int fadeChannel = 0;
        double fadeSeconds = 0;
        // A volume set on a channel (0: none).
        int volumeChannel = 0;
        double volume = 0;
        // Frames the rope sound runs before its fade (0: the cue does not start it).
        int ropeFadeAfter = 0;
    };
    const std::vector<Row> rows = {
        {"truba1", {{9, "23prvni_zatroubeni"}}},
        {"truba2", {{10, "23druhe_zatroubeni"}, {15, "23trumpeta"}}, 15, 2.0},
        {"dravecPad", {{11, "23pad_dolu"}}},
        {"dravecPad2", {{11, "23steknuti_4krat"}}},
        {"ch1", {{16, ROPE_SOUND}, {18, "23zaraduje"}}, 0, 0, 0, 0, 15},
        {"ch2", {{16, ROPE_SOUND}}, 0, 0, 0, 0, 38},
        {"ch3", {{16, ROPE_SOUND}}, 0, 0, 0, 0, 30},
        {"ch4", {{16, ROPE_SOUND}}, 0, 0, 0, 0, 21},
        {"skok", {{14, "23skakat_na_lane"}, {15, "23skoceni_na_lane2"}}, 0, 0, 15, 2.0},
        {"skok2", {{15, "23skoceni_na_lane2"}}, 0, 0, 15, 2.0},
        {"pad", {{13, "23pad_dolu"}}, 13, 0.5},
        {"dopad", {{8, "23dopadnou_na_lana"}}},
        {"vylekani", {{18, "ulek2"}}},
        {"poskok", {{18, "poskoceni"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cue);
        ASSERT_TRUE(standAt(0, "rozcesti00"));
        for (int channel = 8; channel <= 18; ++channel)
            sounds()->stopChannel(channel);
        ASSERT_GT(frameOf(row.cue), 0);
        // The jump shows the cue's frame to the scene at once (a nested frame): the cue acts inside it.
        movie()->gotoAndStop(frameOf(row.cue));
        for (int channel = 8; channel <= 18; ++channel) {
            std::string want;
            for (const auto& [c, name] : row.sounds)
                if (c == channel) want = name;
            EXPECT_EQ(playing(channel), want) << "channel " << channel;
        }
        if (row.volumeChannel != 0) {
            EXPECT_DOUBLE_EQ(heard(row.volumeChannel), row.volume);
        }
        if (row.fadeChannel != 0) expectFadeIn(row.fadeChannel, row.fadeSeconds);
        if (row.ropeFadeAfter != 0) {
            EXPECT_EQ(framesUntilFading(Level05Scene23::ROPE_CHANNEL), row.ropeFadeAfter);
        }
        endLevel();
    }
}

// The predator's clip restarts channel 12 at its frames 50 (three barks), 88 and 92 (one bark each),
// and at no other frame after the tap's four barks.
TEST_F(Level05Scene23CueTest, ThePredatorBarksAtItsFrames) {
    ASSERT_TRUE(standAt(0, "rozcesti00"));
    auto dravec = clip("dravec");
    tapOn("dravec.button");
    std::vector<std::pair<int, std::string>> restarts;
    std::string lastSound = playing(12);
    double lastPosition = sounds()->getPosition(12);
    for (int i = 0; i < 120 && dravec->currentFrame() != 1; ++i) {
        tick();
        const std::string sound = playing(12);
        const double position = sounds()->getPosition(12);
        if (!sound.empty() && (sound != lastSound || position < lastPosition))
            restarts.emplace_back(dravec->currentFrame(), sound);
        lastSound = sound;
        lastPosition = position;
    }
    EXPECT_EQ(restarts, (std::vector<std::pair<int, std::string>>{
                            {50, "23steknuti_3krat"}, {88, "23steknuti"}, {92, "23steknuti"}}));
}

// Each rope button starts the rope sound at once and fades it after its own count of frames.
TEST_F(Level05Scene23CueTest, EachRopeButtonFadesTheRopeSoundAfterItsCount) {
    struct Row {
        int exitId;
        const char* stop;
        const char* button;
        int fadeAfter;
    };
    const std::vector<Row> rows = {
        {0, "rozcesti00", "buttonR1", 20},    {1, "rozcesti01end", "buttonV2", 26},
        {1, "rozcesti01end", "buttonV3", 27}, {4, "vchod04end", "buttonV9", 35},
        {4, "vchod04end", "buttonV10", 36},   {4, "vchod04end", "buttonV11", 35},
        {13, "vchod13end", "buttonV14", 30},  {13, "vchod13end", "buttonV15", 32},
        {16, "vchod16end", "buttonV17", 32},  {16, "vchod16end", "buttonV18", 32},
        {16, "vchod16end", "buttonV19", 32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(standAt(row.exitId, row.stop));
        sounds()->stopChannel(Level05Scene23::ROPE_CHANNEL);
        const auto point = centre(row.button);
        touchBegin(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
        EXPECT_EQ(playing(Level05Scene23::ROPE_CHANNEL), ROPE_SOUND);
        EXPECT_DOUBLE_EQ(heard(Level05Scene23::ROPE_CHANNEL), 1.0);
        // The walk's own cues restart the sound; the scene clip is held (after the walk's first frame,
        // which the tap's jump shows a frame later) so that only the button's count runs.
        tick();
        movie()->stop();
        // Counted with the tap's own frame as the first.
        EXPECT_EQ(2 + framesUntilFading(Level05Scene23::ROPE_CHANNEL), row.fadeAfter);
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
