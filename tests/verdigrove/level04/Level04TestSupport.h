#pragma once

// Level 4 in the test world of the core tests, on the game's real data: the level's movies in data/04
// (made by tools/make_level04.py), the sounds in data/sound (decoded by the fake backend) and the
// embedded art of data/core (the objectives bar "Inventory04", the map "Map04").
//
// Level04SceneTest: visits to level 4's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(4), arrive(4, 22, 0),
// level()->holdChanges, tapOn("dvereButton"), record(4)["visited"], playing(6), sceneChanges(log) …
// A house left through its door asks for `changeScene(22, n)`; with `holdChanges` that shows as
// heldChanges {22, n}.
//
// Records are prepared with the helpers below, e.g.
//   resume(3, [](Records& r) { hold(r, "penizek"); chickensHome(r, 5); });
#include <string>

#include "../core/SceneVisitTest.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::testing {

using Level04SceneTest = core::testing::SceneVisitTest<Level04, Level04Model, Level04SoundManager, 4>;
using VisitLevel04 = core::testing::VisitLevel<Level04>;
using Records = std::vector<platform::Value>;

// The record that keeps an item of the bar ("penizek", "banka", "vejce", "bonzai", "dyne", "modla").
inline int itemRecord(const std::string& item) {
    for (const auto& entry : Level04::items())
        if (item == entry.name) return entry.record;
    ADD_FAILURE() << "no bar item " << item;
    return 0;
}

// The party holds the item (10).
inline void hold(Records& records, const std::string& item) {
    records.at(size_t(itemRecord(item)))[item] = Level04Model::HELD;
}

// Chickens 1 … n are home (20), the others not (0); the chicken task has begun.
inline void chickensHome(Records& records, int n) {
    for (int k = 1; k <= Level04Model::CHICKEN_COUNT; ++k)
        records.at(1)[platform::cat("kure", k < 10 ? "0" : "", k)] = k <= n ? Level04Model::GONE : 0;
    records.at(0)["objectives"] = "kure";
}

// The party holds `n` coins (10 in the first n coin places).
inline void holdCoins(Records& records, int n) {
    int held = 0;
    for (int place : Level04Model::COIN_RECORDS)
        records.at(size_t(place))["mince"] = held++ < n ? Level04Model::HELD : 0;
}

}  // namespace verdigrove::level04::testing
