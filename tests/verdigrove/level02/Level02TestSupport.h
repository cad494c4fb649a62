#pragma once

// Level 2 in the test world of the core tests, on the game's real data: the level's movies in data/02,
// the sounds in data/sound (decoded by the fake backend) and the embedded art of data/core.
//
// Level02SceneTest: visits to level 2's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(6), arrive(6, 5),
// level()->holdChanges, tapOn("button5"), record(6)["datlovec"], playing(11), sceneChanges(log) …
// Level02WorldTest: the same world for tests of the level's own classes.
#include <memory>

#include "../core/SceneVisitTest.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/PlodManager.h"

namespace verdigrove::level02::testing {

using VisitLevel02 = core::testing::VisitLevel<Level02>;

class Level02SceneTest : public core::testing::SceneVisitTest<Level02, Level02Model, Level02SoundManager, 2> {
  protected:
    void resetLevelSingletons() override {
        SceneVisitTest::resetLevelSingletons();
        BezManager::resetInstance();
        PlodManager::resetInstance();
    }
    // A game of level 2 started as the shell starts one, as the level's own class `L`.
    template <class L = VisitLevel02>
    std::shared_ptr<L> startLevel02(int maxFrames = 3000) {
        return std::dynamic_pointer_cast<L>(startLevel(maxFrames));
    }
};

using Level02WorldTest = Level02SceneTest;

}  // namespace verdigrove::level02::testing
