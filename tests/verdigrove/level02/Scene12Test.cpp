// Scene 12 and its lizard on their movie: the orchestrion 124 frames after the party first stands
// at the crossroads, the lizard's rattle and its chase with the card (also from a tap on the tick
// right after the first tune), the state on later visits, an exit that leaves once after the chase,
// and the lizard's late calls ended when the scene is left.
#include <gtest/gtest.h>

#include "Level02TestSupport.h"
#include "verdigrove/level02/entities/Scene12Jesterka.h"
#include "verdigrove/level02/scenes/Level02Scene12.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene12;

// The tests run scene 12 on its movie and track the orchestrion flag in the scene record. The flag
// is 0 before the orchestrion comes, 1 while it is there and 2 once the lizard has chased it away.
// standAtCrossroads12 seeds the flag and waits for the exits. orchestrionHere waits for the tune's
// frames to pass, and chase taps the lizard and waits for the flag to reach 2. The three channel
// constants mark where the orchestrion loop, the lizard's sounds and the chase sound are read.
// Exits are taken under holdChanges so the change and its count can be checked. Two tests place a
// touch on the exact tick after a tune or a chase ends.
constexpr int ORCHESTRION_LOOP = 11;
constexpr int LIZARD_SOUNDS = 9;
constexpr int CHASE_SOUND = 12;

class Scene12Test : public Level02SceneTest {
  protected:
    static Prepare orchestrionState(int state) {
        // Returns a Prepare that writes the flag into record 12 before the scene starts.
        return [state](Records& r) { r[12]["orchestrion"] = state; };
    }
    void standAtCrossroads12(int state = 0) {
        resume(12, orchestrionState(state));
        ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene12>()->travelButtonsAllowed(); }, 10));
    }
    // Waits for the orchestrion's arrival and its end.
    void orchestrionHere() {
        // This allows up to 200 ticks for the tune to start and 100 for the movie to return to the
        // crossroads, then one more tick to settle.
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("12-hudba01"); }, 200));
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("12-rozcesti"); }, 100));
        tick();
    }
    void chase() {
        tapOn("jesterka.button");
        // The flag turns 2 at the end of the chase; the two extra ticks let the scene finish that
        // frame's work.
        ASSERT_TRUE(tickUntil([&] { return record(12)["orchestrion"].toInt() == 2; }, 100));
        tick(2);
    }
    std::shared_ptr<Level02Scene12> now() const { return scene<Level02Scene12>(); }
};

TEST_F(Scene12Test, TheOrchestrionFliesIn124FramesAfterTheFirstStandAndTheExitsReturnAfterIt) {
    arrive(12, 10);
    EXPECT_TRUE(record(12)["visited"].toBoolean());
    EXPECT_FALSE(clip("jesterka")->visible());
    EXPECT_FALSE(clip("orchestrion")->visible());
    EXPECT_EQ(playing(3), "podklad_poustni_cast");
    ASSERT_TRUE(tickUntil([&] { return now()->travelButtonsAllowed(); }, 60));
    EXPECT_TRUE(clip("jesterka")->visible());
    // The counter reads 125 once the exits show. The loop below then counts 124 ticks to the
    // tune's first frame.
    EXPECT_EQ(now()->orchestrionCounter(), 125);

    int frames = 0;
    // The limit of 200 ticks makes a missing arrival fail the count instead of looping forever.
    while (movie()->currentFrame() != frameOf("12-hudba01") && frames < 200) {
        tick();
        ++frames;
    }
    EXPECT_EQ(frames, 124);
    EXPECT_EQ(record(12)["orchestrion"].toInt(), 1);
    EXPECT_EQ(playing(10), "orch_prileti");
    EXPECT_EQ(playing(ORCHESTRION_LOOP), "orch_loop");
    // During the tune both exits and the lizard are hidden.
    EXPECT_FALSE(child("button10")->visible());
    EXPECT_FALSE(child("button13")->visible());
    EXPECT_FALSE(clip("jesterka")->visible());

    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("12-rozcesti"); }, 100));
    tick();
    EXPECT_TRUE(child("button10")->visible());
    EXPECT_TRUE(clip("orchestrion")->visible());
    EXPECT_TRUE(clip("jesterka")->visible());
    // Once the tune is over the counter is back at 0.
    EXPECT_EQ(now()->orchestrionCounter(), 0);
}

TEST_F(Scene12Test, AnExitTakenBeforeTheCountdownEndsKeepsTheOrchestrionAway) {
    standAtCrossroads12();
    // Fifty ticks into the countdown the exit is tapped. The 150 ticks after it cover the rest of
    // the countdown, yet the flag must stay 0 with nothing on channel 10.
    tick(50);
    level()->holdChanges = true;
    tapOn("button10");
    tick(150);
    EXPECT_EQ(record(12)["orchestrion"].toInt(), 0);
    EXPECT_EQ(playing(10), "");
    // Exactly one change is held, so the exit fired once.
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(10, 0));
}

TEST_F(Scene12Test, WithoutTheOrchestrionTheLizardRattlesOnEveryTapAndWarnsOnItsFrames) {
    standAtCrossroads12(2);
    EXPECT_FALSE(clip("orchestrion")->visible());
    EXPECT_EQ(playing(ORCHESTRION_LOOP), "");
    auto lizard = clip("jesterka");
    const int rattle = now()->jesterka->labels()->frame("chresteni01");
    // Two taps in a row each start the rattle sound and each put the clip on or past the rattle
    // label.
    for (int i = 0; i < 2; ++i) {
        tapOn("jesterka.button");
        EXPECT_EQ(playing(LIZARD_SOUNDS), "scene13chresteni4");
        EXPECT_GE(lizard->currentFrame(), rattle);
        tick(3);
    }
    // Back in the idle loop, each arrival on frame 8 or 34 warns.
    ASSERT_TRUE(tickUntil([&] { return lizard->currentFrame() == 7; }, 100));
    // Stopping the channel on frame 7 makes the next tick's arrival on frame 8 the only possible
    // source of the warning.
    sounds()->stopChannel(LIZARD_SOUNDS);
    tick();
    EXPECT_EQ(lizard->currentFrame(), 8);
    EXPECT_EQ(playing(LIZARD_SOUNDS), "scene13varovani1");
    sounds()->stopChannel(LIZARD_SOUNDS);
    // The tick after frame 8 plays nothing, so the warning comes only on arrival.
    tick();
    EXPECT_EQ(playing(LIZARD_SOUNDS), "");
    ASSERT_TRUE(tickUntil([&] { return lizard->currentFrame() == 34; }, 40));
    EXPECT_EQ(playing(LIZARD_SOUNDS), "scene13varovani1");
    // Tapping the lizard while the flag is 2 leaves the flag unchanged.
    EXPECT_EQ(record(12)["orchestrion"].toInt(), 2);
}

TEST_F(Scene12Test, TheLizardChasesTheOrchestrionAwayForTheCardAndAnExitThenLeavesOnce) {
    const int index = global()["cardIndex"].toInt();
    standAtCrossroads12(1);
    EXPECT_EQ(playing(ORCHESTRION_LOOP), "orch_loop");
    // With the flag at 1 the countdown is already at 0, and the orchestrion loops on entry.
    EXPECT_EQ(now()->orchestrionCounter(), 0);

    tapOn("jesterka.button");
    EXPECT_FALSE(now()->travelButtonsAllowed());
    EXPECT_FALSE(clip("orchestrion")->visible());
    EXPECT_FALSE(clip("jesterka")->visible());
    // The chase sound is not on the tap's own tick; it must start within the next 4 ticks.
    EXPECT_EQ(playing(CHASE_SOUND), "");
    ASSERT_TRUE(tickUntil([&] { return playing(CHASE_SOUND) == "orch_jesterka_zahani"; }, 4));
    ASSERT_TRUE(tickUntil([&] { return record(12)["orchestrion"].toInt() == 2; }, 100));
    tick(2);
    EXPECT_TRUE(now()->travelButtonsAllowed());
    EXPECT_TRUE(clip("jesterka")->visible());
    EXPECT_FALSE(clip("orchestrion")->visible());
    EXPECT_EQ(card("orchestrion").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "orchestrion");
    // The loop was faded to silence from 7 frames after the tap.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(ORCHESTRION_LOOP), 0);

    level()->holdChanges = true;
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // Twenty more ticks after the first held change show the exit does not fire a second time.
    tick(20);
    EXPECT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
    // The scene's jesterka pointer is empty once the exit has been taken.
    EXPECT_FALSE(now()->jesterka);
}

// The tune's end stores the stop at the crossroads for the next pass; a tap on the lizard before that
// pass plays the chase, and the older stop must not send the movie back and lock the exits away.
TEST_F(Scene12Test, ALizardTappedOnTheTickAfterTheFirstTunePlaysTheChaseAndTheExitsComeBack) {
    const int index = global()["cardIndex"].toInt();
    standAtCrossroads12();
    ASSERT_TRUE(tickUntil([&] { return at("12-hudba01"); }, 200));
    // The touch goes down on the tick right after the tune's end label, before the movie is back
    // at the crossroads.
    ASSERT_TRUE(tickUntil([&] { return at("12-hudba01end"); }, 100));
    const auto lizard = centre("jesterka.button");
    touchBegin(lizard.x, lizard.y);
    tick();
    // The movie is strictly inside the chase frames, so the lizard tap won over the stored stop.
    EXPECT_GT(movie()->currentFrame(), frameOf("12-hudba02"));
    EXPECT_LT(movie()->currentFrame(), frameOf("12-hudba02end"));
    EXPECT_FALSE(clip("orchestrion")->visible());
    touchEnd(lizard.x, lizard.y);

    ASSERT_TRUE(tickUntil([&] { return record(12)["orchestrion"].toInt() == 2; }, 100));
    tick(2);
    EXPECT_TRUE(at("12-rozcesti"));
    EXPECT_TRUE(now()->travelButtonsAllowed());
    EXPECT_TRUE(shown("button10"));
    EXPECT_TRUE(shown("button13"));
    EXPECT_EQ(record(12)["orchestrion"].toInt(), 2);
    EXPECT_EQ(card("orchestrion").toInt(), index + 1);
    level()->holdChanges = true;
    tapOn("button13");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
}

// With the card already held no highlight carries the stop at the crossroads out in the chase's
// last pass, so an exit tapped on the next tick comes before it: the walk must stand.
TEST_F(Scene12Test, AnExitTappedOnTheTickAfterTheChaseWalksOutWhenTheCardWasHeld) {
    // The card is already held before the chase starts.
    card("orchestrion") = 1;
    standAtCrossroads12(1);
    tapOn("jesterka.button");
    ASSERT_TRUE(tickUntil([&] { return at("12-hudba02end"); }, 100));
    ASSERT_TRUE(now()->travelButtonsAllowed());
    level()->holdChanges = true;
    const auto exit = centre("button13");
    // The exit touch goes down on the tick right after the chase's end label.
    touchBegin(exit.x, exit.y);
    tick();
    touchEnd(exit.x, exit.y);
    // The movie is already past the start of the walk to scene 13.
    EXPECT_GT(movie()->currentFrame(), frameOf("12-z-12-do-13"));
    EXPECT_FALSE(now()->jesterka);

    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(13, 0));
}

TEST_F(Scene12Test, LaterVisitsShowTheStateTheOrchestrionIsIn) {
    const int index = global()["cardIndex"].toInt();
    standAtCrossroads12(1);
    chase();
    EXPECT_EQ(card("orchestrion").toInt(), index + 1);
    arrive(12, 10);
    ASSERT_TRUE(tickUntil([&] { return now()->travelButtonsAllowed(); }, 60));
    EXPECT_FALSE(clip("orchestrion")->visible());
    EXPECT_EQ(now()->orchestrionCounter(), 0);
    tick(200);
    EXPECT_EQ(record(12)["orchestrion"].toInt(), 2);
    EXPECT_EQ(playing(ORCHESTRION_LOOP), "");
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
}

TEST_F(Scene12Test, TheWalkFromScene13PlaysOnTheSceneTimelineAndStopsAtTheCrossroads) {
    // Flag 2 keeps the orchestrion out of this entry.
    arrive(12, 13, 0, orchestrionState(2));
    EXPECT_GE(movie()->currentFrame(), frameOf("12-z-13-do-12"));
    EXPECT_LT(movie()->currentFrame(), frameOf("12-z-13-do-12end"));
    EXPECT_FALSE(now()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return now()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf("12-rozcesti"));
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 0);
}

TEST_F(Scene12Test, LeavingMidChaseEndsTheLizardsLateCalls) {
    standAtCrossroads12(1);
    tapOn("jesterka.button");
    root->backToMenu();
    level_.reset();
    sounds()->stopChannel(ORCHESTRION_LOOP);
    // After teardown the loop is restarted by hand at full volume. If a call left by the tapped
    // lizard still ran, it would fade the loop or play the chase sound within these 10 ticks.
    sounds()->playSound("orch_loop", ORCHESTRION_LOOP, 5, 0);
    sounds()->setVolume(ORCHESTRION_LOOP, 1);
    tick(10);
    EXPECT_EQ(playing(CHASE_SOUND), "");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(ORCHESTRION_LOOP), 1);
}

}  // namespace
}  // namespace verdigrove::level02::testing
