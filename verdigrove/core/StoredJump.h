#pragma once

#include <cstdint>

namespace platform {
class MovieClip;
}

namespace verdigrove::core {

// A jump a per-frame pass decides for the next pass (`_gotoFrameAndStop`, `_gotoFrameAndPlay`): a
// frame number, 0 for none, assigned and read as an int. It notes when it was decided, so that a
// jump of the same clip made later (a tap's, a delayed call's) stands: carrying out the older
// decision after it would undo it, as a tap on the very next tick would be undone.
class StoredJump {
  public:
    StoredJump& operator=(int frame);
    operator int() const { return frame_; }

    // The frame to go to, and no jump stored any more: 0 when none is stored or `clip` has jumped
    // since the jump was decided.
    int take(const platform::MovieClip& clip);

  private:
    int frame_ = 0;
    uint64_t decidedAt_ = 0;
};

}  // namespace verdigrove::core
