// House 15 and its junk shop on the house's real movie (data/04/4_15): the sealed shop resumed and
// walked into, the cork that opens it and the props shown step by step, the open shop on a later visit,
// the door only at rest, the party's joy, the way out and the teardown; and the shop's one-frame switch
// of the door picture, which leaving the house on that frame ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "House15TestSupport.h"
#include "verdigrove/level04/entities/Scene15Balon.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene15Vetesnictvi;
using scenes::Level04Scene15;

const char* const HOUSE15_PROPS[] = {"mura",      "pruzina", "balon",  "balonO",
                                     "slunecnik", "klavir",  "trezor", "fotak"};

class Level04Scene15Test : public House15Test {
  protected:
    int doorPicture() const { return clip("dvereButton")->currentFrame(); }
    void pullCork() {
        tapOn("spuntButton");
        ASSERT_GT(movie()->currentFrame(), frameOf("D15-veci01") - 1);
    }
};

TEST_F(Level04Scene15Test, ResumedSealedTheShopIsHiddenAndTheCorkOffered) {
    atRest();
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(keys()["visited"].toBoolean());
    EXPECT_TRUE(shown("spuntButton"));
    for (const char* prop : HOUSE15_PROPS)
        EXPECT_FALSE(shown(std::string("vetesnictvi.") + prop)) << prop;
    EXPECT_EQ(clip("vetesnictvi")->currentFrame(), 1);
    EXPECT_FALSE(clip("vetesnictvi")->isPlaying());
    EXPECT_EQ(doorPicture(), 1);
    EXPECT_EQ(playing(6), "15podklad");
    // The clock and the piano's tune run silent.
    EXPECT_EQ(playing(Scene15Vetesnictvi::CLOCK_CHANNEL), "15podklad_hodiny");
    EXPECT_EQ(volume(Scene15Vetesnictvi::CLOCK_CHANNEL), 0);
    EXPECT_EQ(playing(Scene15Vetesnictvi::PIANO_CHANNEL), "15piano_hrajeme");
    EXPECT_EQ(volume(Scene15Vetesnictvi::PIANO_CHANNEL), 0);
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    // A hidden prop takes no touch.
    tapProp("slunecnik.button");
    EXPECT_EQ(frame("slunecnik"), 1);
    EXPECT_TRUE(doorOpen());
    // Props already made are not made again when the clip is set once more.
    auto balloon = shop()->balon;
    shop()->setMovie(clip("vetesnictvi"));
    EXPECT_EQ(shop()->balon, balloon);
}

TEST_F(Level04Scene15Test, FromTheSquareThePartyWalksInAndTheDoorAndCorkWaitForTheRest) {
    ASSERT_NE(arrive(HOUSE15, 22), nullptr);
    level()->holdChanges = true;
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "15prichod_a_odchod");
    EXPECT_FALSE(resting());
    EXPECT_FALSE(doorOpen());
    house()->allowDvere();
    EXPECT_FALSE(doorOpen()) << "only at rest";
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick();
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(shown("spuntButton"));
}

TEST_F(Level04Scene15Test, TheCorkOpensTheShopAndShowsItsPropsStepByStep) {
    atRest();
    pullCork();
    EXPECT_FALSE(doorOpen());
    EXPECT_FALSE(shown("spuntButton"));
    EXPECT_EQ(playing(Level04Scene15::CORK_CHANNEL), "15odspuntovat");
    auto shopClip = clip("vetesnictvi");
    ASSERT_TRUE(tickUntil([&] { return at("vetesnictvi"); }, 30));
    tick();
    EXPECT_TRUE(shopClip->isPlaying());
    EXPECT_EQ(key("vetesnictvi"), 0) << "the animation only starts the shop";
    ASSERT_TRUE(tickUntil(
        [&] { return shopClip->currentFrame() == core::LabelTable::of(shopClip)->frame("balon"); }));
    tick();
    for (const char* prop : {"balon", "balonO", "slunecnik", "klavir", "fotak"})
        EXPECT_TRUE(shown(std::string("vetesnictvi.") + prop)) << prop;
    for (const char* prop : {"trezor", "pruzina", "mura"})
        EXPECT_FALSE(shown(std::string("vetesnictvi.") + prop)) << prop;
    ASSERT_TRUE(tickUntil([&] { return shown("vetesnictvi.trezor"); }, 20));
    EXPECT_FALSE(shown("vetesnictvi.pruzina"));
    ASSERT_TRUE(tickUntil([&] { return key("vetesnictvi") == 1; }, 30));
    EXPECT_TRUE(shown("vetesnictvi.pruzina"));
    EXPECT_FALSE(shown("vetesnictvi.mura")) << "the moth shows itself";
    EXPECT_EQ(doorPicture(), 1) << "one frame later";
    tick();
    EXPECT_EQ(doorPicture(), Scene15Vetesnictvi::DOOR_OPEN_FRAME);
    EXPECT_FALSE(shopClip->isPlaying());
    EXPECT_NEAR(volume(Scene15Vetesnictvi::CLOCK_CHANNEL), 1, 1e-9);
    // Back at rest the door opens; the cork is not offered again.
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 30));
    tick(2);
    EXPECT_TRUE(doorOpen());
    EXPECT_FALSE(shown("spuntButton"));
    tapOn("spuntButton");
    EXPECT_TRUE(resting());
}

TEST_F(Level04Scene15Test, AnOpenShopRestsAtItsEndWithTheClockFadingIn) {
    atRest(opened());
    auto shopClip = clip("vetesnictvi");
    EXPECT_EQ(shopClip->currentFrame(), core::LabelTable::of(shopClip)->frame("end"));
    EXPECT_FALSE(shopClip->isPlaying());
    EXPECT_EQ(doorPicture(), Scene15Vetesnictvi::DOOR_OPEN_FRAME);
    EXPECT_EQ(key("vetesnictvi"), 1);
    for (const char* prop : {"pruzina", "balon", "balonO", "slunecnik", "klavir", "trezor", "fotak"})
        EXPECT_TRUE(shown(std::string("vetesnictvi.") + prop)) << prop;
    EXPECT_FALSE(shown("vetesnictvi.mura"));
    EXPECT_EQ(playing(Scene15Vetesnictvi::CLOCK_CHANNEL), "15podklad_hodiny");
    EXPECT_GT(volume(Scene15Vetesnictvi::CLOCK_CHANNEL), 0);
    advance(1.1);
    EXPECT_NEAR(volume(Scene15Vetesnictvi::CLOCK_CHANNEL), 1, 1e-9);
    EXPECT_TRUE(doorOpen());
    tapOn("spuntButton");
    EXPECT_TRUE(resting()) << "no cork in an open shop";
}

TEST_F(Level04Scene15Test, AShopLeftBeforeItsEndIsSealedAgainOnTheNextVisit) {
    atRest();
    pullCork();
    ASSERT_TRUE(tickUntil([&] { return shown("vetesnictvi.balon"); }, 40));
    house()->removeListeners();
    EXPECT_EQ(key("vetesnictvi"), 0);
    ASSERT_NE(arrive(HOUSE15, 22), nullptr);
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick();
    EXPECT_FALSE(shown("vetesnictvi.balon"));
    EXPECT_TRUE(shown("spuntButton"));
}

// Keys a save should not hold restore nothing of their own: the house rests with its door open and
// offers no cork, and the props run as their clips do.
TEST_F(Level04Scene15Test, StatesOutOfRangeRestoreNothingAndTheHouseRuns) {
    atRest([](Records& r) {
        for (const char* name : {"vetesnictvi", "klavir", "trezor", "fotak", "mura"})
            r[HOUSE15][name] = 7;
    });
    EXPECT_TRUE(doorOpen());
    EXPECT_EQ(doorPicture(), 1);
    tapOn("spuntButton");
    EXPECT_TRUE(resting()) << "no cork";
    tick(60);
    EXPECT_TRUE(resting());
    EXPECT_TRUE(doorOpen());
}

// The shop's switch of the door picture is its own one-frame call: a house left on the frame the shop
// opens does not touch its door afterwards.
TEST_F(Level04Scene15Test, LeavingOnTheFrameTheShopOpensEndsTheDoorPicturesSwitch) {
    atRest();
    pullCork();
    ASSERT_TRUE(tickUntil([&] { return key("vetesnictvi") == 1; }, 80));
    auto container = shop();
    ASSERT_EQ(container->schedule().pendingTweens(), 1);
    auto door = clip("dvereButton");
    house()->removeListeners();
    EXPECT_EQ(container->schedule().pendingTweens(), 0);
    EXPECT_EQ(house()->vetesnictvi, nullptr);
    tick(3);
    EXPECT_EQ(door->currentFrame(), 1);
}

TEST_F(Level04Scene15Test, TheJoyShutsTheDoorCheersAndReturnsToTheRest) {
    atRest(opened());
    house()->radost();
    EXPECT_FALSE(doorOpen());
    EXPECT_TRUE(at("radost"));
    ASSERT_TRUE(tickUntil([&] { return at("radostSound"); }, 20));
    tick();
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu2");
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick(2);
    EXPECT_TRUE(doorOpen());
    EXPECT_FALSE(movie()->isPlaying());
}

// A balloon let go while the party is in an animation leaves the door shut until the party rests.
TEST_F(Level04Scene15Test, ABalloonLetGoDuringTheJoyLeavesTheDoorShutUntilTheRest) {
    atRest(opened());
    const auto telo = centre("vetesnictvi.balon.telo");
    touchBegin(telo.x, telo.y);
    tick();
    EXPECT_FALSE(doorOpen());
    house()->radost();
    touchEnd(telo.x, telo.y);
    tick();
    EXPECT_FALSE(doorOpen());
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick(2);
    EXPECT_TRUE(doorOpen());
}

TEST_F(Level04Scene15Test, TheDoorLeadsToTheSquareAndTheTeardownEndsTheShopsSounds) {
    atRest(opened());
    for (int channel : {10, 11, 12, 13, 14, 15})
        sounds()->playSound("15pruzina", channel, Level04SoundManager::ENDLESS, 0);
    tapOn("dvereButton");
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "15prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, HOUSE15}}));
    house()->removeListeners();
    for (int channel : {5, 6, 7})
        EXPECT_EQ(playing(channel), "") << channel;
    advance(0.25);
    for (int channel : {10, 11, 12, 13, 14, 15})
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_EQ(house()->vetesnictvi, nullptr);
}

}  // namespace
}  // namespace verdigrove::level04::testing
