/*
 * Finds the carousel loop among the level's loaded sounds and starts it at zero volume when
 * constructed. After that, `setRate` only changes its volume, until `exitSceneHandler` stops it.
 */
#include "verdigrove/level02/Scene28SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02 {

Scene28SoundManager::Scene28SoundManager() {
    _rate = 0;
    auto& store = Level02SoundManager::instance()->sounds;
    // If the sound is not found, `_mp3` and `_channel` stay null, and setRate then only stores the
    // rate.
    if (auto found = store.find(SOUND_NAME); found != store.end()) _mp3 = found->second;
    if (!_mp3) return;
    platform::SoundTransform silent(0, 0);
    silent.setVolume(0);
    _channel = _mp3->play(0, LOOPS, silent);
}

void Scene28SoundManager::setRate(double value) {
    // NaN would pass both comparisons; a rate that is no number silences the loop.
    _rate = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
    if (!_channel) return;
    platform::SoundTransform transform(0, 0);
    transform.setVolume(_rate);
    _channel->setSoundTransform(transform);
}

void Scene28SoundManager::exitSceneHandler() {
    if (_channel) _channel->stop();
    // `_channel` is kept, so `channel()` still returns the stopped channel.
    _mp3 = nullptr;
}

}  // namespace verdigrove::level02
