#pragma once

// Scene 13 of level 3 on its movie: the party standing at a crossroads with prepared records, and the
// puzzle's hot spots.
#include <functional>
#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene13Vyhonky.h"
#include "verdigrove/level03/scenes/Level03Scene13.h"

namespace verdigrove::level03::testing {

class Scene13VisitTest : public Level03SceneTest {
  protected:
    std::shared_ptr<scenes::Level03Scene13> scene13() const { return scene<scenes::Level03Scene13>(); }
    // Resumed in scene 13 (or, in a running game, scene 13 entered again) with the records changed by
    // `prepare`, until the party stands and the exits are armed.
    void standing(const Prepare& prepare = {}) {
        if (level_)
            arrive(13, 13, 0, prepare);
        else
            resume(13, prepare);
        ASSERT_TRUE(scene13());
        ASSERT_TRUE(tickUntil([&] { return scene13()->travelButtonsAllowed(); }, 20));
        tick();
    }
    // The poses of the seven shoots as a record change.
    static Prepare poses(std::array<int, 7> p, const Prepare& more = {}) {
        return [p, more](Records& r) {
            for (int i = 0; i < 7; ++i)
                r[13][entities::Scene13VyhonokPohyblivy::stateKey(i)] = p[size_t(i)];
            if (more) more(r);
        };
    }
    bool goShown() const { return child("vyhonky.goButton")->visible(); }
    // The go button's touch: the tap's handler has run when this returns.
    void pressGo() {
        const auto point = centre("vyhonky.goButton");
        touchBegin(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
    }
    std::string lastOn(int channel) const {
        auto it = sounds()->channelsPlaying.find(channel);
        return it == sounds()->channelsPlaying.end() ? "" : it->second;
    }
    // Frames until `done` holds (counted after the tap's frame), or -1.
    static int framesUntil(const std::function<bool()>& done, int maxFrames = 300) {
        for (int n = 0; n <= maxFrames; ++n) {
            if (done()) return n;
            tick();
        }
        return -1;
    }
    int tendril(int k) const { return record(13)[platform::cat("slahoun", k, "State")].toInt(); }
};

}  // namespace verdigrove::level03::testing
