#include "verdigrove/level05/VodaPrisery.h"

#include <utility>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05 {

VodaPrisery::VodaPrisery() = default;

VodaPrisery::~VodaPrisery() {
    destroy();
}

void VodaPrisery::setScene(std::function<void(int)> priseraOverHandler) {
    scene = std::move(priseraOverHandler);
}

void VodaPrisery::setPrisery(std::vector<std::shared_ptr<platform::MovieClip>> clips) {
    destroy();
    _prisery = std::move(clips);
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &VodaPrisery::enterFramehandler));
    _states.assign(_prisery.size(), 0);
    _counters.assign(_prisery.size(), 0);
}

void VodaPrisery::destroy() {
    ++_generation;
    for (const auto& clip : _prisery)
        if (clip) clip->stop();
    _prisery.clear();
    _states.clear();
    _counters.clear();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &VodaPrisery::enterFramehandler));
}

int VodaPrisery::stepOf(size_t index) const {
    if (_states[index] != 1) return 0;
    const int64_t counter = _counters[index];
    if (counter > FAST_SHARE * counterMax) return 3;
    if (counter > MEDIUM_SHARE * counterMax) return 2;
    if (counter > 0) return 1;
    return 0;
}

void VodaPrisery::stepTo(platform::MovieClip& clip, int frame) {
    // Past the end the creature starts over at its first frame rather than wrapping round.
    clip.gotoAndStop(frame <= clip.totalFrames() ? frame : 1);
}

void VodaPrisery::enterFramehandler(platform::Event&) {
    const uint64_t generation = _generation;
    for (size_t i = 0; i < _prisery.size(); ++i) {
        // Held: the handler below may let the set go.
        const std::shared_ptr<platform::MovieClip> clip = _prisery[i];
        if (!clip) continue;
        // Only a finger that is down strokes: the manager keeps a lifted finger's last position, and
        // a creature lying there would be touched on every frame until the next touch.
        if (core::MouseManager::mDown && core::MouseManager::hitLineMouseObject(clip, 0, 0, false)) {
            _states[i] = 1;
            _counters[i] = counterMax;
            if (scene) scene(static_cast<int>(i));
            if (generation != _generation) return;
        }
        --_counters[i];
        const int step = stepOf(i);
        if (step == 0)
            clip->play();
        else
            stepTo(*clip, clip->currentFrame() + step);
        if (generation != _generation) return;
        // The body is stepped by hand even while the creature plays by itself.
        if (auto telo = std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("telo"))) {
            stepTo(*telo, telo->currentFrame() + step + 1);
            if (generation != _generation) return;
        }
    }
}

}  // namespace verdigrove::level05
