#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/timeline/FrameLabel.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {

// Frame labels of one timeline by name. Filled in the order the timeline lists its labels (frame
// order), so a name standing at two frames keeps the later one. Scene and entity logic compare the
// current frame with these numbers instead of searching the timeline every frame.
class LabelTable {
  public:
    LabelTable() = default;
    explicit LabelTable(const std::vector<platform::FrameLabel>& labels);

    // The table of a clip's own timeline; a null clip is a null-reference error.
    static std::shared_ptr<LabelTable> of(const std::shared_ptr<platform::MovieClip>& clip);

    // The label's frame, 0 when the timeline lacks it (no frame is 0, so it never matches).
    int operator[](const std::string& name) const { return frame(name); }
    int frame(const std::string& name) const;
    bool has(const std::string& name) const { return frames_.count(name) != 0; }
    int size() const { return static_cast<int>(frames_.size()); }
    void set(const std::string& name, int frame) { frames_[name] = frame; }

  private:
    std::unordered_map<std::string, int> frames_;
};

}  // namespace verdigrove::core
