#include "verdigrove/level02/Level02Model.h"

#include <string>
#include <utility>

#include "platform/values/Text.h"

namespace verdigrove::level02 {

using platform::Value;

Level02Model::Level02Model() : LevelModel(2) {
    reset();
}

void Level02Model::reset() {
    scenes.assign(SCENE_COUNT, Value::object());

    scenes[0] = Value::object({{"currentSceneId", 29},
                               {"previousSceneId", 1},
                               {"exitId", 0},
                               {"objectives", "keys"},
                               {"partyTraveling", true},
                               {"levelDone", false}});

    // Every scene record starts with `visited`; the map reads it for scenes 1 … 18.
    for (int i = 1; i < SCENE_COUNT; ++i)
        scenes[static_cast<size_t>(i)] = Value::object({{"visited", false}});

    auto add = [this](int scene, const std::string& key, Value value) {
        scenes[static_cast<size_t>(scene)][key] = std::move(value);
    };
    add(1, "houbyWatched", false);
    add(1, "kastanState", 0);
    add(2, "snekState", 0);
    add(3, "keyFound", false);
    add(3, "keyShotState", 0);
    for (int n = 1; n <= MAZE_ENTITY_KEYS; ++n)
        add(3, platform::cat("entity", n, "trapped"), 0);
    add(6, "mapFound", false);
    add(6, "datlovec", 0);
    add(7, "owlState", 0);
    for (int n = 1; n <= OWL_COUNT; ++n)
        add(7, platform::cat("owl0", n, "state"), 0);
    add(8, "tresnakState", 0);
    add(10, "poustClicks", 0);
    add(11, "tykveState", 0);
    add(12, "orchestrion", 0);
    add(13, "keyFound", false);
    add(13, "odpaleni", 0);
    add(14, "keyFound", false);
    add(14, "finalAnim", 0);
    add(15, "trychtyr", 0);
    add(16, "strasilka", 0);
    add(17, "keyFound", false);
    add(18, "duchState", 0);
    add(24, "dzinSummoned", false);
    add(30, "keyFound", false);
}

}  // namespace verdigrove::level02
