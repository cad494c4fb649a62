// House 13's teardown on its real movie, channel by channel: the three beds stop at once, the snow
// maker's, the igloo's and the celebration's channels fade out in 0.2 s, and every other channel
// (the doors, the pulls, the cheer) is left to play on.
#include <gtest/gtest.h>

#include <memory>

#include "Level04TestSupport.h"
#include "verdigrove/level04/scenes/Level04Scene13.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene13;

class Level04Scene13TeardownTest : public Level04SceneTest {};

TEST_F(Level04Scene13TeardownTest, TheBedsStopAtOnceTheHousesChannelsFadeAndTheRestPlayOn) {
    ASSERT_NE(resume(13), nullptr);
    auto house = scene<Level04Scene13>();
    ASSERT_NE(house, nullptr);
    tick(3);
    enum Fate { STOPPED, FADED, KEPT };
    struct Row {
        int channel;
        Fate fate;
    };
    const Row rows[] = {{4, STOPPED}, {5, STOPPED}, {6, STOPPED}, {8, KEPT},  {9, KEPT}, {10, FADED},
                        {11, FADED},  {12, FADED},  {14, KEPT},   {15, KEPT}, {18, KEPT}};
    for (const auto& row : rows)
        sounds()->playSound("13podklad", row.channel, Level04SoundManager::ENDLESS, 0);
    const double full = sounds()->channels.at(10)->volume();
    ASSERT_GT(full, 0);
    house->removeListeners();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.channel);
        EXPECT_EQ(sounds()->hasChannel(row.channel), row.fate != STOPPED);
    }
    advance(0.1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.channel);
        if (row.fate != FADED) continue;
        ASSERT_TRUE(sounds()->hasChannel(row.channel));
        EXPECT_LT(sounds()->channels.at(row.channel)->volume(), full);
    }
    advance(0.15);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.channel);
        EXPECT_EQ(sounds()->hasChannel(row.channel), row.fate == KEPT);
        if (row.fate == KEPT) {
            EXPECT_DOUBLE_EQ(sounds()->getVolume(row.channel), 1);
        }
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
