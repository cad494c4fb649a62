// A missed icon's way home when the bar's row is laid out again between two drags of one visit: the coin
// taken in house 6 moves the bonsai hat, the coin taken in house 2 the egg; the second miss sends the
// icon to its new place, not over the coins to where the first drag found it.
#include <gtest/gtest.h>

#include <memory>

#include "Level04TestSupport.h"
#include "verdigrove/level04/scenes/Level04Scene02.h"
#include "verdigrove/level04/scenes/Level04Scene06.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene06;

class BarItemHomeTest : public Level04SceneTest {
  protected:
    // A miss far from every target, and the icon's glide home run out.
    void miss(const std::string& icon) {
        dragBarIcon(icon, {880, 560});
        advance(0.6);
    }
};

// Alone in the row the hat stands in the middle (480); the coin taken puts it at 450 and the coins at
// 510.
TEST_F(BarItemHomeTest, InHouse6TheHatMissedAfterTheCoinIsTakenGlidesToItsNewPlace) {
    resume(6, [](Records& r) {
        hold(r, "bonzai");
        r.at(6)["mince"] = 1;
    });
    auto house = scene<Level04Scene06>();
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(tickUntil([&] { return house->travelButtonsAllowed(); }, 5));
    auto hat = barIcon("bonzai");
    auto coins = barIcon("mince");
    ASSERT_DOUBLE_EQ(hat->x(), 480);
    miss("bonzai");
    ASSERT_DOUBLE_EQ(hat->x(), 480);
    tapOn("sbirka.mince");
    ASSERT_EQ(record(6)["mince"].toInt(), Level04Model::HELD);
    advance(0.6);
    ASSERT_DOUBLE_EQ(hat->x(), 450);
    ASSERT_DOUBLE_EQ(coins->x(), 510);
    miss("bonzai");
    EXPECT_DOUBLE_EQ(hat->x(), 450);
    EXPECT_DOUBLE_EQ(coins->x(), 510);
    // From its new place it is taken again and given.
    dragBarIcon("bonzai", centre("sberatelButton"));
    tick();
    EXPECT_EQ(playing(Level04Scene06::STORY_CHANNEL), "06meni");
}

TEST_F(BarItemHomeTest, InHouse2TheEggMissedAfterTheCoinIsTakenGlidesToItsNewPlace) {
    resume(2, [](Records& r) {
        r.at(12)["banka"] = Level04Model::GONE;
        hold(r, "vejce");
        r.at(2)["mince"] = 1;
    });
    ASSERT_NE(scene<scenes::Level04Scene02>(), nullptr);
    tick(3);
    auto egg = barIcon("vejce");
    ASSERT_DOUBLE_EQ(egg->x(), 480);
    miss("vejce");
    ASSERT_DOUBLE_EQ(egg->x(), 480);
    tapOn("slepicarna.kureMince.minceButton2");
    ASSERT_EQ(record(2)["mince"].toInt(), Level04Model::HELD);
    advance(0.6);
    ASSERT_DOUBLE_EQ(egg->x(), 450);
    ASSERT_DOUBLE_EQ(barIcon("mince")->x(), 510);
    miss("vejce");
    EXPECT_DOUBLE_EQ(egg->x(), 450);
    EXPECT_DOUBLE_EQ(barIcon("mince")->x(), 510);
}

}  // namespace
}  // namespace verdigrove::level04::testing
