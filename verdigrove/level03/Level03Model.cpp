/*
 * Holds level 3's save state as one record per scene, built once from a defaults table and copied
 * into `scenes` on every reset. It also answers two questions the objectives bar asks: how many
 * children the party has found, and whether an item is held. Both answers come from the records
 * alone. A child counts as found when the `kastanState` of scene 15, 19 or 21 reaches that scene's
 * own value. An item is held once its "taken" key is set and its "used" key is not.
 */
#include "verdigrove/level03/Level03Model.h"

#include <string>

#include "platform/values/Text.h"
#include "verdigrove/core/DefaultRecords.h"

namespace verdigrove::level03 {

using platform::Value;

namespace {

// Where each bar item is taken and where it is used: {item, taken record, taken key, used record,
// used key}.
struct ItemKeys {
    const char* item;
    size_t takenRecord;
    const char* takenKey;
    size_t usedRecord;
    const char* usedKey;
};
// An item can be taken and used in different scenes; rak, for example, is taken in 11 and used in
// 18.
constexpr ItemKeys ITEMS[] = {{"pampeliska", 4, "pampeliskaTaken", 7, "pampeliskaUsed"},
                              {"zizala", 14, "zizalaTaken", 11, "zizalaUsed"},
                              {"rak", 11, "rakTaken", 18, "rakUsed"},
                              {"plasicka", 22, "plasickaTaken", 20, "plasickaUsed"}};

}  // namespace

// Resetting here means every record exists before the first read.
Level03Model::Level03Model() : LevelModel(3) {
    reset();
}

void Level03Model::reset() {
    // The defaults are built once per program; every reset writes the same table over `scenes`.
    static const core::DefaultRecords defaults = [] {
        core::DefaultRecords t(SCENE_COUNT, Value::object({{"currentSceneId", 1},
                                                           {"previousSceneId", 0},
                                                           {"exitId", 0},
                                                           {"objectives", "none"},
                                                           {"partyTraveling", true},
                                                           {"levelDone", false}}));
        t.add(1, "mrtvolaState", 0);
        t.numbered(4, "p", 1, SEED_COUNT, false);
        t.add(4, "pampeliskaTaken", false);
        t.add(7, "pampeliskaUsed", false);
        t.numbered(9, "child", 1, 3, 0, 1, "State");
        t.add(11, "zizalaUsed", false).add(11, "rakFished", false).add(11, "rakTaken", false);
        t.add(12, "from13firstTime", false).add(12, "zabaState", 0);
        t.numbered(12, "zabaClicked", 1, 4, false);
        // The shoots of the vine puzzle alternate between their two positions, starting with 1.
        for (int n = 0; n <= 6; ++n)
            t.add(13, platform::cat("vyhonek", n, "State"), n % 2 == 0 ? 1 : 2);
        t.numbered(13, "slahoun", 1, 11, 0, 1, "State");
        t.add(13, "svolavacState", 0)
            .add(13, "vytahState", 0)
            .add(13, "backTo12", false)
            .add(13, "clicks", 0);
        t.add(14, "zizalaTaken", false);
        t.add(15, "kastanState", 0);
        t.add(16, "komarFound", false);
        t.add(17, "skakavec", 0);
        t.add(18, "pavoukState", 0).add(18, "rakUsed", false).add(18, "hintUsed", 0);
        t.numbered(19, "ovce", 0, SHEEP_COUNT - 1, true);
        t.add(19, "kastanState", 0);
        t.add(20, "plasickaUsed", false).add(20, "pavoukState", 0).add(20, "broukState", 0);
        t.add(21, "kastanState", 0);
        t.add(22, "plasickaOnEdge", false).add(22, "plasickaDown", false).add(22, "plasickaTaken", false);
        t.add(22, "vysatec", 0);
        t.add(23, "hrusakState", 0)
            .add(23, "snekState", 0)
            .add(23, "snekFrame", 1)
            .add(23, "listovecState", 0);
        t.add(24, "krabState", 0);
        t.numbered(24, "pisk0", 2, 5, false);
        t.add(24, "rak02Taken", false).add(24, "rybarAnimation", false);
        return t;
    }();
    defaults.writeTo(scenes);
}

int Level03Model::childrenFound() const {
    // Each record's child counts at its own value; a saved text or fraction never matches.
    const auto found = [this](size_t index, double value) {
        // `at` throws on an index past the records. A non-number state counts as not found.
        const Value& state = scenes.at(index)["kastanState"];
        return state.isNumber() && state.toNumber() == value;
    };
    // Each scene counts at its own value. For example, states 3, 0 and 2 in scenes 15, 19 and 21
    // give 1 + 0 + 1 = 2.
    return int(found(15, 3)) + int(found(19, 1)) + int(found(21, 2));
}

// An unknown item name returns false. For example, the dandelion is held after scene 4's
// pampeliskaTaken is set, and no longer held once scene 7's pampeliskaUsed is set.
bool Level03Model::holds(const std::string& item) const {
    for (const auto& keys : ITEMS) {
        if (item != keys.item) continue;
        return scenes.at(keys.takenRecord)[keys.takenKey].toBoolean() &&
               !scenes.at(keys.usedRecord)[keys.usedKey].toBoolean();
    }
    return false;
}

}  // namespace verdigrove::level03
