#pragma once

namespace platform {

// Milliseconds on the player's virtual clock since it started, as the runtime's getTimer().
int getTimer();

}  // namespace platform
