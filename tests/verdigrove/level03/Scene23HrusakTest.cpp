// The pear creature of scene 23 on the real movie: its call and flight, the finger's hold with the
// song and the card, the drops and their catch line, the way home when its body is empty (the jumps
// at a flight segment and at "letend") and the road's taps that fill the snail.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/display/Sprite.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/entities/Scene23Hrusak.h"
#include "verdigrove/level03/entities/Scene23Snek.h"
#include "verdigrove/level03/scenes/Level03Scene23.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene23Hrusak;
using scenes::Level03Scene23;

// Gives tests the creature's entity, its clip, its frame labels and its saved state, plus two
// setups: a creature already in flight, and drops placed by hand.
class Scene23HrusakTest : public Level03SceneTest {
  protected:
    std::shared_ptr<Scene23Hrusak> hrusak() const { return scene<Level03Scene23>()->hrusak; }
    std::shared_ptr<platform::MovieClip> creatureClip() const { return clip("hrusak"); }
    int label(const std::string& name) const { return hrusak()->labels()->frame(name); }
    // The state lives in record 23 under "hrusakState". Tests read it here and sometimes write it
    // directly to force a branch.
    int state() const { return record(23)["hrusakState"].toInt(); }
    // The creature called and airborne, the finger up.
    void airborne() {
        resume(23);
        tick();
        tapOn("hrusak.buttonHrusak");
        ASSERT_EQ(state(), Scene23Hrusak::ARRIVING);
        ASSERT_TRUE(tickUntil([&] { return state() == Scene23Hrusak::AIRBORNE; }, 60));
    }
    // The drop is appended to curs and velocities together, so the same index refers to one drop
    // in both lists. Adding it to maskCur.blank gives it a parent, so a removal can be seen as a
    // null parent.
    std::shared_ptr<platform::MovieClip> addDrop(double x, double y, int velocity) {
        auto drop = hrusak()->Cur.create();
        drop->setX(x);
        drop->setY(y);
        hrusak()->curs.push_back(drop);
        hrusak()->velocities.push_back(velocity);
        std::dynamic_pointer_cast<platform::Sprite>(child("maskCur.blank"))->addChild(drop);
        return drop;
    }
};

// On resume the creature is hidden on frame 1 with its body full. After the tap it plays, becomes
// visible by the hrusakTelo label, and is AIRBORNE when it stops at clickStart.
TEST_F(Scene23HrusakTest, ItWaitsHiddenUntilTappedThenFliesInAndTakesTheFingerAtClickStart) {
    resume(23);
    tick(6);
    EXPECT_EQ(state(), Scene23Hrusak::IDLE);
    EXPECT_FALSE(child("hrusak.hrusak")->visible());
    EXPECT_EQ(creatureClip()->currentFrame(), 1);
    EXPECT_EQ(clip("hrusak.hrusak.telo")->currentFrame(), Scene23Hrusak::BODY_FULL) << "refilled";
    tapOn("hrusak.button");
    EXPECT_EQ(state(), Scene23Hrusak::ARRIVING);
    EXPECT_TRUE(creatureClip()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return creatureClip()->currentFrame() == label("hrusakTelo"); }, 10));
    EXPECT_TRUE(child("hrusak.hrusak")->visible());
    ASSERT_TRUE(tickUntil([&] { return state() == Scene23Hrusak::AIRBORNE; }, 60));
    EXPECT_EQ(creatureClip()->currentFrame(), label("clickStart"));
}

// A finger 400 pixels left of the body and 200 below it holds nothing. On the body, within 3
// frames, the creature is HELD, sings and takes the next card index. While held it empties its
// body frame by frame and drips; after release no new drops come.
TEST_F(Scene23HrusakTest, OnlyAFingerDownWithinReachHoldsItWhichSingsAwardsTheCardAndDrips) {
    airborne();
    const auto far = centre("hrusak.hrusak.telo");
    touchBegin(far.x - 400, far.y + 200);
    tick(10);
    EXPECT_EQ(state(), Scene23Hrusak::AIRBORNE);
    EXPECT_TRUE(hrusak()->curs.empty());
    touchEnd(far.x - 400, far.y + 200);
    tick();
    // cardIndex is read before the hold: the hold gives "hrusak" index + 1 and advances cardIndex
    // to it. A second hold leaves cardIndex unchanged.
    const int index = card("cardIndex").toInt();
    auto body = centre("hrusak.hrusak.telo");
    touchBegin(body.x, body.y);
    tick(3);
    EXPECT_EQ(state(), Scene23Hrusak::HELD);
    EXPECT_TRUE(hrusak()->over);
    EXPECT_EQ(playing(Scene23Hrusak::SONG_CHANNEL), "scene23opilecka_pisen");
    EXPECT_EQ(card("hrusak").toInt(), index + 1);
    tick(10);
    EXPECT_FALSE(hrusak()->curs.empty());
    EXPECT_LT(clip("hrusak.hrusak.telo")->currentFrame(), Scene23Hrusak::BODY_FULL);
    EXPECT_EQ(clip("hrusak.hrusak")->currentFrame(), clip("hrusak.hrusak.telo")->currentFrame());
    touchEnd(body.x, body.y);
    tick(2);
    EXPECT_EQ(state(), Scene23Hrusak::AIRBORNE);
    const size_t drops = hrusak()->curs.size();
    tick(10);
    EXPECT_EQ(hrusak()->curs.size(), drops) << "no drop without the finger";
    touchBegin(body.x, body.y);
    tick(3);
    EXPECT_EQ(card("cardIndex").toInt(), index + 1) << "the card once";
    touchEnd(body.x, body.y);
}

// One frame of a drop: (x, y, speed, snail there) → (y, speed, caught).
TEST_F(Scene23HrusakTest, ADropFallsSettlesOnTheCatchLineAndIsCaughtOnlyOverTheMouth) {
    // A drop's start (x, y, velocity) and the snail's state, followed by the expected y and
    // velocity one frame later and whether the snail caught it.
    struct Case {
        const char* name;
        double x, y;
        int velocity;
        int snekState;
        double y2;
        int velocity2;
        bool caught;
    };
    // Outside the catch zone, gravity adds 1 to the speed before the move: 100 at speed 5 goes to
    // 106 at speed 6. Inside the zone the speed stays, and the drop stops on the line at 150: 140
    // goes to 145, and 148 goes to 150 rather than 153. Only a drop on the line at x -135, with
    // snekState 0, is caught; x -50, x -185 and snekState 1 all keep falling.
    const Case cases[] = {
        {"above the mouth, no gravity", -135, 140, 5, 0, 145, 5, false},
        {"overshooting: onto the line", -135, 148, 5, 0, 150, 5, false},
        {"on the line: caught", -135, 150, 5, 0, 150, 5, true},
        {"above the zone: gravity", -135, 100, 5, 0, 106, 6, false},
        {"beside the mouth", -50, 150, 5, 0, 156, 6, false},
        {"left of the mouth", -185, 150, 5, 0, 156, 6, false},
        {"snail gone", -135, 150, 5, 1, 156, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture, so drops and the snail's frame from earlier cases
        // cannot carry over.
        TearDown();
        SetUp();
        resume(23, [&](Records& r) {
            r[23]["snekState"] = c.snekState;
            r[23]["snekFrame"] = 20;
        });
        // The state is forced to ARRIVING because drops stay still while the creature is IDLE, as
        // the next test shows.
        record(23)["hrusakState"] = Scene23Hrusak::ARRIVING;
        auto drop = addDrop(c.x, c.y, c.velocity);
        tick();
        EXPECT_EQ(record(23)["snekFrame"].toInt(), c.caught ? 21 : 20);
        EXPECT_EQ(drop->visible(), !c.caught);
        EXPECT_EQ(drop->parent() != nullptr, !c.caught);
        if (!c.caught) {
            EXPECT_DOUBLE_EQ(drop->y(), c.y2);
            EXPECT_EQ(hrusak()->velocities[0], c.velocity2);
        }
    }
}

// A drop at 401 is removed within a frame. The drop at 0 with speed 2 moves to 3, since gravity
// raises its speed to 3 first, and it then stays at 3 for 5 frames once the state is IDLE.
TEST_F(Scene23HrusakTest, DropsOutOfViewAreRemovedAndDropsFreezeWhileTheCreatureIsHome) {
    resume(23);
    record(23)["hrusakState"] = Scene23Hrusak::ARRIVING;
    auto low = addDrop(100, 401, 20);
    auto high = addDrop(100, 0, 2);
    tick();
    EXPECT_FALSE(low->visible());
    EXPECT_EQ(low->parent(), nullptr);
    EXPECT_DOUBLE_EQ(high->y(), 3);
    record(23)["hrusakState"] = Scene23Hrusak::IDLE;
    tick(5);
    EXPECT_DOUBLE_EQ(high->y(), 3);
}

TEST_F(Scene23HrusakTest, EmptyItTurnsHomeAtTheNextSegmentThroughHrusakNavrat) {
    airborne();
    // Waiting until one frame past out1 means the next segment boundary is out2, where the empty
    // creature must turn home.
    ASSERT_TRUE(tickUntil([&] { return creatureClip()->currentFrame() == label("out1") + 1; }, 10));
    record(23)["hrusakState"] = Scene23Hrusak::EMPTY;
    ASSERT_TRUE(tickUntil([&] { return state() == Scene23Hrusak::IDLE; }, 20));
    EXPECT_EQ(creatureClip()->currentFrame(), label("hrusak-navrat")) << "jumped from out2, handled at once";
    EXPECT_TRUE(creatureClip()->isPlaying());
    EXPECT_FALSE(child("hrusak.hrusak")->visible());
    EXPECT_EQ(playing(Scene23Hrusak::BUZZ_CHANNEL), "scene23bzuci_v_dalce");
    ASSERT_TRUE(tickUntil([&] { return creatureClip()->currentFrame() == 1; }, 30));
    tick(2);
    EXPECT_FALSE(creatureClip()->isPlaying());
    EXPECT_EQ(clip("hrusak.hrusak.telo")->currentFrame(), Scene23Hrusak::BODY_FULL);
    tapOn("hrusak.buttonHrusak");
    EXPECT_EQ(state(), Scene23Hrusak::ARRIVING) << "it can be called again";
}

// When the flight reaches letend it jumps back to out1 and keeps playing. Emptying the creature
// one frame before letend sends it to hrusak-navrat and IDLE on the very next frame.
TEST_F(Scene23HrusakTest, AtLetendTheFlightLoopsToOut1WhoseNestedPassStillTurnsAnEmptyCreatureHome) {
    airborne();
    ASSERT_TRUE(tickUntil([&] { return creatureClip()->currentFrame() == label("letend") - 1; }, 60));
    tick();
    EXPECT_EQ(creatureClip()->currentFrame(), label("out1"));
    EXPECT_TRUE(creatureClip()->isPlaying());
    EXPECT_EQ(state(), Scene23Hrusak::AIRBORNE);
    ASSERT_TRUE(tickUntil([&] { return creatureClip()->currentFrame() == label("letend") - 1; }, 60));
    record(23)["hrusakState"] = Scene23Hrusak::EMPTY;
    tick();
    EXPECT_EQ(creatureClip()->currentFrame(), label("hrusak-navrat"));
    EXPECT_EQ(state(), Scene23Hrusak::IDLE);
}

TEST_F(Scene23HrusakTest, LeavingMidFlightStopsItsSoundsAndAReturnStartsIdle) {
    airborne();
    auto body = centre("hrusak.hrusak.telo");
    touchBegin(body.x, body.y);
    tick(5);
    ASSERT_EQ(state(), Scene23Hrusak::HELD);
    // holdChanges is cleared while the creature is HELD, just before the finger lifts and the
    // scene is re-entered from 23.
    level()->holdChanges = false;
    touchEnd(body.x, body.y);
    arrive(23, 23);
    // The new visit must start clean: IDLE, no drops, the clip on frame 1 and no song channel left
    // over from the interrupted hold.
    EXPECT_EQ(state(), Scene23Hrusak::IDLE);
    EXPECT_TRUE(hrusak()->curs.empty());
    EXPECT_EQ(creatureClip()->currentFrame(), 1);
    EXPECT_FALSE(sounds()->hasChannel(Scene23Hrusak::SONG_CHANNEL));
}

// The taps of data/scripts/level3-s23-25.script in scene 23: the creature called, the finger held
// on its body and moved after it until the snail has gone, then back to scene 22.
TEST_F(Scene23HrusakTest, TheRoadsHoldFillsTheSnailWhichLeavesAndTheExitLeadsBackToScene22) {
    arrive(23, 22);
    // With holdChanges set, the scene change requested by the exit is collected in heldChanges,
    // which the last check reads as (22, 0).
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("23-rozcesti"); }, 60));
    tick(5);
    tapOn("hrusak.buttonHrusak");
    tick(26);
    auto body = centre("hrusak.hrusak.telo");
    touchBegin(body.x, body.y);
    // Twenty moves, six frames apart, keep the finger on the flying body. With the final tick(6),
    // the hold lasts 126 frames, which is enough to fill the snail (snekState 1) and award both
    // cards.
    for (int move = 0; move < 20; ++move) {
        tick(6);
        body = centre("hrusak.hrusak.telo");
        touchMove(body.x, body.y);
    }
    tick(6);
    touchEnd(body.x, body.y);
    tick();
    EXPECT_EQ(record(23)["snekState"].toInt(), 1);
    EXPECT_GT(card("hrusak").toInt(), 0);
    EXPECT_GT(card("snekHru").toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return child("button22")->visible(); }, 100));
    tick(5);
    tapOn("button22");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(22, 0));
}

}  // namespace
}  // namespace verdigrove::level03::testing
