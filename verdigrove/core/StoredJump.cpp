/*
 * Stamps each stored frame with the player's jump count so that take() can drop it if the clip has
 * jumped since.
 */
#include "verdigrove/core/StoredJump.h"

#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::core {

StoredJump& StoredJump::operator=(int frame) {
    frame_ = frame;
    decidedAt_ = platform::Player::instance().jumps();
    return *this;
}

int StoredJump::take(const platform::MovieClip& clip) {
    const int frame = frame_;
    frame_ = 0;
    // Equal counts keep the frame; only a strictly later jump of the clip cancels it.
    return clip.lastJump() > decidedAt_ ? 0 : frame;
}

}  // namespace verdigrove::core
