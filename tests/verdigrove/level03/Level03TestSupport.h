#pragma once

// Level 3 in the test world of the core tests, on the game's real data: the level's movies in
// data/03, the sounds in data/sound (decoded by the fake backend) and the embedded art of data/core.
//
// Level03SceneTest: visits to level 3's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(6), arrive(6, 5),
// level()->holdChanges, tapOn("button5"), record(6)["visited"], playing(11), sceneChanges(log) …
#include "../core/SceneVisitTest.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::testing {

using Level03SceneTest = core::testing::SceneVisitTest<Level03, Level03Model, Level03SoundManager, 3>;
using VisitLevel03 = core::testing::VisitLevel<Level03>;

}  // namespace verdigrove::level03::testing
