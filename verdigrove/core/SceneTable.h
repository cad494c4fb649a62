#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/values/Value.h"

namespace verdigrove::core {

class LevelScene;

// A level's scene classes by scene id: the one place that knows which ids a level has. The level
// makes its scenes from it, and the save check asks it whether a saved scene id names a scene.
//
//   const SceneTable table{{1, SceneTable::of<Level02Scene01>()}, {29, SceneTable::of<Level02Scene29>()}};
class SceneTable {
  public:
    using Maker = std::function<std::shared_ptr<LevelScene>()>;

    SceneTable() = default;
    SceneTable(std::initializer_list<std::pair<int, Maker>> scenes);

    template <class S>
    static Maker of() {
        return [] { return std::shared_ptr<LevelScene>(std::make_shared<S>()); };
    }

    // A scene id as saved data holds it: a whole number from 1 to the largest int. Text, null, 0,
    // fractions and numbers out of range (±1e308, 2^63−1) are none.
    static std::optional<int> parseId(const platform::Value& id);

    // The id names a scene of this table.
    bool has(const platform::Value& id) const;
    bool has(int id) const;
    // A new scene for the id; null when the id names none.
    std::shared_ptr<LevelScene> make(const platform::Value& id) const;

  private:
    std::vector<Maker> makers_;
};

}  // namespace verdigrove::core
