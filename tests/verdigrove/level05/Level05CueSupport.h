#pragma once

// Timing a scene's sound cues frame by frame in the level-5 scene tests: how many frames pass until a
// channel starts a sound or begins to fade, and which frames of a clip restart a channel.
#include <functional>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/media/SoundChannel.h"

namespace verdigrove::level05::testing {

class Level05CueTest : public Level05SceneTest {
  protected:
    // The volume the channel's sound plays at now (a fade in progress included), -1 when it is free.
    static double heard(int channel) {
        auto it = sounds()->channels.find(channel);
        return it == sounds()->channels.end() || !it->second ? -1 : it->second->volume();
    }
    // Frames run until the channel plays `sound` (1 = the next frame), 0 when it does not within `limit`.
    static int framesUntilPlaying(int channel, const std::string& sound, int limit = 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            tick();
            if (playing(channel) == sound) return frame;
        }
        return 0;
    }
    // The frame, counted from the next (0: this one), on which a fade of the channel begins, -1 when none
    // begins within `limit`: a fade begun on a frame is first heard below `from` on the frame after it.
    static int framesUntilFading(int channel, double from = 1.0, int limit = 80) {
        for (int frame = 1; frame <= limit; ++frame) {
            tick();
            if (heard(channel) < from - 1e-9) return frame - 1;
        }
        return -1;
    }
    // Checks a fade-in of `seconds` on the channel begun this frame: silent at first, on its way up (the
    // kit's ease-out is at 3/4 half-way) at half the time, full at the time.
    static void expectFadeIn(int channel, double seconds) {
        SCOPED_TRACE(::testing::Message() << "fade-in on " << channel << " over " << seconds << " s");
        EXPECT_LT(heard(channel), 0.1);
        advance(seconds / 2);
        EXPECT_GT(heard(channel), 0.6);
        EXPECT_LT(heard(channel), 0.9);
        advance(seconds / 2);
        EXPECT_NEAR(heard(channel), 1.0, 1e-9);
    }
};

}  // namespace verdigrove::level05::testing
