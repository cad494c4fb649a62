#pragma once

// Scenes 17 and 18 of the forest and their birds: the level-2 scene fixture with a fixed random seed
// (the birds' buzzes) and what the forest's tests read: channel volumes and the labels of child clips.
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"

namespace verdigrove::level02::testing {

class ForestSceneTest : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        seedRandom(1718);
    }
    // The channel's volume as it sounds now (fades included); 0 for a free channel.
    static double volume(int channel) {
        auto found = sounds()->channels.find(channel);
        return found == sounds()->channels.end() || !found->second ? 0 : found->second->volume();
    }
    // The frame of a label of a child clip of the scene movie (0 when it has none).
    int childLabel(const std::string& path, const std::string& label) const {
        auto target = clip(path);
        if (!target) return 0;
        for (const auto& l : target->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // The scene entered from a save, standing at its crossroads, its records changed by `prepare`.
    template <class S>
    std::shared_ptr<S> resumeIn(int sceneId, const Prepare& prepare = {}) {
        resume(sceneId, prepare);
        tick(2);
        return scene<S>();
    }
    static bool buzzing(int channel) { return playing(channel).rfind("17bzuknuti_vazka", 0) == 0; }
};

}  // namespace verdigrove::level02::testing
