/*
 * Gives a tween a "visible" channel that shows a DisplayObject at the start and sets the requested
 * visibility at finish.
 */
#include "platform/tween/VisiblePlugin.h"

#include "platform/display/DisplayObject.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
class VisibleChannel : public TweenChannel {
  public:
    VisibleChannel(DisplayObject& target, bool visible) : target_(target), visible_(visible) {
        properties_ = {"visible"};
        // Showing happens when the channel is made, at tween start; hiding waits for finish.
        if (visible_) target_.setVisible(true);
    }
    // No intermediate values exist, so rendering does nothing.
    void render(double) override {}
    void finish() override { target_.setVisible(visible_); }

  private:
    DisplayObject& target_;
    bool visible_;
};
}  // namespace

bool VisiblePlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

std::unique_ptr<TweenChannel> VisiblePlugin::start(Object& target, const Value& value,
                                                   const TweenVars&) const {
    // The reference cast throws std::bad_cast for a target that appliesTo rejects.
    return std::make_unique<VisibleChannel>(dynamic_cast<DisplayObject&>(target), value.toBoolean());
}

}  // namespace platform
