/*
 * Keeps the player's video state for one world. That state is the playing streams, the single
 * hardware surface and whether a stage listener has been told the availability. Every entry point
 * first calls install, so the state of an earlier world is dropped before it can be used. A ticker
 * advances the streams, and an input source sends availability events to the stage.
 */
#include "platform/media/VideoService.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/media/NetStream.h"
#include "platform/media/StageVideo.h"
#include "platform/media/StageVideoAvailabilityEvent.h"
#include "platform/media/StageVideoEvent.h"
#include "platform/runtime/Player.h"

namespace platform {

VideoService& VideoService::instance() {
    // A function-local static: one service for the whole program, made on first use.
    static VideoService service;
    return service;
}

void VideoService::install() {
    // Only when world_ reports a change: the old streams, surface and listening state are dropped,
    // and the new player gets the hooks.
    if (!world_.changed()) return;
    for (auto& p : playing_) {
        // Streams that still exist are put back to Idle, because they are no longer driven.
        if (p.token->object) p.stream->state_ = NetStream::State::Idle;
    }
    playing_.clear();
    surface_.reset();
    listening_ = false;
    announce_ = false;
    Player& player = Player::instance();
    player.addInputSource([this](uint64_t) { pollStage(); });
    player.addTicker([this] { onTick(); });
}

void VideoService::setStageVideoAvailable(bool available) {
    install();
    // Setting the value it already has announces nothing.
    if (available == available_) return;
    available_ = available;
    announce_ = true;
}

std::vector<std::shared_ptr<StageVideo>> VideoService::stageVideos() {
    install();
    if (!available_) return {};
    // The surface is made on first request and then handed out as the same object until install
    // resets it.
    if (!surface_) surface_ = std::make_shared<StageVideo>();
    return {surface_};
}

void VideoService::add(NetStream& stream) {
    install();
    // The token is kept so that a destroyed stream can be noticed later without touching it.
    playing_.push_back({stream.sharedAs<NetStream>(), &stream, stream.lifetimeToken()});
}

void VideoService::remove(NetStream& stream) {
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.stream == &stream; }),
                   playing_.end());
}

void VideoService::rendering(NetStream& stream) {
    if (!surface_ || surface_->netStream().get() != &stream) return;
    // This local copy keeps the surface alive through the dispatch, even if a listener causes
    // surface_ to be reset.
    auto surface = surface_;
    StageVideoEvent event(StageVideoEvent::RENDER_STATE, false, false, StageVideoEvent::ACCELERATED);
    surface->dispatchCaught(event);
}

void VideoService::pollStage() {
    install();
    Stage& stage = Player::instance().stage();
    const bool listening = stage.hasEventListener(StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY);
    // The event is sent when a listener is present and either none was there on the last poll or
    // the availability has changed. Example: a listener is added, so the next poll sends; later
    // polls stay quiet until setStageVideoAvailable changes the value.
    const bool tell = listening && (!listening_ || announce_);
    listening_ = listening;
    announce_ = false;
    if (!tell) return;
    auto hold = Player::instance().stageShared();
    StageVideoAvailabilityEvent event(
        StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY, false, false,
        available_ ? StageVideoAvailabilityEvent::AVAILABLE : StageVideoAvailabilityEvent::UNAVAILABLE);
    hold->dispatchCaught(event);
}

void VideoService::onTick() {
    install();
    const double now = Player::instance().time();
    // The loop runs over a copy, because advance may add or remove entries in playing_.
    const auto snapshot = playing_;
    for (const auto& p : snapshot) {
        if (p.token->object) p.stream->advance(now);
    }
    // Entries whose stream has been destroyed are dropped after the advance.
    playing_.erase(
        std::remove_if(playing_.begin(), playing_.end(), [](const Playing& p) { return !p.token->object; }),
        playing_.end());
}

}  // namespace platform
