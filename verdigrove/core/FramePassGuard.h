#pragma once

#include <cstdint>

namespace verdigrove::core {

// Keeps a per-frame handler right when the runtime re-enters it: every jump runs a nested frame,
// which calls the frame handlers again before the outer pass has finished.
// - A label reaction runs once per frame shown: a second pass on the same frame within one tick
//   (a nested frame after a reaction that returned before recording the frame) does not react.
// - In a frame pass, label tests answer only in the pass that took the frame (its `frameStep`
//   answered true), while the clip stays there and no nested pass has reacted since. A nested pass
//   that only re-enters the handler on that frame (another clip jumped in the middle of the pass)
//   leaves the reaction to the pass that took it; a pass that did not take the frame, or a handler
//   that never asks `frameStep`, finds every label test false, so it cannot react a second time.
// - It tells a reaction to a new arrival of the clip on its frame from the one that `frameCheck`
//   repeats on the next frame while the clip stands there (`newArrival`).
class FramePassGuard {
  public:
    // The end of `frameStep`: whether the pass reacts to `frame`. It does when the frame differs from
    // the one last recorded or `frameCheck` is set (which it clears), unless, without `frameCheck`,
    // a pass of this tick already reacted to this frame.
    bool react(int frame, int prevFrame, bool& frameCheck);
    // Whether a label test may answer from the clip's `frame` now: outside every frame pass (a tap,
    // a delayed call, a tween's end) it may; in a pass only as said above.
    bool mayTestLabels(int frame) const;
    // The owner sends its clip to a frame itself (call it before the jump): what the clip shows
    // then is a new arrival, also when the frame number stays, and it is no longer the frame a pass
    // reacted to.
    void jumped() {
        ++arrival_;
        claimPass_ = 0;
    }
    // The pass that reacted last is the first to react since the clip came to its frame (by
    // playing on, or by a jump announced with `jumped`); false when the pass only repeats a
    // reaction to the same stay, as the run that `frameCheck` makes after a jump.
    bool newArrival() const { return newArrival_; }

  private:
    bool decide(int frame, int prevFrame, bool& frameCheck);

    // The pass that reacted last and the frame it reacted to.
    uint64_t claimPass_ = 0;
    int claimFrame_ = 0;
    uint64_t reactedTick_ = 0;
    int reactedFrame_ = 0;
    // The clip's stays: a new one starts when a pass sees another frame or after `jumped`.
    int seenFrame_ = 0;
    uint64_t arrival_ = 0;
    uint64_t claimedArrival_ = 0;
    bool newArrival_ = false;
};

}  // namespace verdigrove::core
