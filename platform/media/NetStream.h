#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStreamClient.h"

namespace platform {

// Plays a packaged ".mp4" film on the virtual clock. Pictures are not decoded: the film's length is
// read from its header, "netStatus" "NetStream.Play.Start" arrives at the next tick (followed by
// the client's onMetaData), and "NetStream.Play.Stop" at the first tick at which that much clock
// time has passed since `play`. A missing or unreadable film reports
// "NetStream.Play.StreamNotFound" (level "error") with a log line. Create with std::make_shared.
class NetStream : public EventDispatcher {
  public:
    // Throws ArgumentError when the connection is missing or not connected.
    explicit NetStream(std::shared_ptr<NetConnection> connection);

    const NetStreamClient& client() const { return client_; }
    void setClient(NetStreamClient client) { client_ = std::move(client); }

    // Starts the packaged film at `path` ("data/video/intro.mp4", see File), ending any earlier
    // one silently.
    void play(const std::string& path);
    // Ends playback: nothing more is reported.
    void close();

    // Seconds played so far (the clock time since play, up to the film's length).
    double time() const;
    // The film's length in seconds once known, else 0.
    double duration() const { return duration_; }
    const std::string& path() const { return path_; }
    bool playing() const { return state_ == State::Starting || state_ == State::Playing; }

  private:
    friend class VideoService;
    enum class State { Idle, Starting, Playing, Stopped };

    void deliverStart(uint64_t playId);
    void deliverNotFound(uint64_t playId, const std::string& reason);
    // Called by the video service each tick: reports the end when its time has come.
    void advance(double now);
    void report(const std::string& code, const std::string& level);

    std::shared_ptr<NetConnection> connection_;
    NetStreamClient client_;
    State state_ = State::Idle;
    std::string path_;
    double duration_ = 0;
    double startedAt_ = 0;
    uint64_t playId_ = 0;
};

}  // namespace platform
