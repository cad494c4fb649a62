// ClipFrameStep: a frame counts when the clip arrives there, a resting clip once, another clip anew.
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "verdigrove/level03/ClipFrameStep.h"

namespace verdigrove::level03::testing {
namespace {

// Builds a root clip with the given number of frames and a stop on frame 1, so a new clip stays on
// frame 1 and the tests below first see it there.
std::shared_ptr<platform::MovieClip> stepClip(int frames) {
    platform::MovieBuilder b("step.movie.json");
    b.timeline().frames(frames).stop(1);
    return platform::SymbolLibrary::instance().instantiateRoot(b.build());
}

class ClipFrameStepTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::Player::reset(); }
};

// Traced: the new clip reports 1, then 0 while it rests, 3 after gotoAndStop(3), then 0. A second
// clip on the same frame 3 still reports 3, so the step remembers which clip it saw and not only
// the frame. A null clip reports 0 and clears what was seen, so the second clip reports 3 again.
TEST_F(ClipFrameStepTest, ARestingClipArrivesOnceAndAnotherClipArrivesAnew) {
    ClipFrameStep step;
    auto first = stepClip(5);
    EXPECT_EQ(step.arrived(first), 1);
    EXPECT_EQ(step.arrived(first), 0);
    first->gotoAndStop(3);
    EXPECT_EQ(step.arrived(first), 3);
    EXPECT_EQ(step.arrived(first), 0);
    auto second = stepClip(5);
    second->gotoAndStop(3);
    EXPECT_EQ(step.arrived(second), 3);
    EXPECT_EQ(step.arrived(nullptr), 0);
    EXPECT_EQ(step.arrived(second), 3);
}

// settle records frame 1 as already seen without reporting it, so the next arrived gives 0. After
// forget, the same frame 1 counts again.
TEST_F(ClipFrameStepTest, SettleTakesTheFrameAsSeenAndForgetCountsItAgain) {
    ClipFrameStep step;
    auto clip = stepClip(5);
    step.settle(clip);
    EXPECT_EQ(step.arrived(clip), 0);
    step.forget();
    EXPECT_EQ(step.arrived(clip), 1);
}

}  // namespace
}  // namespace verdigrove::level03::testing
