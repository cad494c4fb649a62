/*
 * Builds level 4's default scene records once and writes them into the model's scenes, both on
 * construction and on every reset. Each of the 24 records gets the shared level-wide keys, then
 * scene-specific keys starting at 0, "" or false, so a reset discards all progress.
 */
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04 {

using platform::Value;

Level04Model::Level04Model() : LevelModel(4) {
    reset();
}

void Level04Model::reset() {
    defaults().writeTo(scenes);
}

const core::DefaultRecords& Level04Model::defaults() {
    // The lambda runs once, on first use; later calls return the same table.
    static const core::DefaultRecords table = [] {
        // Every record, 0 … 23, starts with these six keys; the per-scene keys follow.
        core::DefaultRecords t(SCENE_COUNT, Value::object({{"currentSceneId", 1},
                                                           {"previousSceneId", 1},
                                                           {"exitId", 1},
                                                           {"objectives", "none"},
                                                           {"partyTraveling", true},
                                                           {"levelDone", false}}));
        // Record 1 holds the chicken keys that Level04::checkNumberFound reads as kure01 … kure14.
        t.numbered(1, "kure", 1, CHICKEN_COUNT, 0, 2);
        // The mince keys in records 2, 6, 8, 11 and 13 must match COIN_RECORDS. The item keys
        // (vejce 3, bonzai 4, dyne 9, banka 12, modla 15, penizek 21) must match the records in
        // Level04::items().
        for (const char* key : {"mince", "vysedeneVejce", "kureHitX"})
            t.add(2, key, 0);
        t.add(3, "saman", 0).add(3, "vejce", 0);
        t.numbered(4, "bonzai", 1, 6, 0);
        for (const char* key :
             {"bonzaie", "vcely", "rachejtle", "rachejtle2", "plodnice", "bonzaiRust", "lampion", "bonzai"})
            t.add(4, key, 0);
        t.add(5, "zaba", 0).add(5, "snek", 0);
        t.add(6, "mince", 0);
        t.add(7, "state", "");
        for (const char* key : {"lampion", "houba", "vetev", "makovice", "pirko"})
            t.add(7, key, 0);
        t.add(8, "automat", 0).add(8, "mince", 0);
        t.add(9, "dyne", 0).add(9, "jedlik", 0);
        t.add(10, "modlaRevisit", 0);
        for (const char* key : {"kastrol1", "kastrol2", "skritek", "skritekPostel", "skrinka", "mince"})
            t.add(11, key, 0);
        t.add(12, "banka", 0).add(12, "skrin", 0);
        for (const char* key : {"snezidlo", "sanky", "mince", "tucnaci"})
            t.add(13, key, 0);
        t.add(14, "pravidla", 0).add(14, "vyhra", 0);
        for (const char* key : {"vetesnictvi", "balon", "balonO", "klavir", "trezor", "mop", "kybl", "fotak",
                                "slunecnik", "modla", "mura"})
            t.add(15, key, 0);
        t.add(16, "zombieWaked", 0).add(16, "usedVejce", 0);
        t.numbered(16, "cifernik", 1, 5, 0);
        t.add(17, "krabice", 0);
        t.add(18, "lampionLost", 0);
        // The nest's cork is out or not: a flag from the start, so a save holds one kind (an older save's
        // 0 reads as in place).
        t.add(20, "spuntOut", false);
        t.add(21, "penizek", 0);
        return t;
    }();
    return table;
}

}  // namespace verdigrove::level04
