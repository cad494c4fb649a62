/*
 * Replays planned finger actions. The constructor registers `feed` with the player as an input
 * source, `add` keeps the actions sorted by frame, and each `feed` hands every due action to the
 * player's TouchInput.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"

namespace platform {

ScriptedInput::ScriptedInput(Player& player)
    : player_(player), sourceId_(player.addInputSource([this](uint64_t frame) { feed(frame); })) {}

ScriptedInput::~ScriptedInput() {
    player_.removeInputSource(sourceId_);
}

void ScriptedInput::add(const Action& action) {
    if (action.kind == Kind::Tap) {
        // Example: a tap at frame 5 is stored as a press at 5 and a release at 6, so Tap never
        // reaches `feed`.
        add({action.frame, Kind::Press, action.x, action.y, action.touchPointID});
        add({action.frame + 1, Kind::Release, action.x, action.y, action.touchPointID});
        return;
    }
    // Stable by frame: actions of one frame keep the order they were given in.
    auto pos = std::upper_bound(actions_.begin(), actions_.end(), action.frame,
                                [](uint64_t f, const Action& a) { return f < a.frame; });
    actions_.insert(pos, action);
}

void ScriptedInput::feed(uint64_t frame) {
    auto& touch = player_.touch();
    size_t n = 0;
    // Takes every action whose frame is at most `frame`, so actions of frames already passed still
    // happen, in order.
    while (n < actions_.size() && actions_[n].frame <= frame) {
        const Action& a = actions_[n++];
        switch (a.kind) {
            case Kind::Press:
                touch.begin(a.touchPointID, a.x, a.y);
                break;
            case Kind::Move:
                touch.move(a.touchPointID, a.x, a.y);
                break;
            case Kind::Release:
                touch.end(a.touchPointID, a.x, a.y);
                break;
            case Kind::Tap:
                // Unreachable, because `add` splits taps.
                break;
        }
    }
    // Removing the handled actions in one erase after the loop avoids shifting the vector once per
    // action.
    actions_.erase(actions_.begin(), actions_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace platform
