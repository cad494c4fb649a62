/*
 * Drives film playback as a small state machine: play reads the header length, registers with the
 * video service, opens pictures and sound, and posts the start report; the service then calls
 * advance each tick until the clock passes the length or the film proves damaged. Each play or
 * close bumps playId_, and every queued delivery compares its captured id, so results meant for an
 * earlier play are dropped. Idle means closed; Stopped means ended or not found.
 */
#include "platform/media/NetStream.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/files/File.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/MovieHeader.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"

namespace platform {

namespace {
// Clock sums drift by a few ulps; a film ends at its tick, not one late.
constexpr double kClockSlack = 1e-6;
// A film whose pictures or sound end this much before its header says is cut short.
constexpr double kShortBy = 0.5;

// Formats a time for log lines, e.g. 3.456 gives "3.46 s".
std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}
}  // namespace

NetStream::NetStream(std::shared_ptr<NetConnection> connection) : connection_(std::move(connection)) {
    if (!connection_) throw ArgumentError("Error #2126: NetConnection object must be connected.", 2126);
    if (!connection_->connected())
        throw ArgumentError("Error #2126: NetConnection object must be connected.", 2126);
    VideoService::instance().install();
}

NetStream::~NetStream() {
    if (sound_) sound_->stop();
}

void NetStream::play(const std::string& path) {
    // Closing first bumps playId_, so a start or not-found delivery still queued for the earlier
    // film is ignored.
    close();
    path_ = path;
    const uint64_t id = playId_;
    std::string failure;
    std::filesystem::path file;
    try {
        file = File(path).fileForReading();
        duration_ = MovieHeader::read(file).seconds();
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    auto token = lifetimeToken();
    auto self = sharedSelf();
    // A missing file or bad header leaves the stream Stopped, with length 0 and not registered
    // with the video service; the error is reported at the next tick, not thrown.
    if (!failure.empty()) {
        duration_ = 0;
        state_ = State::Stopped;
        Player::instance().post([self, token, this, id, failure] {
            if (token->object) deliverNotFound(id, failure);
        });
        return;
    }
    state_ = State::Starting;
    startedAt_ = Player::instance().time();
    VideoService::instance().add(*this);
    openFilm(file);
    Player::instance().post([self, token, this, id] {
        if (token->object) deliverStart(id);
    });
}

void NetStream::openFilm(const std::filesystem::path& file) {
    try {
        reader_ = std::make_unique<FilmReader>(file);
        auto sound = FilmReader::readSound(file);
        // Example: the header says 10 s and the sound lasts 9.4 s, so 9.4 + 0.5 < 10 and the film
        // counts as damaged; 9.6 s would pass.
        if (sound && sound->lengthMs() / 1000 + kShortBy < duration_) {
            throw IOError("its sound ends after " + seconds(sound->lengthMs() / 1000));
        }
        if (sound) sound_ = AudioEngine::instance().start(std::move(sound), 0, 1, SoundTransform());
    } catch (const std::exception& e) {
        damaged(errorMessage(e));
    }
}

void NetStream::damaged(const std::string& reason) {
    Log::write("NetStream: damaged film \"" + path_ + "\": " + reason + "; it ends here");
    cutShort_ = true;
    // The last frame stays on show; advance sees cutShort_ and stops the stream at its next call.
    reader_.reset();
    if (sound_) sound_->stop();
}

void NetStream::dropFilm() {
    reader_.reset();
    if (sound_) sound_->stop();
    sound_.reset();
    frame_.reset();
    cutShort_ = false;
}

const std::shared_ptr<const VideoFrame>& NetStream::currentFrame() const {
    static const std::shared_ptr<const VideoFrame> none;
    return state_ == State::Idle ? none : frame_;
}

void NetStream::close() {
    ++playId_;
    // Only a Starting or Playing stream is registered with the video service.
    if (playing()) VideoService::instance().remove(*this);
    state_ = State::Idle;
    dropFilm();
}

double NetStream::time() const {
    switch (state_) {
        case State::Idle:
            return 0;
        case State::Starting:
        case State::Playing:
            // A clock reading before startedAt_ gives 0, and one past the end gives the film's
            // length.
            return std::clamp(Player::instance().time() - startedAt_, 0.0, duration_);
        case State::Stopped:
            return duration_;
    }
    return 0;
}

void NetStream::report(const std::string& code, const std::string& level) {
    NetStatusEvent event = NetStatusEvent::status(code, level);
    dispatchCaught(event);
}

void NetStream::deliverNotFound(uint64_t playId, const std::string& reason) {
    if (playId != playId_) return;
    Log::write("NetStream: cannot play \"" + path_ + "\": " + reason);
    report("NetStream.Play.StreamNotFound", "error");
}

void NetStream::deliverStart(uint64_t playId) {
    if (playId != playId_ || state_ != State::Starting) return;
    state_ = State::Playing;
    // Keeps this stream alive if a listener drops its last reference during the report.
    auto hold = sharedSelf();
    report("NetStream.Play.Start", "status");
    if (playId != playId_) return;  // closed by a listener
    VideoService::instance().rendering(*this);
    if (playId != playId_ || !client_.onMetaData) return;
    try {
        client_.onMetaData(Value::object({{"duration", duration_}}));
    } catch (const std::exception& e) {
        Log::write("Uncaught error in onMetaData: " + errorMessage(e));
    }
}

void NetStream::advance(double now) {
    if (state_ != State::Playing) return;
    const double played = now - startedAt_;
    if (reader_ && !cutShort_) {
        try {
            // A null frame leaves the previous picture showing.
            if (auto frame = reader_->frameAt(played)) frame_ = std::move(frame);
            // Pictures count as short only once the reader has ended, the film has pictures, they
            // end more than half a second before the header length, and playback has passed their
            // end.
            if (reader_->ended() && reader_->hasPicture() && reader_->end() + kShortBy < duration_ &&
                played > reader_->end()) {
                throw IOError("its pictures end after " + seconds(reader_->end()));
            }
        } catch (const std::exception& e) {
            damaged(errorMessage(e));
        }
    }
    // Returns while time remains; the slack lets a clock sum a few ulps below startedAt_ +
    // duration_ still end on this tick. A damaged film skips the wait.
    if (!cutShort_ && now + kClockSlack < startedAt_ + duration_) return;
    auto hold = sharedSelf();
    state_ = State::Stopped;
    reader_.reset();
    if (sound_) sound_->stop();
    VideoService::instance().remove(*this);
    report("NetStream.Play.Stop", "status");
}

}  // namespace platform
