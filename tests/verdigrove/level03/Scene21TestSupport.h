#pragma once

// Scene 21 of level 3 on its movie: the party at one of its two spots with prepared records, the herd
// and the branch jump that sets the herd going.
#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/entities/Scene21Prasnitec.h"
#include "verdigrove/level03/scenes/Level03Scene21.h"

namespace verdigrove::level03::testing {

class Scene21VisitTest : public Level03SceneTest {
  protected:
    // A later visit: the scene was reached before and the party stood at spot `exitId` (0 or 1).
    static Prepare known(int exitId, int kastan = 1) {
        return [exitId, kastan](Records& r) {
            r[21]["visited"] = true;
            r[21]["kastanState"] = kastan;
            r[0]["exitId"] = exitId;
        };
    }
    std::shared_ptr<scenes::Level03Scene21> now() const { return scene<scenes::Level03Scene21>(); }
    std::shared_ptr<entities::Scene21Prasnitec> herd() const { return now() ? now()->prasnitec : nullptr; }
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    bool standsAt(const std::string& label) const { return standing() && atLabel(label); }
    int herdFrameOf(const std::string& label) const { return herd()->labels()->frame(label); }
    bool herdResting() const {
        auto h = herd();
        return h && h->movie()->currentFrame() == herdFrameOf("prase01") && !h->movie()->isPlaying();
    }
    std::shared_ptr<platform::MovieClip> herdClip(const std::string& name) const {
        return std::dynamic_pointer_cast<platform::MovieClip>(herd()->movie()->getChildByName(name));
    }
    bool visible(const std::string& path) const { return child(path) && child(path)->visible(); }
    void restart() {
        TearDown();
        SetUp();
    }
    // Resumed at the second spot with the herd resting (the child still held when `kastan` is 1),
    // then onto the branch.
    void jumpOntoTheBranch(int kastan = 1) {
        resume(21, known(1, kastan));
        ASSERT_TRUE(tickUntil([&] { return standsAt("21-rozcesti02") && visible("vetevButton"); }, 20));
        tapOn("vetevButton");
    }
    // On the branch until the herd's tap window is open, then a tap on the herd.
    void tapTheHerdInItsWindow() {
        ASSERT_TRUE(
            tickUntil([&] { return herd()->movie()->currentFrame() > herdFrameOf("buttonStart"); }, 60));
        tapOn("prasnitec.button");
    }
};

}  // namespace verdigrove::level03::testing
