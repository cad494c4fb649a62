/*
 * Holds scene makers in a vector indexed directly by scene id, with empty slots for ids that were
 * not listed. `parseId` validates an id read from saved data, `has` checks that the slot holds a
 * maker, and `make` calls the maker only after `has` succeeds.
 */
#include "verdigrove/core/SceneTable.h"

#include <cmath>
#include <limits>

#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelScene.h"

namespace verdigrove::core {

SceneTable::SceneTable(std::initializer_list<std::pair<int, Maker>> scenes) {
    for (const auto& [id, maker] : scenes) {
        // Slot 0 is never used. A later duplicate id replaces the earlier maker.
        if (id < 1) throw platform::RangeError(platform::cat("SceneTable: no scene id ", id));
        // Grows the vector to id + 1 slots. For example, ids {1, 29} give 30 slots, 28 of them
        // empty.
        if (static_cast<size_t>(id) >= makers_.size()) makers_.resize(static_cast<size_t>(id) + 1);
        makers_[static_cast<size_t>(id)] = maker;
    }
}

std::optional<int> SceneTable::parseId(const platform::Value& id) {
    if (!id.isNumber()) return std::nullopt;
    const double n = id.toNumber();
    // isfinite is tested first, so NaN and infinities never reach floor or the int cast. 3.0
    // passes and 3.5 fails.
    if (!std::isfinite(n) || n != std::floor(n) || n < 1 || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(n);
}

bool SceneTable::has(int id) const {
    return id >= 1 && static_cast<size_t>(id) < makers_.size() && makers_[static_cast<size_t>(id)];
}

bool SceneTable::has(const platform::Value& id) const {
    const auto parsed = parseId(id);
    return parsed && has(*parsed);
}

std::shared_ptr<LevelScene> SceneTable::make(const platform::Value& id) const {
    if (!has(id)) return nullptr;
    // The dereference cannot fail here, because `has(id)` has just parsed the same value.
    return makers_[static_cast<size_t>(*parseId(id))]();
}

}  // namespace verdigrove::core
