// The sheep pile of scene 19 on its movie: the blockers, the flick thresholds, throws and their
// flights, the names a touch may carry, the child found (counter, celebration, its end on the level)
// and the pile as a later visit finds it, and the card for all thirteen sheep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/entities/Scene19Ovce.h"
#include "verdigrove/level03/scenes/Level03Scene19.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene19Ovce;
using scenes::Level03Scene19;

class Scene19OvceTest : public Level03SceneTest {
  protected:
    static Prepare pile(const std::vector<int>& gone = {}, bool childFound = false) {
        // The lambda copies `gone` and `childFound` because `resume` runs it after `pile` has
        // returned. It marks the scene as visited, writes false for each listed sheep index and
        // sets `kastanState` to 1 only when asked. For example, pile({0, 3}) leaves ovce0 and
        // ovce3 false and does not touch the other eleven records.
        return [gone, childFound](Records& r) {
            r[19]["visited"] = true;
            for (int i : gone)
                r[19]["ovce" + std::to_string(i)] = false;
            if (childFound) r[19]["kastanState"] = 1;
        };
    }
    std::shared_ptr<Level03Scene19> now() const { return scene<Level03Scene19>(); }
    // Both accessors give null until the scene exists, so `standing()` can be polled while the
    // resume is still loading.
    std::shared_ptr<Scene19Ovce> sheep() const { return now() ? now()->ovce() : nullptr; }
    // True once the scene exists and its exits are armed. The tests read this as the scene being
    // idle, because holding a sheep switches it off.
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    void standAt19(const Prepare& prepare) {
        resume(19, prepare);
        // Twenty ticks are allowed for the resumed scene to bind and arm its exits.
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    }
    // Indices are 0-based but child names are 1-based: index 0 gives "ovce.o1" and index 12 gives
    // "ovce.o13", matching what `sheepIndex` maps back.
    static std::string sheepPath(int index) { return "ovce.o" + std::to_string(index + 1); }
    // A finger on sheep `index`, moved `dy` up in one frame, then lifted.
    void flick(int index, double dy) {
        const auto at = centre(sheepPath(index));
        touchBegin(at.x, at.y);
        tick();
        touchMove(at.x, at.y - dy);
        tick();
        touchEnd(at.x, at.y - dy);
        tick();
    }
    // Reads the saved record rather than the display, so a thrown sheep counts as out at once,
    // even while it is still flying.
    bool inPile(int index) const { return record(19)["ovce" + std::to_string(index)].toBoolean(); }
};

// Calls `checkOnTop` directly, faking each sheep's state and the held index. Each case gives the
// sheep expected to shake. Holding 1 shakes {2}, but nothing once 2 is gone. Holding 7 gives the
// same five whether 1 or 8 is gone, but nothing while 8 is flying.
TEST_F(Scene19OvceTest, TheBlockersOfEachSheep) {
    standAt19(pile());
    struct Case {
        int held;
        std::vector<int> gone;
        std::vector<int> flying;
        std::vector<int> shaking;
    };
    const std::vector<Case> cases{
        {0, {}, {}, {}},
        {6, {}, {}, {}},
        {1, {}, {}, {2}},
        {1, {2}, {}, {}},
        {2, {}, {}, {3}},
        {3, {}, {}, {0}},
        {4, {0}, {}, {}},
        {5, {}, {}, {4}},
        {7, {}, {}, {0, 1, 2, 3, 8}},
        {7, {1}, {}, {0, 1, 2, 3, 8}},
        {7, {8}, {}, {0, 1, 2, 3, 8}},
        {7, {1}, {8}, {}},
        {8, {2}, {}, {0, 2, 3}},
        {8, {2, 3}, {}, {}},
        {9, {4}, {}, {0, 3, 4, 5}},
        {10, {}, {}, {5, 6, 11}},
        {10, {}, {11}, {}},
        {11, {5}, {}, {5, 6}},
        {12, {8}, {}, {0, 3, 4, 5, 8, 9}},
        {12, {8, 9}, {}, {}},
    };
    auto ovce = sheep();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // Every sheep is reset to IN_PILE before each case so that states from the previous case
        // do not carry over.
        ovce->ovceJustMoved.assign(Scene19Ovce::SHEEP, Scene19Ovce::IN_PILE);
        for (int i : c.gone)
            ovce->ovceJustMoved[size_t(i)] = Scene19Ovce::GONE;
        for (int i : c.flying)
            ovce->ovceJustMoved[size_t(i)] = Scene19Ovce::FLYING;
        ovce->isDragging = c.held;
        EXPECT_EQ(ovce->checkOnTop(), c.shaking);
    }
    // Sets -1, meaning no sheep is held, so the scene is not left believing the last case's sheep
    // is still in hand.
    ovce->isDragging = -1;
}

TEST_F(Scene19OvceTest, TheFlickThresholds) {
    struct Case {
        double vy;
        bool hop;
        bool throwIfFree;
    };
    // Upward speed is negative. A hop needs from -4.5 to -13.5. A throw of a free sheep needs
    // -13.5 or faster, so -13.5 gives both, while -14 and -40 give only the throw. Zero, -4 and +5
    // give neither.
    for (const auto& c :
         {Case{0, false, false}, Case{-4, false, false}, Case{-4.5, true, false}, Case{-13, true, false},
          Case{-13.5, true, true}, Case{-14, false, true}, Case{-40, false, true}, Case{5, false, false}}) {
        SCOPED_TRACE(c.vy);
        const auto flick = Scene19Ovce::flickOf(c.vy);
        EXPECT_EQ(flick.hop, c.hop);
        EXPECT_EQ(flick.throwIfFree, c.throwIfFree);
    }
}

TEST_F(Scene19OvceTest, OnlyTheNamesOfThePilesSheepAreTaken) {
    struct Case {
        const char* name;
        int index;
    };
    // Only "o1" to "o13" are accepted, with no leading zero, sign or suffix. These map to 0 to 12,
    // and every other name gives -1.
    for (const auto& c : {Case{"o1", 0}, Case{"o9", 8}, Case{"o13", 12}, Case{"o14", -1}, Case{"o0", -1},
                          Case{"o01", -1}, Case{"o", -1}, Case{"x1", -1}, Case{"o1a", -1}, Case{"o-1", -1},
                          Case{"kastanButton", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Scene19Ovce::sheepIndex(c.name), c.index);
    }
}

TEST_F(Scene19OvceTest, AFastFlickThrowsAFreeSheepOutOfThePileForGood) {
    standAt19(pile());
    auto ovce = sheep();
    flick(0, 40);
    EXPECT_FALSE(inPile(0));
    // The record turns false right away, but the sheep's state only leaves IN_PILE here. It
    // reaches GONE after its flight.
    EXPECT_NE(ovce->ovceJustMoved[0], Scene19Ovce::IN_PILE);
    EXPECT_EQ(playing(Scene19Ovce::THROW_CHANNEL), "scene19vytahujeme_ovci");
    EXPECT_EQ(ovce->isDragging, -1);
    EXPECT_TRUE(standing());
    ASSERT_TRUE(tickUntil([&] { return ovce->ovceJustMoved[0] == Scene19Ovce::GONE; }, 80));
    EXPECT_FALSE(child(sheepPath(0))->visible());
    // Once the flight ends the sheep is hidden and lies below GONE_Y.
    EXPECT_GT(child(sheepPath(0))->y(), Scene19Ovce::GONE_Y);
    // Its blocked neighbour is free now.
    flick(3, 40);
    EXPECT_FALSE(inPile(3));
}

TEST_F(Scene19OvceTest, ABlockedSheepOnlyHopsAndShakesThoseOnIt) {
    standAt19(pile());
    auto ovce = sheep();
    const double tilt = child(sheepPath(0))->rotation();
    const auto at = centre(sheepPath(3));
    touchBegin(at.x, at.y);
    tick();
    // Just touching a sheep makes it the held one and disarms the exits.
    EXPECT_EQ(ovce->isDragging, 3);
    EXPECT_FALSE(standing());
    touchMove(at.x, at.y - 40);
    tick();
    // A 40-unit move would throw a free sheep. This one stays in the pile and only rises above its
    // start.
    EXPECT_TRUE(inPile(3));
    EXPECT_EQ(ovce->ovceJustMoved[3], Scene19Ovce::IN_PILE);
    tick(2);
    EXPECT_LT(child(sheepPath(3))->y(), ovce->ovceStartY[3]);
    bool bleating = false;
    // The bleat may come on any of the three consecutive channels starting at FIRST_BLEAT_CHANNEL,
    // so any one of them counts.
    for (int k = 0; k < 3; ++k)
        bleating = bleating || !playing(Scene19Ovce::FIRST_BLEAT_CHANNEL + k).empty();
    EXPECT_TRUE(bleating);
    touchEnd(at.x, at.y - 40);
    tick(20);
    EXPECT_EQ(ovce->isDragging, -1);
    EXPECT_TRUE(standing());
    // Twenty ticks after the release the sheep is back at its start height and the exits are armed
    // again.
    EXPECT_NEAR(child(sheepPath(3))->y(), ovce->ovceStartY[3], 1e-9);
    // Sheep 0 lies on it: it shook and keeps its tilt.
    EXPECT_NE(child(sheepPath(0))->rotation(), tilt);
}

TEST_F(Scene19OvceTest, AModerateFlickOnAFreeSheepOnlyHops) {
    standAt19(pile());
    flick(6, 8);
    EXPECT_TRUE(inPile(6));
    EXPECT_EQ(sheep()->ovceJustMoved[6], Scene19Ovce::IN_PILE);
}

TEST_F(Scene19OvceTest, ALaterVisitFindsTheThrownSheepGone) {
    // On a later visit, sheep marked false start GONE and hidden, exactly at GONE_Y, with no
    // flight. Sheep 1 is still in the pile and stays visible.
    standAt19(pile({0, 3, 6}));
    auto ovce = sheep();
    for (int i : {0, 3, 6}) {
        EXPECT_EQ(ovce->ovceJustMoved[size_t(i)], Scene19Ovce::GONE);
        EXPECT_FALSE(child(sheepPath(i))->visible());
        EXPECT_DOUBLE_EQ(child(sheepPath(i))->y(), Scene19Ovce::GONE_Y);
    }
    EXPECT_TRUE(child(sheepPath(1))->visible());
    // The child is not yet reachable.
    tapOn("ovce.kastanButton");
    // With sheep 9 still in the pile, a tap on the child's button leaves `kastanState` at 0.
    EXPECT_EQ(record(19)["kastanState"].toInt(), 0);
}

TEST_F(Scene19OvceTest, TheChildFoundIsCountedAndCelebratedUntilTheLevelEndsIt) {
    // The test makes two passes on a fresh game each time: one stays in scene 19 and the other
    // leaves for scene 18 during the celebration.
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        TearDown();
        SetUp();
        // With sheep 9 out, the child shows on arrival.
        standAt19(pile({9}));
        EXPECT_TRUE(child("ovce.kastan")->visible());
        tapOn("ovce.kastanButton");
        EXPECT_EQ(record(19)["kastanState"].toInt(), 1);
        EXPECT_TRUE(sounds()->oslavaMusic);
        EXPECT_EQ(playing(Scene19Ovce::CELEBRATION_CHANNEL), "oslavna2");
        EXPECT_EQ(playing(Scene19Ovce::CHEER_CHANNEL), "juu2");
        ASSERT_TRUE(tickUntil([&] { return !child("ovce.kastan")->visible(); }, 30));
        // The meadow's music is faded out for the tune.
        EXPECT_TRUE(tickUntil([&] { return playing(Level03Scene19::BED_CHANNEL).empty(); }, 20));
        if (leave) {
            ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
            arrive(18, 19);
        }
        // 17 s of celebration, then the music of the scene the party is in.
        tick(17 * 25 - 60);
        EXPECT_TRUE(sounds()->oslavaMusic);
        ASSERT_TRUE(tickUntil([&] { return !sounds()->oslavaMusic; }, 80));
        // Only a player who stayed should hear scene 19's own bed come back.
        if (!leave) {
            EXPECT_EQ(playing(Level03Scene19::BED_CHANNEL), "scene19podklad");
        }
    }
}

TEST_F(Scene19OvceTest, AfterTheChildWasFoundItStaysAway) {
    // `kastanState` 1 hides the child, and a tap on its button starts no celebration.
    standAt19(pile({9}, true));
    EXPECT_FALSE(child("ovce.kastan")->visible());
    tapOn("ovce.kastanButton");
    EXPECT_FALSE(sounds()->oslavaMusic);
}

TEST_F(Scene19OvceTest, ThrowingSheep9ArmsTheChild) {
    // With sheep 4 and 5 out, a fast flick throws sheep 9. The 60 ticks let its flight finish
    // before the child's button is tapped.
    standAt19(pile({4, 5}));
    flick(9, 40);
    EXPECT_FALSE(inPile(9));
    tick(60);
    tapOn("ovce.kastanButton");
    EXPECT_EQ(record(19)["kastanState"].toInt(), 1);
}

TEST_F(Scene19OvceTest, TheLastSheepThrownAwardsTheCardOnce) {
    // Only sheep 0 is left. Throwing it awards the card at the next `cardIndex` and names it as
    // the last card.
    standAt19(pile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const int index = global()["cardIndex"].toInt();
    flick(0, 40);
    EXPECT_EQ(card("ovce").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "ovce");
    // Nothing is left to throw on a later visit, and the card stays as it is.
    TearDown();
    SetUp();
    // The card is set to 3 beforehand. An empty pile found on arrival must keep that value and not
    // award the card again.
    card("ovce") = 3;
    standAt19(pile({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(card("ovce").toInt(), 3);
}

}  // namespace
}  // namespace verdigrove::level03::testing
