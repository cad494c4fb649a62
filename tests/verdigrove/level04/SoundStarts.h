#pragma once

// The sounds a step of a test started, channel by channel: a channel counts as started when the sound
// manager holds another playing instance on it than at the last look (a sound started again on the
// same channel counts too).
//
//   SoundStarts starts;                 // looks now
//   tick();
//   EXPECT_EQ(starts.take(), (SoundStarts::Started{{14, "08_4vyplave_nahoru"}}));
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/SoundChannel.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::testing {

class SoundStarts {
  public:
    using Started = std::map<int, std::string>;

    SoundStarts() { look(); }

    // Forgets what was started so far.
    void look() { seen_ = Level04SoundManager::instance()->channels; }

    // The sounds started since the last look (channel → name), and a new look.
    Started take() {
        auto manager = Level04SoundManager::instance();
        Started started;
        for (const auto& [channel, playing] : manager->channels) {
            if (!playing) continue;
            auto before = seen_.find(channel);
            if (before != seen_.end() && before->second == playing) continue;
            started[channel] = manager->channelsPlaying[channel];
        }
        // The instances are held, so a new one cannot take the address of one seen before.
        seen_ = manager->channels;
        return started;
    }

  private:
    std::map<int, std::shared_ptr<platform::SoundChannel>> seen_;
};

// A sound started on a channel while a clip stood on a frame.
struct SoundStart {
    int frame;
    int channel;
    std::string sound;
};

// The sounds started frame by frame while `step` runs (one frame each call) until `done` holds or
// `frames` have run, each with the frame that `frameNow` reads after its frame.
inline std::vector<SoundStart> recordStarts(const std::function<void()>& step,
                                            const std::function<int()>& frameNow, int frames,
                                            const std::function<bool()>& done = {}) {
    SoundStarts starts;
    std::vector<SoundStart> out;
    for (int i = 0; i < frames; ++i) {
        step();
        const int frame = frameNow();
        for (const auto& [channel, sound] : starts.take())
            out.push_back({frame, channel, sound});
        if (done && done()) break;
    }
    return out;
}

// Where and when the run started the sound: (frame, channel) pairs in the order of the run.
inline std::vector<std::pair<int, int>> startsOf(const std::vector<SoundStart>& run,
                                                 const std::string& sound) {
    std::vector<std::pair<int, int>> out;
    for (const auto& start : run)
        if (start.sound == sound) out.emplace_back(start.frame, start.channel);
    return out;
}

// The sound was started once in the run, on the channel, at the frame.
inline void expectStartedOnceAt(const std::vector<SoundStart>& run, int frame, int channel,
                                const std::string& sound) {
    int found = 0;
    for (const auto& start : run) {
        if (start.sound != sound && start.channel != channel) continue;
        if (start.sound == sound && start.channel == channel && start.frame == frame) {
            ++found;
        } else if (start.sound == sound || start.frame == frame) {
            ADD_FAILURE() << sound << " expected on channel " << channel << " at frame " << frame << ", but "
                          << start.sound << " started on channel " << start.channel << " at frame "
                          << start.frame;
        }
    }
    EXPECT_EQ(found, 1) << sound << " on channel " << channel << " at frame " << frame;
}

}  // namespace verdigrove::level04::testing
