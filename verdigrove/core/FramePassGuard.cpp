#include "verdigrove/core/FramePassGuard.h"

#include "platform/runtime/Player.h"

namespace verdigrove::core {

void FramePassGuard::begin() {
    pass_ = platform::Player::instance().framePass();
}

bool FramePassGuard::react(int frame, int prevFrame, bool& frameCheck) {
    if (frame != seenFrame_) {
        seenFrame_ = frame;
        ++arrival_;
    }
    if (!decide(frame, prevFrame, frameCheck)) return false;
    claimPass_ = platform::Player::instance().framePass();
    claimFrame_ = frame;
    newArrival_ = claimedArrival_ != arrival_;
    claimedArrival_ = arrival_;
    return true;
}

bool FramePassGuard::decide(int frame, int prevFrame, bool& frameCheck) {
    if (frameCheck) {
        frameCheck = false;
        return true;
    }
    if (frame == prevFrame) return false;
    const uint64_t tick = platform::Player::instance().frameCount();
    if (tick == reactedTick_ && frame == reactedFrame_) return false;
    reactedTick_ = tick;
    reactedFrame_ = frame;
    return true;
}

bool FramePassGuard::stale(int frame) const {
    const uint64_t now = platform::Player::instance().framePass();
    if (pass_ <= now) return false;
    // Only a re-entry that found this pass's own frame taken: this pass still owes its reaction.
    return claimPass_ != now || frame != claimFrame_;
}

}  // namespace verdigrove::core
