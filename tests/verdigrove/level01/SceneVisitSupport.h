#pragma once

// Visits to level 1's scenes on their real movies (data/01), through the real loader, level and
// scene change: a resumed game in a scene, or an arrival from a neighbour by a given exit
// (tests/verdigrove/core/SceneVisitTest.h lists what the fixture offers).
#include "Level01TestSupport.h"

namespace verdigrove::level01::testing {

using SceneVisitTest = Level01WorldTest;

}  // namespace verdigrove::level01::testing
