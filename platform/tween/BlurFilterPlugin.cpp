/*
 * Tweens the blur entry in a display object's filter list. start copies the first blur found, or a
 * default filter with blurX and blurY set to 0, and overrides only the fields named in the value.
 * The channel rewrites the whole list on every render and can strip the blur in finish.
 */
#include "platform/tween/BlurFilterPlugin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/values/Value.h"

namespace platform {

namespace {
bool isBlur(const BitmapFilter& f) {
    return f.kind == BitmapFilter::Kind::Blur;
}

class BlurChannel : public TweenChannel {
  public:
    BlurChannel(DisplayObject& target, const BitmapFilter& start, const BitmapFilter& end, bool remove)
        : target_(target), start_(start), end_(end), remove_(remove) {
        properties_ = {"blurFilter"};
    }
    void render(double r) override {
        // Works on a copy of the list and writes it back with setFilters; if the blur was removed
        // since the last step, a fresh copy of the start filter is appended before interpolating.
        auto filters = target_.filters();
        auto it = std::find_if(filters.begin(), filters.end(), isBlur);
        if (it == filters.end()) it = filters.insert(filters.end(), start_);
        it->blurX = start_.blurX + (end_.blurX - start_.blurX) * r;
        it->blurY = start_.blurY + (end_.blurY - start_.blurY) * r;
        // Quality is interpolated as a real number and rounded, so it steps; from 1 to 3 it is
        // already 2 at r = 0.25 (lround of 1.5).
        it->quality = static_cast<int>(std::lround(start_.quality + (end_.quality - start_.quality) * r));
        target_.setFilters(std::move(filters));
    }
    void finish() override {
        // Without remove, the blur reached at the end stays on the object.
        if (!remove_) return;
        auto filters = target_.filters();
        auto it = std::find_if(filters.begin(), filters.end(), isBlur);
        if (it != filters.end()) filters.erase(it);
        target_.setFilters(std::move(filters));
    }

  private:
    DisplayObject& target_;
    BitmapFilter start_;
    BitmapFilter end_;
    bool remove_;
};
}  // namespace

bool BlurFilterPlugin::appliesTo(Object& target) const {
    return dynamic_cast<DisplayObject*>(&target) != nullptr;
}

void BlurFilterPlugin::check(Object&, const Value& value, const TweenVars&) const {
    if (!value.isObject()) throw ArgumentError("blurFilter must be an object such as {blurX: 5}");
    for (const char* key : {"blurX", "blurY", "quality"}) {
        if (value.hasOwnProperty(key)) endValue(value[key], 0, key);
    }
}

std::unique_ptr<TweenChannel> BlurFilterPlugin::start(Object& target, const Value& value,
                                                      const TweenVars&) const {
    auto& display = dynamic_cast<DisplayObject&>(target);
    const auto& filters = display.filters();
    auto it = std::find_if(filters.begin(), filters.end(), isBlur);
    BitmapFilter from;
    if (it != filters.end()) {
        from = *it;
    } else {
        // With no blur present the tween starts unblurred; the other fields keep their
        // default-constructed values.
        from.blurX = from.blurY = 0;
    }
    BitmapFilter to = from;
    if (value.hasOwnProperty("blurX")) to.blurX = endValue(value["blurX"], from.blurX, "blurX");
    if (value.hasOwnProperty("blurY")) to.blurY = endValue(value["blurY"], from.blurY, "blurY");
    if (value.hasOwnProperty("quality")) {
        // The end quality is truncated toward zero here, while render rounds the values in
        // between.
        to.quality = static_cast<int>(endValue(value["quality"], from.quality, "quality"));
    }
    return std::make_unique<BlurChannel>(display, from, to, value["remove"].toBoolean());
}

}  // namespace platform
