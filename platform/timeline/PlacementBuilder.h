#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/timeline/ChildPlacement.h"

namespace platform {

// One placed child under construction (see MovieBuilder). The placement's own state holds from its
// first frame; keys change some properties from a later frame on, the rest carry over.
class PlacementBuilder {
  public:
    struct Key {
        int frame = 1;
        std::optional<double> x{};
        std::optional<double> y{};
        std::optional<double> scaleX{};
        std::optional<double> scaleY{};
        std::optional<double> rotation{};
        std::optional<double> alpha{};
        std::optional<bool> visible{};
        // Move linearly from this key to the next.
        bool tween = false;
    };

    PlacementBuilder(std::string name, std::string symbol)
        : name_(std::move(name)), symbol_(std::move(symbol)) {}

    // Default: the whole timeline.
    PlacementBuilder& frames(int first, int last);
    PlacementBuilder& frame(int only) { return frames(only, only); }
    PlacementBuilder& at(double x, double y);
    PlacementBuilder& scale(double scaleX, double scaleY);
    PlacementBuilder& rotation(double degrees);
    PlacementBuilder& alpha(double alpha);
    PlacementBuilder& visible(bool visible);
    // Move linearly from the initial state to the first key.
    PlacementBuilder& tween(bool on = true);
    PlacementBuilder& key(const Key& key);

    // The finished placement on a timeline of `timelineFrames` frames.
    ChildPlacement build(int timelineFrames) const;

  private:
    std::string name_;
    std::string symbol_;
    int first_ = 1;
    int last_ = 0;  // 0: the last frame of the timeline
    Key initial_;
    std::vector<Key> keys_;
};

}  // namespace platform
