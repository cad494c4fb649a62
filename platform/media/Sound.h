#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundData.h"
#include "platform/media/SoundTransform.h"
#include "platform/media/URLRequest.h"

namespace platform {

// A sound file in memory. Created empty; `load` reads and decodes the file at the next tick and
// then sends exactly one of "complete" or "ioError" (an IOErrorEvent, with a log line saying why).
// Create with std::make_shared: a load in flight keeps its sound alive until it is delivered.
class Sound : public EventDispatcher {
  public:
    Sound() = default;

    // Throws Error #2037 while a load is in flight or after one has completed; a sound whose
    // load failed or was closed may load again.
    void load(const URLRequest& request);
    // Abandons the load in flight: no event follows. Throws IOError when nothing is loading.
    void close();

    // 0 / 0 until a load starts; 0 / the file size while loading; equal once loaded; 0 / 0 again
    // after a failure or close.
    int64_t bytesLoaded() const { return bytesLoaded_; }
    int64_t bytesTotal() const { return bytesTotal_; }
    // Milliseconds of sound; 0 until loaded.
    double length() const { return data_ ? data_->lengthMs() : 0; }
    const std::string& url() const { return url_; }
    bool isBuffering() const { return false; }

    // Plays from `startTime` ms, running `loops` times in all (0 and 1 both play once; each loop
    // starts again at `startTime`). A sound that has not loaded gives a channel that completes at
    // once, silently.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const std::optional<SoundTransform>& transform = std::nullopt);

  private:
    enum class State { Empty, Loading, Loaded, Failed };

    void deliver(uint64_t loadId);

    State state_ = State::Empty;
    std::string url_;
    int64_t bytesLoaded_ = 0;
    int64_t bytesTotal_ = 0;
    std::shared_ptr<const SoundData> data_;
    uint64_t loadId_ = 0;
};

}  // namespace platform
