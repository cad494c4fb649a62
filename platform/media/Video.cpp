#include "platform/media/Video.h"

namespace platform {

Video::Video(int width, int height) : videoBoxWidth_(width), videoBoxHeight_(height) {}

Rectangle Video::contentBounds() const {
    return Rectangle(0, 0, videoBoxWidth_, videoBoxHeight_);
}

}  // namespace platform
