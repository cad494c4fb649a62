// Scene 22 on its movie: the arrivals and the exits, the snail on its way holding the exits back,
// the beetle on the ground collected once, and a leave while the props are busy.
#include <gtest/gtest.h>

#include "Scene22TestSupport.h"
#include "platform/tween/TweenMax.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene22;

// Runs Level03Scene22 through Scene22Test, arriving from several scenes or resuming. It checks
// that the party ends at 22-rozcesti with its exits armed, and that the snail's arrival keeps the
// exits shut until snekState reaches 3. It checks that the ground beetle shows only when
// plasickaDown is set without plasickaTaken and is collected by one tap, and that an exit tap or a
// scene change ends the blower, the pulled creature and any bubble in flight. Several tests arrive
// repeatedly within one test without TearDown, so each arrival sets the scene up again on the same
// level.
class Level03Scene22Test : public Scene22Test {
  protected:
    // Both flags and the exact label frame are needed: the snail test reaches the label while
    // travelButtonsAllowed is still false.
    bool standsWithExits() const {
        auto s = scene22();
        return s && s->travelButtonsAllowed() && s->isTravelAllowed &&
               movie()->currentFrame() == frameOf("22-rozcesti");
    }
};

TEST_F(Level03Scene22Test, EveryArrivalStandsAtTheCrossroadsWithItsExits) {
    // Arrivals from 22, 17 and 23 each walk in within 40 frames, and the snail clip stays hidden
    // while snekState is unset.
    for (int from : {22, 17, 23}) {
        SCOPED_TRACE(from);
        arrive(22, from);
        ASSERT_TRUE(tickUntil([&] { return standsWithExits(); }, 40));
        EXPECT_TRUE(record(22)["visited"].toBoolean());
        EXPECT_TRUE(sounds()->loopedMusic());
        EXPECT_FALSE(clip("snek")->visible());
    }
}

TEST_F(Level03Scene22Test, AResumedGameStandsAtOnceAndHasItsExitsOnTheNextFrame) {
    resume(22);
    // A resume puts the movie on the label at once; the exits arm only on the next tick.
    EXPECT_EQ(movie()->currentFrame(), frameOf("22-rozcesti"));
    tick();
    EXPECT_TRUE(standsWithExits());
}

TEST_F(Level03Scene22Test, AnUnknownPreviousSceneStartsNoWalkIn) {
    // Scene 5 starts no walk-in, so after 40 frames the movie is still off the label and the exits
    // are unarmed.
    arrive(22, 5);
    tick(40);
    EXPECT_NE(movie()->currentFrame(), frameOf("22-rozcesti"));
    EXPECT_FALSE(scene22()->travelButtonsAllowed());
}

TEST_F(Level03Scene22Test, ExitsWalkToTheirScenes) {
    for (int target : {17, 23}) {
        SCOPED_TRACE(target);
        arrive(22, 22);
        ASSERT_TRUE(tickUntil([&] { return standsWithExits(); }, 5));
        level()->holdChanges = true;
        // platform::cat builds the button name, such as button17 for target 17.
        tapOn(platform::cat("button", target));
        EXPECT_FALSE(scene22()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(target, 0));
        // Clearing heldChanges lets the next case's first entry be its own.
        level()->heldChanges.clear();
    }
}

TEST_F(Level03Scene22Test, TheSnailOnItsWayHoldsTheExitsUntilItHasArrived) {
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        // snekState 1 or 2 in scene 23's record puts the snail on its way, and it must reach 3
        // before the exits arm.
        arrive(22, 17, 0, [&](Records& r) { r[23]["snekState"] = state; });
        EXPECT_TRUE(tickUntil(
            [&] { return playing(entities::Scene22Snek::ARRIVAL_CHANNEL) == "scene22prijezd_sneka"; }, 10));
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("22-rozcesti"); }, 40));
        EXPECT_FALSE(scene22()->travelButtonsAllowed());
        level()->holdChanges = true;
        tapOn("button17");
        // The early tap on button17 queues nothing and is not replayed later, because button23
        // then makes the first change.
        EXPECT_TRUE(level()->heldChanges.empty());
        ASSERT_TRUE(tickUntil([&] { return record(23)["snekState"].toInt() == 3; }, 40));
        EXPECT_TRUE(standsWithExits());
        tapOn("button23");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(23, 0));
        level()->heldChanges.clear();
    }
    // A later visit finds the snail at rest, the state kept.
    arrive(22, 17);
    // On a later visit the snail is already shown at its animationEnd frame.
    EXPECT_TRUE(clip("snek")->visible());
    EXPECT_EQ(clip("snek")->currentFrame(), labelOf("snek", "animationEnd"));
    ASSERT_TRUE(tickUntil([&] { return standsWithExits(); }, 40));
    EXPECT_EQ(record(23)["snekState"].toInt(), 3);
}

struct BeetleOnEntry {
    bool down;
    bool taken;
    bool shown;
};

TEST_F(Level03Scene22Test, TheBeetleShowsOnTheGroundOnlyWhileDownAndNotTaken) {
    // Each case lists down, taken and shown; only down without taken shows the clip.
    const BeetleOnEntry cases[] = {
        {false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.down << c.taken);
        arrive(22, 22, 0, [&](Records& r) {
            r[22]["plasickaDown"] = c.down;
            r[22]["plasickaTaken"] = c.taken;
        });
        EXPECT_EQ(clip("plasicka")->visible(), c.shown);
    }
}

TEST_F(Level03Scene22Test, OneTapCollectsTheBeetle) {
    standInScene22([](Records& r) { r[22]["plasickaDown"] = true; });
    tapOn("plasicka");
    EXPECT_TRUE(record(22)["plasickaTaken"].toBoolean());
    EXPECT_EQ(playing(Level03Scene22::PLASICKA_CHANNEL), "scene22ziskaji_broucka");
    ASSERT_TRUE(tickUntil(
        [&] { return clip("plasicka")->currentFrame() == Level03Scene22::PLASICKA_TAKEN_FRAME; }, 40));
    tick(5);
    EXPECT_EQ(clip("plasicka")->currentFrame(), Level03Scene22::PLASICKA_TAKEN_FRAME);
    // A second tap does nothing more.
    sounds()->stopChannel(Level03Scene22::PLASICKA_CHANNEL);
    tapOn("plasicka");
    EXPECT_EQ(playing(Level03Scene22::PLASICKA_CHANNEL), "");
    arrive(22, 22);
    EXPECT_FALSE(clip("plasicka")->visible());
}

TEST_F(Level03Scene22Test, AnExitTapDisarmsTheBlowerAndTheCreature) {
    standInScene22(arrived);
    level()->holdChanges = true;
    tapOn("button17");
    // After the exit tap, blowing adds no bubble and pulling does not start a drag.
    blow(20);
    EXPECT_EQ(snek()->bubblesIndex, 0);
    pull(0, 30);
    EXPECT_FALSE(vysatec()->isDragging);
    letGo();
}

TEST_F(Level03Scene22Test, LeavingWhileTheCreatureIsPulledAndABubbleWaitsEndsThemAll) {
    standInScene22(arrived);
    blow(20);
    ASSERT_EQ(snek()->bubblesIndex, 1);
    // A weak pointer lets the test inspect the bubble without keeping it alive across the scene
    // change.
    std::weak_ptr<platform::MovieClip> bubble = snek()->blown()[0];
    pull(0, 30);
    ASSERT_TRUE(vysatec()->isDragging);
    // Arriving again mid-pull and with a bubble out must reset all three.
    arrive(22, 17);
    letGo();
    tick(30);
    // If the bubble still exists, no tween is left running on it.
    if (auto b = bubble.lock()) {
        EXPECT_FALSE(platform::TweenMax::isTweening(b));
    }
    EXPECT_FALSE(vysatec()->isDragging);
    EXPECT_EQ(snek()->bubblesIndex, 0);
    // The creature is back at frame 1.
    EXPECT_EQ(creature()->currentFrame(), 1);
}

}  // namespace
}  // namespace verdigrove::level03::testing
