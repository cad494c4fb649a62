// The ant nest on its real movie (data/04/4_20): the cork's pull (its threshold, the truncated start),
// the tunnel opened at the cork's frame 33 and for good (also through a save and a reload), the walks
// in from both streets, a game resumed in the nest, and the exits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level04/scenes/Level04Scene20.h"

namespace verdigrove::level04::testing {
namespace {

using platform::Value;
using scenes::Level04Scene20;
using Changes = std::vector<std::pair<int, int>>;

constexpr int NEST_SCENE = 20;

TEST(Scene20Cork, ItPopsOnlyMoreThan20BelowTheTouchsWholeUnit) {
    struct Case {
        double startY, y;
        bool pops;
    };
    for (const auto& c : {Case{100, 120, false}, Case{100, 120.5, true}, Case{100.7, 120.5, true},
                          Case{100.7, 120, false}, Case{100, 80, false}, Case{100, 100, false}})
        EXPECT_EQ(Level04Scene20::corkPops(c.startY, c.y), c.pops) << c.startY << " " << c.y;
}

class Level04Scene20Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene20> nest() const { return scene<Level04Scene20>(); }
    bool atRest() const { return movie()->currentFrame() == frameOf("Mrav01-rozcesti01"); }
    int cork() const { return clip("spunt")->currentFrame(); }
    // From street V01 (after it a game that stands in the street), to the crossroads.
    void fromV01(const Prepare& prepare = {}) {
        ASSERT_NE(resume(18, prepare), nullptr);
        ASSERT_NE(arrive(NEST_SCENE, 18), nullptr);
        ASSERT_NE(nest(), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return nest()->travelButtonsAllowed(); }, 60));
        ASSERT_TRUE(atRest());
    }
    // A finger on the cork pulled `dy` down and lifted (the lift's frame still to run unless `lift`).
    void pull(double dy, bool lift = true) {
        const auto from = centre("spuntButton");
        touchBegin(from.x, from.y);
        tick();
        touchMove(from.x, from.y + dy);
        tick();
        if (!lift) return;
        touchEnd(from.x, from.y + dy);
        tick();
    }
};

TEST_F(Level04Scene20Test, FromStreetV01ThePartyWalksInToTheClosedCrossroadsWithTheStreetsMusicRunningOn) {
    ASSERT_NE(resume(18), nullptr);
    const double position = sounds()->getPosition(Level04Scene20::STREET_MUSIC_CHANNEL);
    ASSERT_NE(arrive(NEST_SCENE, 18), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("Mrav01-z-V01-do-Mrav01"));
    EXPECT_FALSE(nest()->travelButtonsAllowed());
    EXPECT_EQ(playing(Level04Scene20::STREET_MUSIC_CHANNEL), "18podklad");
    EXPECT_GE(sounds()->getPosition(Level04Scene20::STREET_MUSIC_CHANNEL), position);
    ASSERT_TRUE(tickUntil([&] { return nest()->travelButtonsAllowed(); }, 60));
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(record(NEST_SCENE)["visited"].toBoolean());
    EXPECT_TRUE(shown("buttonV01"));
    EXPECT_FALSE(shown("buttonMrav"));
    EXPECT_TRUE(shown("spuntButton"));
    EXPECT_EQ(cork(), 1);
}

// The re-check through frameCheck: the clip stands still on the rest after the jump.
TEST_F(Level04Scene20Test, FromStreetV02TheExitsAreArmedOnTheFrameAfterTheWalksEnd) {
    ASSERT_NE(resume(18), nullptr);
    ASSERT_NE(arrive(NEST_SCENE, 19), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("Mrav01-V02-do-Mrav01"));
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    ASSERT_TRUE(tickUntil([&] { return nest()->travelButtonsAllowed(); }, 2));
    level()->holdChanges = true;
    tapOn("buttonV02");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{19, 0}}));
}

// The auto slot written on the way in resumes the nest with itself as the previous scene.
TEST_F(Level04Scene20Test, AGameResumedInTheNestStandsAtTheCrossroadsWithItsExitsAndTheCork) {
    platform::LogCapture log;
    ASSERT_NE(resume(NEST_SCENE), nullptr);
    level()->holdChanges = true;
    EXPECT_TRUE(log.contains("scene20 no walk from scene:20"));
    tick(2);
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(nest()->travelButtonsAllowed());
    EXPECT_TRUE(shown("spuntButton"));
    tapOn("buttonV01");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{18, 0}}));
}

TEST_F(Level04Scene20Test, AShortPullLeavesTheCorkAndALongerOneOpensTheTunnelAtItsFrame33) {
    ASSERT_NO_FATAL_FAILURE(fromV01());
    pull(15);
    EXPECT_EQ(cork(), 1);
    EXPECT_FALSE(clip("spunt")->isPlaying());
    // Upward never counts; a new touch is measured from its own start.
    pull(-40);
    EXPECT_EQ(cork(), 1);
    pull(30, false);
    EXPECT_TRUE(clip("spunt")->isPlaying());
    EXPECT_EQ(playing(10), "20spunt_odleti");
    EXPECT_EQ(playing(11), "20spunt_vytahnuti");
    EXPECT_FALSE(record(NEST_SCENE)["spuntOut"].toBoolean());
    // Not yet open: the tunnel takes no tap while the cork flies.
    tapOn("buttonMrav");
    EXPECT_TRUE(level()->heldChanges.empty());
    ASSERT_TRUE(tickUntil([&] { return cork() >= Level04Scene20::CORK_OPEN; }, 60));
    EXPECT_EQ(record(NEST_SCENE)["spuntOut"], Value(true));
    EXPECT_FALSE(shown("spuntButton"));
    tick(3);
    EXPECT_EQ(cork(), Level04Scene20::CORK_PULLED);
    tapOn("buttonMrav");
    EXPECT_FALSE(nest()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{21, 0}}));
}

// The cork stays out: a flag written true, saved and read back true, shown pulled on the next visit.
TEST_F(Level04Scene20Test, ThePulledCorkStaysOutThroughASaveAndAReload) {
    ASSERT_NO_FATAL_FAILURE(fromV01());
    pull(30);
    ASSERT_TRUE(tickUntil([&] { return cork() == Level04Scene20::CORK_PULLED; }, 60));
    level()->holdChanges = false;
    tapOn("buttonV01");
    ASSERT_TRUE(tickUntil([&] { return scene<Level04Scene20>() == nullptr && entered(); }, 200));
    const auto saved = core::DataSaver::instance()->loadData("slotAuto")["levels"][size_t{4}]["scenes"];
    EXPECT_EQ(saved[size_t{NEST_SCENE}]["spuntOut"], Value(true));

    core::WorldModel::resetInstance();
    core::WorldModel::instance()->rootApplication = root;
    core::DataSaver::instance()->loadAutoSlot();
    level_ = startLevel();
    ASSERT_TRUE(level_);
    EXPECT_EQ(record(NEST_SCENE)["spuntOut"], Value(true));
    ASSERT_NE(arrive(NEST_SCENE, 18), nullptr);
    EXPECT_EQ(cork(), Level04Scene20::CORK_PULLED);
    ASSERT_TRUE(tickUntil([&] { return nest()->travelButtonsAllowed(); }, 60));
    EXPECT_FALSE(shown("spuntButton"));
    EXPECT_TRUE(shown("buttonMrav"));
    level()->holdChanges = true;
    tapOn("buttonMrav");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{21, 0}}));
}

TEST_F(Level04Scene20Test, AnOlderSavesZeroReadsAsTheCorkInPlace) {
    ASSERT_NO_FATAL_FAILURE(fromV01([](Records& r) { r.at(NEST_SCENE)["spuntOut"] = 0; }));
    EXPECT_EQ(cork(), 1);
    EXPECT_TRUE(shown("spuntButton"));
    EXPECT_FALSE(shown("buttonMrav"));
}

}  // namespace
}  // namespace verdigrove::level04::testing
