#include "verdigrove/level05/Znacky.h"

#include <cctype>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05 {

Znacky::Znacky() = default;

Znacky::~Znacky() = default;

void Znacky::setZnacky(const std::vector<std::shared_ptr<platform::MovieClip>>& znacky) {
    destroy();
    for (const auto& clip : znacky)
        if (clip) _znacky.push_back(clip);
    enabled = true;
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Znacky::enterFramehandler));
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
    // "z" and one to three digits: a place in the list, counted from 1.
    if (name.size() < 2 || name.size() > 4 || name[0] != 'z') return std::nullopt;
    size_t place = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        place = place * 10 + size_t(name[i] - '0');
    }
    if (place < 1 || place > _states.size()) return std::nullopt;
    return place - 1;
}

void Znacky::mouseOverHandler() {
    if (!enabled) return;
    if (auto index = hoveredIndex()) _states[*index] = LIGHTING;
}

void Znacky::mouseOutHandler() {
    auto index = hoveredIndex();
    if (index && _states[*index] == LIGHTING) _states[*index] = DIMMING;
}

void Znacky::enterFramehandler(platform::Event&) {
    const size_t count = _znacky.size();
    for (size_t i = 0; i < count && i < _znacky.size(); ++i) {
        auto& clip = *_znacky[i];
        int& state = _states[i];
        if (state == LIGHTING) {
            if (clip.currentFrame() < LIT)
                clip.play();
            else if (clip.currentFrame() == LIT)
                clip.stop();
            else
                clip.gotoAndPlay(REENTRY);
        } else if (state == DIMMING) {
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
