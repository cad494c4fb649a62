// Scene 4 of level 5, the circus clearing, on its movie (data/05/5_04): the circus show's cues by the
// show's own frame (sounds, channels, the eye switched off and on, the show's seed hidden on a second
// hit), the feather's held frames (its lean, spring and the channel-10 volume) and its release fades,
// and the seesaw's held frames with the channel-8 volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Level05CueSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/entities/Scene04Bulva.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene04;

class Level05Scene04CueTest : public Level05CueTest {
  protected:
    // The feather's spring and the seesaw's creak play on these channels. Written out rather than
    // taken from the entities, so that a channel moved in the code shows here.
    static constexpr int FEATHER_CHANNEL = 10;
    static constexpr int SEESAW_CHANNEL = 8;

    std::shared_ptr<Level05Scene04> clearing() const { return scene<Level05Scene04>(); }
    bool atCrossing() {
        return tickUntil(
            [&] {
                return clearing()->travelButtonsAllowed() &&
                       movie()->currentFrame() == frameOf(Level05Scene04::REST_LABEL);
            },
            1500);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// The whole show after a hit at gong 3, its seed not yet shown (a first hit) or already shown (a
// second hit): every sound start on channels 3, 10 and 11 by the show's frame, the eye off from 50 to
// 926, and the show's seed hidden from 728 on a second hit only.
TEST_F(Level05Scene04CueTest, TheCircusShowCuesByItsFrames) {
    using Start = std::tuple<int, int, std::string>;
    const std::vector<Start> cues = {{84, 10, "04prvni_slehnuti"},   {239, 10, "04druhe_slehnuti"},
                                     {406, 10, "04treti_slehnuti1"}, {471, 11, "04treti_slehnuti2"},
                                     {559, 10, "04treti_slehnuti3"}, {827, 11, "04treti_slehnuti4"},
                                     {926, 3, "04podklad"},          {926, 11, "04prechod_po_vystrele"}};
    struct Row {
        const char* what;
        int seed;
        bool seedHiddenAt728;
    };
    for (const Row& row : {Row{"first hit", 0, false}, Row{"second hit", 10, true}}) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(arrive(4, 5, Level05Scene04::SHOT_EXIT, [&](Records& r) {
            r.at(4)["gong"] = 3;
            r.at(4)["pecka"] = row.seed;
        }));
        std::vector<Start> starts;
        std::map<int, std::pair<std::string, double>> last;
        std::vector<int> eyeSwitches;
        bool eyeOn = clearing()->bulva->enabled;
        int shown = 0;
        int lastFrame = 0;
        bool seedBefore = false, seedAfter = false;
        for (int i = 0; i < 1500 && shown < 926; ++i) {
            tick();
            auto show = std::dynamic_pointer_cast<platform::MovieClip>(child("cirkus"));
            if (!show) {
                for (int channel : {3, 10, 11})
                    last[channel] = {playing(channel), sounds()->getPosition(channel)};
                continue;
            }
            const int frame = show->currentFrame();
            ASSERT_TRUE(frame == lastFrame + 1 || lastFrame == 0) << "the show runs frame by frame";
            lastFrame = frame;
            shown = frame;
            for (int channel : {3, 10, 11}) {
                const std::string sound = playing(channel);
                const double position = sounds()->getPosition(channel);
                // The bed on channel 3 loops: only a new name there is a start.
                const bool again = channel != 3 && position < last[channel].second;
                if (!sound.empty() && (sound != last[channel].first || again))
                    starts.emplace_back(frame, channel, sound);
                last[channel] = {sound, position};
            }
            if (clearing()->bulva->enabled != eyeOn) {
                eyeOn = clearing()->bulva->enabled;
                eyeSwitches.push_back(frame);
            }
            auto seed = child("cirkus.peckaKlip");
            if (frame == 727) seedBefore = seed && seed->visible();
            if (frame == 728) seedAfter = seed && seed->visible();
        }
        ASSERT_EQ(shown, 926);
        EXPECT_EQ(starts, cues);
        EXPECT_EQ(eyeSwitches, (std::vector<int>{50, 926}));
        EXPECT_TRUE(seedBefore);
        EXPECT_EQ(seedAfter, !row.seedHiddenAt728);
        endLevel();
    }
}

// The feather held: each frame it leans a fifth of the way toward the finger's angle (clamped to a
// quarter turn) plus 90, bends its spring to int(rotation · 7/9) + 35, stretches it by the finger's
// distance from where it was pressed, and its sound swells by 0.2 while the finger moves and dies by
// 0.2 while it rests.
TEST_F(Level05Scene04CueTest, TheFeatherLeansAndSoundsFrameByFrame) {
    ASSERT_TRUE(resume(4));
    ASSERT_TRUE(atCrossing());
    auto feather = clip("pero");
    auto spring = clip("pero.pruzina");
    const auto origin = feather->localToGlobal({0, 0});
    struct Row {
        double dx, dy;  // the finger from the feather's origin
        double volume;
    };
    // Pressed at (80, -80): the first three frames still.
    const std::vector<Row> rows = {
        {80, -80, 0},   {120, -40, 0.2}, {120, -40, 0},  {0, -150, 0.2}, {-60, -150, 0.4}, {150, 60, 0.6},
        {150, 60, 0.4}, {300, 0, 0.6},   {30, -30, 0.8}, {300, 1, 1.0},  {300, 2, 1.0},    {300, 2, 0.8},
        {300, 2, 0.6},  {300, 2, 0.4},   {300, 2, 0.2},  {300, 2, 0},    {300, 2, 0}};
    touchBegin(origin.x + 80, origin.y - 80);
    tick(4);
    const int startDistance = int(std::hypot(80.0, 80.0));
    ASSERT_DOUBLE_EQ(heard(FEATHER_CHANNEL), 0);
    ASSERT_EQ(playing(FEATHER_CHANNEL), "04natahovani_pruziny");
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.dx << ", " << row.dy);
        const double before = feather->rotation();
        touchMove(origin.x + row.dx, origin.y + row.dy);
        tick();
        const double angle = std::clamp(std::atan2(row.dy, row.dx) * 180 / M_PI, -90.0, 0.0);
        const double rotation = before + (angle + 90 - before) / 5;
        EXPECT_NEAR(feather->rotation(), rotation, 1e-4);
        EXPECT_EQ(spring->currentFrame(), int(rotation * 0.7777777777777778) + 35);
        const double length = std::hypot(row.dx, row.dy) - startDistance + 111;
        EXPECT_NEAR(spring->scaleY(), std::clamp(int(length), 50, 270) / 111.0, 1e-9);
        EXPECT_NEAR(heard(FEATHER_CHANNEL), row.volume, 1e-9);
    }
    touchEnd(origin.x + 300, origin.y + 2);
    tick();
    endLevel();
}

// The feather let go: after a strong pull (the last angle over 30° from the middle of its range, or
// the last distance over 200) channel 10 jumps to 1.5 and dies in 1 s, otherwise it dies in 0.3 s.
TEST_F(Level05Scene04CueTest, TheFeathersReleaseFadesByThePull) {
    struct Row {
        double dx, dy;
        double startsAt;
        double seconds;
    };
    const std::vector<Row> rows = {{100, -100, 1.0, 0.3},   // -45°, 141 away
                                   {100, -40, 1.0, 0.3},    // -21.8°: 23.2° from the middle
                                   {100, -10, 1.5, 1.0},    // -5.7°
                                   {-10, -100, 1.5, 1.0},   // past straight up: -90°
                                   {150, -150, 1.5, 1.0},   // 212 away
                                   {140, -140, 1.0, 0.3}};  // 198 away
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.dx << ", " << row.dy);
        ASSERT_TRUE(resume(4));
        ASSERT_TRUE(atCrossing());
        const auto origin = clip("pero")->localToGlobal({0, 0});
        touchBegin(origin.x + 50, origin.y - 50);
        tick();
        touchMove(origin.x + row.dx, origin.y + row.dy);
        tick(8);
        ASSERT_NEAR(heard(FEATHER_CHANNEL), 0, 1e-9) << "the finger resting";
        sounds()->setVolume(FEATHER_CHANNEL, 1);
        touchEnd(origin.x + row.dx, origin.y + row.dy);
        tick();
        EXPECT_EQ(record(4)["peroZouzel"].toInt(), 1);
        // A frame into the fade: only a strong pull's 1.5 is still above 1.
        EXPECT_LE(heard(FEATHER_CHANNEL), row.startsAt + 1e-9);
        EXPECT_EQ(heard(FEATHER_CHANNEL) > 1, row.startsAt > 1);
        advance(row.seconds * 0.6);
        EXPECT_GT(heard(FEATHER_CHANNEL), 0);
        advance(row.seconds * 0.4);
        EXPECT_NEAR(heard(FEATHER_CHANNEL), 0, 1e-9);
        endLevel();
    }
}

// The seesaw held: it shows frame 480 plus the finger's x offset from the press (truncated, clamped to
// ±240); its creak on channel 8 rises by 0.2 when the frame changes (from frame 0 before the first
// hold) and falls by 0.2 while it stays; let go, the creak dies in 0.3 s.
TEST_F(Level05Scene04CueTest, TheSeesawsCreakFollowsItsFrames) {
    ASSERT_TRUE(resume(4));
    ASSERT_TRUE(atCrossing());
    const auto at = centre("houpacka.button");
    struct Row {
        double dx;
        int frame;
        double volume;
    };
    const std::vector<Row> rows = {{0, 480, 0.2},   {0, 480, 0},       {0, 480, 0},      {50, 530, 0.2},
                                   {100, 580, 0.4}, {100.7, 580, 0.2}, {-300, 240, 0.4}, {300, 720, 0.6},
                                   {250, 720, 0.4}, {10, 490, 0.6},    {20, 500, 0.8},   {30, 510, 1.0},
                                   {40, 520, 1.0},  {40, 520, 0.8},    {-0.5, 480, 1.0}};
    touchBegin(at.x, at.y);
    ASSERT_EQ(playing(SEESAW_CHANNEL), "");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dx);
        touchMove(at.x + row.dx, at.y);
        tick();
        EXPECT_EQ(playing(SEESAW_CHANNEL), "04houpacka");
        EXPECT_EQ(clip("houpacka")->currentFrame(), row.frame);
        EXPECT_NEAR(heard(SEESAW_CHANNEL), row.volume, 1e-9);
    }
    touchEnd(at.x - 0.5, at.y);
    tick();
    EXPECT_GT(heard(SEESAW_CHANNEL), 0);
    advance(0.3);
    EXPECT_NEAR(heard(SEESAW_CHANNEL), 0, 1e-9);
    EXPECT_EQ(playing(SEESAW_CHANNEL), "04houpacka") << "the creak runs on, silent";
}

}  // namespace
}  // namespace verdigrove::level05::testing
