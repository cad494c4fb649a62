/*
 * Builds level 5's new-level records once and copies them into the model's scene records, both on
 * construction and on every `reset`. `defaults` fills a function-local static table through an
 * immediately invoked lambda. The table starts from `SCENE_COUNT` records and an object of
 * level-wide keys: the party at scene 1, no previous scene or exit, no objectives, traveling,
 * level not done. Each scene's own keys are then added to its record. Records 19, 24–26 and 28–39
 * get no scene keys.
 */
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05 {

using platform::Value;

// The base is told the level number; `reset` then gives the new model its records.
Level05Model::Level05Model() : LevelModel(5) {
    reset();
}

void Level05Model::reset() {
    // Every reset copies from the same shared table, which is never changed after it is built, so
    // resets always give identical records.
    defaults().writeTo(scenes);
}

const core::DefaultRecords& Level05Model::defaults() {
    // A function-local static is initialised once, on the first call, and that initialisation is
    // thread-safe in C++11 and later.
    static const core::DefaultRecords table = [] {
        core::DefaultRecords t(SCENE_COUNT, Value::object({{"currentSceneId", 1},
                                                           {"previousSceneId", 0},
                                                           {"exitId", 0},
                                                           {"objectives", "none"},
                                                           {"partyTraveling", true},
                                                           {"levelDone", false}}));
        // The only boolean scene key; the others are counters that start at a number.
        t.add(1, "pruzkum", false);
        // The numbered keys of one prefix, from 1 to 9, each at 0.
        t.numbered(2, "krava", 1, 9, 0);
        // `add` returns the table, so keys of one record can be chained.
        t.add(3, "hlavoun1", 0).add(3, "hlavoun2", 0);
        t.add(4, "letec", 0).add(4, "gong", 1);
        for (const char* key :
             {"bulva", "pecka", "ponorka", "letecZouzel", "bulvaZouzel", "peroZouzel", "houpackaZouzel"})
            t.add(4, key, 0);
        t.add(5, "delostrelec", 0);
        // Record 6 is `EATEN_SEED_RECORD` and keeps a separate inventory counter beside its seed.
        t.add(6, "pecka", 0).add(6, "peckaInventory", 0);
        for (const char* key : {"malinovec", "chameleon", "pecka"})
            t.add(7, key, 0);
        t.add(8, "nosal5", 0);
        for (const char* key : {"pomelin", "kralici", "jelen", "fazolek2", "mic", "pecka"})
            t.add(9, key, 0);
        t.add(10, "nador", 0);
        t.numbered(10, "nadorPlanetka", 1, 6, 0);
        // The growth's hit counter starts below zero: scene 10 waits for -10.
        t.add(10, "nadorHit", -10);
        t.numbered(10, "planetka", 1, 6, 0);
        t.add(10, "pecka", 0).add(10, "musicClicks", 0);
        // Scene 11's bushes go from 1 to 5 with none missing, so the numbered form fits here but
        // not for scene 12 below.
        t.numbered(11, "m", 1, 5, 0);
        t.add(11, "schrumaz", 0).add(11, "button12over", 0);
        // Scene 12's bushes have no fourth.
        for (const char* key : {"m1", "m2", "m3", "m5", "m6", "m7_1", "m7_2", "m7_3", "m8", "pecka"})
            t.add(12, key, 0);
        t.add(13, "slunce", 0);
        t.add(14, "lampa9", 0);
        t.numbered(14, "tykvev", 1, 5, 0);
        t.numbered(15, "lampa", 1, 8, 0);
        t.add(16, "skakavci", 0);
        t.add(17, "trubka", 0);
        t.add(18, "plaseni", 0);
        for (const char* key :
             {"artefaktHvezda", "artefaktVoda", "artefaktSlunce", "artefaktList", "artefaktySearch"})
            t.add(20, key, 0);
        t.add(21, "plaseni", 0);
        t.add(22, "divadlo", 0).add(22, "pecka", 0);
        t.add(23, "pad", 0).add(23, "pecka", 0);
        t.add(27, "zelvak", 0).add(27, "pecka", 0);
        t.add(31, "prilba", 0);
        t.numbered(40, "plostice", 1, 7, 0);
        t.add(41, "tahani", 0);
        t.numbered(42, "plostice", 1, 3, 0);
        t.add(42, "pecka", 0);
        // The seeds (`pecka`) added above fall exactly in the ten records of `SEED_RECORDS`.
        return t;
    }();
    return table;
}

}  // namespace verdigrove::level05
