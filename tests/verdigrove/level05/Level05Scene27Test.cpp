// Scene 27 of level 5, the climber, on its movie (data/05/5_27): the entries, the tongue pulled until
// the big creature climbs out (card "zelvak", then the seed), the drag's pose and band arithmetic, a
// lift the drag must not miss, the settled creature on later visits and the way back to scene 24.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/entities/Scene27Zelvak.h"
#include "verdigrove/level05/scenes/Level05Scene27.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene27Zelvak;
using platform::Value;
using scenes::Level05Scene27;

class Level05Scene27Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        platform::Player::instance().stage().addChild(root);
    }
    std::shared_ptr<Level05Scene27> climberScene() const { return scene<Level05Scene27>(); }
    std::shared_ptr<Scene27Zelvak> climber() const { return climberScene()->zelvak; }
    int climberFrame(const std::string& label) const { return climber()->labels()->frame(label); }
    bool climberAt(const std::string& label) const {
        return clip("zelvak1")->currentFrame() == climberFrame(label);
    }
    bool restArmed() const {
        return at(Level05Scene27::REST_LABEL) && shown("button24") && !movie()->isPlaying();
    }
    // The tongue is out and tappable.
    bool tongueOut() const {
        const int frame = clip("zelvak1")->currentFrame();
        return frame > climberFrame("buttonStart") && frame < climberFrame("buttonEnd");
    }
    // A finger on the tongue, kept down; the tap's frame and the pass that starts the drag run.
    void holdTongue() {
        ASSERT_TRUE(tickUntil([&] { return tongueOut(); }, 80));
        const auto point = centre("zelvak1.button");
        touchBegin(point.x, point.y);
        tick(2);
        ASSERT_TRUE(climber()->enterFrameExecute) << "the drag runs";
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// The drag's arithmetic: the pose by the finger's x (the left zone pinned, the right capped), the
// band by length, the head's turn by a fifth of the way.
TEST_F(Level05Scene27Test, PoseBandAndHeadTurnFollowTheFinger) {
    struct PoseCase {
        double mouseX;
        int x;
        bool left;
        int pose;
    };
    for (const auto& c : std::vector<PoseCase>{{900, 60, false, 60},
                                               {680, 60, false, 60},
                                               {679, 59, false, 59},
                                               {620, 0, false, 30},
                                               {562, -58, false, 1},
                                               {561, -59, true, 0},
                                               {100, -520, true, -230}}) {
        SCOPED_TRACE(c.mouseX);
        EXPECT_EQ(Scene27Zelvak::fingerX(c.mouseX), c.x);
        EXPECT_EQ(Scene27Zelvak::leftZone(c.x), c.left);
        if (!c.left) {
            EXPECT_EQ(Scene27Zelvak::pose(c.x), c.pose);
        }
    }
    EXPECT_EQ(Scene27Zelvak::pose(-58), 1) << "the left zone shows the first pose";
    const std::vector<std::pair<int, int>> bands = {{1, 1},   {39, 1},  {40, 2},  {79, 2},
                                                    {80, 3},  {119, 3}, {120, 4}, {159, 4},
                                                    {160, 5}, {199, 5}, {200, 6}, {240, 6}};
    for (const auto& [length, band] : bands)
        EXPECT_EQ(Scene27Zelvak::band(length), band) << length;
    std::vector<int> turns;
    int rotation = 0;
    for (int i = 0; i < 3; ++i)
        turns.push_back(rotation = Scene27Zelvak::smoothRotation(rotation, 60));
    EXPECT_EQ(turns, (std::vector<int>{12, 21, 28}));
    EXPECT_EQ(Scene27Zelvak::smoothRotation(0, 170), 12) << "clamped to 60";
    EXPECT_EQ(Scene27Zelvak::smoothRotation(0, -170), -12);
}

// Each row of the entry table, and ids outside it standing at rest as a resumed game does.
TEST_F(Level05Scene27Test, EachEntryCaseEndsAtRestWithTheExitArmedButNotYetAllowed) {
    for (const auto& row : Level05Scene27::entries())
        EXPECT_EQ(Level05Scene27::entryFrom(row.from), row.entry);
    struct Case {
        int from;
        bool walks;
    };
    for (const auto& c : std::vector<Case>{{27, false}, {24, true}, {0, false}, {26, false}}) {
        SCOPED_TRACE(c.from);
        if (c.from == 27)
            ASSERT_TRUE(resume(27));
        else
            ASSERT_TRUE(arrive(27, c.from));
        EXPECT_TRUE(record(27)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), -1);
        EXPECT_EQ(playing(Level05Scene27::MUSIC_CHANNEL), "27podklad");
        if (c.walks) {
            EXPECT_TRUE(movie()->currentFrame() >= frameOf(Level05Scene27::WALK_IN) &&
                        movie()->currentFrame() < frameOf(Level05Scene27::REST_LABEL));
        } else {
            tick();
            EXPECT_TRUE(restArmed()) << "armed on the first pass";
        }
        ASSERT_TRUE(tickUntil([&] { return restArmed(); }, 60));
        EXPECT_FALSE(climberScene()->travelButtonsAllowed()) << "the climber allows travel";
        EXPECT_TRUE(clip("zelvak1")->isPlaying()) << "the idle loop";
        endLevel();
    }
}

// The tongue held and pulled: the pose and head follow the finger; two frames beyond reach pull the
// creature out (card "zelvak", record 1); the seed is then offered and taken; the creature settles.
TEST_F(Level05Scene27Test, PullingTheTongueBringsTheCreatureOutWithItsCardAndSeed) {
    card("cardIndex") = 4;
    ASSERT_TRUE(resume(27));
    ASSERT_TRUE(tickUntil([&] { return restArmed(); }, 10));
    holdTongue();
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(climberScene()->travelButtonsAllowed());
    EXPECT_FALSE(shown("button24")) << "no exit while the tongue is held";
    // Close to the head: one band, the pose by x.
    const auto point = centre("zelvak1.button");
    touchMove(point.x, point.y);
    tick();
    EXPECT_EQ(clip("zelvak1.horolezec")->currentFrame(),
              Scene27Zelvak::pose(Scene27Zelvak::fingerX(point.x)));
    EXPECT_EQ(playing(Scene27Zelvak::TONGUE_CHANNEL), "27jazyk" + std::to_string(climber()->tahaniSound));
    // One frame far off and back resets the count.
    touchMove(900, 590);
    tick();
    EXPECT_EQ(climber()->dragCounter, 1);
    EXPECT_EQ(playing(Scene27Zelvak::TONGUE_CHANNEL), "27jazyk6");
    EXPECT_EQ(clip("zelvak1.horolezec.hlava")->currentFrame(), 81);
    touchMove(point.x, point.y);
    tick();
    EXPECT_EQ(climber()->dragCounter, 0);
    EXPECT_EQ(record(27)["zelvak"], Value(0));
    touchMove(900, 590);
    tick(2);
    EXPECT_EQ(record(27)["zelvak"], Value(Scene27Zelvak::OUT));
    EXPECT_FALSE(climber()->enterFrameExecute);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(climberScene()->travelButtonsAllowed());
    EXPECT_EQ(card("zelvak"), Value(5));
    EXPECT_EQ(card("lastCard"), Value("zelvak"));
    EXPECT_EQ(playing(Scene27Zelvak::CREATURE_CHANNEL), "27zelva_vyleze");
    EXPECT_TRUE(clip("zelvak3")->isPlaying());
    touchEnd(900, 590);
    tick();
    EXPECT_TRUE(clip("zelvak1")->isPlaying()) << "a lift after the pull changes nothing";
    // The climb-out's cues, then the seed.
    ASSERT_TRUE(tickUntil([&] { return climberAt("spadne"); }, 40));
    tick();
    EXPECT_EQ(playing(Scene27Zelvak::FALL_CHANNEL), "27spadne_potvora");
    ASSERT_TRUE(tickUntil([&] { return climberAt("peckaClick"); }, 60));
    tick();
    tapOn("zelvak1.pecka.button");
    EXPECT_EQ(record(27)["pecka"], Value(Scene27Zelvak::SEED_TAKEN));
    EXPECT_EQ(record(6)["peckaInventory"], Value(Scene27Zelvak::SEED_TAKEN));
    EXPECT_EQ(playing(Scene27Zelvak::SEED_CHANNEL), "00diamant");
    ASSERT_TRUE(tickUntil([&] { return clip("zelvak1.pecka")->currentFrame() == 35; }, 60));
    tick(3);
    EXPECT_EQ(clip("zelvak1.pecka")->currentFrame(), 35);
    ASSERT_TRUE(tickUntil([&] { return record(27)["zelvak"] == Value(Scene27Zelvak::SETTLED); }, 60));
    EXPECT_EQ(card("cardIndex"), Value(5)) << "the card once";
}

// The lift before the drag's first pass is not heard by the end handler (registered later); with no
// finger down the drag ends at once, and a later touch far off pulls nothing out.
TEST_F(Level05Scene27Test, ALiftBeforeTheDragStartsEndsItSoALaterTouchPullsNothing) {
    ASSERT_TRUE(resume(27));
    ASSERT_TRUE(tickUntil([&] { return restArmed() && tongueOut(); }, 80));
    // The tap's handler with the finger already up: the lift came before the pass that starts the
    // drag, so the end handler registered there never hears it.
    climber()->buttonHandler();
    ASSERT_FALSE(core::MouseManager::mDown);
    tick();
    ASSERT_TRUE(climberAt("horolezec-jazyk") || !climber()->enterFrameExecute);
    tick(2);
    EXPECT_FALSE(climber()->enterFrameExecute);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(climberScene()->travelButtonsAllowed());
    EXPECT_TRUE(clip("zelvak1")->isPlaying()) << "back in the idle loop";
    touchBegin(900, 590);
    tick(3);
    touchEnd(900, 590);
    tick();
    EXPECT_EQ(record(27)["zelvak"], Value(0));
    EXPECT_EQ(card("zelvak"), Value(0));
}

// A lift during the drag lets go: the loop resumes after "buttonEnd", travel and menu come back.
TEST_F(Level05Scene27Test, LettingGoOfTheTongueResumesTheIdleLoop) {
    ASSERT_TRUE(resume(27));
    ASSERT_TRUE(tickUntil([&] { return restArmed(); }, 10));
    holdTongue();
    touchMove(400, 300);
    tick();
    EXPECT_TRUE(climber()->tahaniVlevo) << "the left zone";
    EXPECT_EQ(clip("zelvak1.horolezec")->currentFrame(), 1);
    EXPECT_EQ(clip("zelvak1.horolezec.hlava")->currentFrame(), 1);
    touchMove(640, 300);
    tick();
    EXPECT_FALSE(climber()->tahaniVlevo);
    EXPECT_EQ(playing(Scene27Zelvak::TONGUE_CHANNEL), "27jazyk" + std::to_string(climber()->tahaniSound))
        << "the band's sound at once on leaving the zone";
    touchEnd(640, 300);
    tick();
    EXPECT_FALSE(climber()->enterFrameExecute);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(climberScene()->travelButtonsAllowed());
    EXPECT_GT(clip("zelvak1")->currentFrame(), climberFrame("buttonEnd"));
    EXPECT_EQ(record(27)["zelvak"], Value(0));
}

// Settled: the creature in its pose at once; the seed offered while not taken, gone once taken.
TEST_F(Level05Scene27Test, ASettledCreatureShowsAtOnceAndTheSeedWhileNotTaken) {
    for (int seed : {0, 10}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(resume(27, [&](Records& r) {
            r.at(27)["zelvak"] = Scene27Zelvak::SETTLED;
            r.at(27)["pecka"] = seed;
        }));
        tick();
        EXPECT_EQ(clip("zelvak3")->currentFrame(), Scene27Zelvak::BIG_SETTLED_FRAME);
        EXPECT_EQ(clip("zelvak1.pecka")->currentFrame(), seed == 0 ? 1 : 35);
        ASSERT_TRUE(tickUntil([&] { return climberScene()->travelButtonsAllowed(); }, 60));
        if (seed == 0) {
            tapOn("zelvak1.pecka.button");
            EXPECT_EQ(record(27)["pecka"], Value(10));
        } else {
            tapOn("zelvak1.pecka.button");
            EXPECT_EQ(record(6)["peckaInventory"], Value(0)) << "no seed hot spot";
        }
        tick(5);
        EXPECT_EQ(clip("zelvak3")->currentFrame(), Scene27Zelvak::BIG_SETTLED_FRAME);
        endLevel();
    }
}

// Leaving: the creature pulled out this visit is recorded settled; 0 and 2 stay as they are.
TEST_F(Level05Scene27Test, LeavingRecordsAPulledCreatureAsSettled) {
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(resume(27, [&](Records& r) { r.at(27)["zelvak"] = state; }));
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return restArmed(); }, 10));
        climberScene()->setTravelButtonsAllowed(true);
        record(27)["zelvak"] = state;
        tapOn("button24");
        EXPECT_EQ(playing(Level05Scene27::STEPS_CHANNEL), Level05Scene27::LEAVE_SOUND);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
        EXPECT_EQ(record(27)["zelvak"], Value(state == 1 ? 2 : state));
        endLevel();
    }
}

// Leaving in the middle of a drag gives the menu back and leaves no end handler behind.
TEST_F(Level05Scene27Test, TheTeardownInTheMiddleOfADragGivesTheMenuBack) {
    ASSERT_TRUE(resume(27));
    ASSERT_TRUE(tickUntil([&] { return restArmed(); }, 10));
    holdTongue();
    auto zelvak = climber();
    EXPECT_FALSE(root->allowMenu());
    level()->destroyScene(true, true);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_FALSE(zelvak->enterFrameExecute);
    EXPECT_FALSE(zelvak->movieFrameExecute);
}

}  // namespace
}  // namespace verdigrove::level05::testing
