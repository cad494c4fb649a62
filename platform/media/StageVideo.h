#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/media/NetStream.h"

namespace platform {

// A hardware video surface behind the whole display list, from VideoService::stageVideos(): the
// renderer draws the attached stream's picture into its view port. When the attached stream starts
// it sends "renderState" (a StageVideoEvent, status "accelerated").
class StageVideo : public EventDispatcher {
  public:
    void attachNetStream(std::shared_ptr<NetStream> stream) { stream_ = std::move(stream); }
    const std::shared_ptr<NetStream>& netStream() const { return stream_; }

    // The area in stage coordinates the picture fills.
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& r) { viewPort_ = r; }
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }
    const Point& pan() const { return pan_; }
    void setPan(const Point& p) { pan_ = p; }
    const Point& zoom() const { return zoom_; }
    void setZoom(const Point& z) { zoom_ = z; }
    std::vector<std::string> colorSpaces() const { return {"BT.601", "BT.709"}; }
    // The picture showing now, null when there is none; and its size in pixels (0 without one).
    std::shared_ptr<const VideoFrame> currentFrame() const {
        return stream_ ? stream_->currentFrame() : nullptr;
    }
    int videoWidth() const { return stream_ && stream_->currentFrame() ? stream_->currentFrame()->width : 0; }
    int videoHeight() const {
        return stream_ && stream_->currentFrame() ? stream_->currentFrame()->height : 0;
    }

  private:
    std::shared_ptr<NetStream> stream_;
    Rectangle viewPort_;
    int depth_ = 0;
    Point pan_;
    Point zoom_{1, 1};
};

}  // namespace platform
