// The tunnel maze on its real movie (data/04/4_21): the passage graph (button, walk, arrival), the
// first arrival, resuming by the stop kept in `exitId`, arrivals the maze has no place for, the larva
// card, the coin and its delayed sound, and the lantern's wiggle, taps and tugs up to the square.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/core/Log.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/scenes/Level04Scene21.h"

namespace verdigrove::level04::testing {
namespace {

using platform::Value;
using scenes::Level04Scene21;
using Changes = std::vector<std::pair<int, int>>;

constexpr int TUNNEL_SCENE = 21;

TEST(Scene21Rules, ATapStaysWithin3AndATugIsFasterThan5Up) {
    struct Tap {
        double dx, dy;
        bool tap;
    };
    for (const auto& c :
         {Tap{0, 0, true}, Tap{2.9, -2.9, true}, Tap{3, 0, false}, Tap{0, -3, false}, Tap{-3.5, 1, false}})
        EXPECT_EQ(Level04Scene21::isTap(c.dx, c.dy), c.tap) << c.dx << " " << c.dy;
    EXPECT_TRUE(Level04Scene21::isTug(-5.1));
    EXPECT_FALSE(Level04Scene21::isTug(-5));
    EXPECT_FALSE(Level04Scene21::isTug(8));
}

TEST(Scene21Rules, AResumedGameStandsAtTheStopOfItsExitId) {
    struct Case {
        int exitId;
        std::string label;
    };
    for (const auto& c : {Case{0, "startA"}, Case{1, "startB"}, Case{5, "D"}, Case{11, "J"},
                          Case{12, "finalStop1"}, Case{13, ""}, Case{-1, ""}})
        EXPECT_EQ(Level04Scene21::resumeLabel(c.exitId), c.label) << c.exitId;
}

class Level04Scene21Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene21> maze() const { return scene<Level04Scene21>(); }
    static int stopIndex(const std::string& label) {
        for (int i = 0; i <= Level04Scene21::FINAL_STOP; ++i)
            if (Level04Scene21::resumeLabel(i) == label) return i;
        return -1;
    }
    // A game saved standing at the stop `exitId` (the maze visited) resumed there.
    void resumeAt(const Value& exitId, const Prepare& more = {}) {
        ASSERT_NE(resume(TUNNEL_SCENE,
                         [&](Records& r) {
                             r.at(TUNNEL_SCENE)["visited"] = true;
                             r.at(0)["exitId"] = exitId;
                             if (more) more(r);
                         }),
                  nullptr);
        ASSERT_NE(maze(), nullptr);
        level()->holdChanges = true;
        tick(2);
    }
    void standingAt(const std::string& label) {
        ASSERT_TRUE(tickUntil([&] { return at(label) && maze()->travelButtonsAllowed(); }, 80)) << label;
        EXPECT_EQ(record(0)["exitId"].toInt(), stopIndex(label));
        for (const char* button : Level04Scene21::stops()[size_t(stopIndex(label))].buttons)
            EXPECT_TRUE(shown(button)) << button;
    }
    // A finger on the lantern: pressed, moved by the steps (a frame each) and, with `lift`, lifted.
    void lantern(const std::vector<std::pair<double, double>>& steps, bool lift = true) {
        const auto from = centre("lampionButton");
        touchBegin(from.x, from.y);
        tick();
        double x = from.x, y = from.y;
        for (const auto& [dx, dy] : steps) {
            x += dx;
            y += dy;
            touchMove(x, y);
            tick();
        }
        if (!lift) return;
        touchEnd(x, y);
        tick();
    }
};

// Every passage from its stop: the walk it plays, its footsteps and the stop it brings the party to.
TEST_F(Level04Scene21Test, ThePassageGraph) {
    for (const auto& passage : Level04Scene21::passages()) {
        SCOPED_TRACE(passage.button);
        ASSERT_NO_FATAL_FAILURE(resumeAt(passage.from));
        ASSERT_NO_FATAL_FAILURE(standingAt(Level04Scene21::resumeLabel(passage.from)));
        tapOn(passage.button);
        EXPECT_FALSE(maze()->travelButtonsAllowed());
        if (passage.walk) {
            EXPECT_GE(movie()->currentFrame(), frameOf(passage.walk));
        }
        if (passage.steps >= 0) {
            EXPECT_EQ(playing(Level04Scene21::STEPS_CHANNEL), "21chozeni");
        }
        if (std::string(passage.arrival) == "finalStop1") {
            ASSERT_TRUE(tickUntil([&] { return at("finalStop1"); }, 80));
            tick();
            EXPECT_TRUE(at("finalStop1"));
            EXPECT_EQ(record(0)["exitId"].toInt(), Level04Scene21::FINAL_STOP);
            EXPECT_FALSE(maze()->travelButtonsAllowed());
        } else {
            ASSERT_NO_FATAL_FAILURE(standingAt(passage.arrival));
        }
    }
}

TEST_F(Level04Scene21Test, TheFirstArrivalPlaysFromFrame2ToStartAWithOnlyItsButton) {
    ASSERT_NE(resume(20, [](Records& r) { r.at(20)["spuntOut"] = true; }), nullptr);
    ASSERT_NE(arrive(TUNNEL_SCENE, 20), nullptr);
    level()->holdChanges = true;
    EXPECT_TRUE(movie()->isPlaying());
    EXPECT_LT(movie()->currentFrame(), frameOf("startA"));
    EXPECT_FALSE(record(TUNNEL_SCENE)["visited"].toBoolean());
    EXPECT_EQ(playing(7), "21podklad");
    EXPECT_EQ(playing(Level04Scene21::DARK_CHANNEL), "21tma");
    EXPECT_EQ(playing(8), "21vstup");
    ASSERT_NO_FATAL_FAILURE(standingAt("startA"));
    EXPECT_TRUE(record(TUNNEL_SCENE)["visited"].toBoolean());
    EXPECT_FALSE(shown("buttonAA"));
    // Played on from startA, the party comes to startB with its two buttons.
    tapOn("buttonA");
    ASSERT_NO_FATAL_FAILURE(standingAt("startB"));
    // The side way from startB is chased back to startB.
    tapOn("buttonstartA01");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("startA-02"); }, 40));
    ASSERT_NO_FATAL_FAILURE(standingAt("startB"));
    tick(20);
    EXPECT_TRUE(at("startB"));
}

TEST_F(Level04Scene21Test, ResumedAtAFinalStopThePartyStandsAtTheFirstWithTheDarknessFadedAgain) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(12));
    EXPECT_TRUE(at("finalStop1"));
    EXPECT_FALSE(maze()->travelButtonsAllowed());
    advance(0.4);
    EXPECT_FALSE(sounds()->hasChannel(Level04Scene21::DARK_CHANNEL));
}

// A stop the maze does not know, or a later arrival from the nest: the party stands at startA.
TEST_F(Level04Scene21Test, AnArrivalWithNoStopStandsThePartyAtStartA) {
    for (const Value& exitId : {Value(13), Value(-1), Value(2.5), Value("D")}) {
        SCOPED_TRACE(exitId.toString());
        platform::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(resumeAt(exitId));
        EXPECT_TRUE(log.contains("scene21 no stop for exitId:"));
        ASSERT_NO_FATAL_FAILURE(standingAt("startA"));
    }
    platform::LogCapture log;
    ASSERT_NE(arrive(TUNNEL_SCENE, 20), nullptr);
    level()->holdChanges = true;
    EXPECT_TRUE(log.contains("scene21 visited before, entered from scene:20"));
    ASSERT_NO_FATAL_FAILURE(standingAt("startA"));
}

TEST_F(Level04Scene21Test, TheFirstLarvaGivesTheCardAndLaterOnesOnlyFrighten) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(3));
    ASSERT_NO_FATAL_FAILURE(standingAt("B"));
    tapOn("buttonB01");
    ASSERT_TRUE(tickUntil([&] { return at("B-01larva"); }, 20));
    EXPECT_EQ(playing(10), "21larva1");
    ASSERT_TRUE(tickUntil([&] { return at("B-01larvaV"); }, 20));
    EXPECT_EQ(playing(11), "18leknou_se_mravence");
    const int index = card("larva").toInt();
    EXPECT_GT(index, 0);
    EXPECT_EQ(global()["lastCard"].toString(), "larva");
    ASSERT_NO_FATAL_FAILURE(standingAt("B"));
    global()["lastCard"] = "";
    tapOn("buttonB02");
    ASSERT_TRUE(tickUntil([&] { return at("B-02larva"); }, 20));
    EXPECT_EQ(playing(10), "21larva2");
    ASSERT_NO_FATAL_FAILURE(standingAt("B"));
    EXPECT_EQ(card("larva").toInt(), index);
    EXPECT_EQ(global()["lastCard"].toString(), "");
}

TEST_F(Level04Scene21Test, TheCoinIsFoundOnTheWayToHAndItsSoundComesASecondLater) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(6));
    ASSERT_NO_FATAL_FAILURE(standingAt("E"));
    tapOn("buttonEH");
    ASSERT_TRUE(tickUntil([&] { return record(TUNNEL_SCENE)["penizek"].toInt() == Level04Model::HELD; }, 20));
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "hura");
    EXPECT_EQ(maze()->schedule().pendingTweens(), 1);
    tick(3);
    EXPECT_TRUE(barIcon("penizek")->visible());
    EXPECT_EQ(playing(15), "");
    advance(1);
    EXPECT_EQ(playing(15), "21predmet");
}

// The coin's sound is the maze's own delayed call: leaving before it comes ends it.
TEST_F(Level04Scene21Test, TheCoinsSoundStillWaitingWhenTheMazeIsLeftNeverComes) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(6));
    ASSERT_NO_FATAL_FAILURE(standingAt("E"));
    tapOn("buttonEH");
    ASSERT_TRUE(tickUntil([&] { return record(TUNNEL_SCENE)["penizek"].toInt() == Level04Model::HELD; }, 20));
    auto left = maze();
    ASSERT_EQ(left->schedule().pendingTweens(), 1);
    ASSERT_NE(arrive(22, TUNNEL_SCENE, 18), nullptr);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    advance(1.5);
    EXPECT_EQ(playing(15), "");
}

TEST_F(Level04Scene21Test, BeforeTheFinalStopsATouchWigglesTheLanternBackToItsRest) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(2));
    lantern({});
    EXPECT_TRUE(clip("lampionKlip")->isPlaying());
    EXPECT_EQ(playing(14), "21zasypany_lampion");
    ASSERT_TRUE(tickUntil([&] { return !clip("lampionKlip")->isPlaying(); }, 40));
    EXPECT_EQ(clip("lampionKlip")->currentFrame(), 1);
    EXPECT_TRUE(at("A"));
}

// Touches during the wiggle: each starts the lantern's sound afresh on channel 14, the clip plays on
// from where it is; at frame 22 it rests on frame 1, and the next touch wiggles it again.
TEST_F(Level04Scene21Test, ATouchDuringTheWiggleRestartsItsSoundWhileTheClipPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(2));
    auto wiggle = clip("lampionKlip");
    struct Row {
        int waitFrames;  // frames run before the touch
        bool fromRest;   // the clip stood at its rest frame when touched
    };
    const Row rows[] = {{0, true}, {5, false}, {3, false}, {4, false}, {40, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.waitFrames);
        tick(row.waitFrames);
        EXPECT_EQ(wiggle->currentFrame() == 1 && !wiggle->isPlaying(), row.fromRest);
        const int before = wiggle->currentFrame();
        SoundStarts starts;
        lantern({});
        EXPECT_EQ(starts.take(), (SoundStarts::Started{{14, "21zasypany_lampion"}}));
        EXPECT_LT(sounds()->getPosition(14), 0.1);
        EXPECT_TRUE(wiggle->isPlaying());
        // The touch's two frames: the clip went on from where it stood.
        EXPECT_EQ(wiggle->currentFrame(), before + 2);
    }
    ASSERT_TRUE(tickUntil([&] { return !wiggle->isPlaying(); }, 40));
    EXPECT_EQ(wiggle->currentFrame(), 1);
}

// Three tugs: a tap, an upward flick (before the finger is lifted) and a tap; a slow drag does nothing.
TEST_F(Level04Scene21Test, ThreeTugsFindTheLanternAndLeadToTheSquare) {
    ASSERT_NO_FATAL_FAILURE(resumeAt(12, [](Records& r) { r.at(18)["lampionLost"] = 1; }));
    // A drag of 3 units or more that never moves up fast: nothing.
    lantern({{0, 2}, {3, 2}});
    EXPECT_TRUE(at("finalStop1"));
    EXPECT_EQ(playing(12), "");
    lantern({{1, -1}});
    EXPECT_EQ(playing(12), "21zachrasteni1");
    ASSERT_TRUE(tickUntil([&] { return at("finalStop2"); }, 40));
    tick();
    lantern({{0, -2}, {0, -10}, {0, -10}}, false);
    EXPECT_EQ(playing(13), "21zachrasteni2");
    EXPECT_FALSE(at("finalStop2"));
    touchEnd(0, 0);
    ASSERT_TRUE(tickUntil([&] { return at("finalStop3"); }, 40));
    tick();
    EXPECT_EQ(record(0)["exitId"].toInt(), Level04Scene21::FINAL_STOP);
    lantern({});
    EXPECT_EQ(playing(14), "21zachrasteni3");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (Changes{{22, 18}}));
    EXPECT_EQ(record(18)["lampionLost"].toInt(), 20);
    // After the last stop the lantern answers nothing.
    lantern({});
    EXPECT_NE(playing(14), "21zasypany_lampion");
}

}  // namespace
}  // namespace verdigrove::level04::testing
