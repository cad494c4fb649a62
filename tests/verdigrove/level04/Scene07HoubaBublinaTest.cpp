// The mushroom's dream bubble on a fixture clip: the bubbles' sizes and places drawn in their order,
// the funnel that holds every bubble and lets the mushroom through, pops (once per bubble, never after
// the teardown), the finale that hands the mushroom back, and a game abandoned before its world.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DreamBubbleTestSupport.h"
#include "HoubaBublinaMovie.h"
#include "platform/utils/Random.h"
#include "verdigrove/level04/entities/Scene07HoubaBublina.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene07HoubaBublina;
using H = Scene07HoubaBublina;

constexpr int HOUBA_STOP = HoubaBublinaMovie::STOP, HOUBA_FINALE_END = HoubaBublinaMovie::FINALE_END;
// Where the funnel's gap lies: a body below its top between the planks' lower ends has gone through.
constexpr double GAP_TOP = 460, GAP_LEFT = 391, GAP_RIGHT = 569;

class Scene07HoubaBublinaTest : public DreamBubbleTest {
  protected:
    std::string gameClip() const override { return "houbaBublina"; }
    void buildGame(platform::MovieBuilder& b) override { HoubaBublinaMovie::build(b); }

    std::shared_ptr<H> startAndWaitForWorld() {
        auto game = startGame<H>();
        if (!game) return nullptr;
        EXPECT_TRUE(tickUntil([&] { return game->space != nullptr; }, 10));
        return game;
    }
    std::string bubble(int i) const { return "houbaBublina.b" + std::to_string(i); }
    static bool popped(const H& game, int i) {
        return !game.space || !game.space->contains(game.bodies[size_t(i)]);
    }
    static bool throughTheGap(platform::Vec2 at) {
        return at.y > GAP_TOP && at.x > GAP_LEFT && at.x < GAP_RIGHT;
    }
    static void stopPopChannels() {
        for (int channel = H::POP_CHANNEL; channel <= H::VOICE_CHANNEL_BASE + H::VOICES; ++channel)
            sounds()->stopChannel(channel);
    }
};

TEST_F(Scene07HoubaBublinaTest, EachBubbleDrawsItsRadiusThenXThenYAndItsClipIsItsDiameter) {
    ASSERT_NE(resume(HOUSE), nullptr);
    tick();
    house()->driving = false;
    platform::Random::seed(7007);
    auto game = house()->start<H>();
    EXPECT_EQ(playing(H::BED_CHANNEL), "07podklad_psy");
    ASSERT_TRUE(tickUntil([&] { return game->space != nullptr; }, 10));
    EXPECT_EQ(playing(H::RELEASE_CHANNEL), "07h_dopadaji_bubliny");

    platform::Random::seed(7007);
    for (int i = 1; i <= H::BUBBLES; ++i) {
        SCOPED_TRACE(i);
        const double radius = (platform::Random::random() * 0.8 + 0.5) * 50;
        const double x = platform::Random::random() * 600 + 200;
        const double y = platform::Random::random() * -100 - 50;
        EXPECT_NEAR(clip(bubble(i))->width(), 2 * radius, 1e-9);
        EXPECT_NEAR(clip(bubble(i))->height(), 2 * radius, 1e-9);
        EXPECT_GE(radius, 25);
        EXPECT_LT(radius, 65);
        EXPECT_EQ(game->bodies[size_t(i)]->position(), (platform::Vec2{x, y}));
        EXPECT_EQ(game->bodiesAnimating[size_t(i)], 0);
    }
    EXPECT_EQ(game->bodies[H::MUSHROOM]->position(), (platform::Vec2{480, -300}));
    EXPECT_NEAR(clip("houbaBublina.houba")->width(), 36, 1e-9);
    EXPECT_NEAR(clip("houbaBublina.houba")->height(), 36, 1e-9);
    EXPECT_EQ(game->floor1->position(), (platform::Vec2{205, 285}));
    EXPECT_EQ(game->floor2->rotation(), -H::PLANK_ANGLE);
    // The opening stops at "stop".
    ASSERT_TRUE(tickUntil([&] { return game->movie()->currentFrame() == HOUBA_STOP; }, 20));
    tick(2);
    EXPECT_EQ(game->movie()->currentFrame(), HOUBA_STOP);

    // Driven, the clips follow their bodies; the bubbles also follow the background's y.
    house()->driving = true;
    tick();
    child("houbaBublina.pozadi")->setY(200);
    tick();
    const auto b1 = game->bodies[1]->position();
    EXPECT_DOUBLE_EQ(clip(bubble(1))->x(), b1.x - 480);
    EXPECT_DOUBLE_EQ(clip(bubble(1))->y(), b1.y - 300 + 40);
    const auto mushroom = game->bodies[H::MUSHROOM]->position();
    EXPECT_DOUBLE_EQ(clip("houbaBublina.houba")->y(), mushroom.y - 300);
}

TEST_F(Scene07HoubaBublinaTest, TheFunnelHoldsEveryBubbleAndTheMushroomFallsThroughOnceTheyArePopped) {
    platform::Random::seed(11);
    auto game = startAndWaitForWorld();
    ASSERT_NE(game, nullptr);
    // The pile settles on the mushroom's way; no bubble ever goes through the gap.
    for (int frame = 0; frame < 400; ++frame) {
        tick();
        for (int i = 1; i <= H::BUBBLES; ++i)
            ASSERT_FALSE(throughTheGap(game->bodies[size_t(i)]->position()))
                << "bubble " << i << " frame " << frame;
    }
    EXPECT_LT(game->bodies[H::MUSHROOM]->position().y, GAP_TOP);
    EXPECT_TRUE(clip("houbaBublina.houba")->visible());

    // Pop every bubble the finger can reach (a tap on a spot a popped drop covers does nothing), until
    // the mushroom has fallen.
    bool progress = true;
    while (progress && house()->game) {
        progress = false;
        for (int i = 1; i <= H::BUBBLES && house()->game; ++i) {
            if (popped(*game, i)) continue;
            const auto at = game->bodies[size_t(i)]->position();
            if (at.x < 0 || at.x > 960 || at.y < 0 || at.y > 600) continue;
            tapOn(bubble(i));
            if (popped(*game, i)) progress = true;
        }
        tick(5);
    }
    ASSERT_TRUE(tickUntil([&] { return !house()->backs.empty(); }, 200));
    EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"houba", true}}));
    EXPECT_FALSE(clip("houbaBublina.houba")->visible());
    EXPECT_EQ(playing(H::FALL_CHANNEL), "07h_pada_do_zla");
    EXPECT_EQ(game->movie()->currentFrame(), HOUBA_FINALE_END);
    EXPECT_EQ(game->space, nullptr);
    EXPECT_TRUE(game->bodies[H::MUSHROOM]->spent());
    EXPECT_GT(game->bodies[H::MUSHROOM]->position().y, GAP_TOP);
    advance(1.1);
    EXPECT_EQ(playing(H::BED_CHANNEL), "");
}

TEST_F(Scene07HoubaBublinaTest, ABubblePopsOnceAndNothingPopsAfterTheTeardown) {
    platform::Random::seed(3);
    auto game = startAndWaitForWorld();
    ASSERT_NE(game, nullptr);
    tick(150);
    int target = 0;
    for (int i = 1; i <= H::BUBBLES && !target; ++i) {
        const auto at = game->bodies[size_t(i)]->position();
        if (at.x > 100 && at.x < 860 && at.y > 100 && at.y < 500) target = i;
    }
    ASSERT_NE(target, 0);
    // Reach the bubble itself, whatever lies over it.
    auto parent = clip("houbaBublina");
    parent->setChildIndex(clip(bubble(target)), parent->numChildren() - 1);

    stopPopChannels();
    tapOn(bubble(target));
    EXPECT_TRUE(popped(*game, target));
    EXPECT_EQ(playing(H::POP_CHANNEL), "07h_bublina");
    int voices = 0;
    for (int k = 1; k <= H::VOICES; ++k) {
        if (playing(H::VOICE_CHANNEL_BASE + k) == "07houba_bublina" + std::to_string(k)) ++voices;
    }
    EXPECT_EQ(voices, 1);
    ASSERT_TRUE(tickUntil([&] { return game->bodiesAnimating[size_t(target)] == 0; }, 20));
    EXPECT_EQ(clip(bubble(target))->currentFrame(), H::POPPED_FRAME);
    const auto rest = game->bodies[size_t(target)]->position();

    // Its drop tapped again: no sound, no pop, no draw of the random source.
    stopPopChannels();
    platform::Random::seed(99);
    tapOn(bubble(target));
    tick(3);
    EXPECT_EQ(playing(H::POP_CHANNEL), "");
    EXPECT_EQ(clip(bubble(target))->currentFrame(), H::POPPED_FRAME);
    EXPECT_EQ(game->bodiesAnimating[size_t(target)], 0);
    EXPECT_EQ(game->bodies[size_t(target)]->position(), rest);
    const double next = platform::Random::random();
    platform::Random::seed(99);
    EXPECT_EQ(platform::Random::random(), next);

    // Abandoned (the close button): the world is released, the bed and the voices of channels 10 to 12
    // fade, the others run out; a tap on a bubble still registered changes nothing.
    for (int channel = 6; channel <= 13; ++channel)
        sounds()->playSound("juchu", channel, Level04SoundManager::ENDLESS, 0);
    house()->back("houba", false);
    EXPECT_EQ(game->space, nullptr);
    EXPECT_FALSE(game->enterFrameExecute);
    EXPECT_FALSE(game->movieFrameExecute);
    advance(0.6);
    for (int channel : {5, 10, 11, 12})
        EXPECT_EQ(playing(channel), "") << channel;
    for (int channel : {6, 7, 8, 9, 13})
        EXPECT_EQ(playing(channel), "juchu") << channel;
    int other = target == 1 ? 2 : 1;
    parent->setChildIndex(clip(bubble(other)), parent->numChildren() - 1);
    tapOn(bubble(other));
    EXPECT_EQ(playing(H::POP_CHANNEL), "juchu");
    EXPECT_FALSE(clip(bubble(other))->isPlaying());
}

TEST_F(Scene07HoubaBublinaTest, AGameAbandonedBeforeItsWorldIsMadeNeverMakesIt) {
    auto game = startGame<H>();
    ASSERT_NE(game, nullptr);
    tick(2);
    house()->back("houba", false);
    tick(H::INIT_DELAY + 5);
    EXPECT_EQ(game->space, nullptr);
    EXPECT_FALSE(game->enterFrameExecute);
    EXPECT_NE(playing(H::RELEASE_CHANNEL), "07h_dopadaji_bubliny");
    EXPECT_EQ(house()->backs, (std::vector<BubbleHouse::Back>{{"houba", false}}));
}

}  // namespace
}  // namespace verdigrove::level04::testing
