/*
 * Answers frame queries on a timeline from sorted tables that index() builds: stops and labels
 * sorted by frame, the first frame for each label name, and a flat list of (frame, child) changes.
 * index must run after the lists are filled and before any query, because each lookup searches
 * these tables.
 */
#include "platform/timeline/TimelineDefinition.h"

#include <algorithm>

namespace platform {

bool TimelineDefinition::hasStop(int frame) const {
    return std::binary_search(stops.begin(), stops.end(), frame);
}

int TimelineDefinition::labelFrame(const std::string& name) const {
    auto it = firstFrame_.find(name);
    // Returns 0 for an unknown name. When a name is used twice, emplace in index keeps the frame
    // of the first label after sorting.
    return it == firstFrame_.end() ? 0 : it->second;
}

std::span<const uint32_t> TimelineDefinition::changesAt(int frame) const {
    auto range = std::equal_range(changeFrames_.begin(), changeFrames_.end(), frame);
    // The span points into changeIds_ and is invalidated when index rebuilds that vector.
    return {changeIds_.data() + (range.first - changeFrames_.begin()),
            static_cast<size_t>(range.second - range.first)};
}

int TimelineDefinition::labelIndexAt(int frame) const {
    auto it = std::lower_bound(labels.begin(), labels.end(), frame,
                               [](const FrameLabel& l, int f) { return l.frame < f; });
    return it != labels.end() && it->frame == frame ? static_cast<int>(it - labels.begin()) : -1;
}

int TimelineDefinition::latestLabelIndex(int frame) const {
    auto it = std::upper_bound(labels.begin(), labels.end(), frame,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    if (it == labels.begin()) return -1;
    // Goes through labelIndexAt so that, when several labels share a frame, the first of them is
    // returned.
    return labelIndexAt((it - 1)->frame);
}

void TimelineDefinition::index() {
    // stable_sort keeps labels on the same frame in their given order, which labelIndexAt and
    // latestLabelIndex depend on.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

    firstFrame_.clear();
    for (const FrameLabel& l : labels)
        firstFrame_.emplace(l.name, l.frame);

    std::vector<std::pair<int, uint32_t>> changes;
    tweened_.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildPlacement& c = children[i];
        const auto id = static_cast<uint32_t>(i);
        changes.emplace_back(c.firstFrame, id);
        for (const Keyframe& k : c.keys)
            changes.emplace_back(k.frame, id);
        // A child that ends before the timeline's last frame also changes on the frame after, for
        // example frame 21 for lastFrame 20 on a 60-frame timeline.
        if (c.lastFrame < frames) changes.emplace_back(c.lastFrame + 1, id);
        if (c.tweened()) tweened_.push_back(id);
    }
    std::sort(changes.begin(), changes.end());
    // The initial keyframe always repeats firstFrame, so unique is needed to list each child only
    // once per frame.
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    changeFrames_.clear();
    changeIds_.clear();
    changeFrames_.reserve(changes.size());
    changeIds_.reserve(changes.size());
    for (const auto& [frame, id] : changes) {
        changeFrames_.push_back(frame);
        changeIds_.push_back(id);
    }
}

}  // namespace platform
