#pragma once

#include <cstdint>

namespace verdigrove::core {

// Keeps a per-frame handler right when the runtime re-enters it: every jump runs a nested frame,
// which calls the frame handlers again before the outer pass has finished.
// - A label reaction runs once per frame shown: a second pass on the same frame within one tick
//   (a nested frame after a reaction that returned before recording the frame) does not react.
// - After a nested pass has handled the frame the outer pass jumped to, the outer pass's remaining
//   label tests are false.
class FramePassGuard {
  public:
    // The start of a pass (the first step of `frameStep`).
    void begin();
    // The end of `frameStep`: whether the pass reacts to `frame`. It does when the frame differs from
    // the one last recorded or `frameCheck` is set (which it clears), unless, without `frameCheck`,
    // a pass of this tick already reacted to this frame.
    bool react(int frame, int prevFrame, bool& frameCheck);
    // A nested pass has run since `begin`: the outer pass must not test labels any more.
    bool stale() const;

  private:
    uint64_t pass_ = 0;
    uint64_t reactedTick_ = 0;
    int reactedFrame_ = 0;
};

}  // namespace verdigrove::core
