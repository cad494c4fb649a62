/*
 * Runs the load cycle of a sound: load records the url and size and queues a delivery; the
 * delivery decodes through the audio backend and dispatches "complete" or "ioError". loadId_ ties
 * each queued delivery to its load, so close or a later load makes an older delivery do nothing.
 */
#include "platform/media/Sound.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/media/AudioEngine.h"
#include "platform/runtime/Player.h"

namespace platform {

void Sound::load(const URLRequest& request) {
    if (state_ == State::Loading || state_ == State::Loaded) {
        throw Error("Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.",
                    2037);
    }
    state_ = State::Loading;
    url_ = request.url();
    data_.reset();
    bytesLoaded_ = 0;
    bytesTotal_ = AudioEngine::instance().backend().size(url_);
    const uint64_t id = ++loadId_;
    // The pending delivery holds the sound (when shared) so its listeners still hear the outcome.
    Player::instance().post([self = sharedSelf(), token = lifetimeToken(), this, id] {
        if (token->object) deliver(id);
    });
}

void Sound::close() {
    // Bumping loadId_ below makes the queued delivery return without an event.
    if (state_ != State::Loading) {
        throw IOError("Error #2029: This URLStream object does not have a stream opened.", 2029);
    }
    state_ = State::Empty;
    bytesLoaded_ = bytesTotal_ = 0;
    ++loadId_;
}

void Sound::deliver(uint64_t loadId) {
    if (loadId != loadId_ || state_ != State::Loading) return;
    std::string failure;
    try {
        data_ = AudioEngine::instance().backend().decode(url_);
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    // A backend that returns null without throwing is treated as a failure, logged as "no data".
    if (failure.empty() && data_) {
        state_ = State::Loaded;
        // With no size from the backend, the total is estimated as 16-bit samples: 44100 stereo
        // frames give 176400 bytes.
        if (bytesTotal_ <= 0) bytesTotal_ = data_->frames() * data_->channels() * 2;
        bytesLoaded_ = bytesTotal_;
        Event complete(Event::COMPLETE);
        dispatchCaught(complete);
        return;
    }
    state_ = State::Failed;
    data_.reset();
    bytesLoaded_ = bytesTotal_ = 0;
    Log::write("Sound: cannot load \"" + url_ + "\": " + (failure.empty() ? "no data" : failure));
    IOErrorEvent error(IOErrorEvent::IO_ERROR, false, false, "Error #2032: Stream Error. URL: " + url_, 2032);
    dispatchCaught(error);
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops,
                                          const std::optional<SoundTransform>& transform) {
    // A sound that is not Loaded passes null data to the engine.
    return AudioEngine::instance().start(state_ == State::Loaded ? data_ : nullptr, startTime, loops,
                                         transform.value_or(SoundTransform()));
}

}  // namespace platform
