#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/media/NetStream.h"

namespace platform {

// A film on the display list: a rectangle of the given size that shows the attached stream's
// current picture, scaled to fill it.
class Video : public DisplayObject {
  public:
    explicit Video(int width = 320, int height = 240);

    void attachNetStream(std::shared_ptr<NetStream> stream) { stream_ = std::move(stream); }
    const std::shared_ptr<NetStream>& netStream() const { return stream_; }
    void clear() {}

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }
    int deblocking() const { return deblocking_; }
    void setDeblocking(int v) { deblocking_ = v; }
    // The picture showing now, null when there is none; and its size in pixels (0 without one).
    std::shared_ptr<const VideoFrame> currentFrame() const;
    int videoWidth() const;
    int videoHeight() const;

    Rectangle contentBounds() const override;
    std::string className() const override { return "Video"; }

  private:
    int videoBoxWidth_;
    int videoBoxHeight_;
    std::shared_ptr<NetStream> stream_;
    bool smoothing_ = false;
    int deblocking_ = 0;
};

}  // namespace platform
