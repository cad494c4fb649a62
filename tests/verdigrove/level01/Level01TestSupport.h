#pragma once

// Level 1 in the test world of the core tests, on the game's real data: the level's movies in data/01,
// the sounds in data/sound (decoded by the fake backend unless a test installs the real one) and the
// embedded art of data/core.
//
// Level01WorldTest: that world with level 1 registered and its singletons fresh for every test, the
// shared scene-visit fixture of tests/verdigrove/core/SceneVisitTest.h for level 1. A resumed game
// and an arrival mark the party travelling, as level 1's scenes expect of a walk in.
#include <memory>

#include "../core/SceneVisitTest.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01Model.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::testing {

using VisitLevel = core::testing::VisitLevel<Level01>;

class Level01WorldTest : public core::testing::SceneVisitTest<Level01, Level01Model, Level01SoundManager, 1> {
  protected:
    void resetLevelSingletons() override {
        SceneVisitTest::resetLevelSingletons();
        ChloupkyManager::resetInstance();
    }
    void prepareResume(Records& records) const override { records[0]["partyTraveling"] = true; }
    void prepareArrival(Records& records) const override { records[0]["partyTraveling"] = true; }
    void prepareFirstVisit(Records& records) const override { records[0]["partyTraveling"] = false; }

    // A game of level 1 started as the shell starts one, as the level's own class.
    std::shared_ptr<VisitLevel> startLevel01(int maxFrames = 600) { return startLevel(maxFrames); }
    std::shared_ptr<VisitLevel> visitLevel() const { return level(); }
};

}  // namespace verdigrove::level01::testing
