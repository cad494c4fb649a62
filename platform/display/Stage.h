#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// The root of the display list. Its size is the logical stage; the frame rate lives with the player.
class Stage : public DisplayObjectContainer {
  public:
    Stage(int stageWidth, int stageHeight);

    int stageWidth() const { return stageWidth_; }
    void setStageWidth(int v) { stageWidth_ = v; }
    int stageHeight() const { return stageHeight_; }
    void setStageHeight(int v) { stageHeight_ = v; }
    const std::string& quality() const { return quality_; }
    void setQuality(const std::string& q) { quality_ = q; }
    double frameRate() const;
    void setFrameRate(double fps);

    std::shared_ptr<InteractiveObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<InteractiveObject>& f) { focus_ = f; }

    // The runtime's stage has no name of its own; its text form is "null".
    void setName(const std::string&) override {}

    // The topmost interactive object under a stage point, or the stage itself.
    std::shared_ptr<InteractiveObject> hitTarget(const Point& stagePoint);

    std::string className() const override { return "Stage"; }

  private:
    int stageWidth_;
    int stageHeight_;
    std::string quality_ = "high";
    std::weak_ptr<InteractiveObject> focus_;
};

}  // namespace platform
