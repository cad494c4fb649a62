// Street V01 on its real movie (data/04/4_18): the arrivals (resumed, from the square, from a scene
// with no walk here), the exits by the lantern's state, the coin that loses the lantern (card
// "mravenec", once), the ant runs' sounds and what leaving does to the street's music.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level04/scenes/Level04Scene18.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene18;
using Changes = std::vector<std::pair<int, int>>;

constexpr int V01_SCENE = 18;

// lanternLost is a pure check on the stored lampionLost value. Only 1 counts as lost, while 0 and
// 20 do not; 20 is the value the exit cases below pair with the square still offered.
TEST(Scene18Lantern, OnlyTheCoinsValueCountsAsLost) {
    EXPECT_FALSE(Level04Scene18::lanternLost(0));
    EXPECT_TRUE(Level04Scene18::lanternLost(1));
    EXPECT_FALSE(Level04Scene18::lanternLost(20));
}

// Fixture for street V01. Each helper asserts, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop the test when a helper fails.
class Level04Scene18Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene18> street() const { return scene<Level04Scene18>(); }
    // Resumes a save whose V01 record has the given lampionLost value. Then two frames let the
    // rest label settle and the exits arm.
    void atRest(int lampionLost) {
        ASSERT_NE(resume(V01_SCENE, [&](Records& r) { r.at(V01_SCENE)["lampionLost"] = lampionLost; }),
                  nullptr);
        ASSERT_NE(street(), nullptr);
        // With changes held, a scene change the street asks for is collected in heldChanges
        // instead of being carried out. The tests compare that list, and the street stays loaded.
        level()->holdChanges = true;
        tick(2);
        ASSERT_TRUE(at("V01"));
        ASSERT_TRUE(street()->travelButtonsAllowed());
    }
    // Back at "V01" with the exits armed again (no scene change).
    void backAtRest() {
        // An 80-frame limit leaves room for a whole walk out and back.
        ASSERT_TRUE(tickUntil([&] { return at("V01") && street()->travelButtonsAllowed(); }, 80));
        EXPECT_TRUE(level()->heldChanges.empty());
    }
};

TEST_F(Level04Scene18Test, ResumedHereThePartyStandsAtOnceWithTheStreetsMusicAndTheExitsArmed) {
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    EXPECT_EQ(playing(Level04Scene18::STREET_MUSIC_CHANNEL), "18podklad");
    EXPECT_TRUE(record(V01_SCENE)["visited"].toBoolean());
    for (const char* name : {"penizekButton", "button22", "buttonV01", "buttonV02", "lampion", "penizek"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(Level04Scene18Test, FromTheSquareThePartyWalksInAndTheSquaresBedFadesOut) {
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    // The square's bed is started endless on channel 0 before the arrival, so the test can see the
    // walk in fade it: after 0.4 s the channel is gone.
    sounds()->playSound("podklad_mesto", 0, Level04SoundManager::ENDLESS, 0);
    ASSERT_NE(arrive(V01_SCENE, 22), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("V01-z-Mest-do-V01"));
    EXPECT_FALSE(street()->travelButtonsAllowed());
    EXPECT_FALSE(shown("lampion"));
    EXPECT_EQ(playing(8), "18prichod_a_odchod");
    advance(0.4);
    EXPECT_FALSE(sounds()->hasChannel(0));
    ASSERT_TRUE(tickUntil([&] { return street()->travelButtonsAllowed(); }, 40));
    EXPECT_TRUE(at("V01"));
    EXPECT_TRUE(shown("lampion"));
}

// A scene that has no walk into the street (a save from elsewhere) stands the party at "V01".
TEST_F(Level04Scene18Test, FromASceneWithNoWalkHereThePartyStandsAtTheRestWithTheExitsArmed) {
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    // The capture must exist before arrive so that the 'no walk' line logged during the arrival is
    // recorded.
    platform::LogCapture log;
    ASSERT_NE(arrive(V01_SCENE, 5), nullptr);
    EXPECT_TRUE(log.contains("scene18 no walk from scene:5"));
    tick(2);
    EXPECT_TRUE(at("V01"));
    EXPECT_TRUE(street()->travelButtonsAllowed());
    EXPECT_EQ(playing(Level04Scene18::STREET_MUSIC_CHANNEL), "18podklad");
}

TEST_F(Level04Scene18Test, TheExitsOfferedAndWhereTheyLeadByTheLanternsState) {
    struct Case {
        int lampionLost;
        bool coin, square;
        Changes viaV01;
    };
    // Three lantern states. With 0, the coin and the square are offered and V01 returns. With 1
    // (lost), neither is offered and V01 asks for (20, 0). With 20, there is no coin, the square
    // is offered, and V01 returns.
    const std::vector<Case> cases = {
        {0, true, true, {}}, {1, false, false, {{20, 0}}}, {20, false, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lampionLost);
        // atRest resumes afresh for each case, so one case's taps do not leak into the next.
        ASSERT_NO_FATAL_FAILURE(atRest(c.lampionLost));
        EXPECT_EQ(shown("penizekButton"), c.coin);
        EXPECT_EQ(shown("penizek"), c.lampionLost == 0);
        EXPECT_EQ(shown("lampion"), c.lampionLost != 1);
        EXPECT_EQ(shown("button22"), c.square);
        EXPECT_TRUE(shown("buttonV01"));
        // Towards V02 the party always comes back.
        tapOn("buttonV02");
        EXPECT_FALSE(street()->travelButtonsAllowed());
        EXPECT_EQ(playing(Level04Scene18::RUN_CHANNEL), "18behani_skupinky");
        ASSERT_NO_FATAL_FAILURE(backAtRest());
        EXPECT_EQ(shown("button22"), c.square);
        // Towards the nest: in only with the lantern lost.
        tapOn("buttonV01");
        // An empty viaV01 means the nest turns the party back, leaving the static ant shown at
        // rest.
        if (c.viaV01.empty()) {
            ASSERT_NO_FATAL_FAILURE(backAtRest());
            EXPECT_TRUE(shown("mravenecStatik"));
        } else {
            ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
            EXPECT_EQ(level()->heldChanges, c.viaV01);
            // The lost case ends here, because button22 is not shown in that state and the square
            // exit cannot be tried.
            continue;
        }
        // Leaving for the square hides the running ant, plays the walk sound on channel 9, asks
        // for (22, 18) and restarts the square's bed on channel 0.
        tapOn("button22");
        EXPECT_FALSE(shown("mravenec"));
        EXPECT_EQ(playing(9), "18prichod_a_odchod");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
        EXPECT_EQ(level()->heldChanges, (Changes{{22, V01_SCENE}}));
        EXPECT_EQ(playing(0), "podklad_mesto");
    }
}

TEST_F(Level04Scene18Test, TheCoinLosesTheLanternAwardsTheCardOnceAndClosesTheSquare) {
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    tapOn("penizekButton");
    EXPECT_FALSE(shown("penizek"));
    EXPECT_FALSE(shown("mravenecStatik"));
    EXPECT_FALSE(shown("button22"));
    ASSERT_TRUE(tickUntil([&] { return street()->travelButtonsAllowed(); }, 60));
    EXPECT_TRUE(at("V01"));
    // The coin writes LOST into the record, which takes away the coin and the square exit.
    EXPECT_EQ(record(V01_SCENE)["lampionLost"].toInt(), Level04Scene18::LOST);
    EXPECT_GT(card("mravenec").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "mravenec");
    EXPECT_FALSE(shown("button22"));
    EXPECT_FALSE(shown("penizekButton"));
    EXPECT_TRUE(shown("buttonV01"));
    // The card is not awarded again on a second coin animation (a save with the card and the coin).
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    card("mravenec") = 1;
    global()["cardIndex"] = 1;
    global()["lastCard"] = "";
    tapOn("penizekButton");
    ASSERT_TRUE(tickUntil([&] { return street()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(card("mravenec").toInt(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "");
}

TEST_F(Level04Scene18Test, IntoTheNestTheStreetsMusicPlaysOnAndIntoTheSquareItStopsForTheTownsBed) {
    ASSERT_NO_FATAL_FAILURE(atRest(Level04Scene18::LOST));
    // Here changes are let through, so the scene really changes. The test waits until the street
    // is unloaded and the next scene is entered.
    level()->holdChanges = false;
    tapOn("buttonV01");
    ASSERT_TRUE(tickUntil([&] { return scene<Level04Scene18>() == nullptr && entered(); }, 120));
    EXPECT_EQ(playing(Level04Scene18::STREET_MUSIC_CHANNEL), "18podklad");

    ASSERT_NO_FATAL_FAILURE(atRest(0));
    level()->holdChanges = false;
    tapOn("button22");
    ASSERT_TRUE(tickUntil([&] { return scene<Level04Scene18>() == nullptr && entered(); }, 120));
    // The square's exit stops the street's music, and the town's bed takes over. The nest exit
    // above keeps 18podklad running.
    EXPECT_FALSE(sounds()->hasChannel(Level04Scene18::STREET_MUSIC_CHANNEL));
    EXPECT_EQ(playing(Level04SoundManager::TOWN_MUSIC_CHANNEL), "podklad_mesto");
}

TEST_F(Level04Scene18Test, EachAntRunRaisesItsOwnChannelWhenItsSoundStarts) {
    ASSERT_NO_FATAL_FAILURE(atRest(0));
    // For each ant run, the test jumps the clip to one frame before the second entry of its
    // starts. One tick must then start the run's sound on its own channel at ANT_RUN_VOLUME. One
    // frame before the second entry of its ends, a tick plus 0.3 s must leave that channel gone.
    for (const auto& run : Level04Scene18::ANT_RUNS) {
        SCOPED_TRACE(run.clip);
        clip(run.clip)->gotoAndPlay(run.starts[1] - 1);
        tick();
        EXPECT_EQ(playing(run.channel), "18behani_mravencu");
        EXPECT_DOUBLE_EQ(sounds()->getVolume(run.channel), Level04Scene18::ANT_RUN_VOLUME);
        clip(run.clip)->gotoAndPlay(run.ends[1] - 1);
        tick();
        advance(0.3);
        EXPECT_FALSE(sounds()->hasChannel(run.channel));
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
