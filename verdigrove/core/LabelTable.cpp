#include "verdigrove/core/LabelTable.h"

#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::core {

LabelTable::LabelTable(const std::vector<platform::FrameLabel>& labels) {
    // Later entries overwrite earlier ones: a name at two frames keeps the later frame.
    for (const auto& label : labels)
        frames_[label.name] = label.frame;
}

std::shared_ptr<LabelTable> LabelTable::of(const std::shared_ptr<platform::MovieClip>& clip) {
    if (!clip) throw platform::NullReferenceError("label table of no clip");
    return std::make_shared<LabelTable>(clip->currentLabels());
}

int LabelTable::frame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? 0 : it->second;
}

}  // namespace verdigrove::core
