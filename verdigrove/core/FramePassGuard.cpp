/*
 * Decides whether a frame handler reacts in the current pass and notes which pass took the frame.
 * Inside a pass, mayTestLabels answers true only after react has claimed that frame.
 */
#include "verdigrove/core/FramePassGuard.h"

#include "platform/runtime/Player.h"

namespace verdigrove::core {

bool FramePassGuard::react(int frame, int prevFrame, bool& frameCheck) {
    if (frame != seenFrame_) {
        seenFrame_ = frame;
        ++arrival_;
    }
    if (!decide(frame, prevFrame, frameCheck)) return false;
    claimPass_ = platform::Player::instance().framePass();
    claimFrame_ = frame;
    // A stay that was claimed before is a repeat, not a new arrival.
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
    // The same tick and frame means a nested pass already reacted.
    if (tick == reactedTick_ && frame == reactedFrame_) return false;
    reactedTick_ = tick;
    reactedFrame_ = frame;
    return true;
}

bool FramePassGuard::mayTestLabels(int frame) const {
    const auto& player = platform::Player::instance();
    if (!player.inFramePass()) return true;
    return claimPass_ == player.framePass() && frame == claimFrame_;
}

}  // namespace verdigrove::core
