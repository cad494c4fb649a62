#pragma once

// Scene 2 of level 5 on its movie (data/05/5_02), for the scene's tests and its cows': a game resumed
// at the crossroads (`resumeHere`, the herd's keys with `herd`), the cows' clips and labels, a tap on
// a cow's touch target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"

namespace verdigrove::level05::testing {

class Level05Scene02Test : public Level05SceneTest {
  protected:
    std::shared_ptr<scenes::Level05Scene02> crossroads() const { return scene<scenes::Level05Scene02>(); }
    // A game resumed at the crossroads, standing at its rest with the exits open.
    bool resumeHere(const Prepare& prepare = {}) {
        resume(2, prepare);
        if (!crossroads()) return false;
        tick(2);
        return exitsOpen();
    }
    bool exitsOpen() const {
        if (!crossroads()->travelButtonsAllowed()) return false;
        for (const char* exit : {"button1", "button4", "button6", "button7"})
            if (!child(exit)->visible()) return false;
        return true;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    // The keys "krava1" … of scene 2's record, in order.
    static void herd(Records& r, const std::vector<int>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            r.at(2)[platform::cat("krava", i + 1)] = values[i];
    }

    std::shared_ptr<platform::MovieClip> cow(int n) const { return clip(platform::cat("krava", n)); }
    // The frame of a label of a clip's own timeline (0 when it has none).
    static int labelOf(const std::shared_ptr<platform::MovieClip>& clip, const std::string& label) {
        for (const auto& l : clip->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    int cowLabel(int n, const std::string& label) const { return labelOf(cow(n), label); }
    bool cowAt(int n, const std::string& label, int maxFrames = 200) {
        const int frame = cowLabel(n, label);
        return frame > 0 && tickUntil([&] { return cow(n)->currentFrame() == frame; }, maxFrames);
    }
    // The finger comes down on a cow's touch target (the tap's handler has run when this returns).
    void pressCow(int n, const std::string& target = "button") {
        const auto at = centre(platform::cat("krava", n, ".", target));
        touchBegin(at.x, at.y);
        tick();
        touchEnd(at.x, at.y);
    }
};

}  // namespace verdigrove::level05::testing
