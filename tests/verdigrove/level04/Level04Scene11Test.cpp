// House 11 on its movie: resumed and entered from the square, the stove's scene, the pumpkin dragged
// onto the stove or the mother (the chicken once, also with the icon over both), the house's own ways
// with the item drag (the icon not armed again while held, the hit that waits for the rest), later
// visits, the gnomes' card, the door and the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scene11TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/core/InventoryItemDrag.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene11;

class Level04Scene11Test : public House11Test {
  protected:
    static Prepare pumpkinHeld() {
        return [](Records& r) { hold(r, "dyne"); };
    }
    static platform::Rectangle bounds(const std::shared_ptr<platform::DisplayObject>& object) {
        return object->getBounds(&platform::Player::instance().stage());
    }
    static bool meet(const platform::Rectangle& a, const platform::Rectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    int pumpkin() const { return record(9)["dyne"].toInt(); }
    int chicken() const { return record(1)["kure09"].toInt(); }
    // Takes the pumpkin's icon and moves it (the finger still down).
    void holdPumpkinAt(platform::Point to) {
        const auto from = barIconCentre("dyne");
        touchBegin(from.x, from.y);
        tick();
        touchMove(to.x, to.y);
        tick();
    }
};

// Resumed, the kitchen stands at rest; from the square the party walks in with the door sound and the
// town music fades out.
TEST_F(Level04Scene11Test, ResumedOrFromTheSquareThePartyRestsWithTheDoorAndTheStove) {
    for (const bool fromSquare : {false, true}) {
        SCOPED_TRACE(fromSquare);
        TearDown();
        SetUp();
        if (fromSquare) {
            arrive(KITCHEN, 22, 11, [](Records&) {
                sounds()->playSound("podklad_mesto", Level04SoundManager::TOWN_MUSIC_CHANNEL,
                                    Level04SoundManager::ENDLESS, 0);
            });
            ASSERT_NE(house(), nullptr);
            EXPECT_GT(movie()->currentFrame(), frameOf("D11-prichod"));
            EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "11prichod_a_odchod");
            EXPECT_FALSE(house()->travelButtonsAllowed());
            advance(0.35);
            EXPECT_EQ(playing(Level04SoundManager::TOWN_MUSIC_CHANNEL), "");
            ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
            tick(2);
        } else {
            restAt11();
            EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
        }
        EXPECT_TRUE(resting());
        EXPECT_TRUE(record(KITCHEN)["visited"].toBoolean());
        EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "11podklad");
        EXPECT_FALSE(shown("kure"));
        EXPECT_FALSE(clip("kure")->isPlaying());
        EXPECT_TRUE(shown("kamnaButton"));
        EXPECT_TRUE(shown("dvereButton"));
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::Sprite>(child("fore"))->mouseEnabled());
        // Every prop is bound to its clip.
        EXPECT_NE(house()->firstPot(), nullptr);
        EXPECT_NE(house()->secondPot(), nullptr);
        EXPECT_NE(house()->chimney(), nullptr);
        EXPECT_NE(house()->bed(), nullptr);
        EXPECT_NE(house()->cabinet(), nullptr);
    }
}

TEST_F(Level04Scene11Test, TheStoveTappedPlaysItsSceneAndTheRestArmsItAgain) {
    restAt11();
    tapOn("kamnaButton");
    EXPECT_GT(movie()->currentFrame(), frameOf("D11-kure"));
    EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "11nemaji_dyni");
    EXPECT_FALSE(shown("kamnaButton"));
    EXPECT_FALSE(shown("dvereButton"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick(2);
    EXPECT_TRUE(shown("kamnaButton"));
    EXPECT_EQ(chicken(), 0);
    sounds()->stopChannel(Level04Scene11::STOVE_CHANNEL);
    tapOn("kamnaButton");
    EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "11nemaji_dyni");
}

// The pumpkin on the stove, on the mother, or over both: the sequence once, the chicken, the cheer.
TEST_F(Level04Scene11Test, ThePumpkinOnTheStoveOrTheMotherWinsTheChickenOnce) {
    struct Case {
        const char* target;
        bool both;
    };
    const Case cases[] = {{"kamnaButton", false}, {"mamaButton", false}, {"kamnaButton", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        SCOPED_TRACE(c.both);
        TearDown();
        SetUp();
        restAt11(pumpkinHeld());
        auto to = centre(c.target);
        holdPumpkinAt(to);
        if (c.both) {
            // The icon's middle over the stove's right edge, where the mother begins.
            const auto stove = bounds(child("kamnaButton"));
            const auto held = bounds(barIcon("dyne"));
            to.x += stove.x + stove.width - (held.x + held.width / 2);
            touchMove(to.x, to.y);
            tick();
        }
        EXPECT_TRUE(house()->dragging());
        EXPECT_EQ(level()->inventoryOpen, 4);
        const auto icon = bounds(barIcon("dyne"));
        EXPECT_TRUE(meet(icon, bounds(child(c.target))));
        EXPECT_EQ(meet(icon, bounds(child("kamnaButton"))) && meet(icon, bounds(child("mamaButton"))),
                  c.both);
        touchEnd(to.x, to.y);
        tick();
        EXPECT_FALSE(house()->dragging());
        EXPECT_NE(level()->inventoryOpen, 4);
        EXPECT_FALSE(barIcon("dyne")->visible());
        EXPECT_FALSE(shown("dvereButton"));
        EXPECT_FALSE(shown("kamnaButton"));
        EXPECT_FALSE(house()->pumpkinWaiting());
        const int started = movie()->currentFrame();
        EXPECT_GE(started, frameOf("D11-dyne"));
        EXPECT_LE(started, frameOf("D11-dyne") + 1);
        EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "11maji_dyni");
        // The icon waits at its place in the bar, out of sight.
        EXPECT_EQ(barIcon("dyne")->x(), house()->pumpkinDrag()->bar().home().x);
        EXPECT_EQ(barIcon("dyne")->y(), house()->pumpkinDrag()->bar().home().y);
        // One run of the sequence: it reaches its end in its own length.
        const int length = frameOf("D11-dyneend") - started;
        tick(length - 1);
        EXPECT_EQ(pumpkin(), Level04Model::HELD);
        tick();
        EXPECT_TRUE(shown("kure"));
        EXPECT_EQ(playing(Level04Scene11::CHICKEN_CHANNEL), "11ziskame_kure");
        EXPECT_EQ(pumpkin(), Level04Model::GONE);
        EXPECT_EQ(chicken(), Level04Model::GONE);
        ASSERT_TRUE(tickUntil([&] { return at("radostSound"); }, 20));
        tick();
        EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu2");
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
        tick(2);
        // The chicken stands still at its frame 27; only the door is armed.
        EXPECT_EQ(clip("kure")->currentFrame(), Level04Scene11::KURE_LAST_FRAME);
        EXPECT_FALSE(clip("kure")->isPlaying());
        EXPECT_FALSE(shown("kamnaButton"));
        EXPECT_TRUE(shown("dvereButton"));
        EXPECT_FALSE(house()->pumpkinWaiting());
    }
}

// House 11's ways with the item drag (the common drag arms the icon wherever its user asks, and a hit
// runs the reaction inside the drop): a rest reached while the icon is held does not arm it again,
// and a hit during the stove's scene waits for the rest.
TEST_F(Level04Scene11Test, ARestWhileThePumpkinIsHeldDoesNotArmItsIconAgain) {
    restAt11(pumpkinHeld());
    tapOn("kamnaButton");
    holdPumpkinAt({150, 520});
    ASSERT_TRUE(house()->dragging());
    // The stove's scene ends under the held icon.
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick(2);
    ASSERT_TRUE(house()->dragging());
    touchEnd(150, 520);
    tick();
    EXPECT_FALSE(house()->dragging());
    EXPECT_TRUE(resting());
    // Gliding home, the icon takes no touch.
    tick(3);
    const auto mid = barIconCentre("dyne");
    touchBegin(mid.x, mid.y);
    tick();
    EXPECT_FALSE(house()->pumpkinDrag()->dragging());
    touchEnd(mid.x, mid.y);
    advance(core::BarItemDrag::HOME_TIME);
    // Home, it can be given.
    dragBarIcon("dyne", centre("kamnaButton"));
    tick();
    EXPECT_GE(movie()->currentFrame(), frameOf("D11-dyne"));
}

TEST_F(Level04Scene11Test, APumpkinDroppedDuringTheStovesSceneWaitsForTheRest) {
    restAt11(pumpkinHeld());
    tapOn("kamnaButton");
    dragBarIcon("dyne", centre("kamnaButton"));
    tick();
    EXPECT_TRUE(house()->pumpkinWaiting());
    EXPECT_GT(movie()->currentFrame(), frameOf("D11-kure"));
    EXPECT_LT(movie()->currentFrame(), frameOf("D11-kureend"));
    EXPECT_FALSE(barIcon("dyne")->visible());
    EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "11nemaji_dyni");
    ASSERT_TRUE(tickUntil([&] { return !house()->pumpkinWaiting(); }, 40));
    EXPECT_GE(movie()->currentFrame(), frameOf("D11-dyne"));
    EXPECT_LE(movie()->currentFrame(), frameOf("D11-dyne") + 1);
    EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "11maji_dyni");
    // The rest on the way let neither the door nor the stove open.
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("kamnaButton"));
    ASSERT_TRUE(tickUntil([&] { return chicken() == Level04Model::GONE; }, 60));
}

TEST_F(Level04Scene11Test, AMissedPumpkinGoesHomeAndTheKitchenStaysAsItWas) {
    restAt11(pumpkinHeld());
    const auto home = house();
    dragBarIcon("dyne", {480, 560});
    tick();
    EXPECT_FALSE(house()->pumpkinWaiting());
    EXPECT_TRUE(resting());
    EXPECT_TRUE(barIcon("dyne")->visible());
    EXPECT_EQ(pumpkin(), Level04Model::HELD);
    advance(core::BarItemDrag::HOME_TIME + 0.05);
    EXPECT_EQ(barIcon("dyne")->x(), house()->pumpkinDrag()->bar().home().x);
    EXPECT_TRUE(at("D11"));
}

// Once the chicken has been won the stove is quiet and the pumpkin is no longer asked for.
TEST_F(Level04Scene11Test, LaterVisitsAfterTheChickenOfferNeitherTheStoveNorThePumpkin) {
    restAt11([](Records& r) {
        r[9]["dyne"] = Level04Model::GONE;
        r[1]["kure09"] = Level04Model::GONE;
    });
    EXPECT_FALSE(shown("kure"));
    tapOn("kamnaButton");
    EXPECT_EQ(playing(Level04Scene11::STOVE_CHANNEL), "");
    EXPECT_TRUE(resting());
}

// The gnomes' card: all four found, in any order, gives it once; a hiding place not found (or missing
// from the record) gives nothing.
TEST_F(Level04Scene11Test, TheGnomesCardNeedsAllFourAndIsGivenOnce) {
    restAt11();
    const char* keys[] = {"skritekPostel", "kastrol2", "skritek", "kastrol1"};
    for (const char* key : keys) {
        EXPECT_EQ(skritci(), 0) << key;
        house()->checkSkritek();
        EXPECT_EQ(skritci(), 0) << key;
        record(KITCHEN)[key] = 1;
    }
    const int index = global()["cardIndex"].toInt();
    house()->checkSkritek();
    EXPECT_EQ(skritci(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "skritci");
    EXPECT_EQ(global()["highlight"].toInt(), 1);
    house()->checkSkritek();
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    EXPECT_EQ(skritci(), index + 1);
}

TEST_F(Level04Scene11Test, AHidingKeyMissingFromTheRecordCountsAsNotFound) {
    restAt11();
    for (const char* key : {"kastrol1", "kastrol2", "skritek"})
        record(KITCHEN)[key] = 1;
    record(KITCHEN).erase("skritekPostel");
    house()->checkSkritek();
    EXPECT_EQ(skritci(), 0);
    EXPECT_FALSE(record(KITCHEN).hasOwnProperty("skritekPostel"));
}

TEST_F(Level04Scene11Test, TheDoorTakesTheKitchensHotSpotsAndLeadsToTheSquare) {
    restAt11(pumpkinHeld());
    tapOn("dvereButton");
    EXPECT_GT(movie()->currentFrame(), frameOf("D11-odchod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "11prichod_a_odchod");
    EXPECT_FALSE(shown("kamnaButton"));
    // On the way out neither the pumpkin nor a prop answers.
    dragBarIcon("dyne", centre("kamnaButton"));
    tick();
    EXPECT_FALSE(house()->pumpkinWaiting());
    for (const char* prop : {"kastrol01.button", "skrinka.button", "skritek.button"})
        tapOn(prop);
    EXPECT_EQ(frameOfProp("kastrol01"), 1);
    EXPECT_EQ(frameOfProp("skrinka"), 1);
    EXPECT_EQ(kitchen("skritek"), 0);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 11}}));
    EXPECT_TRUE(at("D11-odchodend"));
}

TEST_F(Level04Scene11Test, TheTeardownStopsTheMusicAndFadesTheKitchensChannels) {
    restAt11();
    for (int channel : {10, 11, 12})
        sounds()->playSound("11suplik", channel, Level04SoundManager::ENDLESS, 0);
    house()->removeListeners();
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "");
    EXPECT_EQ(house()->firstPot(), nullptr);
    EXPECT_EQ(house()->cabinet(), nullptr);
    EXPECT_NE(playing(10), "");
    advance(0.25);
    for (int channel : {10, 11, 12})
        EXPECT_EQ(playing(channel), "") << channel;
}

}  // namespace
}  // namespace verdigrove::level04::testing
