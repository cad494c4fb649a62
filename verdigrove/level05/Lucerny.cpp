/*
 * Drives a set of lantern clips frame by frame with a small state machine per lantern: dark,
 * lighting, or dimming. `setLucernas` takes the clips, resets every state to dark and starts the
 * frame listener. `enterFramehandler` advances each clip by its state, then moves a lantern into
 * or out of lighting by the finger's speed and distance. `destroy` stops the clips and the
 * listener.
 */
#include "verdigrove/level05/Lucerny.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05 {

Lucerny::Lucerny() = default;

Lucerny::~Lucerny() = default;

// Null clips are skipped before `_states` is sized, so each state lines up with the kept clip of
// the same index.
void Lucerny::setLucernas(const std::vector<std::shared_ptr<platform::MovieClip>>& lucernas) {
    destroy();
    for (const auto& clip : lucernas)
        if (clip) _lucernas.push_back(clip);
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Lucerny::enterFramehandler));
    _states.assign(_lucernas.size(), DARK);
    for (const auto& clip : _lucernas)
        clip->stop();
}

void Lucerny::destroy() {
    for (const auto& clip : _lucernas)
        clip->stop();
    _lucernas.clear();
    removeEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Lucerny::enterFramehandler));
}

void Lucerny::enterFramehandler(platform::Event&) {
    // The size is checked again on every step, so a list emptied during the pass ends the loop
    // instead of being read past its end.
    const size_t count = _lucernas.size();
    for (size_t i = 0; i < count && i < _lucernas.size(); ++i) {
        auto& clip = *_lucernas[i];
        int& state = _states[i];
        // A lighting lantern plays forward until frame `LIT` and then stops there, staying lit
        // while touched.
        if (state == LIGHTING) {
            if (clip.currentFrame() < LIT)
                clip.play();
            else if (clip.currentFrame() == LIT)
                clip.stop();
        } else if (state == DIMMING) {
            // A dimming lantern plays on; on reaching `DIMMED` it jumps back to frame 1. The next
            // frame then finds it on frame 1 and marks it dark.
            if (clip.currentFrame() > 1) {
                clip.play();
                if (clip.currentFrame() == DIMMED) clip.gotoAndStop(1);
            } else {
                clip.stop();
                state = DARK;
            }
        }
        // The finger is tested after the step, so a new state shows on the next frame.
        if (core::MouseManager::mVel > 1) {
            const int d = static_cast<int>(core::MouseManager::getDistanceFromTarget(_lucernas[i]));
            if (d < REACH) {
                state = LIGHTING;
                continue;
            }
        }
        // A lighting lantern that the finger did not reach this frame starts to dim; dark and
        // dimming lanterns keep their state.
        if (state == LIGHTING) state = DIMMING;
    }
}

}  // namespace verdigrove::level05
