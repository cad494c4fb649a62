// The last shooting fight on its movie (data/06/6_08): the entries by checkpoint, the horde beaten
// (checkpoint 1) and the boss beaten before its attack (checkpoint 2) with the seeds that follow, the
// horde check that never takes a later checkpoint back, a loss after the horde, the exit's wait with
// the card "chlupatice6", and leaving during that wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Level06ShooterTestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene08;

class Level06Scene08Test : public Level06ShooterTest {
  protected:
    std::shared_ptr<Probe08> boss() const { return scene<Probe08>(); }
    static int savedCheckpoint() {
        return core::DataSaver::instance()->loadData("slotAuto")["levels"][6]["scenes"][0]["exitId"].toInt();
    }
    // Monster N hit, then its death at its end.
    void kill(ShooterHands& h, int n) {
        h.activate(n);
        while (h.shooter().zlounState(n) == Level06ShooterScene::ACTIVE) {
            h.aimShot(0, n, 0, 0);
            h.flyOnce();
        }
        clip(cat("z", n))->gotoAndStop(n == Level06Scene08::BOSS ? 99 : 49);
        h.monstersOnce();
    }
    void killHorde(ShooterHands& h, int except = 0) {
        for (int n = 1; n <= Level06Scene08::MONSTERS; ++n)
            if (n != Level06Scene08::BOSS && n != except) kill(h, n);
    }
    bool hidden(int n) const { return !clip(cat("z", n))->visible(); }
};

// The boss's eyes are kept on every frame, the fight on or not (here after the boss, the fight over):
// an eye going reaches its frame 31 and holds at 32.
TEST_F(Level06Scene08Test, TheBossEyesHoldAt32OnEveryFrameTheFightOnOrNot) {
    auto* h = resumeFight(8, Level06Scene08::BOSS_BEATEN);
    ASSERT_NE(h, nullptr);
    tick();
    ASSERT_EQ(h->shooter().gameState(), 0);
    auto going = clip("z18.oci.o5");
    going->gotoAndPlay(28);
    ASSERT_TRUE(tickUntil([&] { return going->currentFrame() >= 30; }, 5));
    tick();
    EXPECT_EQ(going->currentFrame(), 32) << "no frame 31 shown";
    tick(5);
    EXPECT_EQ(going->currentFrame(), 32);
    EXPECT_FALSE(going->isPlaying());
}

// A charge arms the active monsters and writes the boss's state just before the boss's turn; with the
// lantern empty nothing is armed and no state written.
TEST_F(Level06Scene08Test, TheChargeWritesTheBosssState) {
    platform::LogCapture entry;
    auto* h = resumeFight(8, Level06Scene08::HORDE_BEATEN);
    ASSERT_NE(h, nullptr);
    tick();
    ASSERT_EQ(h->shooter().zlounState(Level06Scene08::BOSS), Level06ShooterScene::ACTIVE);
    EXPECT_GE(countLines(entry, "addZlounButtons lampionNaboj:0"), 1u);
    EXPECT_EQ(countPrefix(entry, "addZlounButtons zlounStates"), 0u);
    platform::LogCapture log;
    h->charge();
    const auto& lines = log.lines();
    const auto at = std::find(lines.begin(), lines.end(), "addZlounButtons lampionNaboj:1");
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1), "addZlounButtons zlounStates[17]:1");
    EXPECT_EQ(countPrefix(log, "addZlounButtons zlounStates"), 1u);
}

TEST_F(Level06Scene08Test, EntriesByCheckpoint) {
    struct Case {
        int exitId;
        int previous;
        const char* label;
        bool playing;
    };
    const std::vector<Case> cases = {
        {0, 8, "", true},
        {0, 1, "", false},
        {1, 8, "gotoSeminko1", false},
        {2, 8, "gotoSeminko2", false},
        {3, 8, "exit", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat("exit id ", c.exitId, " from ", c.previous));
        level_.reset();
        if (c.previous == 1) {
            // Only a change of scene has another scene before it.
            arrive(8, 1);
        } else {
            resume(8, [&](Records& r) {
                hubVisited(r);
                r.at(0)["exitId"] = c.exitId;
                r.at(0)["previousSceneId"] = c.previous;
            });
        }
        auto h = boss();
        ASSERT_NE(h, nullptr);
        level()->holdChanges = true;
        tick(5);
        auto& shooter = h->shooter();
        if (c.exitId == 0) {
            EXPECT_EQ(frame() > 2, c.playing);
            EXPECT_EQ(shooter.gameState(), c.playing ? 1 : 0);
            continue;
        }
        EXPECT_EQ(frame(), frameOf(c.label));
        EXPECT_EQ(hidden(1), true);
        EXPECT_EQ(hidden(Level06Scene08::BOSS), c.exitId != 1);
        if (c.exitId == 1) {
            EXPECT_EQ(shooter.zlounState(Level06Scene08::BOSS), Level06ShooterScene::ACTIVE);
            EXPECT_EQ(shooter.zlounState(1), Level06ShooterScene::WAITING);
            EXPECT_EQ(shooter.hitPoints(Level06Scene08::BOSS), Level06Scene08::BOSS_EYES);
            EXPECT_TRUE(child("seminkoButton")->visible());
            EXPECT_EQ(playing(Level06Scene08::MUSIC_CHANNEL), "06podklad");
            tapOn("l2");
            EXPECT_EQ(shooter.charged(), 1);
        } else {
            EXPECT_EQ(playing(Level06Scene08::SEED_MUSIC_CHANNEL), "06podklad_seminko");
        }
        EXPECT_EQ(child("seminkoButton")->visible(), c.exitId != 3);
        if (c.exitId == 3) {
            EXPECT_EQ(savedCheckpoint(), 3) << "the exit saved again";
            EXPECT_TRUE(h->travelButtonsAllowed());
        }
    }
}

// The horde beaten: the scene stands, checkpoint 1 is saved and the seed leads on past "gotoSeminko1".
// A monster dying again afterwards (a second shot) counts nineteen again but takes nothing back.
TEST_F(Level06Scene08Test, TheHordeBeatenIsCheckpointOne) {
    auto* h = resumeFight(8);
    ASSERT_NE(h, nullptr);
    hold(*h);
    movie()->play();
    platform::LogCapture log;
    killHorde(*h);
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
    EXPECT_EQ(savedCheckpoint(), 1);
    EXPECT_EQ(countLines(log, "saveAutoSlot"), 1u);
    EXPECT_EQ(countLines(log, "hordaCheck zastreleni:19"), 1u);
    const int stood = frame();
    tick(3);
    EXPECT_EQ(frame(), stood);
    EXPECT_TRUE(child("seminkoButton")->visible());

    tapOn("seminkoButton");
    EXPECT_GT(frame(), frameOf("gotoSeminko1"));
    EXPECT_FALSE(child("seminkoButton")->visible());
    kill(*h, 7);
    EXPECT_EQ(countLines(log, "hordaCheck zastreleni:19"), 2u);
    EXPECT_EQ(countLines(log, "saveAutoSlot"), 1u);
    EXPECT_GT(frame(), frameOf("gotoSeminko1") + 1) << "the boss fight plays on";
}

// The boss beaten before its attack: checkpoint 2 although small monsters live; the horde's last death
// after it changes nothing; the seed after the boss skips ahead by the time left before the attack.
TEST_F(Level06Scene08Test, TheBossBeatenBeforeHisAttack) {
    struct Case {
        // Frames before "utok" the scene stands (0: at it).
        int before;
        int offset;
    };
    for (const Case& c : std::vector<Case>{{23, 4}, {0, 1}}) {
        SCOPED_TRACE(c.before);
        level_.reset();
        auto* h = resumeFight(8);
        ASSERT_NE(h, nullptr);
        hold(*h);
        h->fightOn();
        movie()->gotoAndStop(frameOf("utok") - c.before);
        platform::LogCapture log;
        // Before the attack the horde is still there but one.
        if (c.before > 0) killHorde(*h, 5);
        kill(*h, Level06Scene08::BOSS);
        EXPECT_TRUE(child("seminkoButton")->visible());
        EXPECT_EQ(playing(Level06Scene08::SEED_MUSIC_CHANNEL), "06podklad_seminko");
        if (c.before > 0) {
            EXPECT_EQ(record(0)["exitId"].toInt(), 2);
            EXPECT_EQ(savedCheckpoint(), 2);
            const auto saves = countLines(log, "saveAutoSlot");
            kill(*h, 5);
            EXPECT_EQ(countLines(log, "hordaCheck zastreleni:19"), 1u);
            EXPECT_EQ(countLines(log, "saveAutoSlot"), saves);
            EXPECT_EQ(record(0)["exitId"].toInt(), 2) << "the horde's last death takes nothing back";
            EXPECT_TRUE(child("seminkoButton")->visible());
        } else {
            EXPECT_EQ(record(0)["exitId"].toInt(), 0) << "at the attack no checkpoint";
            EXPECT_EQ(countLines(log, "saveAutoSlot"), 0u);
        }
        tapOn("seminkoButton");
        // The tap is taken before the frame advances.
        EXPECT_EQ(frame(), frameOf("gotoSeminko2") + c.offset + 2);
    }
}

// A loss after the horde replays the boss fight from the frame before "gotoSeminko1": the scene stands
// there with the boss whole and alone, the lantern and the seed armed.
TEST_F(Level06Scene08Test, ALossAfterTheHordeReplaysTheBossFight) {
    auto* h = resumeFight(8, 1);
    ASSERT_NE(h, nullptr);
    tick();
    tapOn("seminkoButton");
    h->activate(3);
    h->aimShot(0, Level06Scene08::BOSS, 0, 0);
    h->flyOnce();
    EXPECT_EQ(h->shooter().hitPoints(Level06Scene08::BOSS), Level06Scene08::BOSS_EYES - 1);
    movie()->gotoAndPlay(frameOf("c18") - 1);
    ASSERT_TRUE(tickUntil([&] { return h->shooter().gameState() == 2; }, 3));
    auto fade = clip("fade");
    ASSERT_TRUE(tickUntil([&] { return fade->currentFrame() == 15; }, 16));
    EXPECT_FALSE(fade->visible());
    EXPECT_EQ(frame(), frameOf("gotoSeminko1") - 1);
    tick();
    EXPECT_EQ(frame(), frameOf("gotoSeminko1"));
    tick();
    EXPECT_EQ(frame(), frameOf("gotoSeminko1"));
    auto& shooter = h->shooter();
    EXPECT_EQ(shooter.gameState(), 1);
    EXPECT_EQ(shooter.hitPoints(Level06Scene08::BOSS), Level06Scene08::BOSS_EYES);
    EXPECT_EQ(shooter.zlounState(Level06Scene08::BOSS), Level06ShooterScene::ACTIVE);
    EXPECT_EQ(shooter.zlounState(3), Level06ShooterScene::WAITING);
    EXPECT_TRUE(hidden(3));
    EXPECT_TRUE(child("seminkoButton")->visible());
}

// The exit: a tap, or 26 s without one, gives the card "chlupatice6" (once); "end" raises the lantern,
// solves the place and leads to the hub.
TEST_F(Level06Scene08Test, TheExitGivesTheCardAndTheEndLeadsHome) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tapped" : "waited");
        level_.reset();
        card("chlupatice6") = 0;
        ASSERT_NE(resumeFight(8, 3), nullptr);
        tick();
        EXPECT_EQ(card("chlupatice6").toInt(), 0);
        if (tap) {
            tapOn("button1");
        } else {
            tick(int(Level06Scene08::EXIT_WAIT * 25) - 5);
            EXPECT_EQ(card("chlupatice6").toInt(), 0);
            tick(10);
        }
        EXPECT_GT(card("chlupatice6").toInt(), 0);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges.front(), std::make_pair(1, 0));
        EXPECT_EQ(record(1)["lampionSvetlo"].toInt(), 1);
        EXPECT_EQ(record(6)["solved"].toInt(), 1);
    }
}

TEST_F(Level06Scene08Test, LeavingDuringTheExitsWait) {
    card("chlupatice6") = 0;
    ASSERT_NE(resumeFight(8, 3), nullptr);
    tick();
    auto h = boss();
    level()->holdChanges = false;
    level()->changeScene(1);
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene != h && entered(); }, 300));
    EXPECT_GE(h->pendingAtTeardown, 1);
    tick(int(Level06Scene08::EXIT_WAIT * 25) + 10);
    EXPECT_EQ(card("chlupatice6").toInt(), 0);
}

}  // namespace
}  // namespace verdigrove::level06::testing
