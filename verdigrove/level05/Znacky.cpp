/*
 * Drives each sign's clip frame by frame from a per-sign state (DARK, LIGHTING, DIMMING).
 * `setZnacky` registers the over and out handlers with the touch manager and starts the frame
 * listener. Those handlers only change the state of the sign named by the manager's last name.
 * `enterFramehandler` then plays, holds or rewinds each clip to match its state. `destroy`
 * unregisters the same handlers, so a new list can be handed over at any time.
 */
#include "verdigrove/level05/Znacky.h"

#include <cstdint>
#include <string>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05 {

Znacky::Znacky() = default;

Znacky::~Znacky() = default;

void Znacky::setZnacky(const std::vector<std::shared_ptr<platform::MovieClip>>& znacky) {
    // Drops the earlier list's hover handlers first, so no clip is registered twice.
    destroy();
    for (const auto& clip : znacky)
        if (clip) _znacky.push_back(clip);
    enabled = true;
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Znacky::enterFramehandler));
    // Sized after empty entries are skipped, so indexes count only the clips actually kept.
    _states.assign(_znacky.size(), DARK);
    auto mouse = core::MouseManager::instance();
    for (const auto& clip : _znacky) {
        clip->stop();
        mouse->aOver(clip, platform::callback(this, &Znacky::mouseOverHandler));
        mouse->aOut(clip, platform::callback(this, &Znacky::mouseOutHandler));
    }
}

void Znacky::destroy() {
    auto mouse = core::MouseManager::instance();
    for (const auto& clip : _znacky) {
        clip->stop();
        mouse->rOver(clip, platform::callback(this, &Znacky::mouseOverHandler));
        mouse->rOut(clip, platform::callback(this, &Znacky::mouseOutHandler));
    }
    _znacky.clear();
    enabled = false;
    removeEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Znacky::enterFramehandler));
}

std::optional<size_t> Znacky::hoveredIndex() const {
    const std::string& name = core::MouseManager::name;
    // The number after the first character, counted from 1: a name with no number there (an exit's
    // "button3") reads as 0 and so names the first sign, an empty one falls outside the list.
    const std::string rest = name.size() > 1 ? name.substr(1) : std::string();
    // "z3" gives "3", 3 - 1 = 2, the third sign.
    const int32_t index = platform::Value(platform::Value(rest).toNumber() - 1).toInt();
    if (index < 0 || size_t(index) >= _states.size()) return std::nullopt;
    return size_t(index);
}

void Znacky::mouseOverHandler() {
    // Only lighting is gated, so a sign lit before `disable` can still dim when left.
    if (!enabled) return;
    if (auto index = hoveredIndex()) _states[*index] = LIGHTING;
}

void Znacky::mouseOutHandler() {
    auto index = hoveredIndex();
    // A dark or already dimming sign is left as it is.
    if (index && _states[*index] == LIGHTING) _states[*index] = DIMMING;
}

void Znacky::enterFramehandler(platform::Event&) {
    const size_t count = _znacky.size();
    // The size is read again on each pass, so a list cleared during the loop stops it.
    for (size_t i = 0; i < count && i < _znacky.size(); ++i) {
        auto& clip = *_znacky[i];
        int& state = _states[i];
        if (state == LIGHTING) {
            // Plays up to LIT and holds there; a clip past LIT (caught while dimming) restarts
            // from REENTRY and plays up to LIT again.
            if (clip.currentFrame() < LIT)
                clip.play();
            else if (clip.currentFrame() == LIT)
                clip.stop();
            else
                clip.gotoAndPlay(REENTRY);
        } else if (state == DIMMING) {
            // From frame 10 the clip plays through 11 … 50, is put back on 1, and the next pass
            // stops it and marks it dark.
            if (clip.currentFrame() > 1) {
                clip.play();
                if (clip.currentFrame() == DIMMED) clip.gotoAndStop(1);
            } else {
                clip.stop();
                state = DARK;
            }
        }
    }
}

}  // namespace verdigrove::level05
