// Scene 23 on its real movie: the arrivals and the exit back to scene 22, the music hook, the snail
// filled drop by drop until it drives away with its card, and the leaf creature's three positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level03/entities/Scene23Hrusak.h"
#include "verdigrove/level03/entities/Scene23Listovec.h"
#include "verdigrove/level03/entities/Scene23Snek.h"
#include "verdigrove/level03/scenes/Level03Scene23.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene23Hrusak;
using entities::Scene23Listovec;
using entities::Scene23Snek;
using scenes::Level03Scene23;

class Level03Scene23Test : public Level03SceneTest {
  protected:
    // The movie is at rest when it stands exactly on the frame of the "23-rozcesti" label; the
    // tests pair this with allowed() to know that an arrival has settled.
    bool atRest() const { return movie()->currentFrame() == frameOf("23-rozcesti"); }
    // This reads the scene's own gate on the travel buttons, which is separate from whether those
    // buttons are visible, so taps can be checked while they are on screen but not yet armed.
    bool allowed() const { return scene<Level03Scene23>()->travelButtonsAllowed(); }
    // A drop on the catch line over the snail's mouth: caught on the next frame.
    void dropOnTheCatchLine() {
        // The drop is placed straight on CATCH_LINE at x -135 with DROP_SPEED, so the scene's next
        // frame treats it as caught without any falling being simulated.
        auto hrusak = scene<Level03Scene23>()->hrusak;
        // The record is forced to ARRIVING before the drop is added, so the drop is handled in
        // that state whatever state the resumed record held.
        record(23)["hrusakState"] = Scene23Hrusak::ARRIVING;
        auto drop = hrusak->Cur.create();
        drop->setX(-135);
        drop->setY(Scene23Hrusak::CATCH_LINE);
        // The drop and its speed are pushed together, so the same index in curs and velocities
        // describes one drop.
        hrusak->curs.push_back(drop);
        hrusak->velocities.push_back(Scene23Hrusak::DROP_SPEED);
        // The drop goes under the "maskCur.blank" sprite so that it sits on the display list like
        // the scene's own drops.
        std::dynamic_pointer_cast<platform::Sprite>(child("maskCur.blank"))->addChild(drop);
    }
};

TEST_F(Level03Scene23Test, ARestoredLevelStandsAtRestWithTheExitArmed) {
    resume(23);
    ASSERT_TRUE(scene<Level03Scene23>());
    tick();
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(allowed());
    EXPECT_TRUE(record(23)["visited"].toBoolean());
    EXPECT_FALSE(sounds()->loopedMusic()) << "only the nature bed";
    // With holdChanges set, a requested scene change is recorded in heldChanges as a pair, with
    // the target scene first, so the test can read it.
    level()->holdChanges = true;
    tapOn("button22");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(22, 0));
}

TEST_F(Level03Scene23Test, TheArrivalFromScene22ArmsTheExitOnlyAtRest) {
    // In a real arrival from scene 22 the "run" clip is shown and the gate stays closed until the
    // rest frame, so the tap on button22 below must record nothing.
    arrive(23, 22);
    ASSERT_TRUE(scene<Level03Scene23>());
    EXPECT_TRUE(child("run")->visible());
    EXPECT_FALSE(allowed());
    level()->holdChanges = true;
    tapOn("button22");
    EXPECT_TRUE(level()->heldChanges.empty());
    // The 60-frame bound covers the walk-in; once at rest the gate opens and "run" is hidden
    // again.
    ASSERT_TRUE(tickUntil([&] { return atRest() && allowed(); }, 60));
    EXPECT_FALSE(child("run")->visible());
}

TEST_F(Level03Scene23Test, DuringACelebrationTheMusicIsLeftAlone) {
    resume(23);
    // Looped music is switched on and the celebration flag is set before the handler runs; a
    // restored scene at rest otherwise has looping off, as the first test shows.
    sounds()->setLoopedMusic(true);
    sounds()->oslavaMusic = true;
    level()->currentScene->enterMusicHandler();
    EXPECT_TRUE(sounds()->loopedMusic());
}

TEST_F(Level03Scene23Test, TheSnailShowsItsFullnessOrIsGoneOnceItLeft) {
    struct Case {
        int snekState;
        int snekFrame;
        bool shown;
        int mask;
    };
    // States 0 keep the snail shown on its saved frame with maskCur on frame 1; states 1 and 3
    // hide it and move maskCur to frame 2, and in every case the snek clip stays stopped.
    for (const Case c :
         {Case{0, 1, true, 1}, Case{0, 40, true, 1}, Case{1, 69, false, 2}, Case{3, 69, false, 2}}) {
        // The trace folds both fields into one number; state 1 at frame 69 shows as 169.
        SCOPED_TRACE(c.snekState * 100 + c.snekFrame);
        // Each case tears the fixture down and builds it again, so every resume starts from a
        // fresh level rather than the previous case's scene.
        TearDown();
        SetUp();
        resume(23, [&](Records& r) {
            r[23]["snekState"] = c.snekState;
            r[23]["snekFrame"] = c.snekFrame;
        });
        // Three frames give the scene time to apply the seeded record to its clips before anything
        // is checked.
        tick(3);
        EXPECT_EQ(child("snek")->visible(), c.shown);
        EXPECT_EQ(clip("maskCur")->currentFrame(), c.mask);
        if (c.shown) {
            EXPECT_EQ(clip("snek")->currentFrame(), c.snekFrame);
        }
        EXPECT_FALSE(clip("snek")->isPlaying());
    }
}

TEST_F(Level03Scene23Test, ACaughtDropFillsTheSnailAndOpensItsEyeForAWhile) {
    // Frame 10 is below FULL_FRAME, so one caught drop only moves the fill to 11 and snekState
    // stays 0 through the whole eye cycle.
    resume(23, [](Records& r) { r[23]["snekFrame"] = 10; });
    dropOnTheCatchLine();
    tick();
    EXPECT_EQ(record(23)["snekFrame"].toInt(), 11);
    EXPECT_EQ(clip("snek")->currentFrame(), 11);
    auto oko = clip("snek.oko");
    // The eye "snek.oko" is tweened: it passes frame 15 within 20 frames, reaches EYE_OPEN by 40
    // and is closing again by frame 100.
    tick(20);
    EXPECT_GT(oko->currentFrame(), 15) << "opening";
    tick(20);
    EXPECT_EQ(oko->currentFrame(), Scene23Snek::EYE_OPEN);
    tick(60);
    EXPECT_LT(oko->currentFrame(), Scene23Snek::EYE_OPEN) << "closing again";
    EXPECT_EQ(record(23)["snekState"].toInt(), 0);
}

TEST_F(Level03Scene23Test, LeavingWhileTheEyeIsOpenEndsItsTweens) {
    resume(23);
    dropOnTheCatchLine();
    tick(5);
    auto oko = clip("snek.oko");
    ASSERT_TRUE(platform::TweenMax::isTweening(oko));
    // Removing listeners while the eye tween runs must kill that tween and clear the scene's snek
    // pointer.
    level()->currentScene->removeListeners();
    EXPECT_FALSE(platform::TweenMax::isTweening(oko));
    EXPECT_FALSE(scene<Level03Scene23>()->snek);
    // The extra frames run with the scene torn down, so any callback left behind would fire
    // against it here.
    tick(100);
}

TEST_F(Level03Scene23Test, TheSixtyNinthDropSendsTheSnailAwayWithItsCardAndHoldsTheExitsTillItIsGone) {
    resume(23, [](Records& r) { r[23]["snekFrame"] = Scene23Snek::FULL_FRAME; });
    // The test waits for the gate first, so cardIndex is read from a settled scene before the drop
    // changes it.
    ASSERT_TRUE(tickUntil([&] { return allowed(); }, 5));
    const int index = card("cardIndex").toInt();
    // One more drop takes the fill to FULL_FRAME + 1, which sends the snail away: state 1, the
    // clip playing, maskCur on frame 2, the exits held and the card snekHru numbered cardIndex +
    // 1.
    dropOnTheCatchLine();
    tick();
    EXPECT_EQ(record(23)["snekFrame"].toInt(), Scene23Snek::FULL_FRAME + 1);
    EXPECT_EQ(record(23)["snekState"].toInt(), 1);
    EXPECT_TRUE(clip("snek")->isPlaying()) << "not held on frame 69";
    EXPECT_EQ(clip("maskCur")->currentFrame(), 2);
    EXPECT_FALSE(allowed());
    EXPECT_FALSE(child("button22")->visible());
    EXPECT_EQ(card("snekHru").toInt(), index + 1);
    EXPECT_EQ(card("lastCard").toString(), "snekHru");
    auto labels = scene<Level03Scene23>()->snek->labels();
    // The departure sound must be playing once the clip passes the "prd" label; the exits open
    // again only when the clip has stopped on "animationEnd".
    ASSERT_TRUE(tickUntil([&] { return clip("snek")->currentFrame() == labels->frame("prd") + 1; }, 40));
    EXPECT_EQ(playing(Scene23Snek::DEPARTURE_CHANNEL), "scene23odjizdi_snek");
    ASSERT_TRUE(tickUntil([&] { return allowed(); }, 60));
    EXPECT_EQ(clip("snek")->currentFrame(), labels->frame("animationEnd"));
    EXPECT_FALSE(clip("snek")->isPlaying());
    EXPECT_TRUE(child("button22")->visible());
}

TEST_F(Level03Scene23Test, ASnailCardAlreadyHeldIsLeftAlone) {
    resume(23, [](Records& r) { r[23]["snekFrame"] = Scene23Snek::FULL_FRAME; });
    // With snekHru already numbered, the snail still leaves, but snekHru, cardIndex, lastCard and
    // highlight must keep the values seeded here.
    card("snekHru") = 3;
    card("cardIndex") = 7;
    card("lastCard") = "komar";
    card("highlight") = 0;
    dropOnTheCatchLine();
    tick();
    EXPECT_EQ(record(23)["snekState"].toInt(), 1);
    EXPECT_EQ(card("snekHru").toInt(), 3);
    EXPECT_EQ(card("cardIndex").toInt(), 7);
    EXPECT_EQ(card("lastCard").toString(), "komar");
    EXPECT_EQ(card("highlight").toInt(), 0);
}

TEST_F(Level03Scene23Test, TheLeafCreatureTurnsOnePositionPerTapAndKeepsIt) {
    resume(23);
    auto leaf = clip("listovec");
    auto labels = scene<Level03Scene23>()->listovec->labels();
    struct Step {
        const char* sound;
        int state;
        int frame;
    };
    // Taps step listovecState 1, 2, 0, and each tap plays its own rustle sound and ends with the
    // clip stopped on stop01, stop02 or frame 1.
    const Step steps[] = {{"23listecek1", 1, labels->frame("stop01")},
                          {"23listecek2", 2, labels->frame("stop02")},
                          {"23listecek3", 0, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sound);
        tapOn("listovec.button");
        EXPECT_EQ(playing(Scene23Listovec::RUSTLE_CHANNEL), step.sound);
        EXPECT_TRUE(leaf->isPlaying());
        ASSERT_TRUE(tickUntil([&] { return !leaf->isPlaying(); }, 30));
        EXPECT_EQ(leaf->currentFrame(), step.frame);
        EXPECT_EQ(record(23)["listovecState"].toInt(), step.state);
    }
    // A fourth tap brings the state back to 1 on stop01 before the scene is entered again.
    tapOn("listovec.button");
    ASSERT_TRUE(tickUntil([&] { return !leaf->isPlaying(); }, 30));
    // Changes are carried out rather than held, so arrive(23, 23) really rebuilds the scene, which
    // must restore stop01 from the record.
    level()->holdChanges = false;
    arrive(23, 23);
    EXPECT_EQ(clip("listovec")->currentFrame(), labels->frame("stop01")) << "kept over the visit";
}

}  // namespace
}  // namespace verdigrove::level03::testing
