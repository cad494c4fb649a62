// The carousel's running sound: a silent loop from the start, its volume the clamped rate, stopped
// for good at the end of the visit; silent and harmless without its sound.
#include <gtest/gtest.h>

#include "Level02TestSupport.h"
#include "platform/media/SoundChannel.h"
#include "verdigrove/level02/Scene28SoundManager.h"

namespace verdigrove::level02::testing {
namespace {

class Scene28SoundManagerTest : public Level02WorldTest {};

TEST_F(Scene28SoundManagerTest, TheRateIsTheLoopsVolumeClampedToZeroOne) {
    loadLevelSounds({28});
    Scene28SoundManager carousel;
    ASSERT_TRUE(carousel.channel());
    EXPECT_EQ(carousel.rate(), 0);
    EXPECT_EQ(carousel.channel()->soundTransform().volume(), 0);
    EXPECT_TRUE(carousel.channel()->playing());
    const struct {
        double given;
        double kept;
    } cases[] = {{0.5, 0.5}, {-0.2, 0}, {1.01, 1}, {1, 1}, {0.25, 0.25}};
    for (const auto& c : cases) {
        carousel.setRate(c.given);
        EXPECT_EQ(carousel.rate(), c.kept) << c.given;
        EXPECT_EQ(carousel.channel()->soundTransform().volume(), c.kept) << c.given;
    }
    auto channel = carousel.channel();
    carousel.setRate(0.25);
    EXPECT_EQ(carousel.channel(), channel);
    EXPECT_TRUE(channel->playing());

    carousel.setRate(1);
    carousel.exitSceneHandler();
    EXPECT_FALSE(channel->playing());
}

TEST_F(Scene28SoundManagerTest, WithoutItsSoundTheCarouselStaysSilent) {
    Scene28SoundManager carousel;
    EXPECT_FALSE(carousel.channel());
    carousel.setRate(2);
    EXPECT_EQ(carousel.rate(), 1);
    carousel.exitSceneHandler();
}

}  // namespace
}  // namespace verdigrove::level02::testing
