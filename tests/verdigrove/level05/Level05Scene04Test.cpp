// Scene 4 of level 5, the circus clearing "bulva", on its movie (data/05/5_04): the arrivals and the
// cannon shot, the gong, the seed, the card "zouzele", the eye's swipes and the ball, the flier's
// flights, the seesaw and the feather, and leaving while any of them is under way.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene04Bulva.h"
#include "verdigrove/level05/entities/Scene04Gong.h"
#include "verdigrove/level05/entities/Scene04Houpacka.h"
#include "verdigrove/level05/entities/Scene04Letec.h"
#include "verdigrove/level05/entities/Scene04Pero.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene04Bulva;
using entities::Scene04Houpacka;
using entities::Scene04Letec;
using entities::Scene04Pero;
using platform::Value;
using scenes::Level05Scene04;

class Level05Scene04Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene04> clearing() const { return scene<Level05Scene04>(); }
    // Resumes the game in scene 4 with `prepare` applied to the records first. It ignores what
    // `resume` reports and judges success only by whether the clearing is now the current scene.
    bool resumeWith(const Prepare& prepare = {}) {
        resume(4, prepare);
        return clearing() != nullptr;
    }
    // Short-circuits on a missing clearing, so the two `child` lookups run only while scene 4
    // exists. Both exit buttons must be shown and travel allowed before this reports true.
    bool exitsOpen() const {
        return clearing() && clearing()->travelButtonsAllowed() && child("button2")->visible() &&
               child("button5")->visible();
    }
    // Ticks for up to 1200 frames until the exits are open and the movie stands on the rest
    // label's frame. Tests use it after every arrival or resume before touching anything.
    bool atRest() {
        return tickUntil(
            [&] { return exitsOpen() && movie()->currentFrame() == frameOf(Level05Scene04::REST_LABEL); },
            1200);
    }
    // Reads the inner plane clip's own x and y, not a global point, so two readings compare only
    // while the parent clip stays where it is.
    platform::Point flierAt() const {
        auto plane = clip("letec.letec");
        return {plane->x(), plane->y()};
    }
    // Returns the frame of the first label with this name in the clip's labels, or 0 when the clip
    // has no such label.
    int clipLabel(const std::string& path, const std::string& label) const {
        for (const auto& l : clip(path)->currentLabels()) {
            if (l.name == label) return l.frame;
        }
        return 0;
    }
    // Destroys the level and drops the fixture's hold on it, then ticks 30 frames so anything
    // scheduled for the teardown runs. Looping tests call it before the next arrival.
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// ---- The maths, as tables ----

TEST(Scene04EyeRoll, PullBrakeNudgeAndJump) {
    // One frame of the eye's roll: its frame and velocity going in, how much of the ball is in
    // use, whether the ball is seen, and the velocity and jump flag expected back.
    struct Case {
        double inFrame, velFrame;
        int micUsed;
        bool ballSeen;
        double velAfter;
        bool jump;
    };
    // Read row by row: far out the eye is pulled toward the middle by 1 a frame with speed capped
    // at 13. Near the middle a speed of 5 brakes to 5 × 0.93 = 4.65 here listed as 4 × 0.93, and
    // anything under 1 after braking stops. A ball in use nudges by ±11, or jumps in the 535 to
    // 555 band when seen.
    const std::vector<Case> cases = {
        {900, 0, 0, false, -1, false},        // pulled toward the middle
        {900, -13, 0, false, -13, false},     // at most 13
        {100, 12.5, 0, false, 13, false},     // from the left, capped
        {560, 5, 0, false, 4 * 0.93, false},  // near the middle: braked
        {560, 1.5, 0, false, 0, false},       // under 1 after braking: at rest
        {520, 0, 1, true, 11, false},         // a ball on its way: nudged right
        {570, 0, 2, true, -11, false},        // and left
        {535, 0, 1, true, 1, true},           // 535 … 555 jumps
        {555, 0, 2, true, -1, true},
        {545, 0, 1, false, 0, false},  // the ball not yet half seen: braked only
        {600, 0, 1, true, -1, false},  // 50 away is not near
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inFrame << " " << c.velFrame << " " << c.micUsed);
        const auto roll = Scene04Bulva::roll(c.inFrame, c.velFrame, c.micUsed, c.ballSeen);
        EXPECT_NEAR(roll.velFrame, c.velAfter, 1e-9);
        EXPECT_EQ(roll.jump, c.jump);
    }
    // In these cases the push is bounded at 20 in either direction, while a small push within the
    // bound comes out at 5 from a start of 3 and an input of 3.
    EXPECT_EQ(Scene04Bulva::push(0, 30), 20);
    EXPECT_EQ(Scene04Bulva::push(0, -52.5), -20);
    EXPECT_EQ(Scene04Bulva::push(3, 3), 5);
}

// Left alone at 900 the eye overshoots and settles within 50 of the middle.
TEST(Scene04EyeRoll, LeftAloneItSettlesNearTheMiddle) {
    // Steps the roll 2000 times, adding each new velocity to the frame as the scene would each
    // frame.
    double in = 900, vel = 0;
    for (int i = 0; i < 2000; ++i) {
        vel = Scene04Bulva::roll(in, vel, 0, false).velFrame;
        in += vel;
    }
    // An exact 0 is expected because the roll sets any speed under 1 after braking to 0, as the
    // table's fifth row shows.
    EXPECT_EQ(vel, 0);
    EXPECT_LT(std::abs(in - Scene04Bulva::MIDDLE), Scene04Bulva::NEAR);
}

TEST(Scene04FlierPath, TheRegionChoosesTheFlight) {
    struct Case {
        double x, y;
        char region;
        int place;
    };
    // The boundaries sit on x 680, 500 and 350 and on y 300. Only x 681 is 'A' whatever y is;
    // above y 300 the regions are B, C and D, and at 300 or below they are E, F and G. Each pair
    // of regions shares a place.
    const std::vector<Case> cases = {{681, 100, 'A', 0}, {680, 301, 'B', 1}, {500, 301, 'C', 2},
                                     {350, 301, 'D', 3}, {680, 300, 'E', 1}, {500, 300, 'F', 2},
                                     {350, 300, 'G', 3}, {351, 500, 'C', 2}, {501, 0, 'E', 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        const auto flight = Scene04Letec::flightFrom(c.x, c.y);
        EXPECT_EQ(flight.region, c.region);
        EXPECT_EQ(flight.place, c.place);
    }
    // (600, 200) falls in E and flies nodes 4, 1, 0 with no head start. (400, 400) falls in C with
    // a 0.2 head start and no rotation, and (100, 100) turns the flier to 30.
    EXPECT_EQ(Scene04Letec::flightFrom(600, 200).path, (std::vector<int>{4, 1, 0}));
    EXPECT_EQ(Scene04Letec::flightFrom(600, 200).headStart, 0);
    EXPECT_EQ(Scene04Letec::flightFrom(400, 400).path, (std::vector<int>{6, 10}));
    EXPECT_EQ(Scene04Letec::flightFrom(400, 400).headStart, 0.2);
    EXPECT_FALSE(Scene04Letec::flightFrom(400, 400).rotation.has_value());
    EXPECT_EQ(Scene04Letec::flightFrom(100, 100).rotation, 30);
}

TEST(Scene04FeatherMaths, AngleSpringBendAndTheStrongPull) {
    EXPECT_EQ(Scene04Pero::clampAngle(30), 0);
    EXPECT_EQ(Scene04Pero::clampAngle(-120), -90);
    EXPECT_EQ(Scene04Pero::clampAngle(-45), -45);
    // Spring lengths are clamped to 50 … 270 and truncated before dividing by the 111 rest length.
    // So 120.9 gives 120 / 111, and 111 + 500 stops at 270 / 111.
    EXPECT_EQ(Scene04Pero::springScale(111 + 159), 270.0 / 111);
    EXPECT_EQ(Scene04Pero::springScale(111 + 500), 270.0 / 111);
    EXPECT_EQ(Scene04Pero::springScale(111 - 61), 50.0 / 111);
    EXPECT_EQ(Scene04Pero::springScale(111 - 90), 50.0 / 111);
    EXPECT_EQ(Scene04Pero::springScale(120.9), 120.0 / 111);
    // The bend is int(angle × 7/9) + 35: 0 gives 35, and 90 gives 70 + 35 = 105.
    EXPECT_EQ(Scene04Pero::bendFrame(0), 35);
    EXPECT_EQ(Scene04Pero::bendFrame(90), 105);
    struct Case {
        double angle, distance;
        bool strong;
    };
    // A pull counts as strong once the angle is more than 30° from −45 or the distance is over
    // 200. −15 and −75 are exactly 30° off and are not strong, while −14, −76 and a distance of
    // 201 are.
    for (const auto& c : std::vector<Case>{{-15, 0, false},
                                           {-75, 0, false},
                                           {-14, 0, true},
                                           {-76, 0, true},
                                           {-45, 200, false},
                                           {-45, 201, true}}) {
        EXPECT_EQ(Scene04Pero::strongPull(c.angle, c.distance), c.strong) << c.angle << " " << c.distance;
    }
    // The seesaw shows 480 plus the offset, clamped to 240 … 720 and truncated toward zero, so
    // −10.9 gives 480 − 10 = 470.
    EXPECT_EQ(Scene04Houpacka::frameFor(300), 720);
    EXPECT_EQ(Scene04Houpacka::frameFor(-300), 240);
    EXPECT_EQ(Scene04Houpacka::frameFor(-10.9), 470);
}

// ---- The scene ----

TEST_F(Level05Scene04Test, AResumedGameStandsAtTheCrossingWithTheActsAndTheBeds) {
    ASSERT_TRUE(resumeWith());
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    EXPECT_NE(clearing()->pylLampion, nullptr);
    // The moving pollen must carry the scene's own pollen value, and the channel's podkladId of −1
    // goes with the bed playing as a plain sound.
    EXPECT_EQ(clearing()->pylPohyb->pyl, Level05Scene04::pollen());
    EXPECT_EQ(playing(Level05Scene04::MUSIC_CHANNEL), "04podklad");
    EXPECT_EQ(sounds()->podkladId(), -1);
    EXPECT_FALSE(child("pecka")->visible());
    EXPECT_FALSE(child("peckaButton")->visible());
    EXPECT_EQ(clip("houpacka")->currentFrame(), Scene04Houpacka::REST);
    EXPECT_EQ(clip("bulva")->currentFrame(), Scene04Bulva::MIDDLE);
    // The inclusive bound checks all eleven nodes, n0 to n10, and none of them may be shown on
    // arrival.
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(child("letec.n" + std::to_string(i))->visible());
}

TEST_F(Level05Scene04Test, TheNeighboursWalkInAndAStrangerStandsAtTheCrossing) {
    // Arrivals from scenes 2, 5 and 9 each walk into the clearing. The exits are checked closed
    // during the walk only for 2 and 5, and every arrival must reach rest with the lampion pollen
    // made.
    for (int from : {2, 5, 9}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(arrive(4, from));
        tick();
        if (from != 9) {
            EXPECT_FALSE(clearing()->travelButtonsAllowed()) << "no exits during the walk";
        }
        ASSERT_TRUE(atRest());
        EXPECT_NE(clearing()->pylLampion, nullptr);
        endLevel();
    }
}

TEST_F(Level05Scene04Test, TheGongCyclesWithFourTapsAndTakesNoTapWhileSwinging) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    // Starting from the default place, each finished swing advances the gong by one: 2, 3, 4, then
    // back to 1.
    for (int expected : {2, 3, 4, 1}) {
        tapOn("gong.button");
        EXPECT_EQ(playing(entities::Scene04Gong::CHANNEL), "04spusti_se_gong");
        EXPECT_TRUE(clip("gong")->isPlaying());
        EXPECT_TRUE(shown("gong.button")) << "the tap is taken away, the button stays";
        // A second tap during the swing must change nothing, which the next record check confirms
        // by still expecting a single step.
        tapOn("gong.button");  // taken while it swings: nothing
        ASSERT_TRUE(tickUntil([&] { return !clip("gong")->isPlaying(); }, 60));
        // One tick after the clip stops, so the recorded place is read only once the stop has been
        // handled.
        tick();
        EXPECT_EQ(record(4)["gong"], Value(expected));
    }
    endLevel();
    // A resumed gong stands still on the frame of the "stop" label for its recorded place.
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(4)["gong"] = 3; }));
    EXPECT_EQ(clip("gong")->currentFrame(), clipLabel("gong", "stop3"));
}

// The gunner fired from scene 5: at the gong's place 3 the show, the card once and the seed while
// there was none; elsewhere a miss. Either way the party stands at the crossing with exit id 0.
TEST_F(Level05Scene04Test, TheCannonShotHitsOnlyAtGongThreeAndEndsAtTheCrossing) {
    struct Case {
        int gong, seedBefore, cardBefore;
        const char* animation;
        int seedAfter, cardAfter;
    };
    // At gong 3, a seed of 0 becomes 1 and a card of 0 becomes 1. A taken seed (10) and a card
    // already at 5 are left alone. A withdrawn seed (30) stays while the card still comes. Any
    // other gong is a miss and changes nothing.
    const std::vector<Case> cases = {{3, 0, 0, "bulva-strela-gong", 1, 1},
                                     {3, 10, 5, "bulva-strela-gong", 10, 5},
                                     {3, 30, 0, "bulva-strela-gong", 30, 1},
                                     {1, 0, 0, "bulva-strela-mimo", 0, 0},
                                     {4, 0, 0, "bulva-strela-mimo", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gong << " " << c.seedBefore);
        // Both card values are set so each case starts from its own card state. They are set back
        // to 0 after the case.
        card("krotitel") = c.cardBefore;
        card("cardIndex") = c.cardBefore;
        ASSERT_TRUE(arrive(4, 5, Level05Scene04::SHOT_EXIT, [&](Records& r) {
            r.at(4)["gong"] = c.gong;
            r.at(4)["pecka"] = c.seedBefore;
        }));
        tick();
        // "At or past" the label, because one tick has already run into the shot animation.
        EXPECT_GE(movie()->currentFrame(), frameOf(c.animation));
        EXPECT_FALSE(clearing()->travelButtonsAllowed());
        EXPECT_EQ(level()->partyFastTraveling(), 0);
        if (c.gong == 3) {
            EXPECT_EQ(playing(Level05Scene04::MUSIC_CHANNEL), "04podklad_krotitel");
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(record(0)["exitId"], Value(0));
        EXPECT_EQ(record(4)["pecka"], Value(c.seedAfter));
        // The seed is shown only while its record is exactly 1, that is, placed and not yet taken
        // or withdrawn.
        EXPECT_EQ(child("pecka")->visible(), c.seedAfter == 1);
        EXPECT_EQ(card("krotitel"), Value(c.cardAfter));
        EXPECT_TRUE(child("gong")->visible());
        endLevel();
        card("krotitel") = 0;
        card("cardIndex") = 0;
    }
}

TEST_F(Level05Scene04Test, AShotLeftUnfinishedIsReplayedOnAResumeAfterTheFlightSound) {
    // An exit id of 1 with the gong at 3 marks a shot that was never finished. The resume must
    // play the flight sound at once, before any tick, then replay the hit.
    ASSERT_TRUE(resumeWith([](Records& r) {
        r.at(0)["exitId"] = 1;
        r.at(4)["gong"] = 3;
    }));
    EXPECT_EQ(playing(Level05Scene04::FLIGHT_CHANNEL), "04let_delmistra");
    tick();
    EXPECT_GE(movie()->currentFrame(), frameOf("bulva-strela-gong"));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(record(4)["pecka"], Value(1));
    EXPECT_EQ(record(0)["exitId"], Value(0));
}

TEST_F(Level05Scene04Test, TheSeedIsTakenAndTheEighthWithdrawsTheRest) {
    // Scene 4's seed is the only one at 1; seven others are already taken (10). Taking this one
    // makes the eighth, after which the seeds of scenes 27 and 42 must be withdrawn (30).
    ASSERT_TRUE(resumeWith([](Records& r) {
        seeds(r,
              {{4, 1}, {6, 10}, {7, 10}, {9, 10}, {10, 10}, {12, 10}, {22, 10}, {23, 10}, {27, 1}, {42, 0}});
    }));
    ASSERT_TRUE(atRest());
    EXPECT_TRUE(child("pecka")->visible());
    tapOn("peckaButton");
    EXPECT_EQ(record(4)["pecka"], Value(10));
    EXPECT_EQ(record(6)["peckaInventory"], Value(10));
    EXPECT_EQ(playing(Level05Scene04::SEED_CHANNEL), "00diamant");
    EXPECT_FALSE(child("peckaButton")->visible());
    EXPECT_EQ(record(27)["pecka"], Value(30));
    EXPECT_EQ(record(42)["pecka"], Value(30));
    // Once the seed has faded out, a second tap must not change the taken value.
    ASSERT_TRUE(tickUntil([&] { return child("pecka")->alpha() == 0; }, 60));
    tapOn("peckaButton");
    EXPECT_EQ(record(4)["pecka"], Value(10));
}

TEST_F(Level05Scene04Test, TheCardZouzeleComesWithTheFourthActOnce) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        r.at(4)["letecZouzel"] = 1;
        r.at(4)["bulvaZouzel"] = 1;
        r.at(4)["houpackaZouzel"] = 1;
    }));
    ASSERT_TRUE(atRest());
    // With three of the four acts recorded the check gives no card yet.
    clearing()->checkZouzele();
    EXPECT_EQ(card("zouzele"), Value(0));
    // The feather tapped and let go: its act, then the card.
    const auto at = centre("pero.button");
    touchBegin(at.x, at.y);
    tick(2);
    EXPECT_FALSE(clearing()->travelButtonsAllowed()) << "the exits are off while the feather is held";
    touchEnd(at.x, at.y);
    tick();
    // Letting the feather go counts its act. The card comes in the same frame and the exits
    // return.
    EXPECT_EQ(record(4)["peroZouzel"], Value(1));
    EXPECT_EQ(card("zouzele"), Value(1));
    EXPECT_TRUE(clearing()->travelButtonsAllowed());
    // A second check after the card has come sets cardIndex to 1.
    clearing()->checkZouzele();
    EXPECT_EQ(card("cardIndex"), Value(1));
}

TEST_F(Level05Scene04Test, ASwipeAcrossTheEyePushesItAndIsItsAct) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    const auto at = centre("bulva.pohyb");
    touchBegin(at.x - 60, at.y);
    tick();
    touchMove(at.x + 60, at.y);
    tick();
    touchEnd(at.x + 60, at.y);
    // Read right after the lift without a tick: a left-to-right swipe leaves a positive velocity,
    // and the act is recorded during the swipe itself.
    EXPECT_GT(clearing()->bulva->velFrame(), 0);
    EXPECT_EQ(record(4)["bulvaZouzel"], Value(1));
    tick(5);
    EXPECT_GT(clip("bulva")->currentFrame(), Scene04Bulva::MIDDLE);
    // While another act is being played the eye takes no push.
    record(4)["bulvaZouzel"] = 0;
    ASSERT_TRUE(tickUntil([&] { return clearing()->bulva->velFrame() == 0; }, 600));
    // With the circus buttons disabled, as during another act, the same swipe must not count the
    // act.
    clearing()->disableCirkusButtons();
    touchBegin(at.x - 60, at.y);
    tick();
    touchMove(at.x + 60, at.y);
    tick();
    touchEnd(at.x + 60, at.y);
    EXPECT_EQ(record(4)["bulvaZouzel"], Value(0));
}

// A swipe that lifts on the eye: the finger's last point stays there, but only a finger that is down
// pushes the eye or counts its act, so the eye rolls back to the middle and nothing is counted again.
TEST_F(Level05Scene04Test, AFingerLiftedOnTheEyeNeitherHoldsNorCountsIt) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    const auto at = centre("bulva.pohyb");
    touchBegin(at.x - 60, at.y);
    tick();
    touchMove(at.x, at.y);
    tick();
    ASSERT_EQ(record(4)["bulvaZouzel"], Value(1));
    touchEnd(at.x, at.y);
    tick();
    // Cleared after the lift so that any later count would come only from a lifted finger still
    // acting on the eye.
    record(4)["bulvaZouzel"] = 0;
    for (int t = 0; t < 10; ++t) {
        tick();
        EXPECT_EQ(record(4)["bulvaZouzel"], Value(0)) << "no finger is on the screen";
    }
    EXPECT_TRUE(tickUntil([&] { return clearing()->bulva->velFrame() == 0; }, 600)) << "the eye settles";
    EXPECT_EQ(record(4)["bulvaZouzel"], Value(0));
}

// The ball of scene 9 dropped on the eye: the records at once, the jump onto the ball from the middle,
// the submarine in the panel, the act; a ball not held cannot be dragged.
TEST_F(Level05Scene04Test, TheBallDroppedOnTheEyeGivesTheSubmarine) {
    // A ball record of 10 means the ball is held and can be dragged from the bar.
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(9)["mic"] = 10; }));
    ASSERT_TRUE(atRest());
    tick(3);
    auto eye = clearing()->bulva;
    dragBarIcon("mic", centre("bulva.hitUse"));
    EXPECT_FALSE(clearing()->travelButtonsAllowed());
    tick();
    // On the drop, the eye's record becomes 1, the submarine's becomes 10 and the ball's goes from
    // 10 to 20, all within one tick.
    EXPECT_EQ(record(4)["bulva"], Value(1));
    EXPECT_EQ(record(4)["ponorka"], Value(10));
    EXPECT_EQ(record(9)["mic"], Value(20));
    // The ball use runs from 1 at the drop, through values above 10 during the jump, which plays
    // its sound on channel 6, back to 0.
    EXPECT_EQ(eye->micUsed(), 1);
    ASSERT_TRUE(tickUntil([&] { return eye->micUsed() > 10; }, 120));
    EXPECT_EQ(playing(6), "04preskok_z_oka_na_mic");
    ASSERT_TRUE(tickUntil([&] { return eye->micUsed() == 0; }, 120));
    EXPECT_GT(eye->velFrame(), 0) << "rolling on to the right of the jump";
    EXPECT_EQ(record(4)["bulvaZouzel"], Value(1));
    EXPECT_TRUE(clearing()->travelButtonsAllowed());
    EXPECT_TRUE(child("bulva.pohyb.mic")->visible());
    EXPECT_FALSE(child("bulva.pohyb.bulva")->visible());
    ASSERT_TRUE(tickUntil([&] { return barIcon("ponorka")->visible(); }, 60));
    // The next visit: the eye on its ball, the ball's drag not armed.
    endLevel();
    // Ball 20 with the eye at 1 is the state after the drop: the eye is shown on its ball and the
    // drag is not armed.
    ASSERT_TRUE(resumeWith([](Records& r) {
        r.at(4)["bulva"] = 1;
        r.at(9)["mic"] = 20;
    }));
    EXPECT_TRUE(child("bulva.pohyb.mic")->visible());
    EXPECT_FALSE(child("bulva.pohyb.bulva")->visible());
}

TEST_F(Level05Scene04Test, ABallDroppedBesideTheEyeGoesHomeAndThenFreesTheActs) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(9)["mic"] = 10; }));
    ASSERT_TRUE(atRest());
    tick(3);
    dragBarIcon("mic", {100, 100});
    tick();
    // A miss leaves the ball held at 10. The exits stay off until the ball has gone home, within
    // 30 frames, and no drag is left running.
    EXPECT_EQ(record(9)["mic"], Value(10));
    EXPECT_FALSE(clearing()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return clearing()->travelButtonsAllowed(); }, 30));
    EXPECT_FALSE(clearing()->bulva->micDrag()->dragging());
}

// A drag of the flier let go in the lower middle: the flight after 0.4 s, "letec" written as it starts,
// the landing's act; the next visit finds the flier at n10.
TEST_F(Level05Scene04Test, TheFlierDraggedAndLetGoFliesToItsRestingPlace) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    auto flier = clearing()->letec;
    const auto from = centre("letec.button");
    touchBegin(from.x, from.y);
    tick();
    EXPECT_FALSE(clearing()->travelButtonsAllowed());
    // Thirty steps of 10 px left and 3 px down keep the flier dragged before it is let go in the
    // lower middle.
    for (int i = 0; i < 30; ++i) {
        touchMove(from.x - 10 * i, from.y + 3 * i);
        tick();
    }
    EXPECT_TRUE(flier->dragged());
    touchEnd(400, 400);
    tick();
    EXPECT_FALSE(flier->dragged());
    EXPECT_TRUE(clearing()->travelButtonsAllowed());
    // Once the flight exists, the recorded place must be non-zero, since 0 stands for the flier's
    // place in the movie.
    ASSERT_TRUE(tickUntil([&] { return flier->flight() != nullptr; }, 60));
    const int place = record(4)["letec"].toInt();
    EXPECT_NE(place, 0);
    ASSERT_TRUE(tickUntil([&] { return flier->onGround(); }, 400));
    EXPECT_EQ(record(4)["letecZouzel"], Value(1));
    EXPECT_EQ(playing(Scene04Letec::LANDING_CHANNEL), "04vrtulnicek3");
    const auto landed = flierAt();
    endLevel();
    // Resuming with the recorded place must put the flier within 0.01 of where it landed.
    ASSERT_TRUE(resumeWith([&](Records& r) { r.at(4)["letec"] = place; }));
    EXPECT_NEAR(flierAt().x, landed.x, 0.01) << "the glide of the release fades out on the place";
    EXPECT_NEAR(flierAt().y, landed.y, 0.01);
}

// A drag into the edge of the flight area ends at once, the finger still down: no glide, and the
// flight starts 0.15 s later; a new press is needed to drag again.
TEST_F(Level05Scene04Test, TheFlierRunIntoTheEdgeIsLetGoAtOnce) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    auto flier = clearing()->letec;
    const auto from = centre("letec.button");
    touchBegin(from.x, from.y);
    tick();
    // Dragging toward (940, 20) runs into the edge. The drag ends with the finger still down and
    // travel returns.
    touchMove(940, 20);
    ASSERT_TRUE(tickUntil([&] { return !flier->dragged(); }, 60));
    EXPECT_TRUE(clearing()->travelButtonsAllowed());
    const auto stopped = flierAt();
    tick();
    EXPECT_EQ(flierAt().x, stopped.x) << "no glide after the edge";
    ASSERT_TRUE(tickUntil([&] { return flier->flight() != nullptr; }, 10));
    // Moving the still-pressed finger must not resume the drag; only a new press starts one.
    touchMove(500, 300);
    tick(3);
    EXPECT_FALSE(flier->dragged());
    touchEnd(500, 300);
    tick();
}

// Let go close to n3 (where the movie has it), the flier is put there at once and "letec" is 0.
TEST_F(Level05Scene04Test, TheFlierLetGoNearItsMoviePlaceLandsThereAtOnce) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(4)["letec"] = 2; }));
    ASSERT_TRUE(atRest());
    auto flier = clearing()->letec;
    // `at` throws if the flier has no node 3, failing the test instead of reading past the end.
    const auto n3 = flier->nodes().at(3);
    const auto from = centre("letec.button");
    touchBegin(from.x, from.y);
    tick();
    for (int i = 0; i < 40; ++i) {
        // The same point is sent for 40 frames so the dragged flier comes to rest near n3 before
        // the lift.
        touchMove(n3.x + 10, n3.y + 30);
        tick();
    }
    touchEnd(n3.x + 10, n3.y + 30);
    ASSERT_TRUE(tickUntil([&] { return flier->onGround(); }, 60));
    // Landing on the movie's own place writes 0 over the earlier record of 2, and the act still
    // counts.
    EXPECT_EQ(record(4)["letec"], Value(0));
    EXPECT_EQ(record(4)["letecZouzel"], Value(1));
    EXPECT_NEAR(flierAt().x, n3.x, 1);
    EXPECT_NEAR(flierAt().y, n3.y, 1);
}

TEST_F(Level05Scene04Test, TheSeesawFollowsTheFingerAndSwingsBackToItsRest) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    const auto at = centre("houpacka.button");
    touchBegin(at.x, at.y);
    tick();
    // 300 px to the right clamps the seesaw at 480 + 240 = 720.
    touchMove(at.x + 300, at.y);
    tick(2);
    EXPECT_EQ(clip("houpacka")->currentFrame(), 720);
    touchEnd(at.x + 300, at.y);
    tick();
    EXPECT_EQ(record(4)["houpackaZouzel"], Value(1));
    // On release a tween takes the seesaw back to rest, within 120 frames here.
    EXPECT_TRUE(platform::TweenMax::isTweening(clip("houpacka")));
    tick(120);
    EXPECT_EQ(clip("houpacka")->currentFrame(), Scene04Houpacka::REST);
}

// Leaving while something of the clearing is under way: the seed's fade, the flier's flight, the
// seesaw's and the feather's swings, the eye's ball drag. Each ends with the scene.
TEST_F(Level05Scene04Test, LeavingDuringAnythingUnderWayEndsItWithTheScene) {
    enum Pending { SEED, FLIGHT, SEESAW, FEATHER, BALL };
    for (Pending pending : {SEED, FLIGHT, SEESAW, FEATHER, BALL}) {
        SCOPED_TRACE(pending);
        // The log is captured fresh for each pending case, so an uncaught error is pinned to the
        // case that caused it.
        platform::LogCapture log;
        ASSERT_TRUE(resumeWith([](Records& r) {
            r.at(4)["pecka"] = 1;
            r.at(9)["mic"] = 10;
        }));
        ASSERT_TRUE(atRest());
        tick(3);
        // Holding the scene and its entities here keeps them alive after the scene changes, so
        // their schedules can still be checked.
        auto left = clearing();
        auto letec = left->letec;
        auto houpacka = left->houpacka;
        auto pero = left->pero;
        auto bulva = left->bulva;
        if (pending == SEED) {
            tapOn("peckaButton");
        } else if (pending == FLIGHT) {
            const auto from = centre("letec.button");
            touchBegin(from.x, from.y);
            tick();
            touchMove(400, 420);
            tick(10);
            touchEnd(400, 420);
            ASSERT_TRUE(tickUntil([&] { return letec->flight() != nullptr; }, 60));
        } else if (pending == SEESAW || pending == FEATHER) {
            const auto at = centre(pending == SEESAW ? "houpacka.button" : "pero.button");
            touchBegin(at.x, at.y);
            tick();
            touchMove(at.x + 150, at.y - 100);
            tick(3);
            touchEnd(at.x + 150, at.y - 100);
            tick();
        } else {
            const auto from = barIconCentre("mic");
            touchBegin(from.x, from.y);
            tick();
            touchMove(300, 300);
            tick();
            ASSERT_TRUE(bulva->micDrag()->dragging());
        }
        // Something must be under way before leaving. The ball drag is not a tween, so it adds 1
        // for itself.
        EXPECT_GT(left->schedule().pendingTweens() + letec->schedule().pendingTweens() +
                      houpacka->schedule().pendingTweens() + pero->schedule().pendingTweens() +
                      bulva->schedule().pendingTweens() + (pending == BALL ? 1 : 0),
                  0);
        level()->changeScene(2, 0);
        ASSERT_TRUE(tickUntil([&] { return entered() && clearing() == nullptr; }, 120));
        // For the ball, the finger is lifted only after the clearing is gone, so the drag must
        // already have been ended by the scene change.
        if (pending == BALL) touchEnd(300, 300);
        tick(90);
        // After 90 more frames no tween may remain in any schedule, and no entity may still run
        // per frame.
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        for (const auto* entity : {static_cast<core::entities::Entity*>(letec.get()),
                                   static_cast<core::entities::Entity*>(houpacka.get()),
                                   static_cast<core::entities::Entity*>(pero.get()),
                                   static_cast<core::entities::Entity*>(bulva.get())}) {
            EXPECT_EQ(entity->schedule().pendingTweens(), 0);
            EXPECT_FALSE(entity->enterFrameExecute);
        }
        EXPECT_FALSE(bulva->micDrag()->dragging());
        EXPECT_FALSE(letec->dragged());
        EXPECT_FALSE(log.contains("Uncaught error"));
        if (pending == SEED) {
            // A seed tapped just before leaving stays taken, even though its fade was cut short.
            EXPECT_EQ(record(4)["pecka"], Value(10));
        }
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
