// The frog pond of scene 12 on its movie: one jump per tap and none while a jump plays, the rests a
// restored pond stands at, the dance rule over visits, the dance with the exits hidden and its card
// once, and the croaks that leaving stops or lets run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/entities/Scene12Zaba.h"
#include "verdigrove/level03/scenes/Level03Scene12.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene12Zaba;
using platform::cat;
using scenes::Level03Scene12;

// Fixture helpers that build the pond's saved records, stand the party in scene 12 and read back
// the frog clip, its labels and the stored pond state.
class Scene12ZabaTest : public Level03SceneTest {
  protected:
    // Returns a record change that stores `state` as zabaState and marks frogs 1 through
    // clickedUpTo as already tapped; with the default 0 no frog is marked, and pond(4, 3) sets
    // zabaClicked1 to zabaClicked3.
    static Prepare pond(int state, int clickedUpTo = 0) {
        return [state, clickedUpTo](Records& r) {
            r[12]["zabaState"] = state;
            for (int frog = 1; frog <= clickedUpTo; ++frog)
                r[12][cat("zabaClicked", frog)] = true;
        };
    }
    // Resumes in scene 12 and waits up to 20 frames for the exits to be armed, then one more tick
    // so the first tap lands on a settled scene; a failed ASSERT leaves only this helper, not the
    // calling test.
    void standAt12(const Prepare& prepare) {
        resume(12, prepare);
        ASSERT_TRUE(tickUntil([&] { return scene<Level03Scene12>()->travelButtonsAllowed(); }, 20));
        tick();
    }
    std::shared_ptr<platform::MovieClip> zaba() const { return clip("zaba"); }
    // Frame number of a label on the pond's movie, so the clip's position can be compared with its
    // named rests.
    int pondFrame(const std::string& label) const {
        return scene<Level03Scene12>()->zaba->labels()->frame(label);
    }
    int state() const { return record(12)["zabaState"].toInt(); }
    bool exitsShown() const { return scene<Level03Scene12>()->travelButtonsAllowed(); }
    // Tears the fixture down and builds it again so each case of a loop starts from fresh records
    // and a fresh level.
    void restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(Scene12ZabaTest, EachTapOnThePondBringsOneFrogOutAndATapMidJumpDoesNothing) {
    standAt12(pond(0));
    EXPECT_EQ(zaba()->currentFrame(), 1);
    // rests[k] is where the pond stops after jump k + 1: the first jump rests at jump2 and the
    // fourth at animationEnd.
    const char* rests[] = {"jump2", "jump3", "jump4", "animationEnd"};
    for (int jump = 1; jump <= 4; ++jump) {
        SCOPED_TRACE(jump);
        tapOn("zaba.button");
        // rfind from position 0 tests a prefix: the pond channel must be playing a sound whose
        // name starts with scene12zaba.
        EXPECT_EQ(playing(Scene12Zaba::POND_CHANNEL).rfind("scene12zaba", 0), 0u);
        // Mid-jump the pond is not armed.
        tapOn("zaba.button");
        // Waits for this jump's rest; had the second tap started another jump, the state and frame
        // checks below would be one jump ahead.
        ASSERT_TRUE(tickUntil([&] { return zaba()->currentFrame() == pondFrame(rests[jump - 1]); }, 20));
        // Three more ticks show the clip stays at its rest instead of running through it.
        tick(3);
        EXPECT_EQ(state(), jump);
        EXPECT_EQ(zaba()->currentFrame(), pondFrame(rests[jump - 1]));
    }
    EXPECT_TRUE(child("zaba.button1")->visible());
    EXPECT_FALSE(scene<Level03Scene12>()->zaba->movie()->isPlaying());
}

TEST_F(Scene12ZabaTest, ARestoredPondStandsAtItsRestReadyForTheNextTap) {
    struct Case {
        int state;
        const char* rest;
        const char* armed;
    };
    // State 2 rests at jump3 and answers on the pond's own button; state 4 rests at animationEnd,
    // where the fourth frog's button answers.
    for (const Case& c : {Case{2, "jump3", "zaba.button"}, Case{4, "animationEnd", "zaba.button4"}}) {
        SCOPED_TRACE(c.state);
        restart();
        standAt12(pond(c.state));
        EXPECT_EQ(zaba()->currentFrame(), pondFrame(c.rest));
        tapOn(c.armed);
        tick(2);
        // Mid-sequence the tap moves the clip past its rest; at the end it is stored as
        // zabaClicked4 instead.
        if (c.state == 2) {
            EXPECT_GT(zaba()->currentFrame(), pondFrame(c.rest));
        } else {
            EXPECT_TRUE(record(12)["zabaClicked4"].toBoolean());
        }
    }
}

TEST_F(Scene12ZabaTest, OnlyTheFourthDifferentFrogStartsTheDanceAlsoAcrossVisits) {
    struct Case {
        int savedUpTo;
        std::vector<int> taps;
        bool dances;
    };
    // Each case gives the frogs saved as tapped, this visit's taps and whether the dance starts:
    // repeats or only three frogs never dance, {4, 2, 1, 2, 3} dances once frog 3 makes a fourth
    // different frog, and saved frogs 1 to 3 plus a tap on 4 dance across visits.
    const std::vector<Case> cases = {{0, {1, 1, 1}, false},
                                     {0, {1, 2, 3}, false},
                                     {0, {4, 2, 1, 2, 3}, true},
                                     {3, {4}, true},
                                     {3, {3}, false}};
    for (const Case& c : cases) {
        // The trace combines saved count and tap count, so 3 saved frogs and one tap show as 31.
        SCOPED_TRACE(c.savedUpTo * 10 + int(c.taps.size()));
        restart();
        standAt12(pond(4, c.savedUpTo));
        for (int frog : c.taps) {
            tapOn(cat("zaba.button", frog));
            // Each frog croaks on its own channel, FIRST_FROG_CHANNEL + frog - 1.
            EXPECT_EQ(playing(Scene12Zaba::FIRST_FROG_CHANNEL + frog - 1), cat("scene12zaba", frog));
        }
        // A dance is judged by the clip standing at tanecStart or beyond.
        EXPECT_EQ(zaba()->currentFrame() >= pondFrame("tanecStart"), c.dances);
    }
}

TEST_F(Scene12ZabaTest, TheDanceHidesTheExitsThenGivesTheCardOnceAndTheFrogsBack) {
    const int index = global()["cardIndex"].toInt();
    // The first dance comes from saved frogs 1 to 3 plus a tap on 4; the second, in the same
    // visit, needs all four tapped again because the first dance cleared the clicks.
    for (int dance = 1; dance <= 2; ++dance) {
        SCOPED_TRACE(dance);
        if (dance == 1) standAt12(pond(4, 3));
        tapOn(dance == 1 ? "zaba.button4" : "zaba.button1");
        if (dance == 2) {
            for (int frog = 2; frog <= 4; ++frog)
                tapOn(cat("zaba.button", frog));
        }
        EXPECT_EQ(playing(Scene12Zaba::DANCE_CHANNEL), "12zabi_tanec");
        EXPECT_FALSE(exitsShown());
        EXPECT_FALSE(sounds()->loopedMusic());
        EXPECT_FALSE(clip("zaba.zaba01")->visible());
        // The frogs do not answer while they dance.
        sounds()->stopChannel(Scene12Zaba::FIRST_FROG_CHANNEL + 1);
        tapOn("zaba.button2");
        EXPECT_NE(playing(Scene12Zaba::FIRST_FROG_CHANNEL + 1), "scene12zaba2");
        ASSERT_TRUE(tickUntil([&] { return exitsShown(); }, 60));
        tick(2);
        EXPECT_TRUE(sounds()->loopedMusic());
        EXPECT_TRUE(clip("zaba.zaba01")->visible());
        EXPECT_EQ(zaba()->currentFrame(), pondFrame("animationEnd"));
        for (int frog = 1; frog <= 4; ++frog)
            EXPECT_FALSE(record(12)[cat("zabaClicked", frog)].toBoolean());
        // Both rounds expect index + 1, so the second dance gives no further card.
        EXPECT_EQ(card("zaby").toInt(), index + 1);
        EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    }
}

TEST_F(Scene12ZabaTest, LeavingStopsThePondsChannelsButTheFourthFrogsCroak) {
    standAt12(pond(4));
    tapOn("zaba.button3");
    tapOn("zaba.button4");
    // A sound started by hand on the water channel shows that leaving stops it too.
    sounds()->playSound("scene13vysplouchnuti1", Scene12Zaba::WATER_CHANNEL, 0, 0);
    // Back to the menu with the level released: water and frog 3 fall silent, frog 4's croak keeps
    // playing.
    root->backToMenu();
    level_.reset();
    EXPECT_EQ(playing(Scene12Zaba::WATER_CHANNEL), "");
    EXPECT_EQ(playing(Scene12Zaba::FIRST_FROG_CHANNEL + 2), "");
    EXPECT_EQ(playing(Scene12Zaba::FIRST_FROG_CHANNEL + 3), "scene12zaba4");
}

}  // namespace
}  // namespace verdigrove::level03::testing
