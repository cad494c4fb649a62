/*
 * Turns a placement's fluent settings into a ChildPlacement. The initial state becomes a keyframe
 * at the first frame. Each added key becomes a further keyframe that starts as a copy of the one
 * before, so properties a key leaves unset carry over.
 */
#include "platform/timeline/PlacementBuilder.h"

namespace platform {

namespace {

// Always copies the frame and the tween flag, but copies only the properties the change sets; the
// rest of k keep their earlier values.
void merge(Keyframe& k, const PlacementBuilder::Key& change) {
    k.frame = change.frame;
    if (change.x) k.x = *change.x;
    if (change.y) k.y = *change.y;
    if (change.scaleX) k.scaleX = *change.scaleX;
    if (change.scaleY) k.scaleY = *change.scaleY;
    if (change.rotation) k.rotation = *change.rotation;
    if (change.alpha) k.alpha = *change.alpha;
    if (change.visible) k.visible = *change.visible;
    k.tween = change.tween;
}

}  // namespace

PlacementBuilder& PlacementBuilder::frames(int first, int last) {
    first_ = first;
    last_ = last;
    return *this;
}

PlacementBuilder& PlacementBuilder::at(double x, double y) {
    initial_.x = x;
    initial_.y = y;
    return *this;
}

PlacementBuilder& PlacementBuilder::scale(double scaleX, double scaleY) {
    initial_.scaleX = scaleX;
    initial_.scaleY = scaleY;
    return *this;
}

PlacementBuilder& PlacementBuilder::rotation(double degrees) {
    initial_.rotation = degrees;
    return *this;
}

PlacementBuilder& PlacementBuilder::alpha(double alpha) {
    initial_.alpha = alpha;
    return *this;
}

PlacementBuilder& PlacementBuilder::visible(bool visible) {
    initial_.visible = visible;
    return *this;
}

PlacementBuilder& PlacementBuilder::tween(bool on) {
    initial_.tween = on;
    return *this;
}

PlacementBuilder& PlacementBuilder::key(const Key& key) {
    keys_.push_back(key);
    return *this;
}

ChildPlacement PlacementBuilder::build(int timelineFrames) const {
    ChildPlacement p;
    p.name = name_;
    p.symbol = symbol_;
    p.firstFrame = first_;
    // A last frame of 0 means the end of the timeline: with the defaults on a 60-frame timeline
    // the placement spans frames 1 to 60.
    p.lastFrame = last_ == 0 ? timelineFrames : last_;
    Keyframe k;
    Key initial = initial_;
    // The initial state's own frame field is ignored; its keyframe always sits at firstFrame.
    initial.frame = p.firstFrame;
    merge(k, initial);
    p.keys.push_back(k);
    // Keys are appended in the order key() was called and are not sorted here.
    for (const Key& change : keys_) {
        merge(k, change);
        p.keys.push_back(k);
    }
    return p;
}

}  // namespace platform
