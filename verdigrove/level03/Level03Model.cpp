#include "verdigrove/level03/Level03Model.h"

#include <string>
#include <utility>

#include "platform/values/Text.h"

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
constexpr ItemKeys ITEMS[] = {{"pampeliska", 4, "pampeliskaTaken", 7, "pampeliskaUsed"},
                              {"zizala", 14, "zizalaTaken", 11, "zizalaUsed"},
                              {"rak", 11, "rakTaken", 18, "rakUsed"},
                              {"plasicka", 22, "plasickaTaken", 20, "plasickaUsed"}};

}  // namespace

Level03Model::Level03Model() : LevelModel(3) {
    reset();
}

void Level03Model::reset() {
    scenes.assign(SCENE_COUNT, Value::object());

    scenes[0] = Value::object({{"currentSceneId", 1},
                               {"previousSceneId", 0},
                               {"exitId", 0},
                               {"objectives", "none"},
                               {"partyTraveling", true},
                               {"levelDone", false}});

    // Every scene record starts with `visited`; the map reads it.
    for (int i = 1; i < SCENE_COUNT; ++i)
        scenes[static_cast<size_t>(i)] = Value::object({{"visited", false}});

    auto add = [this](int scene, const std::string& key, Value value) {
        scenes[static_cast<size_t>(scene)][key] = std::move(value);
    };
    using platform::cat;
    add(1, "mrtvolaState", 0);
    for (int n = 1; n <= SEED_COUNT; ++n)
        add(4, cat("p", n), false);
    add(4, "pampeliskaTaken", false);
    add(7, "pampeliskaUsed", false);
    add(9, "child1State", 0);
    add(9, "child2State", 0);
    add(9, "child3State", 0);
    add(11, "zizalaUsed", false);
    add(11, "rakFished", false);
    add(11, "rakTaken", false);
    add(12, "from13firstTime", false);
    add(12, "zabaState", 0);
    for (int n = 1; n <= 4; ++n)
        add(12, cat("zabaClicked", n), false);
    // The shoots of the vine puzzle alternate between their two positions, starting with 1.
    for (int n = 0; n <= 6; ++n)
        add(13, cat("vyhonek", n, "State"), n % 2 == 0 ? 1 : 2);
    for (int n = 1; n <= 11; ++n)
        add(13, cat("slahoun", n, "State"), 0);
    add(13, "svolavacState", 0);
    add(13, "vytahState", 0);
    add(13, "backTo12", false);
    add(13, "clicks", 0);
    add(14, "zizalaTaken", false);
    add(15, "kastanState", 0);
    add(16, "komarFound", false);
    add(17, "skakavec", 0);
    add(18, "pavoukState", 0);
    add(18, "rakUsed", false);
    add(18, "hintUsed", 0);
    for (int n = 0; n < SHEEP_COUNT; ++n)
        add(19, cat("ovce", n), true);
    add(19, "kastanState", 0);
    add(20, "plasickaUsed", false);
    add(20, "pavoukState", 0);
    add(20, "broukState", 0);
    add(21, "kastanState", 0);
    add(22, "plasickaOnEdge", false);
    add(22, "plasickaDown", false);
    add(22, "plasickaTaken", false);
    add(22, "vysatec", 0);
    add(23, "hrusakState", 0);
    add(23, "snekState", 0);
    add(23, "snekFrame", 1);
    add(23, "listovecState", 0);
    add(24, "krabState", 0);
    for (int n = 2; n <= 5; ++n)
        add(24, cat("pisk0", n), false);
    add(24, "rak02Taken", false);
    add(24, "rybarAnimation", false);
}

int Level03Model::childrenFound() const {
    // Each record's child counts at its own value; a saved text or fraction never matches.
    const auto found = [this](size_t index, double value) {
        const Value& state = scenes.at(index)["kastanState"];
        return state.isNumber() && state.toNumber() == value;
    };
    return int(found(15, 3)) + int(found(19, 1)) + int(found(21, 2));
}

bool Level03Model::holds(const std::string& item) const {
    for (const auto& keys : ITEMS) {
        if (item != keys.item) continue;
        return scenes.at(keys.takenRecord)[keys.takenKey].toBoolean() &&
               !scenes.at(keys.usedRecord)[keys.usedKey].toBoolean();
    }
    return false;
}

}  // namespace verdigrove::level03
