// House 7's sounds on its real movie, row by row: the right drunkard's snore and the pipe's drop at
// their clips' frames; the poppy head's bubble bouncing off each edge, panned by the edge; the feather's
// bubble touched by the rising bubbles, with the contact sounds' cool-down and their repeat guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene07.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene07;

constexpr int DRUNKARDS = 7;

class Level04Scene07CueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene07> house() const { return scene<Level04Scene07>(); }
    // Resumed with the member's game running again (on its real clip), its game step started.
    template <class G>
    std::shared_ptr<G> running(const std::string& member, std::shared_ptr<G> Level04Scene07::*field) {
        if (!resume(DRUNKARDS, [&](Records& r) { r.at(DRUNKARDS)["state"] = member; })) return nullptr;
        if (!tickUntil([&] { return (house().get()->*field) && (house().get()->*field)->enterFrameExecute; },
                       200))
            return nullptr;
        return house().get()->*field;
    }
};

// ---- The drunkard and the pipe ----

TEST_F(Level04Scene07CueTest, TheSnoreAndTheDropFallOnTheirClipsFrames) {
    ASSERT_NE(resume(DRUNKARDS), nullptr);
    tick();
    struct Row {
        const char* clip;
        int frame;
        int channel;
        const char* sound;
    };
    for (const Row& row :
         {Row{"opilecVpravo", 35, 7, "07chrapani_napravo"}, Row{"pipa.kapani", 30, 12, "07kapnuti_vody"}}) {
        SCOPED_TRACE(row.clip);
        auto c = clip(row.clip);
        c->gotoAndPlay(1);
        // Once round the clip's idle loop (the drunkard's ends at 50 and starts again at 1).
        const auto run = recordStarts([] { tick(); }, [&] { return c->currentFrame(); }, 50);
        expectStartedOnceAt(run, row.frame, row.channel, row.sound);
    }
}

// ---- The poppy head's bubbles ----

TEST_F(Level04Scene07CueTest, ABubbleBouncingOffAnEdgeSoundsPannedByTheEdge) {
    auto game = running<entities::Scene07MakoviceBublina>("makovice", &Level04Scene07::makoviceBublina);
    ASSERT_NE(game, nullptr);
    // No shot of the blower's own.
    game->vystrelCounter = 100000000;
    struct Row {
        const char* edge;
        double x, y, vx, vy;
        double pan;
    };
    const Row rows[] = {
        {"right", 415, -150, 10, 0, 1},
        {"left", -415, -150, -10, 0, -1},
        {"bottom", 240, 235, 0, 10, 0.5},
        {"top", -120, -235, 0, -10, -0.25},
        {"top, left half", -360, -235, 0, -10, -0.75},
    };
    auto bubble = game->b[0];
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edge);
        bubble->setX(row.x);
        bubble->setY(row.y);
        bubble->setVisible(true);
        game->velX[0] = row.vx;
        game->velY[0] = row.vy;
        game->bState[0] = 1;
        SoundStarts starts;
        tick();
        EXPECT_EQ(starts.take(), (SoundStarts::Started{{10, "07t_odrazeni_bubliny"}}));
        advance(0.15);
        ASSERT_TRUE(sounds()->hasChannel(10));
        EXPECT_DOUBLE_EQ(sounds()->channels.at(10)->pan(), row.pan);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(10), 1);
        game->bState[0] = 0;
        bubble->setVisible(false);
        sounds()->stopChannel(10);
    }
}

// ---- The feather's bubbles ----

TEST_F(Level04Scene07CueTest, TheFeathersContactSoundsWaitForTheirCoolDownAndNeverRepeatABubble) {
    auto game = running<entities::Scene07PirkoBublina>("pirko", &Level04Scene07::pirkoBublina);
    ASSERT_NE(game, nullptr);
    // Nothing spawns, nothing runs out; the finger on the feather, which stays put.
    game->bCounter = 100000;
    game->zCounter = 100000;
    game->timeCounter = 1100;
    const auto at = centre("pirkoBublina.pirko");
    touchBegin(at.x, at.y);
    tick();
    touchEnd(at.x, at.y);
    tick();
    auto feather = clip("pirkoBublina.pirko");
    auto let = clip("pirkoBublina.pirko.let");
    // Only bubble n rises, laid onto the feather's bubble for the next frame.
    const auto touching = [&](int n) {
        for (size_t k = 0; k < game->bVel.size(); ++k)
            game->bVel[k] = 0;
        game->bRadius[size_t(n)] = 20;
        game->bVel[size_t(n)] = 0.001;
        game->b[size_t(n)]->setX(feather->x() + 10);
        game->b[size_t(n)]->setY(feather->y() + let->y());
    };
    // The contact sound of a frame: one of four, on its own channel (the room's drunkard and pipe
    // sound on under the game).
    const auto contact = [&](SoundStarts& starts) -> std::string {
        std::string heard;
        for (const auto& [channel, sound] : starts.take()) {
            if (sound.rfind("07pirko_bublina", 0) != 0) continue;
            EXPECT_TRUE(heard.empty()) << "two contact sounds in a frame";
            EXPECT_GE(channel, 10);
            EXPECT_LE(channel, 13);
            EXPECT_EQ(sound, platform::cat("07pirko_bublina", channel - 9));
            heard = sound;
        }
        return heard;
    };
    struct Row {
        const char* what;
        int bubble;
        int coolDown;  // allowSound before the frame (none: left as the frames before left it)
        bool heard;
    };
    const int KEEP = 1000;
    const Row rows[] = {
        {"a first touch", 0, -1, true},
        {"another bubble during the cool-down", 1, KEEP, false},
        {"the same bubble after the cool-down", 0, -1, false},
        {"another bubble after the cool-down", 1, -1, true},
        {"the same again", 1, -1, false},
        {"the first one again", 0, -1, true},
        {"a cool-down at 0 still holds", 1, 0, false},
    };
    SoundStarts starts;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        touching(row.bubble);
        if (row.coolDown != KEEP) game->allowSound = row.coolDown;
        tick();
        EXPECT_EQ(!contact(starts).empty(), row.heard);
        if (row.heard) {
            // 25 frames' cool-down, one frame of it spent by the bubble that sounded.
            EXPECT_EQ(game->allowSound, 24);
        }
    }
    // The cool-down: one moving bubble takes a frame off it; the 26th frame after a sound sounds again.
    game->allowSound = -1;
    touching(1);
    tick();
    ASSERT_FALSE(contact(starts).empty());
    for (int frame = 1; frame <= 26; ++frame) {
        SCOPED_TRACE(frame);
        touching(0);
        tick();
        EXPECT_EQ(!contact(starts).empty(), frame == 26);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
