/*
 * Builds level 2's default scene records once and copies them into the model on construction and
 * on every reset.
 */
#include "verdigrove/level02/Level02Model.h"

#include "verdigrove/core/DefaultRecords.h"

namespace verdigrove::level02 {

using platform::Value;

Level02Model::Level02Model() : LevelModel(2) {
    // Because reset runs in the constructor, a new model already holds a new game's records.
    reset();
}

void Level02Model::reset() {
    // The party about to watch the film of scene 29.
    static const core::DefaultRecords defaults = [] {
        // The base record puts the party in scene 29 while travelling, with the key objective
        // shown and the level not done.
        core::DefaultRecords t(SCENE_COUNT, Value::object({{"currentSceneId", 29},
                                                           {"previousSceneId", 1},
                                                           {"exitId", 0},
                                                           {"objectives", "keys"},
                                                           {"partyTraveling", true},
                                                           {"levelDone", false}}));
        t.add(1, "houbyWatched", false).add(1, "kastanState", 0);
        t.add(2, "snekState", 0);
        // Scenes 3, 13, 14, 17 and 30 each get `keyFound`, the five records of KEY_RECORDS.
        t.add(3, "keyFound", false).add(3, "keyShotState", 0);
        // One `entityNtrapped` key per maze creature, 1 … 13, each starting at 0.
        t.numbered(3, "entity", 1, MAZE_ENTITY_KEYS, 0, 1, "trapped");
        t.add(6, "mapFound", false).add(6, "datlovec", 0);
        t.add(7, "owlState", 0);
        // With the prefix `owl0`, owls 1 … 8 get the two-digit `owlNNstate` names.
        t.numbered(7, "owl0", 1, OWL_COUNT, 0, 1, "state");
        t.add(8, "tresnakState", 0);
        t.add(10, "poustClicks", 0);
        t.add(11, "tykveState", 0);
        t.add(12, "orchestrion", 0);
        t.add(13, "keyFound", false).add(13, "odpaleni", 0);
        t.add(14, "keyFound", false).add(14, "finalAnim", 0);
        t.add(15, "trychtyr", 0);
        t.add(16, "strasilka", 0);
        t.add(17, "keyFound", false);
        t.add(18, "duchState", 0);
        t.add(24, "dzinSummoned", false);
        t.add(30, "keyFound", false);
        return t;
    }();
    defaults.writeTo(scenes);
}

}  // namespace verdigrove::level02
