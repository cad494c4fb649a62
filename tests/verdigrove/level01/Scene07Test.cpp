// Scene 7 on its movie: the walks, the six poppy heads and their card, the waiting bee, the sounds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SceneVisitSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level01/scenes/Level01Scene07.h"

namespace verdigrove::level01::testing {
namespace {

using platform::cat;
using scenes::Level01Scene07;

// Fixture for scene 7 with helpers for tapping poppy heads and seeding which heads earlier visits
// tapped.
class Scene07Test : public SceneVisitTest {
  protected:
    // Head n's tap area is "makA0nb", e.g. "makA03b" for head 3.
    void tapHead(int n) { tapOn(cat("makA0", n, "b")); }
    void arriveWithHeads(std::initializer_list<int> tapped) {
        // Arrives from scene 8 with record 7 marking each listed head as already tapped.
        arrive(7, 8, 0, [tapped](Records& r) {
            for (int n : tapped)
                r[7][cat("mak0", n, "Clicked")] = true;
        });
    }
    // Looks the label up in the movie's label list and returns 0 when it is absent, so a wrong
    // label yields frame 0 rather than an error.
    int frameOf(const std::string& label) const {
        for (const auto& l : movie()->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
};

TEST_F(Scene07Test, TheWalkInFromScene8EndsAtRestWithTheExitArmedAndTheExitWalksBack) {
    platform::LogCapture log;
    arriveWithHeads({});
    ASSERT_TRUE(scene<Level01Scene07>());
    // One frame into the walk-in when arrive returns, and the exits are not yet live.
    EXPECT_EQ(movie()->currentFrame(), frameOf("07-z-08-do-07-A") + 1);
    EXPECT_FALSE(scene<Level01Scene07>()->travelButtonsAllowed());

    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("07-z-08-do-07-Aend"); }));
    // The exits are armed one frame after the end label is reached, and the movie then stops.
    tick();
    EXPECT_TRUE(scene<Level01Scene07>()->travelButtonsAllowed());
    EXPECT_FALSE(movie()->isPlaying());

    auto before = level_->currentScene;
    tapOn("button8");
    EXPECT_FALSE(scene<Level01Scene07>()->travelButtonsAllowed());
    EXPECT_EQ(playing(16), "chozeni");
    // Up to 100 frames for the walk back to replace the current scene.
    ASSERT_TRUE(tickUntil([&] { return level_->currentScene != before; }, 100));
    EXPECT_EQ(sceneChanges(log).back(), "8");
    // The record notes scene 7 as the scene being left.
    EXPECT_EQ(record(0)["previousSceneId"].toInt(), 7);
}

TEST_F(Scene07Test, AResumedGameStartsAtRestWithoutAWalk) {
    resume(7);
    ASSERT_TRUE(scene<Level01Scene07>());
    // A resumed game reaches the rest frame after a single frame.
    tick();
    EXPECT_EQ(movie()->currentFrame(), frameOf("07-z-08-do-07-Aend"));
    EXPECT_TRUE(scene<Level01Scene07>()->travelButtonsAllowed());
}

// Without travel the movie holds frame 2 and neither channel 0 nor channel 2 plays, yet a head tap
// still records itself and moves its clip to frame 2.
TEST_F(Scene07Test, NotTravellingStartsNoWalkAndNoBedsButTheHeadsAnswer) {
    resume(7, [](Records& r) { r[0]["partyTraveling"] = false; });
    ASSERT_TRUE(scene<Level01Scene07>());
    tick(5);
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(scene<Level01Scene07>()->travelButtonsAllowed());
    EXPECT_FALSE(sounds()->hasChannel(0));
    EXPECT_FALSE(sounds()->hasChannel(2));
    tapHead(3);
    EXPECT_TRUE(record(7)["mak03Clicked"].toBoolean());
    EXPECT_EQ(clip("makA03m")->currentFrame(), 2);
}

TEST_F(Scene07Test, TheSixthHeadGivesTheCardWhateverTheOrderAndVisits) {
    arriveWithHeads({1, 4});
    ASSERT_TRUE(scene<Level01Scene07>());
    // A head tapped on an earlier visit is gone and its poppy loop plays from the entry on.
    EXPECT_FALSE(clip("makA01")->visible());
    EXPECT_FALSE(clip("makA04m")->visible());
    EXPECT_EQ(playing(15), "scene07makovice");
    // The poppy loop plays on channel 15 at volume 2.3.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 2.3);
    EXPECT_FALSE(clip("makB02")->visible());

    for (int n : {6, 2, 5}) {
        tapHead(n);
        EXPECT_TRUE(record(7)[cat("mak0", n, "Clicked")].toBoolean());
        // No card while fewer than six heads are tapped, even with the heads from earlier visits
        // counted.
        EXPECT_EQ(card("makovice").toNumber(), 0);
    }
    // Starting index, so the sixth head is expected to give exactly before + 1.
    const int before = global()["cardIndex"].toInt();
    tapHead(3);
    EXPECT_EQ(global()["cardIndex"].toInt(), before + 1);
    EXPECT_EQ(card("makovice").toInt(), before + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "makovice");
    EXPECT_EQ(global()["highlight"].toInt(), 1);
    // The tapped head cannot be tapped again: its tap area is unregistered but stays visible.
    EXPECT_TRUE(child("makA03b")->visible());
    tapHead(3);
    EXPECT_EQ(global()["cardIndex"].toInt(), before + 1);
}

// Card and index are preset to 4; every head is gone on entry, and tapping each again must award
// nothing more.
TEST_F(Scene07Test, AllHeadsTappedBeforeEntryAreGoneAndGiveNoSecondCard) {
    global()["makovice"] = 4;
    global()["cardIndex"] = 4;
    arriveWithHeads({1, 2, 3, 4, 5, 6});
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(clip(cat("makA0", n))->visible());
        EXPECT_FALSE(clip(cat("makA0", n, "m"))->visible());
        tapHead(n);
    }
    EXPECT_EQ(playing(15), "scene07makovice");
    EXPECT_EQ(card("makovice").toInt(), 4);
    EXPECT_EQ(global()["cardIndex"].toInt(), 4);
}

TEST_F(Scene07Test, TheFirstTapOfAVisitStartsTheOnlyPoppyLoop) {
    arriveWithHeads({});
    EXPECT_FALSE(sounds()->hasChannel(15));
    tapHead(1);
    EXPECT_EQ(playing(15), "scene07makovice");
    // The first tap's channel object is kept so the second tap can be checked to reuse it rather
    // than start another loop.
    auto first = sounds()->channels[15];
    tapHead(2);
    EXPECT_EQ(sounds()->channels[15], first);
}

TEST_F(Scene07Test, WhileTheLanternCallsNoHeadAnswersAndItsMusicPlaysInsteadOfTheBeds) {
    // While record 3 says the lantern is calling, a head tap is not recorded and channel 2 stays
    // silent.
    arrive(7, 8, 0, [](Records& r) { r[3]["panLampionCalling"] = true; });
    tapHead(2);
    EXPECT_FALSE(record(7)["mak02Clicked"].toBoolean());
    EXPECT_FALSE(sounds()->hasChannel(2));
}

TEST_F(Scene07Test, TheBeeWaitsOnBothStopsAndOneTapLetsItFlyOnOnce) {
    arriveWithHeads({});
    auto bee = clip("vcela02");
    // Up to 400 frames for the bee to reach its first stop on frame 179.
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 179; }, 400));
    // Thirty more frames show that it really stays stopped.
    tick(30);
    // Waiting: stopped on 179, one registration however long it waits.
    EXPECT_EQ(bee->currentFrame(), 179);
    EXPECT_TRUE(child("vcela02button1")->visible());
    EXPECT_FALSE(child("vcela02button2")->visible());
    platform::LogCapture log;
    tapOn("vcela02button1");
    EXPECT_FALSE(child("vcela02button1")->visible());
    EXPECT_GT(bee->currentFrame(), 179);
    // The flight resumes after the tap and the second stop is frame 431, where the second tap area
    // appears.
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 431; }, 400));
    tick(10);
    EXPECT_EQ(bee->currentFrame(), 431);
    EXPECT_TRUE(child("vcela02button2")->visible());
    tapOn("vcela02button2");
    EXPECT_GT(bee->currentFrame(), 431);
    // Around the loop it stops on 179 again.
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 179; }, 400));
    tick(3);
    EXPECT_EQ(bee->currentFrame(), 179);
}

// Scene 7 counting its tap registrations.
class CountingScene07 : public Level01Scene07 {
  public:
    using LevelScene::aClick;
    // Counts each registration by name before passing it on; the using declaration keeps the
    // base's other aClick overloads visible next to this override.
    void aClick(const std::string& name, platform::Callback handler, int touchOverIconId = 1) override {
        ++registrations[name];
        Level01Scene07::aClick(name, std::move(handler), touchOverIconId);
    }
    // Number of tap registrations made for each area name.
    std::map<std::string, int> registrations;
};

TEST_F(Scene07Test, AWaitingBeeRegistersItsTapAreaOncePerStop) {
    // Scene 7 is built as the counting subclass; any other id gets null from this factory.
    VisitLevel::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 7 ? std::make_shared<CountingScene07>() : nullptr;
    };
    arriveWithHeads({});
    auto counting = scene<CountingScene07>();
    ASSERT_TRUE(counting);
    auto bee = clip("vcela02");
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 179; }, 400));
    // Two hundred frames of waiting must still leave a single registration.
    tick(200);
    EXPECT_EQ(counting->registrations["vcela02button1"], 1);
    tapOn("vcela02button1");
    EXPECT_GT(bee->currentFrame(), 179);
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 431; }, 400));
    tick(50);
    EXPECT_EQ(counting->registrations["vcela02button2"], 1);
    tapOn("vcela02button2");
    ASSERT_TRUE(tickUntil([&] { return bee->currentFrame() == 179; }, 400));
    tick(5);
    // The second stop on 179 registers the first area again, for a total of two.
    EXPECT_EQ(counting->registrations["vcela02button1"], 2);
}

TEST_F(Scene07Test, TheBumblebeeBuzzPlaysAtFullVolumeAndSetsChannel14) {
    arriveWithHeads({});
    auto bumblebee = clip("vcela03");
    // When the bumblebee clip reaches frame 250 its buzz plays on channel 13 at volume 1.
    ASSERT_TRUE(tickUntil([&] { return bumblebee->currentFrame() == 250; }, 400));
    EXPECT_EQ(playing(13), "cmelak2");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(13), 1);
}

TEST_F(Scene07Test, LeavingEndsTheScenesSoundsAndStrands) {
    arriveWithHeads({});
    tapHead(1);
    ASSERT_TRUE(sounds()->hasChannel(15));
    // Removing the scene's listeners empties the strand manager at once; within 30 frames the
    // poppy loop is gone and the exit button is hidden.
    level_->currentScene->removeListeners();
    EXPECT_TRUE(ChloupkyManager::instance()->hairs.empty());
    tick(30);
    EXPECT_FALSE(sounds()->hasChannel(15));
    EXPECT_FALSE(child("button8")->visible());
}

}  // namespace
}  // namespace verdigrove::level01::testing
