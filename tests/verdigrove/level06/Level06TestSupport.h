#pragma once

// Level 6 in the test world of the core tests, on the game's real data: the level's movies in data/06
// (made by tools/make_level06.py), the sounds in data/sound (decoded by the fake backend) and the
// embedded art of data/core (the HUD "Inventory06", the map "Map06").
//
// Level06SceneTest: visits to level 6's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(1), arrive(2, 1),
// level()->holdChanges, tapOn("button1"), record(1)["visited"], playing(0), sceneChanges(log) …
//
// Records are prepared with the helpers below, e.g.
//   resume(1, [](Records& r) { hubVisited(r); solve(r, {2, 3}); });
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "../core/SceneVisitTest.h"
#include "platform/values/Value.h"
#include "verdigrove/level06/Level06.h"
#include "verdigrove/level06/Level06Model.h"
#include "verdigrove/level06/Level06SoundManager.h"

namespace verdigrove::level06::testing {

using Level06SceneTest = core::testing::SceneVisitTest<Level06, Level06Model, Level06SoundManager, 6>;
using VisitLevel06 = core::testing::VisitLevel<Level06>;
using Records = std::vector<platform::Value>;

// The party has been in the hub before (no chapter save on entry).
inline void hubVisited(Records& records) {
    records.at(1)["visited"] = true;
}

// The places of these records (2 … 6) are solved, and the lantern has a step for each.
inline void solve(Records& records, std::initializer_list<int> places) {
    for (int place : places)
        records.at(size_t(place))["solved"] = 1;
    records.at(1)["lampionSvetlo"] = int(places.size());
}

}  // namespace verdigrove::level06::testing
