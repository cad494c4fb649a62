/*
 * Gives a Video its sizes: the picture size comes from the attached stream's current frame, and
 * the bounds come from the fixed box.
 */
#include "platform/media/Video.h"

namespace platform {

Video::Video(int width, int height) : videoBoxWidth_(width), videoBoxHeight_(height) {}

std::shared_ptr<const VideoFrame> Video::currentFrame() const {
    return stream_ ? stream_->currentFrame() : nullptr;
}

int Video::videoWidth() const {
    const auto frame = currentFrame();
    return frame ? frame->width : 0;
}

int Video::videoHeight() const {
    const auto frame = currentFrame();
    return frame ? frame->height : 0;
}

// The bounds follow the box, not the film: a 640x480 film in the default box still reports
// 320x240.
Rectangle Video::contentBounds() const {
    return Rectangle(0, 0, videoBoxWidth_, videoBoxHeight_);
}

}  // namespace platform
