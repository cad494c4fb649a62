// Scene 19 on its movie: the first arrival with the burying, later arrivals, the meadow's music and
// bleats, the exit, and the hand-over with the pile while the found child is celebrated.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Level03TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level03/entities/Scene19Ovce.h"
#include "verdigrove/level03/scenes/Level03Scene18.h"
#include "verdigrove/level03/scenes/Level03Scene19.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene19Ovce;
using scenes::Level03Scene19;

// Drives Level03Scene19 through the shared Level03SceneTest harness. Each test arrives at or
// resumes scene 19 with prepared records, advances frames with tick and tickUntil, and taps or
// drags named children. It then checks the movie's frame, the records, the sound channels and
// which buttons are shown. The fixture adds a Prepare that marks scene 19 visited and can clear
// the ovce9 record, plus helpers that tell whether travel buttons are armed and whether the movie
// sits exactly on a label. The last test replays a full route from 17 through 18 and 19 and back
// to 17.
class Level03Scene19Test : public Level03SceneTest {
  protected:
    // Returns a Prepare callback for arrive or resume. It always sets visited, so the scene is
    // entered as already seen; ovce9 is touched only when childSheepGone is true.
    static Prepare visited(bool childSheepGone = false) {
        return [childSheepGone](Records& r) {
            r[19]["visited"] = true;
            // The found-child test uses this preset before it taps ovce.kastanButton.
            if (childSheepGone) r[19]["ovce9"] = false;
        };
    }
    // Null while another scene is loaded, which is why standing checks it before calling
    // travelButtonsAllowed.
    std::shared_ptr<Level03Scene19> now() const { return scene<Level03Scene19>(); }
    // Standing means the scene exists and its travel buttons are armed; most tickUntil waits use
    // it.
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    // Compares frame numbers, so it is true only on the label's own frame, not on the frames after
    // it.
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
};

TEST_F(Level03Scene19Test, TheFirstArrivalBuriesTheChildAndWalksToTheRestingPlace) {
    arrive(18, 17);
    arrive(19, 18);
    // GE accepts the movie at or past the arrival label.
    EXPECT_GE(movie()->currentFrame(), frameOf("19-z-18-do-19poprve"));
    EXPECT_EQ(playing(Scene19Ovce::BURY_CHANNEL), "scene19animace_zasypani_ditete");
    // visited is still false here and turns true only once the walk reaches the resting place, as
    // checked below.
    EXPECT_FALSE(record(19)["visited"].toBoolean());
    EXPECT_FALSE(standing());
    // The walk's own footsteps start when the first arrival ends.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("run"); }, 80));
    EXPECT_EQ(playing(Level03SoundManager::FOOTSTEPS_CHANNEL), "chozeni");
    // Each tickUntil bound is a frame budget: 80 frames to reach run, then at most 60 more to
    // stand.
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_TRUE(atLabel("19-rozcesti01"));
    EXPECT_TRUE(record(19)["visited"].toBoolean());
    EXPECT_TRUE(child("button18")->visible());
    // The pile is ready, every sheep on it and the child under them, its tap area shown.
    for (int i = 1; i <= Scene19Ovce::SHEEP; ++i)
        EXPECT_TRUE(child("ovce.o" + std::to_string(i))->visible()) << i;
    EXPECT_TRUE(child("ovce.kastan")->visible());
    EXPECT_TRUE(child("ovce.kastanButton")->visible());
}

TEST_F(Level03Scene19Test, LaterArrivalsByPreviousScene) {
    struct Case {
        int from;
        bool armed;
    };
    // From 18 and 19 the scene ends up standing. From 17 it never arms within 60 frames, so
    // tickUntil returns false and the case expects false.
    for (const auto& c : {Case{18, true}, Case{19, true}, Case{17, false}}) {
        SCOPED_TRACE(c.from);
        // TearDown and SetUp are called by hand so that each case starts from a fresh level inside
        // one test.
        TearDown();
        SetUp();
        // Coming from 19 is set up as a resume of scene 19, not as an arrival.
        if (c.from == 19) {
            resume(19, visited());
        } else {
            arrive(19, c.from, 0, visited());
        }
        EXPECT_EQ(tickUntil([&] { return standing(); }, 60), c.armed);
        // Either the celebration music is on or the scene's bed plays on its own channel; in every
        // case the looped music is off.
        EXPECT_TRUE(sounds()->oslavaMusic || playing(Level03Scene19::BED_CHANNEL) == "scene19podklad");
        EXPECT_FALSE(sounds()->loopedMusic());
    }
}

TEST_F(Level03Scene19Test, NoMusicStartsDuringACelebrationUntilTheLevelEndsIt) {
    resume(19, visited());
    // The bed is stopped first, so any sound found on BED_CHANNEL afterwards must have come from
    // the handler or from the level.
    sounds()->stopChannel(Level03Scene19::BED_CHANNEL);
    sounds()->oslavaMusic = true;
    now()->enterMusicHandler();
    EXPECT_EQ(playing(Level03Scene19::BED_CHANNEL), "");
    // killDelayedSounds on the level is what starts the bed that the handler held back.
    std::dynamic_pointer_cast<Level03>(level())->killDelayedSounds();
    EXPECT_EQ(playing(Level03Scene19::BED_CHANNEL), "scene19podklad");
}

TEST_F(Level03Scene19Test, TheSheepBleatAtRandomIntervalsAsLongAsTheSceneRuns) {
    resume(19, visited());
    int bleats = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The counter must stay within 1 to BLEAT_MIN_FRAMES + BLEAT_SPREAD - 1 on every frame. A
        // rise across one tick is counted as a bleat.
        const int counter = now()->beceniCounter();
        EXPECT_GE(counter, 1);
        EXPECT_LE(counter, Level03Scene19::BLEAT_MIN_FRAMES + Level03Scene19::BLEAT_SPREAD - 1);
        tick();
        if (now()->beceniCounter() > counter) ++bleats;
    }
    // 400 frames hold at least six intervals of at most 61 frames.
    EXPECT_GE(bleats, 6);
    bool heard = false;
    // Any of the BLEAT_SOUNDS channels counts. rfind at position 0 checks for the scene19beceni
    // prefix.
    for (int k = 0; k < Level03Scene19::BLEAT_SOUNDS; ++k)
        heard = heard || playing(Level03Scene19::FIRST_BLEAT_CHANNEL + k).rfind("scene19beceni", 0) == 0;
    EXPECT_TRUE(heard);
}

TEST_F(Level03Scene19Test, TheExitWalksBackToScene18AndTheMeadowsMusicGoes) {
    resume(19, visited());
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    // holdChanges makes the level queue scene changes in heldChanges instead of performing them,
    // so the walk's target can be read.
    level()->holdChanges = true;
    tapOn("button18");
    EXPECT_FALSE(standing());
    // The exit tap hides the pile's tap area as well as disarming the exits.
    EXPECT_FALSE(child("ovce.kastanButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(18, 0));
    level()->holdChanges = false;
    // With changes held, the arrival at 18 from 19 is made by hand.
    arrive(18, 19);
    EXPECT_TRUE(sounds()->loopedMusic());
    // Sixty frames after the arrival at 18 the scene's bed channel is silent, while the looped
    // music is already back.
    tick(60);
    EXPECT_EQ(playing(Level03Scene19::BED_CHANNEL), "");
}

TEST_F(Level03Scene19Test, TheFoundChildKeepsTheExitClosedUntilBothJoyAndRescueHaveEnded) {
    resume(19, visited(true));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    // With ovce9 cleared, tapping the pile's tap area closes the exits at once and jumps to radost
    // or beyond.
    tapOn("ovce.kastanButton");
    EXPECT_FALSE(now()->allowTravel);
    EXPECT_FALSE(standing());
    EXPECT_GE(movie()->currentFrame(), frameOf("radost"));
    // The movie first returns to the resting label, and the exits arm later, so the test waits
    // twice.
    ASSERT_TRUE(tickUntil([&] { return atLabel("19-rozcesti01"); }, 60));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
    EXPECT_TRUE(now()->allowTravel);
    EXPECT_TRUE(atLabel("19-rozcesti01"));
    // The ovce clip ends on its last frame.
    EXPECT_EQ(clip("ovce")->currentFrame(), clip("ovce")->totalFrames());
}

// The taps and waits of data/scripts/level3-s18-19.script: 17 -> 18 (the crab cuts the spider down)
// -> 19 (every sheep off the pile, the child found) -> 18 -> 17.
TEST_F(Level03Scene19Test, TheRoadsPieceFreesTheSecondChildAndLeadsBackToScene17) {
    // rakTaken in scene 11's record gives the party the crab before scene 18 is entered.
    arrive(18, 17, 0, [](Records& r) { r[11]["rakTaken"] = true; });
    // The crab comes into the bar as scene 11 brings it.
    std::dynamic_pointer_cast<Level03>(level())->animateObjectives("rak in", 0, 0);
    const auto armed18 = [&] {
        auto spider = scene<scenes::Level03Scene18>();
        return spider && spider->travelButtonsAllowed();
    };
    ASSERT_TRUE(tickUntil(armed18, 60));
    // The icon at rest in the bar.
    tick(50);
    // The crab icon's bounds are taken in stage coordinates, so the touch lands on its centre.
    auto crab = level()->objectivesSprite->getChildByName("rak");
    auto bounds = crab->getBounds(&platform::Player::instance().stage());
    // A press, a move onto the spider and a release, with ticks between them, form a drag that
    // scene 18 registers before the drop.
    touchBegin(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    tick(3);
    const auto spider = centre("pavouk");
    touchMove(spider.x, spider.y);
    tick(3);
    EXPECT_TRUE(scene<scenes::Level03Scene18>()->crabDrag().started());
    touchEnd(spider.x, spider.y);
    // pavoukState 2 in scene 18's record is the result the cut must reach within 80 frames.
    ASSERT_TRUE(tickUntil([&] { return record(18)["pavoukState"].toInt() == 2; }, 80));
    tick(10);
    tapOn("button19");
    ASSERT_TRUE(tickUntil([&] { return now() != nullptr; }, 100));
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 120));

    tick(10);
    // The order follows the script. Each sheep n is pushed 60 points up, and its record ovce n-1
    // must then be false: o1 clears ovce0, and o13 clears ovce12.
    for (int n : {1, 7, 4, 5, 3, 2, 6, 9, 8, 10, 12, 11, 13}) {
        SCOPED_TRACE(n);
        const auto at = centre("ovce.o" + std::to_string(n));
        touchBegin(at.x, at.y);
        tick(2);
        touchMove(at.x, at.y - 60);
        tick(2);
        touchEnd(at.x, at.y - 60);
        EXPECT_FALSE(record(19)["ovce" + std::to_string(n - 1)].toBoolean());
        // Forty frames let each lift finish before the next touch.
        tick(40);
    }
    EXPECT_GT(card("ovce").toInt(), 0);
    tapOn("ovce.kastanButton");
    // kastanState 1 records the child as found.
    EXPECT_EQ(record(19)["kastanState"].toInt(), 1);
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 120));
    tick(5);
    tapOn("button18");
    ASSERT_TRUE(tickUntil(armed18, 120));
    level()->holdChanges = true;
    tick(10);
    tapOn("button17");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(17, 0));
    EXPECT_GT(card("pavoukUstrihnuti").toInt(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<Level03Model>(level()->model)->childrenFound(), 1);
}

}  // namespace
}  // namespace verdigrove::level03::testing
