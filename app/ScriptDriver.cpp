#include "app/ScriptDriver.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::app {

ScriptDriver::ScriptDriver(platform::Player& player, const InputScript& script, MovieSource mainMovie)
    : player_(player),
      mainMovie_(std::move(mainMovie)),
      sourceId_(player.addInputSource([this](uint64_t frame) { watch(frame); })),
      input_(player) {
    for (const auto& a : script.actions) {
        if (a.afterLabel.empty()) {
            schedule(a, a.frame);
        } else {
            waiting_.push_back(a);
        }
    }
}

ScriptDriver::~ScriptDriver() {
    player_.removeInputSource(sourceId_);
}

void ScriptDriver::schedule(const InputScript::Action& a, uint64_t frame) {
    input_.add({frame, a.kind, a.x, a.y, a.finger});
}

void ScriptDriver::watch(uint64_t frame) {
    if (waiting_.empty()) return;
    auto movie = mainMovie_ ? mainMovie_() : nullptr;
    if (!movie) return;
    // Every label standing at the current frame counts, not only the first.
    std::vector<std::string> labels;
    for (const auto& l : movie->currentLabels())
        if (l.frame == movie->currentFrame()) labels.push_back(l.name);
    if (labels.empty()) return;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (std::find(labels.begin(), labels.end(), it->afterLabel) == labels.end()) {
            ++it;
            continue;
        }
        platform::Log::write("script: label \"" + it->afterLabel + "\" reached; " +
                             InputScript::kindName(it->kind) + " at (" + platform::numberText(it->x) + ", " +
                             platform::numberText(it->y) + ") in frame " + std::to_string(frame + it->frame));
        schedule(*it, frame + it->frame);
        it = waiting_.erase(it);
    }
}

}  // namespace verdigrove::app
