// Scene 18 on its movie: the walks in, the scare on the way to scene 19, the crab dragged onto the
// spider (offered, not offered, missed, given), the cut with its card, a restore in the middle of the
// cut, the exits and the icon put home on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "Level03TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level03/scenes/Level03Scene18.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene18;

class Level03Scene18Test : public Level03SceneTest {
  protected:
    // This builds a Prepare that marks the crab as taken in record 11 and sets rakUsed and
    // pavoukState in record 18; by default the crab is unused and the spider is HANGING.
    static Prepare withCrab(bool used = false, int state = Level03Scene18::HANGING) {
        return [used, state](Records& r) {
            r[11]["rakTaken"] = true;
            r[18]["rakUsed"] = used;
            r[18]["pavoukState"] = state;
        };
    }
    std::shared_ptr<Level03Scene18> now() const { return scene<Level03Scene18>(); }
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    // Resumes at scene 18 with optional record changes and waits up to 20 ticks for the exits to
    // be allowed.
    void standAt18(const Prepare& prepare = {}) {
        resume(18, prepare);
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    }
    std::shared_ptr<platform::DisplayObject> icon() const { return barIcon("rak"); }
    platform::Point iconCentre() const { return barIconCentre("rak"); }
    void dragCrabTo(platform::Point to) { dragBarIcon("rak", to); }
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    int state() const { return record(18)["pavoukState"].toInt(); }
};

TEST_F(Level03Scene18Test, TheWalksInFromBothNeighboursEndAtTheRestingPlaceWithTheSpiderHanging) {
    // Both walks in end at 18-rozcesti with pavouk shown and both pavoukUstrihnuti and rakPohyb
    // hidden.
    for (int from : {17, 19}) {
        SCOPED_TRACE(from);
        arrive(18, from);
        EXPECT_FALSE(standing());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 60));
        EXPECT_TRUE(atLabel("18-rozcesti"));
        EXPECT_TRUE(record(18)["visited"].toBoolean());
        EXPECT_TRUE(child("pavouk")->visible());
        EXPECT_FALSE(child("pavoukUstrihnuti")->visible());
        EXPECT_FALSE(child("rakPohyb")->visible());
        EXPECT_TRUE(sounds()->loopedMusic());
    }
}

TEST_F(Level03Scene18Test, TheWayToScene19ScaresThePartyBackWhileTheSpiderHangs) {
    standAt18(withCrab());
    level()->holdChanges = true;
    // While pavouk hangs, button19 plays the scare on SOUND_CHANNEL, hides pavouk and turns the
    // exits off.
    tapOn("button19");
    EXPECT_FALSE(standing());
    EXPECT_FALSE(child("pavouk")->visible());
    EXPECT_EQ(playing(Level03Scene18::SOUND_CHANNEL), "scene18nemaji_kraba_utek");
    // The crab cannot be given during the scare.
    dragCrabTo(centre("pavouk"));
    // The drag never starts during the scare.
    EXPECT_FALSE(now()->crabDrag().started());
    // The party is back within 120 ticks, no change was held, and the spider still hangs.
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 120));
    EXPECT_TRUE(atLabel("18-rozcesti"));
    EXPECT_TRUE(child("pavouk")->visible());
    EXPECT_TRUE(level()->heldChanges.empty());
    EXPECT_EQ(state(), Level03Scene18::HANGING);
}

TEST_F(Level03Scene18Test, TheCrabDroppedOnTheSpiderCutsItDownForTheCardAndOpensTheWay) {
    standAt18(withCrab());
    // The card index is taken before the cut, and the new card is expected at index + 1.
    const int index = global()["cardIndex"].toInt();
    dragCrabTo(centre("pavouk"));
    // One tick after the drop the state is CUTTING and rakUsed is set, with the exits off and
    // pavouk hidden.
    tick();
    EXPECT_EQ(state(), Level03Scene18::CUTTING);
    EXPECT_TRUE(record(18)["rakUsed"].toBoolean());
    EXPECT_FALSE(standing());
    EXPECT_FALSE(child("pavouk")->visible());
    EXPECT_EQ(playing(Level03Scene18::SOUND_CHANNEL), "scene18maji_kraba");
    EXPECT_NE(level()->inventoryOpen, 4);
    // The cut ends in CUT_DOWN within 80 ticks, giving the card and showing both pavoukUstrihnuti
    // and rakPohyb.
    ASSERT_TRUE(tickUntil([&] { return state() == Level03Scene18::CUT_DOWN; }, 80));
    EXPECT_FALSE(record(24)["rak02Taken"].toBoolean());
    EXPECT_EQ(card("pavoukUstrihnuti").toInt(), index + 1);
    EXPECT_TRUE(child("pavoukUstrihnuti")->visible());
    EXPECT_TRUE(child("rakPohyb")->visible());
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 5));
    EXPECT_FALSE(child("pavouk")->visible());
    // The crawling crab is put away at its frame 69, stopped there.
    auto crab = clip("rakPohyb");
    ASSERT_TRUE(tickUntil([&] { return !crab->visible(); }, 80));
    // The clip is still at CRAB_GONE_FRAME after three more ticks, so it stopped there rather than
    // playing on.
    EXPECT_EQ(crab->currentFrame(), Level03Scene18::CRAB_GONE_FRAME);
    tick(3);
    EXPECT_EQ(crab->currentFrame(), Level03Scene18::CRAB_GONE_FRAME);
    // The crab icon has left the bar.
    EXPECT_FALSE(icon()->visible());
    // Now the way to scene 19 is open, the cut-down spider staying in sight.
    level()->holdChanges = true;
    tapOn("button19");
    EXPECT_TRUE(child("pavoukUstrihnuti")->visible());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // The opened way to scene 19 passes exit id 0.
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(19, 0));
    EXPECT_TRUE(child("pavoukUstrihnuti")->visible());
    EXPECT_FALSE(child("pavouk")->visible());
}

TEST_F(Level03Scene18Test, TheCrabIsOfferedOnlyWhileHeldAndNotYetGiven) {
    struct Case {
        bool taken;
        bool used;
        bool offered;
    };
    // Only a crab that is taken and not yet used starts a drag; one not taken, or taken and
    // already used, does not.
    for (const auto& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.taken << c.used);
        // Each case runs on a fresh fixture.
        TearDown();
        SetUp();
        standAt18([c](Records& r) {
            r[11]["rakTaken"] = c.taken;
            r[18]["rakUsed"] = c.used;
        });
        // The touch begins and ends on the icon's centre, so no drop onto the spider happens.
        const auto from = iconCentre();
        touchBegin(from.x, from.y);
        tick();
        EXPECT_EQ(now()->crabDrag().started(), c.offered);
        touchEnd(from.x, from.y);
        tick();
    }
}

TEST_F(Level03Scene18Test, AMissedDropSendsTheIconHomeAndTheExitsComeBackOnlyThen) {
    standAt18(withCrab());
    // The icon's bar position is recorded before the miss.
    const platform::Point home{icon()->x(), icon()->y()};
    // A drop at 200, 500 misses the spider, so the state stays HANGING.
    dragCrabTo({200, 500});
    tick();
    EXPECT_EQ(state(), Level03Scene18::HANGING);
    EXPECT_NE(level()->inventoryOpen, 4);
    // While the icon goes home the exits stay off; once standing again the icon is back at its
    // recorded spot.
    EXPECT_FALSE(standing());
    EXPECT_NE(icon()->x(), home.x);
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    EXPECT_EQ(icon()->x(), home.x);
    EXPECT_EQ(icon()->y(), home.y);
    // Taken again, it counts.
    dragCrabTo(centre("pavouk"));
    tick();
    EXPECT_EQ(state(), Level03Scene18::CUTTING);
}

// The crab's drag notes its home at every drag start: an icon moved in the bar between two misses goes
// back to where the second drag found it.
TEST_F(Level03Scene18Test, ASecondMissSendsTheIconToWhereItsDragFoundIt) {
    standAt18(withCrab());
    dragCrabTo({200, 500});
    tick();
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    // Shifting the icon 30 units left between the two misses makes the second miss return it to
    // the shifted spot, not to the first home.
    const platform::Point moved{icon()->x() - 30, icon()->y()};
    icon()->setX(moved.x);
    dragCrabTo({200, 500});
    tick();
    ASSERT_TRUE(tickUntil([&] { return standing(); }, 20));
    EXPECT_EQ(icon()->x(), moved.x);
    EXPECT_EQ(icon()->y(), moved.y);
}

TEST_F(Level03Scene18Test, ARestoreInTheMiddleOfTheCutReplaysItAndAwardsTheCardOnlyOnce) {
    // The restore is run once without the card and once with the card already held at index 1.
    for (bool heldBefore : {false, true}) {
        SCOPED_TRACE(heldBefore);
        TearDown();
        SetUp();
        if (heldBefore) {
            card("pavoukUstrihnuti") = 1;
            global()["cardIndex"] = 1;
        }
        const int index = global()["cardIndex"].toInt();
        resume(18, [](Records& r) {
            r[11]["rakTaken"] = true;
            r[18]["pavoukState"] = Level03Scene18::CUTTING;
        });
        // The restore jumps to or past 18-pavouk02 and replays scene18maji_kraba; rakUsed reads
        // true though the prepare never set it, and visited stays false.
        EXPECT_GE(movie()->currentFrame(), frameOf("18-pavouk02"));
        EXPECT_EQ(playing(Level03Scene18::SOUND_CHANNEL), "scene18maji_kraba");
        EXPECT_TRUE(record(18)["rakUsed"].toBoolean());
        EXPECT_FALSE(record(18)["visited"].toBoolean());
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 80));
        EXPECT_EQ(state(), Level03Scene18::CUT_DOWN);
        // With the card held beforehand, neither cardIndex nor the card changes; otherwise both
        // become index + 1, so an index of 3 gives a card of 4.
        EXPECT_EQ(global()["cardIndex"].toInt(), heldBefore ? index : index + 1);
        EXPECT_EQ(card("pavoukUstrihnuti").toInt(), heldBefore ? 1 : index + 1);
    }
}

TEST_F(Level03Scene18Test, LaterVisitsShowTheSpiderCutDownAndEachExitWalksToItsScene) {
    // Each exit is tried on a fresh fixture with the crab used and the spider already cut down.
    for (const auto& [exit, target] : {std::pair{"button17", 17}, std::pair{"button19", 19}}) {
        SCOPED_TRACE(exit);
        TearDown();
        SetUp();
        standAt18(withCrab(true, Level03Scene18::CUT_DOWN));
        EXPECT_FALSE(child("pavouk")->visible());
        EXPECT_TRUE(child("pavoukUstrihnuti")->visible());
        level()->holdChanges = true;
        tapOn(exit);
        EXPECT_FALSE(standing());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        // Both exits pass exit id 0.
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(target, 0));
    }
}

TEST_F(Level03Scene18Test, LeavingMidDragPutsTheIconHome) {
    standAt18(withCrab());
    // Holding its own pointer to the icon keeps the icon available to check after the level is
    // reset.
    auto crab = icon();
    const platform::Point home{crab->x(), crab->y()};
    const auto from = iconCentre();
    touchBegin(from.x, from.y);
    tick();
    // The drag moves the icon to 700, 500 without releasing it.
    touchMove(700, 500);
    tick();
    EXPECT_NE(crab->x(), home.x);
    // Going back to the menu and dropping the level mid-drag still leaves the icon at its bar spot
    // after one tick.
    root->backToMenu();
    level_.reset();
    tick();
    EXPECT_EQ(crab->x(), home.x);
    EXPECT_EQ(crab->y(), home.y);
}

}  // namespace
}  // namespace verdigrove::level03::testing
