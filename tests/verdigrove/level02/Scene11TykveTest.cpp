// Scene 11 and its pumpkin creature on their movie: every saved stage restored, the stages tapped
// through either side first to the bumblebee and the card, each tap a desert click, and the exit
// closed while the creature moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/entities/Scene11Tykve.h"
#include "verdigrove/level02/scenes/Level02Scene11.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene11;

// The tests tap the pumpkin creature of scene 11 on its named sub-targets and read the saved
// tykveState in the scene record. resumeAtStage seeds that record before entry. reacting taps
// targets in order and collects those that set the clip playing, so an empty result means no
// target is armed. tapAndRest taps once and waits for the clip to stop. PUMPKIN_TARGETS lists
// every tap target in the order reacting uses. One parameterised suite covers each saved stage and
// one covers each growth order; the plain tests cover the bumblebee on entry, the finished
// creature, the exit to scene 10 and a round trip through the auto slot.
const std::vector<std::string> PUMPKIN_TARGETS = {"button", "tykveButton1", "tykveButton2", "tykveButton3",
                                                  "tykveButton4"};

class Scene11TykveTest : public Level02SceneTest {
  protected:
    void resumeAtStage(int stage) {
        // The stage is written before the scene starts so that its entry restores it; the one tick
        // lets the restore take effect.
        resume(11, [stage](Records& r) { r[11]["tykveState"] = stage; });
        tick();
    }
    int pumpkinLabel(const std::string& label) const {
        // Turns a label into a frame number through the creature's own label table, so tests name
        // stages instead of frames.
        return scene<Level02Scene11>()->tykve->labels()->frame(label);
    }
    std::shared_ptr<platform::MovieClip> pumpkin() const { return clip("tykvovec"); }
    // Taps each of the pumpkin's targets but those in `skip` in turn: the ones that start the creature.
    std::vector<std::string> reacting(const std::vector<std::string>& skip = {}) {
        // Once one target starts the clip, isPlaying stays true for every later target, so those
        // are pushed too; callers only test for an empty result or tap the armed target last.
        std::vector<std::string> out;
        for (const auto& name : PUMPKIN_TARGETS) {
            if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
            tapOn("tykvovec." + name);
            if (pumpkin()->isPlaying()) out.push_back(name);
        }
        return out;
    }
    // Taps a target and waits until the creature rests (or has played to its end).
    void tapAndRest(const std::string& target) {
        tapOn("tykvovec." + target);
        // Waits up to 100 ticks; the target name is added to the failure message.
        ASSERT_TRUE(tickUntil([&] { return !pumpkin()->isPlaying(); }, 100)) << target;
        // The extra tick gives the scene one frame to react to the stop before the caller reads
        // the record.
        tick();
    }
};

// One saved stage: the tykveState value, the label the creature rests on, and the targets that
// must start it. For the final stage armed is empty.
struct Stage {
    int state;
    const char* restLabel;  // "" for frame 1
    std::vector<std::string> armed;
};

// Joins the pumpkin fixture with a Stage parameter.
class Scene11StageTest : public Scene11TykveTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(Scene11StageTest, ASavedStageIsShownWithItsTargetsArmed) {
    const auto& stage = GetParam();
    resumeAtStage(stage.state);
    // Stage 0 has no label and rests on frame 1.
    const int frame = *stage.restLabel ? pumpkinLabel(stage.restLabel) : 1;
    EXPECT_EQ(pumpkin()->currentFrame(), frame);
    EXPECT_FALSE(pumpkin()->isPlaying());
    EXPECT_EQ(record(11)["tykveState"].toInt(), stage.state);
    EXPECT_TRUE(scene<Level02Scene11>()->travelButtonsAllowed());
    // The other targets first: none of them may start the creature.
    EXPECT_TRUE(reacting(stage.armed).empty());
    // The last armed target is tapped alone: the creature must start, and the exits must close
    // while it moves.
    if (!stage.armed.empty()) {
        tapOn("tykvovec." + stage.armed.back());
        EXPECT_TRUE(pumpkin()->isPlaying());
        EXPECT_FALSE(scene<Level02Scene11>()->travelButtonsAllowed());
    }
}

// Stages 4 to 6 arm different targets, while 0 to 3 all use "button". State 7 is absent here
// because it is entered mid-animation and is tested on its own below.
INSTANTIATE_TEST_SUITE_P(Stages, Scene11StageTest,
                         ::testing::Values(Stage{0, "", {"button"}}, Stage{1, "state01", {"button"}},
                                           Stage{2, "state02", {"button"}}, Stage{3, "state03", {"button"}},
                                           Stage{4, "state04", {"tykveButton1", "tykveButton2"}},
                                           Stage{5, "state05", {"tykveButton3"}},
                                           Stage{6, "state06", {"tykveButton4"}},
                                           Stage{8, "animationEnd", {}}));

// One order of the two growths: the target tapped first, the target tapped second, and the sound
// each one plays on channel 9.
struct Side {
    const char* first;
    const char* second;
    int fork;  // the stage the first growth rests on
    const char* firstSound;
    const char* secondSound;
};

class Scene11SideTest : public Scene11TykveTest, public ::testing::WithParamInterface<Side> {};

TEST_P(Scene11SideTest, TheStagesGrowEitherSideFirstToTheBumblebeeAndTheCard) {
    const auto& side = GetParam();
    // cardIndex is read before any play; the card won at the end must equal this value plus 1.
    const int index = global()["cardIndex"].toInt();
    resumeAtStage(0);
    auto now = scene<Level02Scene11>();

    // The first tap: no sound, one desert click, the exit hidden while the creature moves.
    tapOn("tykvovec.button");
    // Only the first tap is silent on channel 9; the three taps after it each play a stage sound.
    EXPECT_EQ(playing(9), "");
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 1);
    EXPECT_FALSE(now->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !pumpkin()->isPlaying(); }, 100));
    tick();
    EXPECT_EQ(record(11)["tykveState"].toInt(), 1);
    EXPECT_TRUE(now->travelButtonsAllowed());

    // Sounds of the taps made at stages 1, 2 and 3, in that order.
    const char* stageSounds[] = {"scene11klik2vypraveni", "scene11klik3_prvni_vyskok",
                                 "scene11klik4_rozpadnese"};
    // Each tap moves the stage up by one (1 to 2, 2 to 3, 3 to 4), which makes four desert clicks
    // in all with the first tap.
    for (int stage = 1; stage <= 3; ++stage) {
        tapOn("tykvovec.button");
        EXPECT_EQ(playing(9), stageSounds[stage - 1]);
        ASSERT_TRUE(tickUntil([&] { return !pumpkin()->isPlaying(); }, 100));
        tick();
        EXPECT_EQ(record(11)["tykveState"].toInt(), stage + 1);
    }
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 4);

    // At stage 4 the side's first target grows one half and stores fork, 5 or 6, as its rest.
    tapAndRest(side.first);
    EXPECT_EQ(playing(9), side.firstSound);
    EXPECT_EQ(record(11)["tykveState"].toInt(), side.fork);

    // This tap is the sixth desert click since the first tap on the creature.
    tapOn(std::string("tykvovec.") + side.second);
    EXPECT_EQ(playing(9), side.secondSound);
    EXPECT_EQ(record(10)["poustClicks"].toInt(), 1);  // the sixth click wraps
    // State 7 is the bumblebee's approach; the exits stay closed through it until state 8.
    ASSERT_TRUE(tickUntil([&] { return record(11)["tykveState"].toInt() == 7; }, 60));
    EXPECT_FALSE(now->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return playing(10) == "scene11prileti_cmelak"; }, 60));
    ASSERT_TRUE(tickUntil([&] { return record(11)["tykveState"].toInt() == 8; }, 60));
    tick();
    EXPECT_EQ(pumpkin()->currentFrame(), pumpkinLabel("animationEnd"));
    EXPECT_TRUE(now->travelButtonsAllowed());
    // The card gets the index that followed cardIndex, and lastCard names it.
    EXPECT_EQ(card("tykvovec").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "tykvovec");
    // At state 8 no target, not even "button", starts the creature.
    EXPECT_TRUE(reacting().empty());
}

// The two orders mirror each other, so each growth sound moves with the target that plays it.
INSTANTIATE_TEST_SUITE_P(Sides, Scene11SideTest,
                         ::testing::Values(Side{"tykveButton1", "tykveButton3", 5, "scene11vyroste_vlevo",
                                                "scene11vyroste_vpravo"},
                                           Side{"tykveButton2", "tykveButton4", 6, "scene11vyroste_vpravo",
                                                "scene11vyroste_vlevo"}));

TEST_F(Scene11TykveTest, EnteringWhileTheBumblebeeComesReplaysItsSecondSound) {
    resume(11, [](Records& r) { r[11]["tykveState"] = 7; });
    // The entry's frames have already brought the clip onto the sound's label.
    EXPECT_EQ(pumpkin()->currentFrame(), pumpkinLabel("priletSound2"));
    // This is read right after the resume, with no tick in between.
    EXPECT_EQ(playing(10), "scene11prileti_cmelak");
    EXPECT_EQ(record(11)["tykveState"].toInt(), 7);
}

TEST_F(Scene11TykveTest, TheFinishedCreatureGivesNoSecondCard) {
    // The card is preset to 3, and stage 8 must leave both it and cardIndex as they were.
    global()["tykvovec"] = 3;
    const int index = global()["cardIndex"].toInt();
    resumeAtStage(8);
    tick(3);
    EXPECT_EQ(global()["tykvovec"].toInt(), 3);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

TEST_F(Scene11TykveTest, TheSceneKeepsTheDesertGoingAndLeavesForScene10WithItsChannelsFaded) {
    arrive(11, 10);
    EXPECT_EQ(playing(3), "podklad_poustni_cast");
    EXPECT_EQ(playing(4), "scene13prvni_klik");
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene11>()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(movie()->currentFrame(), frameOf("11-rozcesti"));
    // Two taps take the stage from 0 to 2; the second one plays its sound on channel 9, which the
    // exit must then end.
    tapOn("tykvovec.button");
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene11>()->travelButtonsAllowed(); }, 60));
    tapOn("tykvovec.button");
    EXPECT_EQ(playing(9), "scene11klik2vypraveni");
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene11>()->travelButtonsAllowed(); }, 60));

    level()->holdChanges = true;
    tapOn("button10");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(10, 0));
    // Turning the hold off and calling changeScene by hand carries out the change that was held.
    level()->holdChanges = false;
    level()->changeScene(10);
    ASSERT_TRUE(tickUntil([&] { return entered(); }, 100));
    // After the entry the stage sound on channel 9 is gone and the desert bed on channel 3 goes
    // on. The stage stays at 2.
    advance(0.6);
    EXPECT_EQ(playing(9), "");
    EXPECT_EQ(playing(3), "podklad_poustni_cast");
    EXPECT_EQ(record(11)["tykveState"].toInt(), 2);
}

TEST_F(Scene11TykveTest, TheStageLeftWithIsSavedAndResumedFromTheAutoSlot) {
    resumeAtStage(3);
    // One tap takes stage 3 to 4, which is the stage the exit must save.
    tapOn("tykvovec.button");
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene11>()->travelButtonsAllowed(); }, 60));
    tapOn("button10");
    // The auto slot is read only once scene 11 is gone and scene 10 has been entered.
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene11>() == nullptr && entered(); }, 100));
    // The scene records of the level at index 2, indexed by scene number.
    auto saved = core::DataSaver::instance()->loadData("slotAuto")["levels"][size_t{2}]["scenes"];
    ASSERT_TRUE(saved.isArray());
    const platform::Value stage = saved[size_t{11}];
    EXPECT_EQ(stage["tykveState"].toInt(), 4);

    root->backToMenu();
    level_.reset();
    // The whole saved record replaces scene 11's record for the new resume.
    resume(11, [stage](Records& r) { r[11] = stage; });
    tick();
    EXPECT_EQ(pumpkin()->currentFrame(), pumpkinLabel("state04"));
    // At stage 4 only tykveButton1 and tykveButton2 are armed, so the other targets are tapped
    // first and must do nothing.
    EXPECT_TRUE(reacting({"tykveButton1", "tykveButton2"}).empty());
    tapOn("tykvovec.tykveButton2");
    EXPECT_TRUE(pumpkin()->isPlaying());
}

}  // namespace
}  // namespace verdigrove::level02::testing
