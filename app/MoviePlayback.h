#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {
class Loader;
class MovieClip;
class Player;
}  // namespace platform

namespace verdigrove::app {

// Plays one movie on the stage, as the runner does until the game's own start-up exists: loads it
// through the file layer and a Loader, puts it on the stage, and at the end of every tick prints the
// tick, the frame and the label it stands at.
class MoviePlayback {
  public:
    MoviePlayback(platform::Player& player, std::ostream& out);
    ~MoviePlayback();
    MoviePlayback(const MoviePlayback&) = delete;
    MoviePlayback& operator=(const MoviePlayback&) = delete;

    // Reads the file and starts loading it; false (with a message) when the file cannot be read.
    bool start(const std::string& path);
    // The loaded movie, or null before it has arrived.
    std::shared_ptr<platform::MovieClip> movie() const;
    // The movie was rejected.
    bool failed() const { return failed_; }

  private:
    platform::Player& player_;
    std::ostream& out_;
    std::shared_ptr<platform::Loader> loader_;
    std::string path_;
    bool failed_ = false;
    platform::Listener onComplete_;
    platform::Listener onError_;
    platform::Listener onExitFrame_;
};

}  // namespace verdigrove::app
