/*
 * Walks a saved slot only as far as its resume scene and checks that scene id against its level's
 * scene table. Only a malformed top level or a bad scene id yields text. Parts missing in between
 * yield "" and are left to later loaders.
 */
#include "verdigrove/core/SlotCheck.h"

#include "platform/values/Text.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

std::string SlotCheck::problem(const platform::Value& slot) {
    if (!slot.isObject()) return "the slot is not an object";
    const auto& levels = slot.get("levels");
    if (!levels.isArray()) return "the slot holds no levels array";
    // An empty levels array has nothing to resume and passes.
    if (levels.size() == 0) return "";
    // A level id out of range is the loader's to report ("createLevel no such level").
    const auto levelId = SceneTable::parseId(levels[size_t{0}].get("currentLevelId"));
    // The level id indexes `levels` directly, so it must be below levels.size(). For example, id 3
    // needs at least 4 entries.
    if (!levelId || *levelId > WorldModel::LEVEL_COUNT || static_cast<size_t>(*levelId) >= levels.size())
        return "";
    const auto& scenes = levels[static_cast<size_t>(*levelId)].get("scenes");
    if (!scenes.isArray() || scenes.size() == 0) return "";
    const auto& sceneId = scenes[size_t{0}].get("currentSceneId");
    // Absent, the level model's default applies.
    if (sceneId.isUndefined()) return "";
    // A scene id that is present but is not a whole number of at least 1 is reported, even when
    // the level has no table.
    if (!SceneTable::parseId(sceneId)) return platform::cat("scene id ", sceneId, " in level ", *levelId);
    const auto* entry = LevelRegistry::find(*levelId);
    // A level that is not registered, or has no scene table, passes on the form of the id alone.
    if (entry && entry->scenes && !entry->scenes->has(sceneId))
        return platform::cat("no scene ", sceneId, " in level ", *levelId);
    return "";
}

}  // namespace verdigrove::core
