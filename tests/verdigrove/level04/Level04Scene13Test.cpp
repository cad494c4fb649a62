// House 13 on its real movie (data/04/4_13): the rest views and the penguins out by state; the
// arrivals, resumed in place and from the square; the snow maker's two fillings and the sledge by snow
// level; the pumpkin, the chicken and the coin; the igloo's taps, its drag (184 springs back, 185
// pulls the big penguin out) and the avalanche pull; the small penguins; the door; and the calls a
// scene left early must not make.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/entities/Scene13Snezidlo.h"
#include "verdigrove/level04/scenes/Level04Scene13.h"

namespace verdigrove::level04::testing {
namespace {

using core::MouseManager;
using entities::Scene13Snezidlo;
using scenes::Level04Scene13;

constexpr int HOUSE13 = 13;

// ---- Pure rules ----

TEST(Scene13Rules, EachPenguinStateRestsOnItsView) {
    const std::vector<std::pair<int, std::string>> views = {
        {0, "D13-rozcesti03"}, {1, "tucnak2"},         {5, "tucnak6"}, {10, "tucnak11"}, {11, "tucnak12"},
        {12, "tucnak12"},      {13, "D13-rozcesti03"}, {14, ""},       {-1, ""}};
    for (const auto& [state, view] : views)
        EXPECT_EQ(Level04Scene13::stateView(state), view) << state;
}

TEST(Scene13Rules, ThePenguinsOutFollowTheStateAndNoneIsNine) {
    using V = std::vector<int>;
    const std::vector<std::pair<int, V>> out = {{0, {}},
                                                {1, {1}},
                                                {2, {1}},
                                                {3, {1, 2}},
                                                {5, {1, 2, 3, 4}},
                                                {9, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                {10, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
                                                {11, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
                                                {13, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}}};
    for (const auto& [state, penguins] : out)
        EXPECT_EQ(Level04Scene13::penguinsOut(state), penguins) << state;
}

TEST(Scene13Rules, TheStrainBandGrowsEvery30Units) {
    const std::vector<std::pair<int, int>> bands = {{0, 1},  {29, 1},  {30, 2},  {59, 2},
                                                    {60, 3}, {119, 4}, {120, 5}, {149, 5}};
    for (const auto& [d, band] : bands)
        EXPECT_EQ(Level04Scene13::strainBand(d), band) << d;
}

// ---- The house ----

class Level04Scene13Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene13> house() const { return scene<Level04Scene13>(); }
    bool at(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    int state() const { return record(HOUSE13)["tucnaci"].toInt(); }
    int kure08() const { return record(1)["kure08"].toInt(); }
    std::vector<int> penguinsShown() const {
        std::vector<int> out;
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
            if (shown(platform::cat("tucnaciEnd.t", k))) out.push_back(k);
        return out;
    }
    // Resumed in place with the records `prepare` leaves, scene changes held, a few frames run.
    void resumeIn(const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE13, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        tick(3);
    }
    // The lower area reached (the pumpkin tapped earlier): `sanky` 1 and the chicken out.
    static Prepare below(int tucnaci, int kure08, int mince = 0) {
        return [=](Records& r) {
            r.at(HOUSE13)["sanky"] = 1;
            r.at(HOUSE13)["snezidlo"] = 2;
            r.at(HOUSE13)["tucnaci"] = tucnaci;
            r.at(HOUSE13)["mince"] = mince;
            r.at(1)["kure08"] = kure08;
        };
    }
    // The finger in stage units for a point in game units.
    static platform::Point stagePoint(double x, double y) {
        return {x * MouseManager::factor60 + MouseManager::dx, y * MouseManager::factor60 + MouseManager::dy};
    }
    // A finger on the igloo dragged `d` game units to the left (not lifted).
    void dragIgloo(double d) {
        const auto from = centre("igluButton");
        touchBegin(from.x, from.y);
        tick();
        touchMove(from.x - d * MouseManager::factor60, from.y);
        tick();
    }
    void lift() {
        touchEnd(0, 0);
        tick();
    }
    // Taps on the igloo until the state is `target` (each waits for the igloo to answer again).
    void tapIglooUntil(int target) {
        for (int guard = 0; guard < 20 && state() < target; ++guard) {
            ASSERT_TRUE(tickUntil([&] { return shown("igluButton"); }, 200)) << "state " << state();
            tapOn("igluButton");
            ASSERT_TRUE(tickUntil([&] { return shown("igluButton") || state() == 12; }, 200));
            tick(2);
        }
        ASSERT_EQ(state(), target);
    }
    std::vector<std::pair<int, int>> square() const { return {{22, HOUSE13}}; }
};

TEST_F(Level04Scene13Test, ResumedAtTheTopTheDoorAndSledgeAnswerAndTheIglooIsHidden) {
    resumeIn();
    EXPECT_TRUE(at("D13-rozcesti01"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("dvereButton"));
    EXPECT_TRUE(shown("sankyButton"));
    EXPECT_FALSE(shown("igluButton"));
    EXPECT_TRUE(record(HOUSE13)["visited"].toBoolean());
    EXPECT_EQ(playing(6), "13podklad");
    EXPECT_EQ(playing(4), "13podklad_snezi");
    EXPECT_EQ(playing(5), "13podklad_kos");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_TRUE(shown("snezidlo.button"));
    EXPECT_EQ(penguinsShown(), std::vector<int>{});
}

}  // namespace
}  // namespace verdigrove::level04::testing
