#pragma once

#include <cstdint>

namespace verdigrove::core {

// Keeps a per-frame handler right when the runtime re-enters it: every jump runs a nested frame,
// which calls the frame handlers again before the outer pass has finished.
// - A label reaction runs once per frame shown: a second pass on the same frame within one tick
//   (a nested frame after a reaction that returned before recording the frame) does not react.
// - After a nested pass has handled the frame the outer pass jumped to, the outer pass's remaining
//   label tests are false. A nested pass that only re-enters the handler on the frame this pass has
//   taken (another clip jumped in the middle of the pass, between `frameStep` and the label tests)
//   leaves the reaction to this pass: that nested pass does not react to the frame, so the frame
//   would otherwise go without any reaction.
// - It tells a reaction to a new arrival of the clip on its frame from the one that `frameCheck`
//   repeats on the next frame while the clip stands there (`newArrival`).
class FramePassGuard {
  public:
    // The start of a pass (the first step of `frameStep`).
    void begin();
    // The end of `frameStep`: whether the pass reacts to `frame`. It does when the frame differs from
    // the one last recorded or `frameCheck` is set (which it clears), unless, without `frameCheck`,
    // a pass of this tick already reacted to this frame.
    bool react(int frame, int prevFrame, bool& frameCheck);
    // A nested pass has run since `begin` and the outer pass must not test labels any more on the
    // clip's `frame`: the nested pass reacted, or the clip left the frame this pass reacted to.
    bool stale(int frame) const;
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

    uint64_t pass_ = 0;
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
