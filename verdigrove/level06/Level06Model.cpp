/*
 * Fills the level's scene records from one default table. The table is built on the first call to
 * defaults() and kept for the rest of the program. The constructor and reset() both write it into
 * `scenes`, and reset() then replaces records 7, 8 and 10 with empty objects, so those scenes
 * start with no keys.
 */
#include "verdigrove/level06/Level06Model.h"

#include "platform/values/Value.h"

namespace verdigrove::level06 {

Level06Model::Level06Model() : LevelModel(6) {
    reset();
}

void Level06Model::reset() {
    // This has to run before the emptying loop below; in the other order writeTo would fill
    // records 7, 8 and 10 again.
    defaults().writeTo(scenes);
    // The second and third fights and the epilogue keep nothing of their own.
    for (size_t empty : {size_t(7), size_t(8), size_t(10)})
        scenes[empty] = platform::Value::object();
}

const core::DefaultRecords& Level06Model::defaults() {
    static const core::DefaultRecords table = [] {
        core::DefaultRecords t(SCENE_COUNT, platform::Value::object({{"currentSceneId", 1},
                                                                     {"previousSceneId", 0},
                                                                     {"exitId", 0},
                                                                     {"objectives", "none"},
                                                                     {"partyTraveling", true},
                                                                     {"levelDone", false}}));
        t.add(1, "lampionSvetlo", 0);
        for (int place = FIRST_PLACE_RECORD; place <= LAST_PLACE_RECORD; ++place)
            t.add(place, "solved", 0);
        t.numbered(3, "zouzel", 1, 1, 0).numbered(3, "zouzel", 3, 5, 0).add(3, "exitId", 0);
        t.numbered(4, "h", 1, 7, 0);
        return t;
    }();
    return table;
}

}  // namespace verdigrove::level06
