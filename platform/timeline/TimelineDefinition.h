#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/timeline/ChildPlacement.h"
#include "platform/timeline/FrameLabel.h"

namespace platform {

// A timeline as a movie defines it: frames, labels, "stop" actions and placed children. Filled by a
// reader or the builder; `index()` (run by MovieDefinition::finalize) builds the lookup tables the
// clips use every frame.
struct TimelineDefinition {
    int frames = 1;
    // In frame order once indexed; a name may stand at several frames.
    std::vector<FrameLabel> labels;
    // Frames whose action stops the clip; sorted once indexed.
    std::vector<int> stops;
    // Bottom to top: the order of this list is the stacking order of the placed children.
    std::vector<ChildPlacement> children;

    // ---- Built by index() ----
    bool hasStop(int frame) const;
    // First frame of the label, or 0.
    int labelFrame(const std::string& name) const;
    // Index into `labels` of the label standing exactly at the frame (the first listed there), or -1.
    int labelIndexAt(int frame) const;
    // Index of the latest label at or before the frame (the first listed at its frame), or -1.
    int latestLabelIndex(int frame) const;
    // Placements that change when the playhead steps onto `frame` from the frame before: those that
    // start there, those that ended on the frame before and those with a keyframe there.
    std::span<const uint32_t> changesAt(int frame) const;
    // Placements with a tween: their state changes on every frame of a tween.
    const std::vector<uint32_t>& tweenedChildren() const { return tweened_; }

    void index();

  private:
    // Sizes follow the content, never the frame count: a file may declare a million frames.
    std::unordered_map<std::string, int> firstFrame_;
    // Frames with changes, sorted, and the placement changing at each (parallel to changeFrames_).
    std::vector<int> changeFrames_;
    std::vector<uint32_t> changeIds_;
    std::vector<uint32_t> tweened_;
};

}  // namespace platform
