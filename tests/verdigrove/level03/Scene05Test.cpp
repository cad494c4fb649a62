// Scene 5 on its movie: the two standing places kept in exitId, the walk variants, and the snail's
// sound once per arrival of the snail at its frame 1.
#include <gtest/gtest.h>

#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene05.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene05;

// Fixture for scene 5. standing5 is true only while scene 5 is loaded with travel armed.
class Scene05Test : public Level03SceneTest {
  protected:
    bool standing5() const {
        auto s = scene<Level03Scene05>();
        return s && s->travelButtonsAllowed();
    }
    static Prepare at5(int exitId) {
        // Only exitId is set. Scene 5's visited flag is left unset, and the place tests expect the
        // scene to set it itself.
        return [exitId](Records& r) { r[0]["exitId"] = exitId; };
    }
    // How often the snail's sound starts in `frames` frames.
    int snailSounds(int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            if (playing(Level03Scene05::SNAIL_CHANNEL) == "scene05vysava_sneka") {
                ++count;
                sounds()->stopChannel(Level03Scene05::SNAIL_CHANNEL);
            }
            tick();
        }
        return count;
    }
};

struct Place5 {
    int from;
    int exitId;
    const char* label;
    int exitIdAfter;
};

class Scene05PlaceTest : public Scene05Test, public ::testing::WithParamInterface<Place5> {};

TEST_P(Scene05PlaceTest, ArrivalsAndRestoresStandAtTheirPlace) {
    const auto& place = GetParam();
    resume(5, at5(place.exitId));
    // from 5 means a plain restore. Any other value arrives from that scene after the resume.
    if (place.from != 5) arrive(5, place.from);
    ASSERT_TRUE(tickUntil([&] { return standing5(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf(place.label));
    EXPECT_EQ(record(0)["exitId"].toInt(), place.exitIdAfter);
    EXPECT_TRUE(record(5)["visited"].toBoolean());
}

// A restore with exitId 0 stands at 01 and keeps 0. exitId 1 or 4 stands at 02, with exitId set to
// 1. Arriving from scene 3 stands at 01 with exitId 0, and from scene 6 at 02 with exitId 1.
INSTANTIATE_TEST_SUITE_P(Places, Scene05PlaceTest,
                         ::testing::Values(Place5{5, 0, "05-rozcesti01", 0}, Place5{5, 1, "05-rozcesti02", 1},
                                           Place5{5, 4, "05-rozcesti02", 1}, Place5{3, 1, "05-rozcesti01", 0},
                                           Place5{6, 0, "05-rozcesti02", 1}));

struct Exit5 {
    int exitId;
    const char* button;
    const char* walk;
    int target;
};

class Scene05ExitTest : public Scene05Test, public ::testing::WithParamInterface<Exit5> {};

TEST_P(Scene05ExitTest, TheWalkVariantFollowsTheStandingPlace) {
    const auto& exit = GetParam();
    resume(5, at5(exit.exitId));
    tick();
    level()->holdChanges = true;
    tapOn(exit.button);
    auto run = clip("run");
    // The walk plays on the visible run clip, labelled with the variant for the standing place.
    EXPECT_TRUE(run->visible());
    EXPECT_EQ(run->currentLabel().value_or(""), exit.walk);
    EXPECT_FALSE(scene<Level03Scene05>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(exit.target, 0));
}

// Place 0 takes the A walk and place 1 the B walk, for both exits.
INSTANTIATE_TEST_SUITE_P(Exits, Scene05ExitTest,
                         ::testing::Values(Exit5{0, "button3", "05-z-05-do-03A", 3},
                                           Exit5{1, "button3", "05-z-05-do-03B", 3},
                                           Exit5{0, "button6", "05-z-05-do-06A", 6},
                                           Exit5{1, "button6", "05-z-05-do-06B", 6}));

TEST_F(Scene05Test, TheCrunchingFadesInToHalfVolume) {
    resume(5, at5(0));
    // The crunch starts at the resume, before any tick, and reaches volume 0.5 within 60 frames.
    EXPECT_EQ(playing(Level03Scene05::CRUNCH_CHANNEL), "scene05chroupani_zlouna");
    tick(60);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level03Scene05::CRUNCH_CHANNEL), 0.5);
}

TEST_F(Scene05Test, TheSnailSucksOncePerPassOfItsLoop) {
    resume(5, at5(0));
    // Two full passes of zloSnek's loop must start the snail sound exactly twice.
    const int loop = clip("zloSnek")->totalFrames();
    EXPECT_EQ(snailSounds(2 * loop), 2);
}

TEST_F(Scene05Test, ASnailStandingOnItsFirstFrameSucksOnlyOnce) {
    resume(5, at5(0));
    tick();
    // The snail is moved off frame 1 and then stopped on it. A clip held on its first frame must
    // start the sound once, not once every frame.
    clip("zloSnek")->gotoAndStop(2);
    tick();
    clip("zloSnek")->gotoAndStop(1);
    EXPECT_EQ(snailSounds(20), 1);
}

TEST_F(Scene05Test, WithoutTheSnailThereIsNoSound) {
    resume(5, at5(1));
    // At place 1 (exitId 1) the snail sound never starts in 30 frames.
    EXPECT_EQ(snailSounds(30), 0);
}

}  // namespace
}  // namespace verdigrove::level03::testing
