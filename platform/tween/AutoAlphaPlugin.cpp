/*
 * Tweens a display object's alpha from its current value and, after each step, sets visibility so
 * the object is hidden only while alpha is exactly 0. check validates the end value against a
 * start of 0, then start reads the live alpha and gives the channel both ends.
 */
#include "platform/tween/AutoAlphaPlugin.h"

#include "platform/display/DisplayObject.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
class AutoAlphaChannel : public TweenChannel {
  public:
    AutoAlphaChannel(DisplayObject& target, double start, double end)
        : target_(target), start_(start), change_(end - start) {
        properties_ = {"alpha", "visible"};
    }
    void render(double ratio) override {
        target_.setAlpha(start_ + change_ * ratio);
        // Reads alpha back from the target rather than using the computed number, so visibility
        // follows the value setAlpha actually stored.
        target_.setVisible(target_.alpha() != 0);
    }

  private:
    DisplayObject& target_;
    double start_;
    double change_;
};
}  // namespace

bool AutoAlphaPlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

void AutoAlphaPlugin::check(Object&, const Value& value, const TweenVars&) const {
    endValue(value, 0, name());
}

std::unique_ptr<TweenChannel> AutoAlphaPlugin::start(Object& target, const Value& value,
                                                     const TweenVars&) const {
    auto& display = dynamic_cast<DisplayObject&>(target);
    const double from = display.alpha();
    return std::make_unique<AutoAlphaChannel>(display, from, endValue(value, from, name()));
}

}  // namespace platform
