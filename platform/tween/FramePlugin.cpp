/*
 * A "frame" plugin for MovieClip targets. check validates the end value when the tween is made.
 * start reads the clip's current frame as the start and builds a FrameChannel. On each render the
 * channel interpolates, rounds to the nearest frame, clamps to 1..totalFrames, and jumps only when
 * the frame differs from the current one.
 */
#include "platform/tween/FramePlugin.h"

#include <algorithm>
#include <cmath>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
class FrameChannel : public TweenChannel {
  public:
    FrameChannel(MovieClip& clip, double start, double end)
        : clip_(clip), start_(start), change_(end - start) {
        properties_ = {"frame"};
    }
    void render(double ratio) override {
        // Raising the last frame to at least 1 keeps the clamp range valid for a clip that reports
        // no frames.
        const int last = std::max(1, clip_.totalFrames());
        // Adding 0.5 before floor rounds halves up: start 1, change 4, ratio 0.5 gives 3.5, so
        // frame 4.
        const double f = std::floor(start_ + change_ * ratio + 0.5);
        const int frame = static_cast<int>(std::clamp(f, 1.0, static_cast<double>(last)));
        // As the runtime's kit: a jump (with its nested frame) only when the frame changes.
        if (frame != clip_.currentFrame()) clip_.gotoAndStop(frame);
    }

  private:
    MovieClip& clip_;
    double start_;
    double change_;
};
}  // namespace

bool FramePlugin::appliesTo(Object& target) const {
    return dynamic_cast<MovieClip*>(&target) != nullptr;
}

void FramePlugin::check(Object&, const Value& value, const TweenVars&) const {
    // The result is discarded; the call surfaces an unusable value at creation, before any start
    // frame exists.
    endValue(value, 0, name());
}

std::unique_ptr<TweenChannel> FramePlugin::start(Object& target, const Value& value, const TweenVars&) const {
    auto& clip = dynamic_cast<MovieClip&>(target);
    // The start frame is read when the tween starts, not when it is made.
    const double from = clip.currentFrame();
    return std::make_unique<FrameChannel>(clip, from, endValue(value, from, name()));
}

}  // namespace platform
