// Scene 17 of level 3 on its movie: the exit table by crossroads, the arrivals and the restored
// places (exit ids 0-3), the burrow episode with its pokes, pushes, song volumes and card, and a
// set-up that fails on a movie lacking a child.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene17Skakavec.h"
#include "verdigrove/level03/scenes/Level03Scene17.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene17;

// Crossroads labels are indexed by the place that record 0 stores as exitId, so place must be 0, 1
// or 2.
constexpr const char* SCENE17_TEST_CROSSROADS[] = {"17-rozcesti01", "17-rozcesti02", "17-rozcesti03"};

class Level03Scene17Test : public Level03SceneTest {
  protected:
    std::shared_ptr<Level03Scene17> scene17() const { return scene<Level03Scene17>(); }
    int runFrameOf(const std::string& label) const {
        for (const auto& l : clip("run")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    bool inWalk(const std::string& walk) const {
        const int frame = clip("run")->currentFrame();
        return runFrameOf(walk) != 0 && frame >= runFrameOf(walk) && frame <= runFrameOf(walk + "end");
    }
    // Checking scene17() first makes a level on another scene read as not standing instead of
    // calling through a null pointer.
    bool standingAt(int place) const {
        return scene17() && movie()->currentFrame() == frameOf(SCENE17_TEST_CROSSROADS[place]) &&
               scene17()->travelButtonsAllowed();
    }
    void restoreAt(int exitId) {
        // Writing the place into record 0 before resuming chooses where the scene restores to.
        resume(17, [=](Records& r) { r[0]["exitId"] = exitId; });
        ASSERT_TRUE(scene17());
    }
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    // A missing channel and a null channel pointer both read as volume 0.
    double volume(int channel) const {
        auto found = sounds()->channels.find(channel);
        return found == sounds()->channels.end() || !found->second ? 0 : found->second->volume();
    }
};

TEST_F(Level03Scene17Test, TheExitTableByCrossroads) {
    struct Case {
        const char* exit;
        const char* walks[3];
        int scene;
        int exitId;
    };
    // For each exit only the walk depends on the crossroads 0, 1 or 2, while the scene and exit id
    // stay the same; for example, button22 at place 2 walks 17-z-17-do-22A.
    const Case cases[] = {
        {"button16a", {"17-z-17-do-16A", "17-z-17-do-16C", "17-z-17-do-16C"}, 16, 0},
        {"button16aa", {"17-z-17-do-16AA", "17-z-17-do-16D", "17-z-17-do-16D"}, 16, 1},
        {"button16b", {"17-z-17-do-16B", "17-z-17-do-16B", "17-z-17-do-16B"}, 16, 2},
        {"button16bb", {"17-z-17-do-16B", "17-z-17-do-16B", "17-z-17-do-16B"}, 16, 3},
        {"button18", {"17-z-17-do-18A", "17-z-17-do-18B", "17-z-17-do-18C"}, 18, 0},
        {"button22", {"17-z-17-do-22B", "17-z-17-do-22C", "17-z-17-do-22A"}, 22, 0},
    };
    for (const auto& c : cases) {
        for (int place = 0; place < 3; ++place) {
            SCOPED_TRACE(::testing::Message() << c.exit << " at " << place);
            const auto way = Level03Scene17::departure(c.exit, place);
            EXPECT_EQ(way.walk, c.walks[place]);
            EXPECT_EQ(way.sceneId, c.scene);
            EXPECT_EQ(way.exitId, c.exitId);
        }
    }
    // An unknown button gives an empty walk.
    EXPECT_EQ(Level03Scene17::departure("button", 0).walk, "");
}

TEST_F(Level03Scene17Test, ArrivalsEndAtTheirCrossroadsAndWriteThePlace) {
    struct Case {
        int from;
        int exitId;
        const char* walk;
        int place;
    };
    // From 16, exit id 0 ends at place 0 and ids 1 to 3 end at place 1, while arrivals from 18 and
    // 22 end at place 2.
    const Case cases[] = {{16, 0, "17-z-16-do-17A", 0}, {16, 1, "17-z-16-do-17B", 1},
                          {16, 2, "17-z-16-do-17B", 1}, {16, 3, "17-z-16-do-17B", 1},
                          {18, 0, "17-z-18-do-17", 2},  {22, 0, "17-z-22-do-17", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "/" << c.exitId);
        arrive(17, c.from, c.exitId);
        EXPECT_TRUE(inWalk(c.walk));
        ASSERT_TRUE(tickUntil([&] { return standingAt(c.place); }, 60));
        // The arrival writes its crossroads back as exitId in record 0 and starts the song.
        EXPECT_EQ(record(0)["exitId"].toInt(), c.place);
        EXPECT_EQ(playing(Level03Scene17::SONG_CHANNEL), "17pisnicka_mysaka");
        EXPECT_TRUE(record(17)["visited"].toBoolean());
    }
}

// Describes one exit taken from a restored crossroads: the place, the button, the walk, and the
// scene and exit id it passes on.
struct Exit17 {
    int place;
    const char* button;
    const char* walk;
    int scene;
    int exitId;
};

class Level03Scene17ExitTest : public Level03Scene17Test, public ::testing::WithParamInterface<Exit17> {};

TEST_P(Level03Scene17ExitTest, ARestoredPartyStandsWhereItStoodAndLeavesByTheTable) {
    const auto& c = GetParam();
    restoreAt(c.place);
    ASSERT_TRUE(tickUntil([&] { return standingAt(c.place); }, 5));
    EXPECT_FALSE(clip("run")->visible());
    // Crossroads 2 offers the B paths, the others the A paths.
    EXPECT_EQ(clip("button16a")->visible(), c.place != 1);
    // Exactly one of button16a and button16b is visible at each place.
    EXPECT_EQ(clip("button16b")->visible(), c.place == 1);
    level()->holdChanges = true;
    tapOn(c.button);
    EXPECT_TRUE(inWalk(c.walk));
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.scene, c.exitId));
}

// Two exits are tried from each of the three crossroads.
INSTANTIATE_TEST_SUITE_P(Exits, Level03Scene17ExitTest,
                         ::testing::Values(Exit17{0, "button16aa", "17-z-17-do-16AA", 16, 1},
                                           Exit17{0, "button22", "17-z-17-do-22B", 22, 0},
                                           Exit17{1, "button16bb", "17-z-17-do-16B", 16, 3},
                                           Exit17{1, "button18", "17-z-17-do-18B", 18, 0},
                                           Exit17{2, "button16a", "17-z-17-do-16C", 16, 0},
                                           Exit17{2, "button22", "17-z-17-do-22A", 22, 0}));

TEST_F(Level03Scene17Test, TheBurrowEpisodeEndsAtCrossroadsThreeWithTheCardOnce) {
    restoreAt(1);
    ASSERT_TRUE(tickUntil([&] { return standingAt(1); }, 5));
    advance(0.6);
    // After 0.6 seconds at crossroads 1, the song channel's volume is 2.
    EXPECT_NEAR(volume(Level03Scene17::SONG_CHANNEL), 2, 1e-9);
    const int cards = global()["cardIndex"].toInt();
    // The first round goes in from crossroads 1 and the second from crossroads 2, where the first
    // round left the party. In the second round the card and cardIndex are still cards + 1, so the
    // card is awarded once even though skakavec in record 17 is reset.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int from = round == 0 ? 1 : 2;
        // gotoNora jumps to the skakavec label for the current place, plays skujek_seskakujeme on
        // JUMP_CHANNEL and turns the exits off.
        scene17()->gotoNora();
        EXPECT_TRUE(atFrame(from == 1 ? "17-skakavec02" : "17-skakavec03"));
        EXPECT_EQ(playing(Level03Scene17::JUMP_CHANNEL), "skujek_seskakujeme");
        EXPECT_FALSE(scene17()->travelButtonsAllowed());

        // Inside the burrow, record 0 holds INSIDE_BURROW and foreground and skakavec are hidden;
        // the two extra ticks show the movie holding at noraStop1.
        ASSERT_TRUE(tickUntil([&] { return atFrame("noraStop1"); }, 60));
        EXPECT_EQ(record(0)["exitId"].toInt(), Level03Scene17::INSIDE_BURROW);
        EXPECT_FALSE(clip("foreground")->visible());
        EXPECT_FALSE(clip("skakavec")->visible());
        tick(2);
        EXPECT_TRUE(atFrame("noraStop1"));

        // A poke plays the body's reaction; its end re-arms the poke.
        auto telo = clip("skakavecNora.skakavec.telo");
        tapOn("skakavecNora.button");
        EXPECT_GE(telo->currentFrame(), Level03Scene17::TELO_POKE);
        EXPECT_EQ(playing(Level03Scene17::SCRATCH_CHANNEL), "17skrabani");
        // The second poke is tried only after the body's frame has fallen back below TELO_POKE,
        // which allows up to 80 ticks.
        ASSERT_TRUE(tickUntil([&] { return telo->currentFrame() < Level03Scene17::TELO_POKE; }, 80));
        tapOn("skakavecNora.button");
        EXPECT_GE(telo->currentFrame(), Level03Scene17::TELO_POKE);
        // By the second poke the song is at volume 4.
        EXPECT_NEAR(volume(Level03Scene17::SONG_CHANNEL), 4, 1e-9);

        // The first tap on button plays 17prisune_se, and the movie then holds at noraStop2.
        tapOn("button");
        EXPECT_EQ(playing(Level03Scene17::CUE_CHANNEL), "17prisune_se");
        ASSERT_TRUE(tickUntil([&] { return atFrame("noraStop2"); }, 20));
        tick();
        EXPECT_TRUE(atFrame("noraStop2"));
        // The second tap plays 17animace; 13 ticks later the song is still on its channel but at
        // volume 0.
        tapOn("button");
        EXPECT_EQ(playing(Level03Scene17::CUE_CHANNEL), "17animace");
        tick(13);
        EXPECT_NEAR(volume(Level03Scene17::SONG_CHANNEL), 0, 1e-9);
        EXPECT_EQ(playing(Level03Scene17::SONG_CHANNEL), "17pisnicka_mysaka");

        // skakavec in record 17 turns 1 within 20 ticks, foreground and skakavec return, and the
        // party ends at crossroads 2 with exitId 2.
        ASSERT_TRUE(tickUntil([&] { return record(17)["skakavec"].toInt() == 1; }, 20));
        EXPECT_TRUE(clip("foreground")->visible());
        EXPECT_TRUE(clip("skakavec")->visible());
        ASSERT_TRUE(tickUntil([&] { return standingAt(2); }, 30));
        EXPECT_EQ(record(0)["exitId"].toInt(), 2);
        EXPECT_EQ(card("skakavec").toInt(), cards + 1);
        EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);
        // 1.2 seconds later the song is back at volume 1.
        advance(1.2);
        EXPECT_NEAR(volume(Level03Scene17::SONG_CHANNEL), 1, 1e-9);
        // The reset keeps the next round's wait for skakavec to equal 1 from passing at once.
        record(17)["skakavec"] = 0;
    }
}

TEST_F(Level03Scene17Test, ARestoreInsideTheBurrowResumesThereWithTheLeavesHiddenForTheVisit) {
    restoreAt(Level03Scene17::INSIDE_BURROW);
    EXPECT_FALSE(clip("leaf01")->visible());
    EXPECT_FALSE(clip("leaf15")->visible());
    EXPECT_FALSE(clip("foreground")->visible());
    EXPECT_FALSE(clip("skakavec")->visible());
    // On this restore skakavec's behindList reads -1.
    EXPECT_EQ(scene17()->skakavec->behindList, -1);
    ASSERT_TRUE(tickUntil([&] { return atFrame("noraStop1"); }, 20));
    tick();
    tapOn("button");
    ASSERT_TRUE(tickUntil([&] { return atFrame("noraStop2"); }, 20));
    tick();
    tapOn("button");
    // Two taps on button lead out to crossroads 2; afterwards leaf01 stays hidden for the rest of
    // the visit and the skakavec card is set.
    ASSERT_TRUE(tickUntil([&] { return standingAt(2); }, 40));
    EXPECT_TRUE(clip("foreground")->visible());
    EXPECT_TRUE(clip("skakavec")->visible());
    EXPECT_FALSE(clip("leaf01")->visible());
    EXPECT_NE(card("skakavec").toInt(), 0);
}

TEST_F(Level03Scene17Test, TheGrasshopperReachingTheBurrowDuringAWalkOnlyTurnsTheExitsOff) {
    arrive(17, 22, 0);
    ASSERT_TRUE(inWalk("17-z-22-do-17"));
    // During the walk in from 22, gotoNora leaves the movie frame unchanged and only turns travel
    // off, and the walk still ends at crossroads 2.
    const int frame = movie()->currentFrame();
    scene17()->gotoNora();
    EXPECT_EQ(movie()->currentFrame(), frame);
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return standingAt(2); }, 60));
}

// Scene 17 on a movie that has lost the grasshopper's clip.
class Scene17WithoutGrasshopper : public Level03Scene17 {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        // The grasshopper's child is removed only on an entry without moveToNextFrame and before
        // the base entry runs, so the base set-up finds it missing.
        if (!moveToNextFrame) {
            auto movie = scene();
            if (auto lost = movie->getChildByName("skakavec")) movie->removeChild(lost.get());
        }
        Level03Scene17::enterSceneHandler(moveToNextFrame);
    }
};

TEST_F(Level03Scene17Test, ASetUpErrorIsReportedAndTheGameGoesOn) {
    // The factory builds the broken scene for id 17 only and returns nullptr for every other id.
    Level::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 17 ? std::make_shared<Scene17WithoutGrasshopper>() : nullptr;
    };
    platform::LogCapture log;
    restoreAt(0);
    tick(10);
    bool reported = false;
    // rfind at position 0 matches only lines that begin with the prefix.
    for (const auto& line : log.lines())
        reported = reported || line.rfind("Enter SCENE17:", 0) == 0;
    EXPECT_TRUE(reported);
    // The failed entry leaves skakavec null, the song channel silent and the exits off.
    EXPECT_EQ(scene17()->skakavec, nullptr);
    EXPECT_EQ(playing(Level03Scene17::SONG_CHANNEL), "");
    EXPECT_FALSE(scene17()->travelButtonsAllowed());
    // The level still changes scene.
    arrive(16, 17, 0);
    // After arriving at 16 from 17, the current scene is still a Level03SceneBase.
    EXPECT_TRUE(scene<scenes::Level03SceneBase>() != nullptr);
}

}  // namespace
}  // namespace verdigrove::level03::testing
