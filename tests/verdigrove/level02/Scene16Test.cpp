// Scene 16: its arrivals, the forest ambience it starts, mixes and fades, the scarecrow, the nose
// creature and the ghost waiting here, on the scene's movie.
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/entities/Scene16Duch.h"
#include "verdigrove/level02/entities/Scene18PtakLoop.h"
#include "verdigrove/level02/scenes/Level02Scene16.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene16;

class Scene16Test : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        // A fixed seed keeps any random choice made by the scene the same on every run.
        seedRandom(1616);
    }
    std::shared_ptr<Level02Scene16> resumeWith(int strasilka, int duchState = 0) {
        // The scarecrow stage goes into record 16 and the ghost's state into record 18. The lambda
        // copies both values.
        resume(16, [=](Records& r) {
            r[16]["strasilka"] = strasilka;
            r[18]["duchState"] = duchState;
        });
        tick(2);
        return scene<Level02Scene16>();
    }
    bool atRest() const { return movie()->currentFrame() == frameOf("16-rozcesti"); }
    // Looks up the frame of a named label on the "strasilka" clip. Returns 0 when no label has
    // that name.
    int poseFrame(const std::string& label) const {
        for (const auto& l : clip("strasilka")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    int stage() const { return record(16)["strasilka"].toInt(); }
    // Taps the scarecrow and waits for it to rest on its next pose.
    void wakeOneStep(const std::string& pose) {
        // Taps once and waits up to 60 ticks for the clip to reach the pose's frame. One more tick
        // follows so the next tap meets a resting clip.
        tapOn("strasilka.button");
        ASSERT_TRUE(tickUntil([&] { return clip("strasilka")->currentFrame() == poseFrame(pose); }, 60));
        tick();
    }
    // The channel's volume as it sounds now (fades included).
    static double volume(int channel) {
        // A channel that is missing, or present but null, counts as silent, so the fade checks can
        // read 0 for a sound that has already ended.
        auto found = sounds()->channels.find(channel);
        return found == sounds()->channels.end() || !found->second ? 0 : found->second->volume();
    }
};

TEST_F(Scene16Test, ThreeTapsWalkTheScarecrowToItsLastPoseAndItsRattleGivesTheCardOnce) {
    resumeWith(0);
    ASSERT_TRUE(atRest());
    EXPECT_EQ(clip("strasilka")->currentFrame(), 1);
    tapOn("strasilka.button");
    // The first tap plays the waking sound on channel 12. It takes the saved stage from 0 to 1.
    EXPECT_EQ(playing(12), "16strasilka_probuzeni");
    ASSERT_TRUE(tickUntil([&] { return stage() == 1; }, 60));
    tick();
    wakeOneStep("stop2");
    EXPECT_EQ(stage(), 2);
    // At stage 2 the clip has no "chrest" child yet. It first appears after the walk to stage 3.
    EXPECT_EQ(child("strasilka.chrest"), nullptr);
    tapOn("strasilka.button");
    EXPECT_EQ(playing(12), "16strasilka_chuze");
    ASSERT_TRUE(tickUntil([&] { return stage() == 3; }, 60));
    tick();
    auto chrest = clip("strasilka.chrest");
    ASSERT_TRUE(chrest);
    EXPECT_FALSE(chrest->isPlaying());

    const int cards = global()["cardIndex"].toInt();
    tapOn("strasilka.button");
    EXPECT_EQ(playing(12), "16strasilka_zachrasteni");
    // The first rattle at stage 3 gives the card and starts the chrest clip.
    EXPECT_EQ(card("strasilka").toInt(), cards + 1);
    EXPECT_TRUE(chrest->isPlaying());
    // The rattle ends on its frame 74, back on 1, and the scarecrow rattles again without a card.
    ASSERT_TRUE(tickUntil([&] { return !chrest->isPlaying() && chrest->currentFrame() == 1; }, 120));
    tick();
    tapOn("strasilka.button");
    EXPECT_EQ(playing(12), "16strasilka_zachrasteni");
    EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);
    // The second rattle plays the same sound but gives no card and does not move the stage.
    EXPECT_EQ(stage(), 3);
}

TEST_F(Scene16Test, EachSavedStageComesBackAtItsPose) {
    for (int saved : {1, 2, 3}) {
        SCOPED_TRACE(saved);
        resumeWith(saved);
        const char* pose[] = {"stop1", "stop2", "stop3"};
        // Saved stages 1, 2 and 3 resume at the poses "stop1", "stop2" and "stop3". A tap then
        // walks the scarecrow on, or at stage 3 rattles it and gives the card.
        EXPECT_EQ(clip("strasilka")->currentFrame(), poseFrame(pose[saved - 1]));
        const int cards = global()["cardIndex"].toInt();
        tapOn("strasilka.button");
        EXPECT_EQ(playing(12), saved == 3 ? "16strasilka_zachrasteni" : "16strasilka_chuze");
        EXPECT_EQ(global()["cardIndex"].toInt(), cards + (saved == 3 ? 1 : 0));
    }
}

TEST_F(Scene16Test, TheNoseCreatureGivesItsCardAtTheEndOfItsFirstAnimation) {
    resumeWith(0);
    auto nose = clip("nosal");
    const int cards = global()["cardIndex"].toInt();
    tapOn("nosal.button");
    EXPECT_EQ(playing(13), "16nosal");
    EXPECT_TRUE(nose->isPlaying());
    // A tap while it plays does nothing.
    tapOn("nosal.button");
    // A second tap during the animation does not restart it: the frame is still past 1 and the
    // card is still 0.
    EXPECT_GT(nose->currentFrame(), 1);
    EXPECT_EQ(card("nosal").toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return nose->currentFrame() == 1; }, 100));
    // The card is given when the clip comes back to frame 1.
    EXPECT_EQ(card("nosal").toInt(), cards + 1);
    tick();
    EXPECT_FALSE(nose->isPlaying());
    tapOn("nosal.button");
    EXPECT_TRUE(nose->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return nose->currentFrame() == 1; }, 100));
    // Replaying the animation leaves the card count unchanged.
    EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);
}

TEST_F(Scene16Test, ArrivingFrom17HidesTheBirdUntilThePartyStands) {
    arrive(16, 17);
    // On arrival from 17, ptak02 is hidden and travel is refused. Both change once the movie
    // reaches "16-rozcesti".
    EXPECT_FALSE(clip("ptak02")->visible());
    EXPECT_FALSE(scene<Level02Scene16>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    EXPECT_TRUE(clip("ptak02")->visible());
    EXPECT_TRUE(scene<Level02Scene16>()->travelButtonsAllowed());
}

// The forest layers after the entry's fades, by the ghost's progress: the scene's mix, and the
// fifth layer up while the ghost waits here.
struct Mix16 {
    // Ghost state written into record 18 before the resume.
    int duchState;
    // Expected volumes on channels 6 to 10, one per layer, after the fades.
    double layers[5];
    bool ghostShown;
};

class Scene16MixTest : public Scene16Test, public ::testing::WithParamInterface<Mix16> {};

TEST_P(Scene16MixTest, TheLayersStartSilentAndFadeToTheMixOfTheGhostsProgress) {
    const Mix16& c = GetParam();
    resumeWith(0, c.duchState);
    for (int channel = 6; channel <= 10; ++channel) {
        // Channel n plays "scene17podklad" followed by n - 5, so channels 6 to 10 carry layers 1
        // to 5.
        EXPECT_EQ(playing(channel), "scene17podklad" + std::to_string(channel - 5));
        EXPECT_LT(volume(channel), 0.2) << channel;
    }
    // 2.5 seconds is enough for every fade to end on its target, within 1e-9.
    advance(2.5);
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_NEAR(volume(channel), c.layers[channel - 6], 1e-9) << channel;
    EXPECT_EQ(clip("duch")->visible(), c.ghostShown);
}

// Ghost states 0, 2 and 4 leave only layer 1 at full volume. State 1 also raises layer 5 and shows
// the ghost. States 5 and 6 set all five layers to 0.5.
INSTANTIATE_TEST_SUITE_P(ByGhostProgress, Scene16MixTest,
                         ::testing::Values(Mix16{0, {1, 0, 0, 0, 0}, false}, Mix16{1, {1, 0, 0, 0, 1}, true},
                                           Mix16{2, {1, 0, 0, 0, 0}, false}, Mix16{4, {1, 0, 0, 0, 0}, false},
                                           Mix16{5, {0.5, 0.5, 0.5, 0.5, 0.5}, false},
                                           Mix16{6, {0.5, 0.5, 0.5, 0.5, 0.5}, false}));

TEST_F(Scene16Test, LayersAlreadyPlayingAreNotStartedAgain) {
    loadLevelSounds({17});
    for (int channel = 6; channel <= 10; ++channel)
        sounds()->playSound("scene17podklad" + std::to_string(channel - 5), channel, 1000000, 0);
    // Compares the channel entry itself, not only its sound, to show the resume keeps the running
    // channel instead of starting a new one.
    auto before = sounds()->channels.at(7);
    sounds()->setVolume(7, 0.4);
    resumeWith(0, 0);
    EXPECT_EQ(sounds()->channels.at(7), before);
    // Just after the resume, the volume set by hand still holds within 0.05. The fade then takes
    // layer 2 down to 0, as the mix for ghost state 0 requires.
    EXPECT_NEAR(volume(7), 0.4, 0.05);
    advance(2.5);
    EXPECT_NEAR(volume(7), 0, 1e-9);
}

TEST_F(Scene16Test, TheWayTo15FadesTheForestAway) {
    resumeWith(0, 0);
    advance(1);
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene16>() == nullptr && entered(); }, 200));
    // 1.1 seconds after the next scene is entered, channel 6 has ended while channel 7 is still
    // present. One second later all of channels 6 to 10 have ended.
    advance(1.1);
    EXPECT_FALSE(sounds()->hasChannel(6));
    EXPECT_TRUE(sounds()->hasChannel(7));
    advance(1);
    for (int channel = 6; channel <= 10; ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
}

TEST_F(Scene16Test, TheGhostWaitsForThePartyAndATapSendsItOnTo17) {
    resume(16);
    // The arrival from 15 sets ghost state 1. The ghost is shown at once, but its button stays
    // hidden until the movie is at rest.
    arrive(16, 15, 0, [](Records& r) { r[18]["duchState"] = 1; });
    auto ghost = clip("duch");
    EXPECT_TRUE(ghost->visible());
    EXPECT_FALSE(child("duch.button")->visible());
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    EXPECT_TRUE(child("duch.button")->visible());
    tapOn("duch.button");
    // The tap moves the ghost state to 2 and plays "17redkvicka_klik" on channel 5. Travel stays
    // refused until the ghost has hidden itself on frame 41.
    EXPECT_EQ(record(18)["duchState"].toInt(), 2);
    EXPECT_EQ(playing(5), "17redkvicka_klik");
    EXPECT_FALSE(scene<Level02Scene16>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !ghost->visible(); }, 80));
    EXPECT_EQ(ghost->currentFrame(), 41);
    EXPECT_TRUE(scene<Level02Scene16>()->travelButtonsAllowed());
    advance(2.5);
    // With state 2 the mix leaves layer 5, on channel 10, at 0.
    EXPECT_NEAR(volume(10), 0, 1e-9);
    // The way out fades the ghost's sound.
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene16>() == nullptr && entered(); }, 200));
    // Leaving does not change the ghost state from 2.
    EXPECT_EQ(record(18)["duchState"].toInt(), 2);
}

TEST_F(Scene16Test, LeavingFadesTheCreaturesSoundsOut) {
    resumeWith(0, 0);
    tapOn("strasilka.button");
    tapOn("nosal.button");
    ASSERT_EQ(playing(12), "16strasilka_probuzeni");
    ASSERT_EQ(playing(13), "16nosal");
    // The placeholder sounds are short: loops keep the channels busy until the party has gone.
    sounds()->playSound("16strasilka_probuzeni", 12, 1000, 0);
    sounds()->playSound("16nosal", 13, 1000, 0);
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene16>() == nullptr && entered(); }, 200));
    // 0.3 seconds after the next scene is entered, channels 12 and 13 have both ended.
    advance(0.3);
    EXPECT_FALSE(sounds()->hasChannel(12));
    EXPECT_FALSE(sounds()->hasChannel(13));
}

TEST_F(Scene16Test, AnExitTapDisarmsTheCreatures) {
    resumeWith(0, 1);
    level()->holdChanges = true;
    tapOn("button18");
    // The exit tap hides the ghost's button at once. A tap on the nose creature then plays nothing
    // on channel 13.
    EXPECT_FALSE(child("duch.button")->visible());
    tapOn("nosal.button");
    EXPECT_EQ(playing(13), "");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
    // The only held change is the exit to scene 18.
    EXPECT_EQ(level()->heldChanges.back(), std::make_pair(18, 0));
}

TEST_F(Scene16Test, ItsTwoBirdsFlyOnATapAndAnExitDisarmsThem) {
    auto s = resumeWith(0, 1);
    // The scene holds both birds as members, so a missing bird fails here before any tap is tried.
    ASSERT_TRUE(s && s->ptak01 && s->ptak02);
    tapOn("ptak01.button");
    EXPECT_TRUE(clip("ptak01")->isPlaying());
    EXPECT_NE(playing(15), "");
    // After ptak01 comes back to frame 1, the exit tap stops ptak02 from playing when tapped.
    ASSERT_TRUE(tickUntil([&] { return clip("ptak01")->currentFrame() == 1; }, 40));
    level()->holdChanges = true;
    tapOn("button18");
    tapOn("ptak02.button");
    EXPECT_FALSE(clip("ptak02")->isPlaying());
}

TEST_F(Scene16Test, ResumingFromTheAutoSlotShowsTheSameState) {
    resumeWith(0, 1);
    wakeOneStep("stop1");
    wakeOneStep("stop2");
    tapOn("nosal.button");
    ASSERT_TRUE(tickUntil([&] { return card("nosal").toInt() > 0; }, 100));
    // The ghost is sent on only after the nose card is given, so the saved state holds stage 2,
    // the nose card and ghost state 2 together.
    tapOn("duch.button");
    ASSERT_TRUE(tickUntil([&] { return !clip("duch")->visible(); }, 80));
    tapOn("button15");
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level02Scene16>() == nullptr && entered(); }, 200));
    const int cards = global()["cardIndex"].toInt();

    core::WorldModel::resetInstance();
    // The fresh WorldModel instance gets root again before the auto slot is loaded.
    core::WorldModel::instance()->rootApplication = root;
    core::DataSaver::instance()->loadAutoSlot();
    level_ = startLevel02<VisitLevel02>();
    ASSERT_TRUE(level_);
    // Reloading leaves cardIndex where it was, and the nose card is still held.
    EXPECT_EQ(global()["cardIndex"].toInt(), cards);
    EXPECT_GT(card("nosal").toInt(), 0);
    arrive(16, 15);
    EXPECT_EQ(stage(), 2);
    // The reloaded stage 2 resumes at "stop2". Ghost state 2 keeps the ghost hidden.
    EXPECT_EQ(clip("strasilka")->currentFrame(), poseFrame("stop2"));
    EXPECT_EQ(record(18)["duchState"].toInt(), 2);
    EXPECT_FALSE(clip("duch")->visible());
}

}  // namespace
}  // namespace verdigrove::level02::testing
