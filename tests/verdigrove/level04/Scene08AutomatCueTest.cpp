// House 8's machine on its real movie: the third coin's long sequence played through, each cue of the
// machine's clip with its sound on its channel at its label's frame, and the third rain taking over
// from the second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene08.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene08;

class Scene08AutomatCueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene08> house() const { return scene<Level04Scene08>(); }
    int machineFrame(const std::string& label) const { return house()->machine()->labels()->frame(label); }
};

TEST_F(Scene08AutomatCueTest, TheThirdCoinsCuesPlayTheirSoundsAtTheirLabels) {
    // Two coins in, the floor coin lying there.
    ASSERT_NE(resume(8,
                     [](Records& r) {
                         r.at(8)["automat"] = 2;
                         r.at(8)["mince"] = 1;
                     }),
              nullptr);
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return at("D08") && house()->travelButtonsAllowed(); }, 10));
    tick(2);
    ASSERT_TRUE(sounds()->hasChannel(12));
    auto machine = clip("automat");
    tapOn("automat.minceButton");
    double thirdRainVolume = -1;
    bool secondRainAtThird = false;
    const auto run = recordStarts(
        [&] {
            tick();
            if (machine->currentFrame() == machineFrame("tretiDest")) {
                thirdRainVolume = sounds()->getVolume(13);
                secondRainAtThird = sounds()->hasChannel(12);
            }
        },
        [&] { return machine->currentFrame(); }, 200,
        [&] { return machine->currentFrame() == machineFrame("state3"); });
    ASSERT_EQ(machine->currentFrame(), machineFrame("state3"));

    struct Cue {
        const char* label;
        int channel;
        const char* sound;
    };
    for (const Cue& cue : {Cue{"d4", 14, "08_4vyplave_nahoru"}, Cue{"d5", 14, "08_5vypusti_se_voda"},
                           Cue{"d6", 14, "08_6povyskoceni"}, Cue{"tretiDest", 13, "08treti_dest"}}) {
        SCOPED_TRACE(cue.label);
        ASSERT_TRUE(house()->machine()->labels()->has(cue.label));
        expectStartedOnceAt(run, machineFrame(cue.label), cue.channel, cue.sound);
    }
    // The third rain fades in to full volume while the second fades out over a second.
    EXPECT_DOUBLE_EQ(thirdRainVolume, 1);
    EXPECT_TRUE(secondRainAtThird);
    advance(0.5);
    EXPECT_FALSE(sounds()->hasChannel(12));
}

}  // namespace
}  // namespace verdigrove::level04::testing
