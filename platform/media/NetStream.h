#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/media/FilmReader.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStreamClient.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/VideoFrame.h"

namespace platform {

// Plays a packaged ".mp4" film on the virtual clock. The film's length is read from its header,
// "netStatus" "NetStream.Play.Start" arrives at the next tick (followed by the client's
// onMetaData), and "NetStream.Play.Stop" at the first tick at which that much clock time has passed
// since `play`. Each tick the picture due at that time is decoded (FilmReader), and the film's sound
// plays through the mixer from `play` on. A missing film, or one without a readable header, reports
// "NetStream.Play.StreamNotFound" (level "error") with a log line; a film whose pictures or sound
// turn out damaged or cut short is reported on the log and stops at once, as if it had finished.
// Create with std::make_shared.
class NetStream : public EventDispatcher {
  public:
    // Throws ArgumentError when the connection is missing or not connected.
    explicit NetStream(std::shared_ptr<NetConnection> connection);
    // A stream that goes silences its film's sound.
    ~NetStream() override;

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
    // The picture showing now: null before the first and after close.
    const std::shared_ptr<const VideoFrame>& currentFrame() const;

  private:
    friend class VideoService;
    enum class State { Idle, Starting, Playing, Stopped };

    void deliverStart(uint64_t playId);
    void deliverNotFound(uint64_t playId, const std::string& reason);
    // Called by the video service each tick: reports the end when its time has come.
    void advance(double now);
    void report(const std::string& code, const std::string& level);
    // Opens the pictures and starts the sound; a damaged film is reported and cut short.
    void openFilm(const std::filesystem::path& file);
    void damaged(const std::string& reason);
    void dropFilm();

    std::shared_ptr<NetConnection> connection_;
    NetStreamClient client_;
    State state_ = State::Idle;
    std::string path_;
    double duration_ = 0;
    double startedAt_ = 0;
    uint64_t playId_ = 0;
    std::unique_ptr<FilmReader> reader_;
    std::shared_ptr<SoundChannel> sound_;
    std::shared_ptr<const VideoFrame> frame_;
    bool cutShort_ = false;  // damaged: stops at the next chance
};

}  // namespace platform
