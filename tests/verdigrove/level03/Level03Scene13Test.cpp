// Scene 13 of level 3 on its movie: the arrivals by summoner state and scene left, the exits, the
// crab-chase landing, the summoning, the climbs with the child, the layered music and a movie
// lacking a clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scene13TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene13;

// Drives scene 13 of level 3 using inherited helpers such as scene13(), standing(), goShown(),
// pressGo() and clip(). summoner() writes scene 13's svolavacState and then runs an optional
// further Prepare, so tests can stack extra records on it. Several tests loop over cases on one
// fixture. The first case restores with resume because no level exists yet, and later cases arrive
// from another scene on the running level, which also plays the walk-in. The checks cover frame
// labels, numbered sound channels with their sounds, volumes and pans, cards and requested scene
// changes.
class Level03Scene13Test : public Scene13VisitTest {
  protected:
    // The extra Prepare runs after the state is written, so it could also overwrite svolavacState.
    static Prepare summoner(int state, const Prepare& more = {}) {
        return [state, more](Records& r) {
            r[13]["svolavacState"] = state;
            if (more) more(r);
        };
    }
    int runFrame() const { return clip("run")->currentFrame(); }
};

TEST_F(Level03Scene13Test, TheArrivalIsChosenBySummonerAndSceneLeft) {
    struct Case {
        int state, from;
        const char* walk;  // "" for none
        const char* rest;
        bool wayUp;  // the exit to scene 12 is armed
    };
    // Each row holds the summoner state, the scene left, the walk label or empty for none, the
    // rest label, and whether button12 shows. For example, {2, 12} walks in from 12 and rests at
    // 13-rozcesti02 with the way up armed, while {0, 13} has no walk and rests at 13-rozcesti01.
    const Case cases[] = {{0, 13, "", "13-rozcesti01", false},
                          {0, 12, "13-z-12-do-13", "13-rozcesti01", false},
                          {1, 14, "13-z-14-do-13", "13-rozcesti01", false},
                          {0, 15, "13-z-15-do-13", "13-rozcesti01", false},
                          {2, 13, "", "13-rozcesti02", true},
                          {2, 12, "13-z-12-do-13", "13-rozcesti02", true},
                          {2, 15, "13-z-15-do-13", "13-rozcesti02", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " from " << c.from);
        // Only the first case has no level, so it resumes with previousSceneId set to its from,
        // which is 13 itself.
        if (level_)
            arrive(13, c.from, 0, summoner(c.state));
        else
            resume(13, summoner(c.state, [&](Records& r) { r[0]["previousSceneId"] = c.from; }));
        tick();
        if (*c.walk) {
            // During any walk-in the movie sits on run, or on runs in state 2, whatever the walk
            // label says.
            EXPECT_EQ(movie()->currentFrame(), frameOf(c.state == 2 ? "runs" : "run"));
            EXPECT_FALSE(scene13()->travelButtonsAllowed());
        }
        ASSERT_TRUE(tickUntil([&] { return scene13()->travelButtonsAllowed(); }, 40));
        EXPECT_EQ(movie()->currentFrame(), frameOf(c.rest));
        EXPECT_EQ(child("button12")->visible(), c.wayUp);
        EXPECT_TRUE(child("button14")->visible());
        EXPECT_TRUE(record(13)["visited"].toBoolean());
        EXPECT_TRUE(goShown());
    }
}

TEST_F(Level03Scene13Test, AfterTheSummoningEveryExitWalksOnRuns) {
    for (int state : {0, 2}) {
        for (const char* exit : {"button14", "button15"}) {
            SCOPED_TRACE(exit);
            standing(summoner(state));
            level()->holdChanges = true;
            // The queue is emptied so that the check reads only this tap's change.
            level()->heldChanges.clear();
            tapOn(exit);
            // The tap jumps the movie to run or runs at once and hides the go control.
            EXPECT_EQ(movie()->currentFrame(), frameOf(state == 2 ? "runs" : "run"));
            EXPECT_FALSE(goShown());
            ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
            EXPECT_EQ(level()->heldChanges[0].first, exit == std::string("button14") ? 14 : 15);
        }
    }
}

TEST_F(Level03Scene13Test, TheCrabChaseLandsThePartyAndGivesItsCardOnce) {
    int krab = 0;
    // The states go 0, 2, 0, so the chase lands both in the light and in the dark clearing, with a
    // repeat after the dark one.
    for (int state : {0, 2, 0}) {
        SCOPED_TRACE(state);
        auto landing = summoner(state, [](Records& r) { r[24]["krabState"] = 2; });
        if (level_)
            arrive(13, 12, 0, landing);
        else
            resume(13, landing);
        // Landing resets krabState from 2 to 0, so the chase plays only once per setting.
        EXPECT_EQ(record(24)["krabState"].toInt(), 0);
        EXPECT_EQ(playing(10), "scene13pad_skupinky_na_zem");
        ASSERT_NE(card("krab").toInt(), 0);
        if (!krab) krab = card("krab").toInt();
        // The card number is taken on the first landing and must stay the same on each later one.
        EXPECT_EQ(card("krab").toInt(), krab);
        ASSERT_TRUE(tickUntil([&] { return scene13()->travelButtonsAllowed(); }, 40));
        EXPECT_EQ(movie()->currentFrame(), frameOf(state == 2 ? "13-rozcesti02" : "13-rozcesti01"));
    }
    // Besides it, only the summoner's card (the dark crossroads reached for the first time).
    EXPECT_EQ(global()["cardIndex"].toInt(), krab + 1);
}

TEST_F(Level03Scene13Test, TheSummonerIsWokenOnceAndDarkensTheClearing) {
    standing(summoner(1));
    auto bambule = clip("bambule");
    EXPECT_EQ(bambule->currentFrame(), Level03Scene13::BAMBULE_ARMED);
    EXPECT_TRUE(child("svolavacButton")->visible());
    tapOn("svolavacButton");
    // The tap writes state 3 at once. It becomes 2 only once the movie reaches 13-rozcesti02,
    // together with the three beds on channels 12 to 14 and the svetlonosi card.
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 3);
    EXPECT_FALSE(child("svolavacButton")->visible());
    EXPECT_FALSE(goShown());
    EXPECT_EQ(playing(11), "scene13vyleze_z_kukly");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("13-rozcesti02"); }, 80));
    tick();
    EXPECT_EQ(playing(12), "scene13podkladkdyzsesetmi");
    EXPECT_EQ(playing(13), "scene13poletujou_vazky_plus_svetylka");
    EXPECT_EQ(playing(14), "scene13svetylka");
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 2);
    EXPECT_NE(card("svetlonosi").toInt(), 0);
    EXPECT_TRUE(scene13()->travelButtonsAllowed());
    EXPECT_TRUE(child("button12")->visible());
    const int cards = global()["cardIndex"].toInt();
    // The bambule clip runs to BAMBULE_LAST and stays there for the 3 extra ticks.
    ASSERT_TRUE(tickUntil([&] { return bambule->currentFrame() == Level03Scene13::BAMBULE_LAST; }, 500));
    tick(3);
    EXPECT_EQ(bambule->currentFrame(), Level03Scene13::BAMBULE_LAST);

    // Back at the dark crossroads: the beds are only brought back, no second card.
    arrive(13, 14);
    ASSERT_TRUE(tickUntil([&] { return scene13()->travelButtonsAllowed(); }, 40));
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 2);
    EXPECT_EQ(global()["cardIndex"].toInt(), cards);
    // In the dark state channel 4, the first layer, stays silent.
    EXPECT_EQ(playing(4), "");
}

TEST_F(Level03Scene13Test, WithTheChildTheCocoonStopsButTakesNoTap) {
    standing(summoner(1, [](Records& r) { r[15]["kastanState"] = 1; }));
    EXPECT_EQ(clip("bambule")->currentFrame(), Level03Scene13::BAMBULE_ARMED);
    EXPECT_TRUE(child("svolavacButton")->visible());
    tapOn("svolavacButton");
    // With kastanState 1 the tap changes neither the state nor the frame.
    EXPECT_EQ(record(13)["svolavacState"].toInt(), 1);
    EXPECT_EQ(movie()->currentFrame(), frameOf("13-rozcesti01"));
}

TEST_F(Level03Scene13Test, TheChildIsTakenUpAtOnceWhereverTheWayUpIsOpen) {
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        const char* climb = state == 2 ? "13-z-13-do-12-poprves" : "13-z-13-do-12-poprve";
        // This local named child hides the fixture's child(), which is why the method is called
        // through this at its use below.
        auto child = summoner(state, [](Records& r) {
            r[15]["kastanState"] = 1;
            r[13]["backTo12"] = true;
            // from13firstTime is set false so that the climb can be seen writing it true.
            r[12]["from13firstTime"] = false;
        });
        if (level_)
            arrive(13, 13, 0, child);
        else
            resume(13, child);
        level()->holdChanges = true;
        level()->heldChanges.clear();
        // The stop at the crossroads jumps on into the climb, whose labels the next passes see.
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf(climb); }, 20));
        EXPECT_EQ(playing(8), "scene13skupinka_poprve_vyleze_nahoru");
        EXPECT_FALSE(scene13()->travelButtonsAllowed());
        EXPECT_FALSE(this->child("kastan")->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(12, 0));
        // The climb moves kastanState from 1 to 2 and leaves the summoner state as it was.
        EXPECT_EQ(record(15)["kastanState"].toInt(), 2);
        EXPECT_TRUE(record(12)["from13firstTime"].toBoolean());
        EXPECT_EQ(record(13)["svolavacState"].toInt(), state);
    }
}

TEST_F(Level03Scene13Test, GoTapsMixTheFourLayersByTheTableUntilTheSummonerWakes) {
    // A row is chosen by clicks % 9, and its four columns are the volumes of layers 1 to 4 on
    // channels 4 to 7.
    const double rows[9][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 1, 1, 2}, {0, 0, 1, 2},
                               {1, 0, 1, 2}, {1, 1, 1, 2}, {0, 1, 1, 2}, {1, 0, 0, 2}};
    // Starting from 7, the first tap makes the count 8.
    standing([](Records& r) { r[13]["clicks"] = 7; });
    // Entered with any count: only layer 1 is heard.
    EXPECT_EQ(playing(4), "scene13podklad1");
    EXPECT_EQ(playing(7), "scene13podklad4");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(5), 0);
    for (int tapNo = 0; tapNo < 10; ++tapNo) {
        // Counts run from 8 to 17. Count 8 reads row 8, {1, 0, 0, 2}, and count 12 reads row 12 %
        // 9 = 3, {0, 1, 1, 2}.
        const int clicks = 8 + tapNo;
        SCOPED_TRACE(clicks);
        ASSERT_TRUE(tickUntil([&] { return goShown(); }, 120));
        pressGo();
        EXPECT_EQ(record(13)["clicks"].toInt(), clicks);
        // The static mix() and the channel volumes actually set must both agree with the table.
        const auto row = Level03Scene13::mix(clicks);
        for (int layer = 0; layer < 4; ++layer) {
            EXPECT_DOUBLE_EQ(row[size_t(layer)], rows[clicks % 9][layer]);
            EXPECT_DOUBLE_EQ(sounds()->getVolume(4 + layer), rows[clicks % 9][layer]) << layer;
        }
    }
    // Once the summoner has woken the count goes on and the mix stays.
    ASSERT_TRUE(tickUntil([&] { return goShown(); }, 120));
    // The state is written straight into the record, without the summoning, to wake the summoner
    // before the tap.
    record(13)["svolavacState"] = 1;
    pressGo();
    EXPECT_EQ(record(13)["clicks"].toInt(), 18);
    // Count 18 would read row 0, but the volume stays at row 17 % 9 = 8, the mix of the last tap
    // before waking.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(7), rows[17 % 9][3]);
}

TEST_F(Level03Scene13Test, TheDarkBedsFollowThePartyPannedAndEndOnTheWayUp) {
    struct Case {
        int next;
        double volume, pan;
        bool kept;
    };
    // Leaving toward 14 or 15 keeps channels 12 and 14 at volume 0.5, panned to +0.8 or -0.8.
    // Leaving toward 12 removes both.
    for (const auto& c : {Case{14, 0.5, 0.8, true}, Case{15, 0.5, -0.8, true}, Case{12, 0, 0, false}}) {
        SCOPED_TRACE(c.next);
        standing(summoner(2, [](Records& r) { r[13]["visited"] = true; }));
        tick(120);
        ASSERT_EQ(playing(12), "scene13podkladkdyzsesetmi");
        // Writing the next scene and removing the listeners stands in for the scene being left.
        record(0)["currentSceneId"] = c.next;
        scene13()->removeListeners();
        tick(60);
        EXPECT_EQ(sounds()->hasChannel(12), c.kept);
        EXPECT_EQ(sounds()->hasChannel(14), c.kept);
        if (c.kept) {
            EXPECT_DOUBLE_EQ(sounds()->getVolume(12), c.volume);
            EXPECT_NEAR(sounds()->channels[14]->soundTransform().pan(), c.pan, 1e-9);
        }
        // The current scene is put back to 13 for the next case.
        record(0)["currentSceneId"] = 13;
    }
}

TEST_F(Level03Scene13Test, AMovieLackingAClipIsReportedAndTheGameGoesOn) {
    class WithoutPuzzle : public Level03Scene13 {
      public:
        // On the first entry, with moveToNextFrame false, the vyhonky clip is taken out of the
        // movie before the real handler runs.
        void enterSceneHandler(bool moveToNextFrame = false) override {
            if (!moveToNextFrame) movie().removeChild(movie().getChildByName("vyhonky"));
            Level03Scene13::enterSceneHandler(moveToNextFrame);
        }
    };
    // The factory hands out the subclass only for id 13.
    Level::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 13 ? std::make_shared<WithoutPuzzle>() : nullptr;
    };
    platform::LogCapture log;
    resume(13);
    tick(20);
    // The entry error is logged, the vyhonky frame is never logged, the scene stays current, its
    // travel stays blocked and vyhonky is null.
    EXPECT_TRUE(log.contains("enter 13 error:"));
    EXPECT_FALSE(log.contains("enter vyhonky frame:"));
    ASSERT_TRUE(scene13());
    EXPECT_FALSE(scene13()->travelButtonsAllowed());
    EXPECT_FALSE(scene13()->vyhonky);
}

}  // namespace
}  // namespace verdigrove::level03::testing
