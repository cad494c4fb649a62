// House 12 on its real movie: the duvet's shout sounds again at "krikRadost" and silences the sleeper
// under the duvet, and the standing chicken's three footsteps fall on frames 13, 123 and 180 of its
// clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene12.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene12;

class Level04Scene12CueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene12> house() const { return scene<Level04Scene12>(); }
    // Resumed at "D12" with the jar in the wardrobe, scene changes held.
    void restAt12() {
        ASSERT_NE(resume(12), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return at("D12") && house()->travelButtonsAllowed(); }, 10));
    }
};

TEST_F(Level04Scene12CueTest, TheDuvetsShoutSoundsAgainAtKrikRadostAndSilencesTheSleeper) {
    ASSERT_NO_FATAL_FAILURE(restAt12());
    ASSERT_TRUE(house()->labels()->has("krikRadost"));
    const int cue = frameOf("krikRadost");
    SoundStarts starts;
    tapOn("perinaButton");
    auto started = starts.take();
    ASSERT_EQ(started.count(10), 1u);
    EXPECT_EQ(started.at(10), "12zlobi_perina");
    // The sleeper under the duvet is heard again just before the cue.
    const auto run = recordStarts(
        [&] {
            if (movie()->currentFrame() == cue - 2)
                sounds()->playSound("12spi_pod_perinou", 14, Level04SoundManager::ENDLESS, 0);
            tick();
        },
        [this] { return movie()->currentFrame(); }, 60, [&] { return movie()->currentFrame() == cue + 1; });
    expectStartedOnceAt(run, cue, 10, "12zlobi_perina");
    EXPECT_TRUE(sounds()->hasChannel(14));
    advance(0.3);
    EXPECT_FALSE(sounds()->hasChannel(14));
}

TEST_F(Level04Scene12CueTest, TheStandingChickenStepsOnFrames13_123And180OfItsClip) {
    ASSERT_NO_FATAL_FAILURE(restAt12());
    auto chicken = clip("kureStani");
    ASSERT_GE(chicken->totalFrames(), 181);
    chicken->gotoAndPlay(chicken->totalFrames());
    // One round of the chicken's clip, from its last frame back to it.
    const auto run =
        recordStarts([] { tick(); }, [&] { return chicken->currentFrame(); }, chicken->totalFrames());
    struct Step {
        int frame;
        const char* sound;
    };
    for (const Step& step : {Step{13, "12preslapavani_kurete2"}, Step{123, "12preslapavani_kurete3"},
                             Step{180, "12preslapavani_kurete4"}}) {
        SCOPED_TRACE(step.frame);
        expectStartedOnceAt(run, step.frame, 15, step.sound);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
