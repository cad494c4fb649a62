/*
 * Reports a clip's frame only once: arrived keeps the clip weakly with its last frame, and settle
 * records without reporting.
 */
#include "verdigrove/level03/ClipFrameStep.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03 {

int ClipFrameStep::arrived(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) {
        forget();
        return 0;
    }
    const int frame = clip->currentFrame();
    const bool same = clip_.lock() == clip && frame_ == frame;
    clip_ = clip;
    frame_ = frame;
    // E.g. the same clip on frame 12 twice gives 12, then 0.
    return same ? 0 : frame;
}

void ClipFrameStep::settle(const std::shared_ptr<platform::MovieClip>& clip) {
    clip_ = clip;
    frame_ = clip ? clip->currentFrame() : 0;
}

void ClipFrameStep::forget() {
    clip_.reset();
    frame_ = 0;
}

}  // namespace verdigrove::level03
