// Scene 9 of level 5, the garden "zahr", on its movie (data/05/5_09): the walks in by the scene the
// party came from, the sun dragged onto the garden, the first bean's story, the rabbits and the deer,
// the second bean's poses, the ball pulled off its stalk and the seed, and what leaving ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/Scene09Fazolek2.h"
#include "verdigrove/level05/entities/Scene09Pomelin.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"
#include "verdigrove/level05/scenes/Level05Scene09.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene09Fazolek2;
using entities::Scene09Pomelin;
using scenes::Level05Scene09;

// Fixture for the garden's tests: each test resumes or arrives at scene 9 through the level's
// support base, then drives touches and ticks until the garden's state or records match.
class Level05Scene09Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene09> garden() const { return scene<Level05Scene09>(); }
    std::shared_ptr<Scene09Fazolek2> bean() const {
        // Guarded at both levels, so it yields nullptr while the garden or its pomelin is not
        // bound instead of dereferencing either.
        return garden() && garden()->pomelin ? garden()->pomelin->fazolek2 : nullptr;
    }
    // Lets a test seed the level's records before scene 9 is resumed, and reports failure when the
    // current scene is not the garden afterwards.
    bool resumeWith(const std::function<void(Records&)>& prepare) {
        resume(9, prepare);
        return garden() != nullptr;
    }
    bool atRest() {
        // Waits at most 120 ticks for the exits to be allowed and button8 to show. Every
        // interactive test uses this as its starting point, because a walk-in holds the exits
        // until it ends.
        return tickUntil(
            [&] { return garden() && garden()->travelButtonsAllowed() && child("button8")->visible(); }, 120);
    }
    // The garden lit, the second bean resting in pose 1 with its ball hanging.
    static void litWithBall(Records& r) {
        r.at(9)["pomelin"] = 1;
        r.at(9)["fazolek2"] = 1;
        r.at(9)["mic"] = Scene09Fazolek2::MIC_HANGING;
        // The sun's state is kept in record 13, not in the garden's record 9. SUN_USED marks the
        // garden as already lit.
        r.at(13)["slunce"] = Scene09Pomelin::SUN_USED;
    }
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        // Reads the frames of the label and of the label followed by "end" from the run clip's
        // labels. With the label at 10 and its end at 40, frame 25 counts as walking.
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        // A missing label leaves `first` at 0 and fails the test. A missing end label leaves
        // `last` at 0, so no frame satisfies the upper bound.
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    // The stalk's pivot on the stage.
    platform::Point pivot() const {
        auto mic = clip("pomelin.fazolek2.mic");
        auto bean = clip("pomelin.fazolek2");
        // Adds the mic's offset to the bean's position, going down one level of nesting. touchMove
        // targets are measured from this point.
        return {bean->x() + mic->x(), bean->y() + mic->y()};
    }
    // A finger pressed on the hanging ball and moved to `dx`, `dy` from the pivot.
    void pressBallAndPull(double dx, double dy) {
        const auto ball = centre("pomelin.fazolek2.mic.button");
        touchBegin(ball.x, ball.y);
        // The tick lets the press be handled before the finger moves, so the move is seen as part
        // of a drag on the ball.
        tick();
        const auto p = pivot();
        touchMove(p.x + dx, p.y + dy);
    }
    void endLevel() {
        // The level is destroyed and the pointer dropped, then 30 ticks run with no level. The
        // loops call this between cases so each case starts from a fresh arrival.
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

TEST_F(Level05Scene09Test, TheWalkInByThePreviousSceneEndsAtTheGardenWithItsExits) {
    struct Case {
        int from;
        const char* walk;  // none: the party stands there at once
    };
    // Scenes 8, 14 and 15 each have their own walk label on the run clip. A reload from 9 and an
    // arrival from 3 show the party at once, with no walk.
    const std::vector<Case> cases = {{8, "zahr-z-roz04-do-zahr"},
                                     {14, "zahr-z-roz05-do-zahr"},
                                     {15, "zahr-z-roz06-do-zahr"},
                                     {9, nullptr},
                                     {3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(arrive(9, c.from));
        // The visit flag is written on arrival itself, before any tick.
        EXPECT_TRUE(record(9)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene09::BED);
        tick();
        if (c.walk) {
            EXPECT_TRUE(walking(c.walk));
            EXPECT_FALSE(garden()->travelButtonsAllowed());
            // A tap on the first bean during the walk is swallowed: its clip does not start.
            tapOn("pomelin.fazolek1.button");
            EXPECT_FALSE(clip("pomelin.fazolek1")->isPlaying()) << "the first bean waits for the rest";
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene09::REST_LABEL));
        // Nothing in these cases lights the garden, so the second bean stays hidden and the
        // lanterns (lucerny) are still bound.
        EXPECT_FALSE(clip("pomelin.fazolek2")->visible()) << "the second bean sleeps in the dark";
        EXPECT_NE(garden()->pomelin->lucerny, nullptr);
        endLevel();
    }
}

TEST_F(Level05Scene09Test, TheSunDroppedOnTheGardenLightsItAndWakesTheSecondBean) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(13)["slunce"] = Scene09Pomelin::SUN_HELD; }));
    ASSERT_TRUE(atRest());
    // The sun's icon is dragged from the level's bar and dropped on the pomelin's use area.
    dragBarIcon("slunce", centre("pomelin.hitUse"));
    tick();
    EXPECT_FALSE(garden()->travelButtonsAllowed());
    EXPECT_EQ(playing(14), "09umistime_hvezdu");
    EXPECT_EQ(playing(15), "09umistime_hvezdu2");
    // The lit state is written only once the pomelin's timeline reaches "state2", so right after
    // the drop record 9 still reads 0.
    EXPECT_EQ(record(9)["pomelin"].toInt(), 0) << "nothing written before \"state2\"";
    ASSERT_TRUE(tickUntil([&] { return record(9)["pomelin"].toInt() == 1; }, 60));
    EXPECT_EQ(record(13)["slunce"].toInt(), Scene09Pomelin::SUN_USED);
    EXPECT_EQ(garden()->pomelin->lucerny, nullptr) << "dropped at \"lucernyEnd\"";
    EXPECT_EQ(playing(7), "09podklad_rozsviti");
    EXPECT_TRUE(clip("pomelin.fazolek2")->visible());
    EXPECT_EQ(playing(12), "09pohopsavani");
    // The bean hops, grows the ball and the seed and rests: then the exits come back.
    ASSERT_TRUE(tickUntil([&] { return record(9)["fazolek2"].toInt() == 1; }, 120));
    EXPECT_EQ(record(9)["mic"].toInt(), Scene09Fazolek2::MIC_HANGING);
    EXPECT_EQ(record(9)["pecka"].toInt(), 1);
    // The exits return two ticks after the bean's records are written, not on the same tick.
    tick(2);
    EXPECT_TRUE(garden()->travelButtonsAllowed());
    EXPECT_TRUE(child("pomelin.fazolek2.mic.button")->visible());
    EXPECT_TRUE(child("pomelin.fazolek2.pecka.button")->visible());
    // The mask is played until it reaches MASK_HOLD, and the check after 15 more ticks confirms
    // that it stops there.
    ASSERT_TRUE(tickUntil([&] { return clip("maska")->currentFrame() == Level05Scene09::MASK_HOLD; }, 90))
        << "played by the garden";
    tick(15);
    EXPECT_EQ(clip("maska")->currentFrame(), Level05Scene09::MASK_HOLD) << "and held";
}

// A miss glides the sun home; the exits come back only then. A party leaving before it is home
// takes the pending return of the exits with the garden.
TEST_F(Level05Scene09Test, AMissedDropGlidesHomeAndLeavingEndsTheGlide) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(13)["slunce"] = Scene09Pomelin::SUN_HELD; }));
    ASSERT_TRUE(atRest());
    const double homeX = barIcon("slunce")->x();
    // The point (900, 560) lies off the use area, so the drop misses and the icon glides back.
    dragBarIcon("slunce", {900, 560});
    tick(3);
    EXPECT_FALSE(garden()->travelButtonsAllowed());
    // The exits stay blocked for the whole glide and come back within 40 ticks, together with the
    // icon at its home x.
    ASSERT_TRUE(tickUntil([&] { return garden()->travelButtonsAllowed(); }, 40));
    EXPECT_EQ(barIcon("slunce")->x(), homeX);
    EXPECT_EQ(record(9)["pomelin"].toInt(), 0);
    // Again, and away before it is home.
    dragBarIcon("slunce", {900, 560});
    tick(2);
    // These pointers are kept so the old garden and its pomelin can still be inspected after the
    // party moves to scene 1.
    auto left = garden();
    auto pomelin = left->pomelin;
    arrive(1, 9);
    // Leaving scene 9 clears every tween scheduled on the pomelin, including the one that would
    // give the exits back.
    EXPECT_TRUE(pomelin->schedule().pendingTweens() == 0) << "the glide and the exits' return ended";
    tick(40);
    // Because that tween was cleared, the old garden never allows its exits again. The bar icon,
    // which belongs to the level, still ends at its home x.
    EXPECT_FALSE(left->travelButtonsAllowed());
    EXPECT_EQ(barIcon("slunce")->x(), homeX);
}

TEST_F(Level05Scene09Test, TheFirstBeansStoryTakesTheExitsUntilItsEnd) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(13)["slunce"] = Scene09Pomelin::SUN_HELD; }));
    ASSERT_TRUE(atRest());
    tapOn("pomelin.fazolek1.button");
    EXPECT_FALSE(garden()->travelButtonsAllowed());
    EXPECT_TRUE(clip("pomelin.fazolek1")->isPlaying());
    // The story's narration is heard on channel 14 within 40 ticks of the tap.
    ASSERT_TRUE(tickUntil([&] { return playing(14) == "09vypraveni"; }, 40));
    // The story can take up to 260 ticks. Only at its end does the first bean rewind to frame 1
    // and allow the exits again.
    ASSERT_TRUE(tickUntil([&] { return garden()->travelButtonsAllowed(); }, 260));
    EXPECT_EQ(clip("pomelin.fazolek1")->currentFrame(), 1);
    tapOn("pomelin.fazolek1.button");
    EXPECT_TRUE(clip("pomelin.fazolek1")->isPlaying()) << "armed again";
}

// Each slide of the finger onto a creature moves it one rest on; the deer's return gives "srnovec".
TEST_F(Level05Scene09Test, TheRabbitsAndTheDeerStepOnePerSlideAndTheDeerGiveTheCard) {
    ASSERT_TRUE(resumeWith({}));
    ASSERT_TRUE(atRest());
    // The touch starts at (10, 10), away from the creature, and slides onto its button before
    // lifting. A slide moves the creature one rest on. The helper then waits until the record
    // holds the expected state and the creature's clip has stopped.
    auto slideOnto = [&](const std::string& creature, int state) {
        touchBegin(10, 10);
        tick();
        const auto c = centre("pomelin." + creature + ".button");
        touchMove(c.x, c.y);
        tick();
        touchEnd(c.x, c.y);
        return tickUntil(
            [&] { return record(9)[creature].toInt() == state && !clip("pomelin." + creature)->isPlaying(); },
            120);
    };
    // The rabbits alternate between two rests, so three slides give 1, 0, 1.
    for (int state : {1, 0, 1})
        EXPECT_TRUE(slideOnto("kralici", state)) << state;
    // The deer has three rests. The slide from 2 back to 0 is the one that gives the card, so the
    // card is still 0 before it.
    for (int state : {1, 2})
        EXPECT_TRUE(slideOnto("jelen", state)) << state;
    EXPECT_EQ(card("srnovec").toInt(), 0);
    EXPECT_TRUE(slideOnto("jelen", 0));
    EXPECT_GT(card("srnovec").toInt(), 0);
}

TEST_F(Level05Scene09Test, ARestoredGardenAndItsAnimals) {
    struct Case {
        int kralici, jelen, frameKralici, frameJelen;
    };
    // Each case is {kralici, jelen, rabbits' frame, deer's frame}. Rest 1 shows frames 51 and 47,
    // and deer rest 2 shows 68. The last case stores jelen 7 and expects frame 68, the same as
    // rest 2.
    for (const auto& c : std::vector<Case>{{0, 0, 1, 1}, {1, 1, 51, 47}, {1, 2, 51, 68}, {0, 7, 1, 68}}) {
        SCOPED_TRACE(c.jelen);
        ASSERT_TRUE(resumeWith([&](Records& r) {
            r.at(9)["pomelin"] = 1;
            r.at(9)["kralici"] = c.kralici;
            r.at(9)["jelen"] = c.jelen;
        }));
        // With record 9's pomelin at 1, the pomelin is bound at its last frame with no replay of
        // the lighting, and its lanterns are dropped at once.
        EXPECT_EQ(clip("pomelin")->currentFrame(), clip("pomelin")->totalFrames()) << "lit: at \"end\"";
        EXPECT_EQ(garden()->pomelin->lucerny, nullptr);
        // The animals are placed on their stored frames only after two ticks, so their frames are
        // read after them.
        tick(2);
        EXPECT_EQ(clip("pomelin.kralici")->currentFrame(), c.frameKralici);
        EXPECT_EQ(clip("pomelin.jelen")->currentFrame(), c.frameJelen);
        EXPECT_TRUE(child("pomelin.jelen.button")->visible()) << "armed by the first pass";
        EXPECT_EQ(playing(7), "09podklad_rozsviti");
        endLevel();
    }
}

TEST_F(Level05Scene09Test, TheBeansRoundOfPosesGivesTheCardFazolekOnce) {
    ASSERT_TRUE(resumeWith(litWithBall));
    ASSERT_TRUE(atRest());
    // Pose 2 and the return to pose 1 are tapped on "button", while poses 3 and 4 are tapped on
    // "button1". Completing the round 2, 3, 4, 1 gives the card.
    for (int pose : {2, 3, 4, 1}) {
        SCOPED_TRACE(pose);
        tapOn(pose == 2 || pose == 1 ? "pomelin.fazolek2.button" : "pomelin.fazolek2.button1");
        ASSERT_TRUE(tickUntil([&] { return record(9)["fazolek2"].toInt() == pose; }, 60));
    }
    const int found = card("fazolek").toInt();
    EXPECT_GT(found, 0);
    tick(2);
    // A second round step leaves the card's count as it was: the card is given only once.
    tapOn("pomelin.fazolek2.button");
    ASSERT_TRUE(tickUntil([&] { return record(9)["fazolek2"].toInt() == 2; }, 60));
    EXPECT_EQ(card("fazolek").toInt(), found);
}

// The stalk's maths for one frame of the pull: the direction's window, the stretch between 100 and
// 400, the stalk's frame, the sound's band and the count to the tear-off.
TEST(Scene09Fazolek2Pull, OneFrameOfThePull) {
    struct Case {
        double a, d;
        int rotation, counter;
        double angle, stretch;
        int newCounter, newRotation, frame, band;
        bool tears;
    };
    // Each row is {direction, distance, rotation, counter} in and {angle, stretch, counter,
    // rotation, stalk frame, band, tears off} out. For 90, 250 the angle is clamped to 45 and the
    // rotation moves a fifth of the way, 0 to 9. For -170 the angle is clamped to -35, so -20
    // becomes -23. A distance of 169 is band 1 and 170 is band 2. Beyond 400 the stretch stays 400
    // and the counter goes up by one. Exactly 400 resets the counter. Only the step that reaches
    // 25 tears the ball off: 26 does not.
    const std::vector<Case> cases = {
        {0, 50, 0, 0, 0, 100, 0, 0, 1, 1, false},       // within 100: relaxed
        {90, 250, 0, 3, 45, 250, 0, 9, 101, 3, false},  // clamped to 45; a fifth of the turn
        {-170, 169, -20, 0, -35, 169, 0, -23, 47, 1, false},
        {10, 170, 0, 0, 10, 170, 0, 2, 47, 2, false},  // band edges 170, 240, 310, 380
        {10, 240, 0, 0, 10, 240, 0, 2, 94, 3, false},
        {10, 380, 0, 0, 10, 380, 0, 2, 187, 5, false},
        {10, 400, 0, 7, 10, 400, 0, 2, 201, 5, false},  // at 400 the count starts again
        {10, 401, 0, 7, 10, 400, 8, 2, 201, 5, false},
        {10, 900, 44, 24, 10, 400, 25, 37, 201, 5, true},  // the 25th frame beyond
        {-35, 900, -34, 25, -35, 400, 26, -34, 201, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.d);
        // pullStep is static and pure, so the stalk's maths is checked without a scene.
        const auto s = Scene09Fazolek2::pullStep(c.a, c.d, c.rotation, c.counter);
        EXPECT_EQ(s.angle, c.angle);
        EXPECT_EQ(s.stretch, c.stretch);
        EXPECT_EQ(s.counter, c.newCounter);
        EXPECT_EQ(s.rotation, c.newRotation);
        EXPECT_EQ(s.stalkFrame, c.frame);
        EXPECT_EQ(s.band, c.band);
        EXPECT_EQ(s.tearsOff, c.tears);
    }
}

TEST_F(Level05Scene09Test, AnEarlyReleaseSpringsTheStalkBackAndGivesTheExitsBack) {
    ASSERT_TRUE(resumeWith(litWithBall));
    ASSERT_TRUE(atRest());
    // A pull of 200 straight right stays below 400, so the tear-off counter never runs.
    pressBallAndPull(200, 0);
    tick();
    // The per-frame pull handler is switched on while the finger holds the ball, and the exits
    // stay blocked throughout.
    EXPECT_TRUE(bean()->enterFrameExecute);
    EXPECT_FALSE(garden()->travelButtonsAllowed());
    EXPECT_EQ(playing(15), "09tahani_mice2");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 1.8);
    // A stretch of 200 shows the stalk at frame 67, between 47 at 170 and 94 at 240.
    EXPECT_EQ(clip("pomelin.fazolek2.mic.tahani")->currentFrame(), 67);
    const auto p = pivot();
    touchEnd(p.x + 200, p.y);
    tick();
    // Releasing stops the per-frame handler and gives the exits back on the same tick. The stalk
    // then springs back to frame 1 by itself.
    EXPECT_FALSE(bean()->enterFrameExecute);
    EXPECT_TRUE(garden()->travelButtonsAllowed());
    // The result of this wait is not asserted. The check on the next line reports a stalk that
    // never returns to frame 1.
    tickUntil([&] { return clip("pomelin.fazolek2.mic.tahani")->currentFrame() == 1; }, 90);
    EXPECT_EQ(clip("pomelin.fazolek2.mic.tahani")->currentFrame(), 1);
    EXPECT_EQ(record(9)["mic"].toInt(), Scene09Fazolek2::MIC_HANGING);
}

TEST_F(Level05Scene09Test, HeldAtFullStretchTheBallTearsOffLandsAndIsTakenIntoThePanel) {
    ASSERT_TRUE(resumeWith(litWithBall));
    ASSERT_TRUE(atRest());
    // The finger lands about 461 units from the pivot at about 12.5 degrees. That is past 400 and
    // inside the window, so the counter runs and the ball tears off within 40 ticks.
    pressBallAndPull(450, 100);
    ASSERT_TRUE(tickUntil([&] { return record(9)["mic"].toInt() == Scene09Fazolek2::MIC_LYING; }, 40));
    EXPECT_EQ(playing(15), "09utrhneme_mic");
    // The tear-off ends the pull while the finger is still down.
    EXPECT_FALSE(bean()->enterFrameExecute);
    EXPECT_TRUE(garden()->travelButtonsAllowed());
    // The bounce and the landing sounds follow on channel 15 with delays. The ball can be picked
    // up only after it lands.
    ASSERT_TRUE(tickUntil([&] { return playing(15) == "09mic_1uder"; }, 30));
    ASSERT_TRUE(tickUntil([&] { return playing(15) == "09mic_dopadne"; }, 60));
    ASSERT_TRUE(tickUntil([&] { return child("pomelin.fazolek2.micButton")->visible(); }, 10));
    auto ball = child("pomelin.fazolek2.mic.tahani.mic");
    // After 40 more ticks the ball has settled on the bean's ground point.
    tick(40);
    EXPECT_DOUBLE_EQ(ball->x(), Scene09Fazolek2::GROUND_X);
    EXPECT_DOUBLE_EQ(ball->y(), Scene09Fazolek2::GROUND_Y);
    // The finger from the pull is lifted before the ball's button is tapped.
    touchEnd(0, 0);
    tick();
    tapOn("pomelin.fazolek2.micButton");
    // Taking the ball marks it as held in record 9 and shows its icon in the panel. The pick-up
    // sound follows within 10 ticks.
    EXPECT_EQ(record(9)["mic"].toInt(), Level05Model::HELD);
    EXPECT_TRUE(barIcon("mic")->visible());
    ASSERT_TRUE(tickUntil([&] { return playing(15) == "09ziskame_mic"; }, 10));
}

// The tear-off's sounds and the ball's take are the bean's: a party leaving at once takes them along.
TEST_F(Level05Scene09Test, LeavingRightAfterTheTearOffEndsItsDelayedSounds) {
    ASSERT_TRUE(resumeWith(litWithBall));
    ASSERT_TRUE(atRest());
    pressBallAndPull(450, 100);
    ASSERT_TRUE(tickUntil([&] { return record(9)["mic"].toInt() == Scene09Fazolek2::MIC_LYING; }, 40));
    touchEnd(0, 0);
    // The bean is kept so that its schedule can be checked once the party has left.
    auto left = bean();
    arrive(1, 9);
    // The delayed bounce and landing are scheduled on the bean, so leaving clears them. None of
    // them plays during the next 90 ticks.
    EXPECT_TRUE(left->schedule().pendingTweens() == 0);
    for (int i = 0; i < 90; ++i) {
        tick();
        ASSERT_NE(playing(15), "09mic_1uder");
        ASSERT_NE(playing(15), "09mic_dopadne");
    }
    // The next visit finds the ball on the ground and tappable at once.
    arrive(9, 9);
    tick();
    EXPECT_TRUE(child("pomelin.fazolek2.micButton")->visible());
    EXPECT_DOUBLE_EQ(child("pomelin.fazolek2.mic.tahani.mic")->x(), Scene09Fazolek2::GROUND_X);
}

TEST_F(Level05Scene09Test, TheSeedTakenCountsAndItsSoundDoesNotOutliveTheScene) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        litWithBall(r);
        r.at(9)["pecka"] = 1;
        // Seven taken elsewhere: this is the eighth, the others still lying are withdrawn.
        seeds(r, {{4, 10}, {6, 20}, {7, 10}, {10, 10}, {12, 10}, {22, 10}, {23, 10}});
    }));
    ASSERT_TRUE(atRest());
    tapOn("pomelin.fazolek2.pecka.button");
    // Taking this seed marks it held both in record 9 and in record 6's peckaInventory. It also
    // marks the seeds of records 27 and 42 as withdrawn.
    EXPECT_EQ(record(9)["pecka"].toInt(), Level05Model::HELD);
    EXPECT_EQ(record(6)["peckaInventory"].toInt(), Level05Model::HELD);
    EXPECT_EQ(record(27)["pecka"].toInt(), Level05Model::WITHDRAWN);
    EXPECT_EQ(record(42)["pecka"].toInt(), Level05Model::WITHDRAWN);
    arrive(1, 9);
    tick(10);
    // Ten ticks after leaving, the seed's pick-up sound is no longer on channel 14.
    EXPECT_NE(playing(14), "09sebereme_diamant");
}

TEST_F(Level05Scene09Test, AWithdrawnOrTakenSeedIsRestoredHiddenAndNeverGrows) {
    // Neither stored value 10 nor 30 is the hanging seed's 1. The bean still hops in and grows its
    // ball, but the seed stays hidden and its record is left unchanged.
    for (int pecka : {10, 30}) {
        SCOPED_TRACE(pecka);
        ASSERT_TRUE(resumeWith([&](Records& r) {
            r.at(9)["pomelin"] = 1;
            r.at(9)["pecka"] = pecka;
        }));
        ASSERT_TRUE(tickUntil([&] { return record(9)["fazolek2"].toInt() == 1; }, 120)) << "hopped in";
        EXPECT_FALSE(clip("pomelin.fazolek2.pecka")->visible());
        EXPECT_EQ(record(9)["pecka"].toInt(), pecka);
        EXPECT_EQ(record(9)["mic"].toInt(), Scene09Fazolek2::MIC_HANGING);
        endLevel();
    }
}

TEST_F(Level05Scene09Test, LeavingCutsTheGardensChannelsButNotChannel8) {
    ASSERT_TRUE(resumeWith(litWithBall));
    ASSERT_TRUE(atRest());
    // Channels 8 and 9 are started by hand, so the test can show which of them survives leaving.
    sounds()->playSound("09kralici_delsi", 8, 100);
    sounds()->playSound("09kralici_delsi", 9, 100);
    // While changes are held, the level records the requested scene change instead of performing
    // it. button15 asks for scene 15.
    level()->holdChanges = true;
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{15, 0}}));
    level()->holdChanges = false;
    // The move is then performed with a direct arrival at scene 3. Channels 9 and 7 are stopped,
    // and channel 8 keeps playing.
    arrive(3, 9);
    tick(20);
    EXPECT_EQ(playing(8), "09kralici_delsi");
    EXPECT_EQ(playing(9), "");
    EXPECT_EQ(playing(7), "");
}

}  // namespace
}  // namespace verdigrove::level05::testing
