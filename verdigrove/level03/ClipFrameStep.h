#pragma once

#include <memory>

namespace platform {
class MovieClip;
}

namespace verdigrove::level03 {

// Follows the frame of one child clip from pass to pass, so a cue keyed to a frame of that clip
// sounds when the clip arrives there, not on every pass while it stands still (a resting walk clip,
// a looping creature). Another clip in the same place (a child placed anew) counts as an arrival.
class ClipFrameStep {
  public:
    // The clip's frame when it differs from the last look (or the clip is another one), else 0. A
    // null clip is forgotten and answers 0.
    int arrived(const std::shared_ptr<platform::MovieClip>& clip);
    // Takes the clip's frame as seen: the next change is its first arrival.
    void settle(const std::shared_ptr<platform::MovieClip>& clip);
    // Forgets the last look: the next look counts as an arrival (a walk started on the clip).
    void forget();

  private:
    std::weak_ptr<platform::MovieClip> clip_;
    int frame_ = 0;
};

}  // namespace verdigrove::level03
