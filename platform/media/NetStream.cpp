#include "platform/media/NetStream.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/files/File.h"
#include "platform/media/MovieHeader.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"

namespace platform {

namespace {
// Clock sums drift by a few ulps; a film ends at its tick, not one late.
constexpr double kClockSlack = 1e-6;
}  // namespace

NetStream::NetStream(std::shared_ptr<NetConnection> connection) : connection_(std::move(connection)) {
    if (!connection_) throw ArgumentError("Error #2126: NetConnection object must be connected.", 2126);
    if (!connection_->connected())
        throw ArgumentError("Error #2126: NetConnection object must be connected.", 2126);
    VideoService::instance().install();
}

void NetStream::play(const std::string& path) {
    close();
    path_ = path;
    const uint64_t id = playId_;
    std::string failure;
    try {
        duration_ = MovieHeader::read(File(path).fileForReading()).seconds();
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    auto token = lifetimeToken();
    auto self = sharedSelf();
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
    Player::instance().post([self, token, this, id] {
        if (token->object) deliverStart(id);
    });
}

void NetStream::close() {
    ++playId_;
    if (playing()) VideoService::instance().remove(*this);
    state_ = State::Idle;
}

double NetStream::time() const {
    switch (state_) {
        case State::Idle:
            return 0;
        case State::Starting:
        case State::Playing:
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
    if (state_ != State::Playing || now + kClockSlack < startedAt_ + duration_) return;
    auto hold = sharedSelf();
    state_ = State::Stopped;
    VideoService::instance().remove(*this);
    report("NetStream.Play.Stop", "status");
}

}  // namespace platform
