/*
 * Reads the milliseconds from the Player singleton's timer.
 */
#include "platform/utils/getTimer.h"

#include "platform/runtime/Player.h"

namespace platform {

int getTimer() {
    return Player::instance().timerMs();
}

}  // namespace platform
