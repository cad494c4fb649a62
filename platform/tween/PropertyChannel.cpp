/*
 * A channel of numeric properties, each kept as a start and change. render writes start +
 * change·ratio to every entry. kill drops the named entries and reports whether any remain.
 */
#include "platform/tween/PropertyChannel.h"

#include <algorithm>

namespace platform {

void PropertyChannel::add(TweenProperty property, double start, double end) {
    // properties_ from the base class mirrors entries_ name for name, so kill has to prune both.
    properties_.push_back(property.name());
    entries_.push_back({std::move(property), start, end - start});
}

void PropertyChannel::render(double ratio) {
    for (const auto& e : entries_)
        e.property.set(e.start + e.change * ratio);
}

bool PropertyChannel::kill(const std::vector<std::string>& names) {
    auto gone = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return gone(e.property.name()); }),
                   entries_.end());
    properties_.erase(std::remove_if(properties_.begin(), properties_.end(), gone), properties_.end());
    // True means nothing is left; a channel that never had entries also reports true.
    return entries_.empty();
}

}  // namespace platform
