// House 16 on its real movie (data/04/4_16): the scientist's windows for a revive; the walk in from
// the square and the rest; the revival (card "frankenstein", once); the loop of `frankUvod`; the egg
// dragged into the device (a miss flies back) and hatched into chicken 1; the chicken's run-off
// pending when the house is left; the ball, the stand and the door's two walks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level04/scenes/Level04Scene16.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene16;

constexpr int LAB16 = 16;

TEST(Scene16ReviveWindows, TheScientistTakesAReviveOnlyInHisWindows) {
    struct Case {
        int frame;
        int entry;
    };
    for (const auto& c : {Case{1, 196}, Case{20, 196}, Case{33, 196}, Case{34, 0}, Case{38, 0}, Case{43, 0},
                          Case{44, 209}, Case{100, 209}, Case{139, 209}, Case{140, 0}, Case{155, 0},
                          Case{156, 196}, Case{194, 196}, Case{195, 0}, Case{200, 0}})
        EXPECT_EQ(Level04Scene16::reviveEntry(c.frame), c.entry) << c.frame;
}

class Level04Scene16Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene16> house() const { return scene<Level04Scene16>(); }
    bool resting() const { return house() && at(Level04Scene16::REST) && house()->travelButtonsAllowed(); }
    // Resumed at the rest (with the records `prepare` leaves), scene changes held.
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(LAB16, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
        tick();
    }
    static Prepare awakeWithEgg(int usedVejce = 0) {
        return [=](Records& r) {
            r[LAB16]["zombieWaked"] = 1;
            r[LAB16]["usedVejce"] = usedVejce;
            if (usedVejce == 0) hold(r, "vejce");
        };
    }
    // `frankUvod` held on `frame` for the scene's next pass.
    void uvodAt(int frame, bool play = false) {
        if (play)
            clip("frankUvod")->gotoAndPlay(frame);
        else
            clip("frankUvod")->gotoAndStop(frame);
    }
    static double volume(int channel) { return sounds()->getVolume(channel); }
    std::vector<std::pair<int, int>> square() const { return {{22, LAB16}}; }
};

TEST_F(Level04Scene16Test, FromTheSquareThePartyWalksInAndAtRestTheRoomTakesTaps) {
    ASSERT_NE(arrive(LAB16, 22, 0, [](Records& r) { r[LAB16]["visited"] = false; }), nullptr);
    level()->holdChanges = true;
    EXPECT_GE(movie()->currentFrame(), frameOf("D16-prichod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "16prichod_a_odchod");
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "16podklad");
    EXPECT_EQ(playing(Level04Scene16::HELICOPTER_CHANNEL), "16vrtulnik");
    EXPECT_DOUBLE_EQ(volume(Level04Scene16::HELICOPTER_CHANNEL), 0);
    EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "16pobihani_vedatora2");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(record(LAB16)["visited"].toBoolean()) << "visited only at the rest";
    EXPECT_TRUE(shown("zombie"));
    EXPECT_TRUE(shown("frankUvod"));
    EXPECT_FALSE(shown("frankSachy"));
    EXPECT_FALSE(shown("kureTakeButton"));
    EXPECT_FALSE(shown("vejce"));
    EXPECT_FALSE(shown("kure"));
    EXPECT_FALSE(shown("vejceStrepy"));
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick();
    EXPECT_TRUE(record(LAB16)["visited"].toBoolean());
    EXPECT_TRUE(shown("oziveniButton"));
    EXPECT_TRUE(shown("kouleButton"));
    EXPECT_TRUE(shown("podstavec.mic"));
    // The stand plays its ball and takes taps again at its end.
    tapOn("podstavec.button");
    EXPECT_EQ(playing(Level04Scene16::STAND_CHANNEL), "16mic");
    EXPECT_GT(clip("podstavec")->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return clip("podstavec")->currentFrame() == 1; }, 40));
    EXPECT_TRUE(shown("podstavec.button"));
    sounds()->stopChannel(Level04Scene16::STAND_CHANNEL);
    tapOn("podstavec.button");
    EXPECT_EQ(playing(Level04Scene16::STAND_CHANNEL), "16mic");
}

// A revive tap waits for the scientist's windows; the cut-scene ends awake with the card, once.
TEST_F(Level04Scene16Test, TheReviveWakesTheCreatureFromTheScientistsWindowsWithTheCardOnce) {
    struct Case {
        int frame;
        int entry;
    };
    for (const auto& c :
         {Case{20, Level04Scene16::UVOD_REACTION}, Case{100, Level04Scene16::UVOD_REACTION_LATE}}) {
        SCOPED_TRACE(c.frame);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(atRest());
        uvodAt(c.frame);
        tapOn("oziveniButton");
        EXPECT_FALSE(house()->reviveWaiting());
        EXPECT_GE(clip("frankUvod")->currentFrame(), c.entry);
        EXPECT_LT(clip("frankUvod")->currentFrame(), c.entry + 3);
        EXPECT_FALSE(house()->travelButtonsAllowed());
        EXPECT_FALSE(shown("oziveniButton"));
        EXPECT_FALSE(shown("kouleButton"));
        EXPECT_FALSE(shown("ciferniky.c1.button"));
        EXPECT_FALSE(shown("v1.button"));
        if (c.entry == Level04Scene16::UVOD_REACTION) {
            EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "16pobihani_vedatora2");
            EXPECT_DOUBLE_EQ(volume(Level04Scene16::SCIENTIST_CHANNEL), 1);
        } else {
            advance(0.1);
            EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "16pobihani_vedatora2")
                << "faded, not stopped";
            EXPECT_DOUBLE_EQ(volume(Level04Scene16::SCIENTIST_CHANNEL), 0);
        }
        ASSERT_TRUE(tickUntil([&] { return at("gotoOdchod"); }, 120));
        tick();
        EXPECT_FALSE(shown("frankUvod"));
        EXPECT_EQ(clip("frankUvod")->currentFrame(), Level04Scene16::UVOD_HIDDEN);
        EXPECT_FALSE(shown("zombie"));
        EXPECT_EQ(record(LAB16)["zombieWaked"].toInt(), 1);
        EXPECT_GT(card("frankenstein").toInt(), 0);
        EXPECT_EQ(global()["lastCard"].toString(), "frankenstein");
        EXPECT_EQ(playing(Level04Scene16::UPSTAIRS_CHANNEL), "16vedec_pobiha_nahore");
        EXPECT_TRUE(house()->travelButtonsAllowed());
        EXPECT_TRUE(shown("ciferniky.c1.button"));
        EXPECT_TRUE(shown("v6.button"));
        EXPECT_FALSE(shown("oziveniButton")) << "back with the next rest";
        // Out from there by the second walk.
        tapOn("dvereButton");
        EXPECT_GE(movie()->currentFrame(), frameOf("D16-odchodB"));
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
        EXPECT_EQ(level()->heldChanges, square());
    }
    // Awake, the revive only plays the empty device: no card again, nothing changes.
    const int index = global()["cardIndex"].toInt();
    const int place = card("frankenstein").toInt();
    TearDown();
    SetUp();
    global()["cardIndex"] = index;
    card("frankenstein") = place;
    ASSERT_NO_FATAL_FAILURE(atRest([](Records& r) { r[LAB16]["zombieWaked"] = 1; }));
    EXPECT_FALSE(shown("frankUvod"));
    EXPECT_TRUE(shown("frankSachy"));
    EXPECT_FALSE(shown("podstavec.mic"));
    EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "16kopou_si_micem");
    tapOn("podstavec.button");
    EXPECT_EQ(playing(Level04Scene16::STAND_CHANNEL), "") << "the stand plays only while the creature sleeps";
    tapOn("oziveniButton");
    EXPECT_EQ(playing(Level04Scene16::DEVICE_CHANNEL), "16lampion_zapne_laser");
    EXPECT_GE(movie()->currentFrame(), frameOf("D16-prazdny"));
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 60));
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
    EXPECT_EQ(card("frankenstein").toInt(), place);
    EXPECT_EQ(record(LAB16)["usedVejce"].toInt(), 0);
    EXPECT_EQ(record(1)["kure01"].toInt(), 0);
}

TEST_F(Level04Scene16Test, AReviveOutsideTheWindowsWaitsAndTheLoopRestartsOnlyWithoutOne) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    // Without a revive the loop goes back to 1 at 195 and restarts its sound.
    uvodAt(Level04Scene16::UVOD_LOOP_END - 1, true);
    sounds()->stopChannel(Level04Scene16::SCIENTIST_CHANNEL);
    tick(2);
    EXPECT_LE(clip("frankUvod")->currentFrame(), 2);
    EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "16pobihani_vedatora2");
    // At 38 the tap waits, at 44 the scientist takes it.
    uvodAt(38);
    tapOn("oziveniButton");
    tick(3);
    EXPECT_TRUE(house()->reviveWaiting());
    EXPECT_EQ(clip("frankUvod")->currentFrame(), 38);
    uvodAt(44);
    tick();
    EXPECT_FALSE(house()->reviveWaiting());
    EXPECT_GE(clip("frankUvod")->currentFrame(), Level04Scene16::UVOD_REACTION_LATE);
}

TEST_F(Level04Scene16Test, AWaitingReviveLetsTheLoopPlayOnInto196) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    uvodAt(150);
    tapOn("oziveniButton");
    EXPECT_TRUE(house()->reviveWaiting());
    uvodAt(Level04Scene16::UVOD_LOOP_END, true);
    tick();
    EXPECT_EQ(clip("frankUvod")->currentFrame(), Level04Scene16::UVOD_REACTION);
    ASSERT_TRUE(tickUntil([&] { return at("gotoOdchod"); }, 120));
    EXPECT_EQ(record(LAB16)["zombieWaked"].toInt(), 1);
}

// The egg into the device (a miss flies back first), then the revive hatches chicken 1.
TEST_F(Level04Scene16Test, TheEggDraggedIntoTheDeviceHatchesChickenOneAtTheRevive) {
    ASSERT_NO_FATAL_FAILURE(atRest(awakeWithEgg()));
    EXPECT_FALSE(shown("zombie"));
    EXPECT_FALSE(shown("vejce"));
    const double homeX = barIcon("vejce")->x();
    const double homeY = barIcon("vejce")->y();
    // A drop far from the device flies home in 0.5 s and can be dragged again; the door is open.
    dragBarIcon("vejce", {900, 560});
    tick();
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_EQ(record(3)["vejce"].toInt(), Level04Model::HELD);
    advance(0.6);
    EXPECT_NEAR(barIcon("vejce")->x(), homeX, 1);
    EXPECT_NEAR(barIcon("vejce")->y(), homeY, 1);
    // Over the device: the egg is placed.
    const auto device = centre("kureTakeButton");
    dragBarIcon("vejce", {device.x + 55, device.y});
    tick();
    EXPECT_EQ(record(LAB16)["usedVejce"].toInt(), 1);
    EXPECT_EQ(record(3)["vejce"].toInt(), Level04Model::GONE);
    EXPECT_EQ(playing(Level04Scene16::STAND_CHANNEL), "16polozi_vejce");
    EXPECT_TRUE(shown("vejce"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return clip("vejce")->currentFrame() == Level04Scene16::EGG_RESTING; }, 60));
    tick(3);
    EXPECT_EQ(clip("vejce")->currentFrame(), Level04Scene16::EGG_RESTING);
    // The revive with the egg: hatched, the chicken counted at "kureTake", off a second later.
    tapOn("oziveniButton");
    EXPECT_EQ(playing(Level04Scene16::DEVICE_CHANNEL), "16lampion_zapne_kure");
    ASSERT_TRUE(tickUntil([&] { return at("kureTake"); }, 60));
    EXPECT_TRUE(shown("kureStani"));
    EXPECT_TRUE(shown("vejceStrepy"));
    EXPECT_FALSE(shown("vejce"));
    EXPECT_EQ(record(1)["kure01"].toInt(), Level04Model::GONE);
    EXPECT_EQ(record(LAB16)["usedVejce"].toInt(), 2);
    EXPECT_FALSE(shown("kure"));
    advance(1.05);
    EXPECT_TRUE(shown("kure"));
    EXPECT_FALSE(shown("kureStani"));
    EXPECT_EQ(playing(Level04Scene16::CHICKEN_CHANNEL), "16klik_na_kure");
    ASSERT_TRUE(tickUntil([&] { return !shown("kure"); }, 40));
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 60));
    // A later visit: the shards, no chicken, no egg; the empty device.
    ASSERT_NE(arrive(LAB16, LAB16), nullptr);
    tick(2);
    EXPECT_TRUE(shown("vejceStrepy"));
    EXPECT_FALSE(shown("kure"));
    EXPECT_FALSE(shown("vejce"));
}

// The chicken's run-off is the scene's delayed call: a house left before it fires runs nothing of it.
TEST_F(Level04Scene16Test, TheChickensRunOffPendingWhenTheHouseIsLeftEndsWithIt) {
    ASSERT_NO_FATAL_FAILURE(atRest(awakeWithEgg(1)));
    EXPECT_TRUE(shown("vejce"));
    tapOn("oziveniButton");
    ASSERT_TRUE(tickUntil([&] { return at("kureTake"); }, 60));
    auto left = house();
    EXPECT_EQ(left->schedule().pendingTweens(), 1);
    ASSERT_NE(arrive(LAB16, LAB16), nullptr);
    EXPECT_NE(house(), left);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    sounds()->stopChannel(Level04Scene16::CHICKEN_CHANNEL);
    advance(1.5);
    EXPECT_EQ(playing(Level04Scene16::CHICKEN_CHANNEL), "");
    EXPECT_FALSE(shown("kure"));
    EXPECT_EQ(record(1)["kure01"].toInt(), Level04Model::GONE);
}

TEST_F(Level04Scene16Test, TheBallButtonPlaysItsCuesAndReturnsToTheRest) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("kouleButton");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("oziveniButton"));
    EXPECT_EQ(playing(Level04Scene16::UPSTAIRS_CHANNEL), "16pirko_vzletne_vrati");
    ASSERT_TRUE(tickUntil([&] { return at("k3"); }, 60));
    EXPECT_EQ(playing(Level04Scene16::BALL1_CHANNEL), "16koule1");
    EXPECT_EQ(playing(Level04Scene16::BALL2_CHANNEL), "16koule2");
    ASSERT_TRUE(tickUntil([&] { return at("k4"); }, 60));
    EXPECT_EQ(playing(Level04Scene16::BALL3_CHANNEL), "16koule3");
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 60));
    tick();
    EXPECT_TRUE(shown("oziveniButton"));
    EXPECT_TRUE(shown("kouleButton"));
}

// From the rest the door walks "D16-odchod"; the music and the scientist fade, the teardown the rest.
TEST_F(Level04Scene16Test, TheDoorFromTheRestLeavesForTheSquareAndTheHouseFallsSilent) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D16-odchod"));
    EXPECT_LT(movie()->currentFrame(), frameOf("D16-odchodend"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "16prichod_a_odchod");
    EXPECT_FALSE(shown("oziveniButton"));
    advance(0.4);
    EXPECT_EQ(playing(Level04Scene16::SCIENTIST_CHANNEL), "");
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, square());
    // The next house: this one's channels fade at its teardown.
    sounds()->playSound("juchu", Level04Scene16::UPSTAIRS_CHANNEL, Level04SoundManager::ENDLESS, 0);
    level()->holdChanges = false;
    ASSERT_NE(arrive(LAB16, LAB16), nullptr);
    advance(0.3);
    EXPECT_EQ(playing(Level04Scene16::UPSTAIRS_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level04::testing
