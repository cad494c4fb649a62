#pragma once

// Level 5 in the test world of the core tests, on the game's real data: the level's movies in data/05
// (made by tools/make_level05.py), the sounds in data/sound (decoded by the fake backend) and the
// embedded art of data/core (the inventory panel "Inventory05", the map "Map05").
//
// Level05SceneTest: visits to level 5's scenes through the real loader, level and scene change
// (tests/verdigrove/core/SceneVisitTest.h lists what it offers): resume(1), arrive(1, 2),
// level()->holdChanges, tapOn("button2"), record(1)["visited"], playing(8), sceneChanges(log) …
//
// Records are prepared with the helpers below, e.g.
//   resume(1, [](Records& r) { seeds(r, {{4, 10}, {6, 20}}); });
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/SceneVisitTest.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::testing {

using Level05SceneTest = core::testing::SceneVisitTest<Level05, Level05Model, Level05SoundManager, 5>;
using VisitLevel05 = core::testing::VisitLevel<Level05>;
using Records = std::vector<platform::Value>;

// A scene whose movie lacks the child `Missing` ("b5", "plostice3"), taken out before its set-up,
// which a missing child stops (the framework reports it): for the teardown that must still run.
template <class Scene, const char* Missing>
class SceneWithout : public Scene {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        if (!moveToNextFrame)
            if (auto child = this->findChild(Missing)) this->movie().removeChild(child);
        Scene::enterSceneHandler(moveToNextFrame);
    }
};

// Seed values by record: {{4, 10}, {6, 20}} — the others stay as they are.
inline void seeds(Records& records, const std::vector<std::pair<int, int>>& values) {
    for (const auto& [place, value] : values)
        records.at(size_t(place))["pecka"] = value;
}

// The seed values of the ten seed records, in the level's order.
inline std::vector<int> seedValues(const Records& records) {
    std::vector<int> out;
    for (int place : Level05Model::SEED_RECORDS)
        out.push_back(records.at(size_t(place))["pecka"].toInt());
    return out;
}

// The level class itself over the test world: `Probe` (a Level05 that opens what the test needs) made
// with a fresh model, the sound manager started on it and list 0 loaded; destroyed at the end.
template <class Probe>
class Level05ClassTest : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        loadLevelSounds({0});
        level = std::make_shared<Probe>();
        level->model = model = std::make_shared<Level05Model>();
        Level05SoundManager::instance()->init(model);
    }
    void TearDown() override {
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level05SceneTest::TearDown();
    }

    std::shared_ptr<Probe> level;
    std::shared_ptr<Level05Model> model;
};

}  // namespace verdigrove::level05::testing
