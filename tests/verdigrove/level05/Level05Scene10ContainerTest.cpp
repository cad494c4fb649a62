// Scene 10 of level 5 on its movie (data/05/5_10): the planets' container "vesmir2" after the growth
// has burst, its labels row by row — the frame of the container's timeline on which the sun stops
// taking touches, each planet is shown, planet 5's motion starts, and the timeline stops.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/Scene10Vesmir1.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene10Vesmir1;

class Level05Scene10ContainerTest : public Level05SceneTest {
  protected:
    // The container's own label.
    int containerFrame(const std::string& label) const {
        for (const auto& l : clip("vesmir2")->currentLabels())
            if (l.name == label) return l.frame;
        return -1;
    }
    bool planetShown(int k) const {
        const std::string wrapper = "vesmir2.p" + std::to_string(k);
        return shown(wrapper) && shown(k == 5 ? wrapper + ".pohyb.planetka" : wrapper + ".pohyb");
    }
};

TEST_F(Level05Scene10ContainerTest, TheRevealActsOnEachLabelOfItsTimeline) {
    platform::LogCapture log;
    // Just burst: the container binds with `nador` 1 and plays its reveal.
    ASSERT_TRUE(arrive(10, 3, 0, [](Records& r) {
        r.at(10)["nador"] = 1;
        for (int k = 1; k <= 6; ++k)
            r.at(10)["nadorPlanetka" + std::to_string(k)] = 1;
        r.at(10)["nadorHit"] = Scene10Vesmir1::OPEN_HIT;
    }));
    auto container = clip("vesmir2");
    auto sun = std::dynamic_pointer_cast<platform::Sprite>(child("vesmir2.slunce"));
    ASSERT_NE(sun, nullptr);
    auto motion5 = clip("vesmir2.p5.pohyb");
    // What each planet, the sun and planet 5's motion did first, by the container's frame.
    std::map<std::string, int> first;
    std::map<int, bool> was;
    for (int k = 1; k <= 6; ++k)
        was[k] = planetShown(k);
    for (int k = 1; k <= 6; ++k)
        ASSERT_FALSE(was[k]) << "planet " << k << " hidden before its label";
    // The set-up's frame may already have shown the container's first label.
    if (!sun->mouseEnabled() && !sun->mouseChildren()) first.emplace("sun deaf", container->currentFrame());
    int lastFrame = container->currentFrame();
    int p5Frame = -1;
    for (int i = 0; i < 600 && container->isPlaying(); ++i) {
        tick();
        const int frame = container->currentFrame();
        for (int k = 1; k <= 6; ++k) {
            if (planetShown(k) && !was[k]) first.emplace("p" + std::to_string(k), frame);
            was[k] = planetShown(k);
        }
        if (!sun->mouseEnabled() && !sun->mouseChildren()) first.emplace("sun deaf", frame);
        if (frame == p5Frame + 1 && motion5->currentFrame() == 1 && motion5->isPlaying())
            first.emplace("p5 motion from 1", frame);
        if (first.count("p5") && p5Frame < 0) p5Frame = frame;
        ASSERT_GE(frame, lastFrame) << "the reveal runs forward";
        lastFrame = frame;
    }
    EXPECT_FALSE(container->isPlaying());
    const std::map<std::string, int> want = {{"sun deaf", containerFrame("slunce")},
                                             {"p1", containerFrame("p13")},
                                             {"p3", containerFrame("p13")},
                                             {"p2", containerFrame("p2")},
                                             {"p4", containerFrame("p4")},
                                             {"p5", containerFrame("p5")},
                                             {"p5 motion from 1", containerFrame("p5") + 1},
                                             {"p6", containerFrame("p6")}};
    EXPECT_EQ(first, want);
    EXPECT_EQ(container->currentFrame(), containerFrame("end"));
    EXPECT_EQ(countLines(log, "v2 end"), 1u);
    tick(5);
    EXPECT_EQ(countLines(log, "v2 end"), 1u) << "a stopped timeline repeats no action";
}

}  // namespace
}  // namespace verdigrove::level05::testing
