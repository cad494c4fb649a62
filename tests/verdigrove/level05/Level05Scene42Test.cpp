// Scene 42 of level 5, the seed's pocket of the underwater maze, on its movie (data/05/5_42): the
// three small insects flinching under the finger and marked by every touch end, the seed taken into
// the level's seed count with its fade and sound, the seed gone when taken or withdrawn, and leaving
// while the seed's fade and sound are still to come or after a set-up stopped by a missing insect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/MazeInsectFlinch.h"
#include "verdigrove/level05/scenes/Level05Scene42.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene42;
using Scene42Flinch = MazeInsectFlinch;

constexpr int kPocketFps = 25;

class Level05Scene42Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene42> pocket() const { return scene<Level05Scene42>(); }
    // The party comes down from 38, the records changed by `prepare` first; the glide in is over.
    void visitFrom38(const Prepare& prepare = {}) {
        ASSERT_TRUE(arrive(Level05Scene42::SCENE_ID, 38, 0, prepare));
        ASSERT_NE(pocket(), nullptr);
        tick(kPocketFps + 2);
    }
    int insectFrame(int n) const { return clip(insectName(n))->currentFrame(); }
    static std::string insectName(int n) { return "plostice" + std::to_string(n); }
    // A finger put down in the open water (away from the steering's top edge), then moved onto the
    // insect's button: the touch manager calls the insect's over handler.
    void fingerOnto(int n) {
        touchBegin(480, 420);
        tick();
        const auto at = centre(insectName(n) + ".button");
        touchMove(at.x, at.y);
        tick();
    }
    void fingerOff() {
        touchMove(480, 420);
        tick();
    }
    void lift() {
        touchEnd(480, 420);
        tick();
    }
    int insectKey(int n) const { return record(42)[insectName(n)].toInt(); }
    // The digit of the panel's seed.
    std::shared_ptr<platform::MovieClip> seedDigit() const {
        std::shared_ptr<platform::DisplayObject> object = barIcon("pecka");
        for (const char* name : {"body", "cisla"}) {
            auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
            object = container ? container->getChildByName(name) : nullptr;
        }
        return std::dynamic_pointer_cast<platform::MovieClip>(object);
    }
};

// The finger over an insect: it flinches from frame 2 and holds on 4 as long as the finger stays;
// once the finger leaves it plays on from 5 and rests on frame 1 after 18, its state back to idle.
// The other insects do not stir. An insect that reaches 18 with the finger not gone flinches again.
TEST_F(Level05Scene42Test, AnInsectFlinchesUnderTheFingerAndSettles) {
    visitFrom38();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(insectFrame(n), Scene42Flinch::REST_FRAME) << n;
    fingerOnto(2);
    EXPECT_EQ(pocket()->p2Over, Scene42Flinch::OVER);
    EXPECT_GT(insectFrame(2), Scene42Flinch::REST_FRAME);
    tick(20);
    EXPECT_EQ(insectFrame(2), Scene42Flinch::HOLD_FRAME) << "held while the finger stays";
    EXPECT_FALSE(clip("plostice2")->isPlaying());
    EXPECT_EQ(insectKey(2), 0);
    fingerOff();
    EXPECT_EQ(pocket()->p2Over, Scene42Flinch::LEFT);
    EXPECT_EQ(insectKey(2), 1);
    EXPECT_GE(insectFrame(2), Scene42Flinch::GO_ON_FRAME);
    ASSERT_TRUE(
        tickUntil([&] { return insectFrame(2) == Scene42Flinch::REST_FRAME; }, Scene42Flinch::LAST_FRAME));
    tick(5);
    EXPECT_EQ(insectFrame(2), Scene42Flinch::REST_FRAME);
    EXPECT_FALSE(clip("plostice2")->isPlaying());
    EXPECT_EQ(pocket()->p2Over, Scene42Flinch::IDLE);
    EXPECT_EQ(insectFrame(1), Scene42Flinch::REST_FRAME);
    EXPECT_EQ(insectFrame(3), Scene42Flinch::REST_FRAME);

    fingerOnto(3);
    tick(3);
    fingerOff();
    pocket()->p3Over = Scene42Flinch::OVER;
    tick(Scene42Flinch::LAST_FRAME + Scene42Flinch::HOLD_FRAME);
    EXPECT_EQ(insectFrame(3), Scene42Flinch::HOLD_FRAME) << "past 18 from frame 1 again, held on 4";
    EXPECT_FALSE(clip("plostice3")->isPlaying());
    lift();
}

// Every out handler runs at a touch end: one tap anywhere marks all three insects in the record, and
// the resting insects stay at rest.
TEST_F(Level05Scene42Test, OneTapAnywhereMarksEveryInsect) {
    visitFrom38();
    for (int n = 1; n <= 3; ++n)
        ASSERT_EQ(insectKey(n), 0);
    tap(480, 420);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(insectKey(n), 1) << n;
        EXPECT_EQ(insectFrame(n), Scene42Flinch::REST_FRAME) << n;
    }
    EXPECT_EQ(pocket()->p1Over, Scene42Flinch::LEFT);
}

// The seed taken: both records at once, the level's seed count (the panel's seed with its digit, the
// eighth seed withdrawing the ones still lying), the tap target gone; 0.1 s later the art starts to
// fade and "00diamant" rings on channel 15, and the art is gone 0.5 s after that.
TEST_F(Level05Scene42Test, TheSeedIsTakenIntoTheLevelsSeedCount) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;
        std::vector<int> after;
        int counted;
        int digitFrame;
    };
    const std::vector<Case> cases = {
        {"the first", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 10}, 1, 8},
        {"the eighth: the two still lying withdrawn",
         {{4, 10}, {6, 20}, {7, 10}, {9, 20}, {10, 20}, {12, 10}, {22, 20}},
         {10, 20, 10, 20, 20, 10, 20, 30, 30, 10},
         8,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        visitFrom38([&](Records& r) { seeds(r, c.before); });
        ASSERT_TRUE(shown("pecka.pecka"));
        tapOn("pecka.button");
        EXPECT_EQ(record(42)["pecka"], Value(Level05Model::HELD));
        EXPECT_EQ(record(6)["peckaInventory"], Value(Level05Model::HELD));
        EXPECT_EQ(seedValues(level()->model->scenes), c.after);
        EXPECT_TRUE(log.contains("pecka peckaDelete number:" + std::to_string(c.counted)));
        EXPECT_FALSE(shown("pecka.button"));
        EXPECT_TRUE(barIcon("pecka")->visible());
        EXPECT_EQ(seedDigit()->currentFrame(), c.digitFrame);
        // The tap's frames have run; the fade and the sound come with the third frame (0.12 s).
        EXPECT_EQ(clip("pecka.pecka")->alpha(), 1);
        EXPECT_EQ(playing(Level05Scene42::SEED_CHANNEL), "");
        tick();
        EXPECT_EQ(playing(Level05Scene42::SEED_CHANNEL), Level05Scene42::SEED_SOUND);
        EXPECT_LT(clip("pecka.pecka")->alpha(), 1);
        advance(Level05Scene42::SEED_FADE);
        EXPECT_EQ(clip("pecka.pecka")->alpha(), 0);
        tapOn("pecka.button");
        EXPECT_EQ(countLines(log, "pecka peckaDelete number:" + std::to_string(c.counted)), 1u)
            << "taken once";
        level()->destroy();
        level_.reset();
        tick(2);
    }
}

// A seed taken here before or withdrawn by the level is not shown, and its tap target takes nothing.
TEST_F(Level05Scene42Test, ASeedTakenOrWithdrawnIsNotShown) {
    for (int gone : {Level05Model::HELD, Level05Model::WITHDRAWN}) {
        SCOPED_TRACE(gone);
        platform::LogCapture log;
        visitFrom38([&](Records& r) { seeds(r, {{42, gone}}); });
        EXPECT_FALSE(shown("pecka.pecka"));
        tapOn("pecka.button");
        EXPECT_EQ(record(42)["pecka"].toInt(), gone);
        EXPECT_EQ(record(6)["peckaInventory"].toInt(), 0);
        EXPECT_FALSE(log.contains("pecka peckaDelete number:"));
        level()->destroy();
        level_.reset();
        tick(2);
    }
}

// Left right after the seed was taken: the fade and the sound are the scene's and end with it; the
// seed stays taken and the next scene hears nothing on channel 15.
TEST_F(Level05Scene42Test, LeavingBeforeTheSeedsFadeAndSoundEndsThem) {
    platform::LogCapture log;
    visitFrom38();
    auto art = clip("pecka.pecka");
    touchBegin(centre("pecka.button").x, centre("pecka.button").y);
    tick();
    auto left = pocket();
    ASSERT_FALSE(platform::TweenMax::getTweensOf(art).empty());
    left->removeListeners();
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(left->schedule().listenerCount(), 0);
    touchEnd(0, 300);
    advance(1);
    EXPECT_EQ(playing(Level05Scene42::SEED_CHANNEL), "");
    EXPECT_EQ(art->alpha(), 1);
    EXPECT_TRUE(platform::TweenMax::getTweensOf(art).empty());
    EXPECT_EQ(record(42)["pecka"].toInt(), Level05Model::HELD);
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// A movie that lacks an insect stops the set-up there (reported by the framework), after the steering
// and before the seed; leaving the scene tears down what was set up, without an error.
constexpr char kScene42MissingInsect[] = "plostice3";
using Scene42WithoutPlostice3 = SceneWithout<Level05Scene42, kScene42MissingInsect>;

TEST_F(Level05Scene42Test, ASetUpStoppedByAMissingInsectIsStillTornDown) {
    platform::LogCapture log;
    VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == Level05Scene42::SCENE_ID) return std::make_shared<Scene42WithoutPlostice3>();
        return nullptr;
    };
    ASSERT_TRUE(arrive(38, 38));
    level()->changeScene(Level05Scene42::SCENE_ID, 0);
    ASSERT_TRUE(tickUntil([&] { return log.contains("scene::nextFrameHandler ERROR:"); }, 300));
    tick(2);
    auto left = pocket();
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->travelButtonsAllowed()) << "the steering came before the insects";
    log.clear();
    ASSERT_TRUE(arrive(38, 42));
    EXPECT_FALSE(log.contains("Uncaught error"));
    EXPECT_FALSE(log.contains("ERROR"));
    EXPECT_EQ(left->schedule().listenerCount(), 0);
    EXPECT_EQ(left->vodaPrisery, nullptr);
    EXPECT_FALSE(left->travelButtonsAllowed());
}

// The way back: a touch at the top glides the submarine off and asks for 38; the insects and the seed
// stay as they were left.
TEST_F(Level05Scene42Test, TheTopEdgeLeadsBackTo38) {
    visitFrom38();
    level()->holdChanges = true;
    tapOn("pecka.button");
    tap(480, 30);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 2 * kPocketFps));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{38, 0}}));
    EXPECT_EQ(record(42)["pecka"].toInt(), Level05Model::HELD);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(insectKey(n), 1) << n;
}

}  // namespace
}  // namespace verdigrove::level05::testing
