#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelRegistry.h"

namespace verdigrove::core {

// The classes that make level N, and what every level class does with them alike: its registration
// with the loader, its model as its own class and its records range-checked. A level names them once
// in its source and keeps its members as one-line calls:
//
//   using Classes = core::LevelClasses<4, Level04, Level04Model, Level04SoundManager>;
//   void Level04::registerLevel() { Classes::registerLevel(); }
//   Level04Model& Level04::levelModel() const { return Classes::model(model); }
//   platform::Value& Level04::record(size_t index) const { return Classes::record(levelModel(), index); }
//
// The error texts name the level as its class does ("Level04").
template <int N, class LevelT, class ModelT, class SoundManagerT>
class LevelClasses {
    static_assert(N >= 1 && N <= 9, "a level's class name has one digit after the 0");

  public:
    // "Level0N".
    static std::string name() { return platform::cat("Level0", N); }

    // Makes level N known to the loader: the level, a fresh model, the sound manager singleton and its
    // init with the new level's model, and the level's scene table.
    static void registerLevel() {
        LevelRegistry::add(
            N, {[] { return std::make_shared<LevelT>(); }, [] { return std::make_shared<ModelT>(); },
                [] { return SoundManagerT::instance(); },
                [](const std::shared_ptr<LevelModel>& m) { SoundManagerT::instance()->init(m); },
                &LevelT::sceneTable()});
    }

    // The level's model as the level's own model class: TypeError "Level0N needs a Level0NModel" when
    // there is none or it is another class.
    static ModelT& model(const std::shared_ptr<LevelModel>& levelModel) {
        auto* own = dynamic_cast<ModelT*>(levelModel.get());
        if (!own) throw platform::TypeError(platform::cat(name(), " needs a ", name(), "Model"));
        return *own;
    }

    // Scene record `index` of the model (0 the level record): RangeError "Level0N model has no record i"
    // past the last one.
    static platform::Value& record(LevelModel& levelModel, size_t index) {
        auto& scenes = levelModel.scenes;
        if (index >= scenes.size())
            throw platform::RangeError(platform::cat(name(), " model has no record ", index));
        return scenes[index];
    }
};

}  // namespace verdigrove::core
