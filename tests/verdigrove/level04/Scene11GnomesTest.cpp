// The kitchen's chimney gnome, bed gnome and cabinet on house 11's movie. The chimney: the first tap
// of a visit and a finger moving over it make it wait hidden for a touch to leave or lift, later taps
// bring it straight back, every touch checks the card. The bed: the first touch that ends anywhere
// wakes it, then each touch bounces it on with its pose's sound; a later visit finds it awake. The
// cabinet: open, the coin taken into the bar, shut and open again; a coin withdrawn by the level's
// bookkeeping before it was seen; a drawer left open with the coin inside.
#include <gtest/gtest.h>

#include <string>

#include "Scene11TestSupport.h"
#include "verdigrove/level04/entities/Scene11Skrinka.h"
#include "verdigrove/level04/entities/Scene11Skritek.h"
#include "verdigrove/level04/entities/Scene11SkritekPostel.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene11Skrinka;
using entities::Scene11Skritek;
using entities::Scene11SkritekPostel;

class Scene11GnomesTest : public House11Test {
  protected:
    std::string chimneySound() const { return playing(Scene11Skritek::SOUND_CHANNEL); }
    std::string bedSound() const { return playing(Scene11SkritekPostel::SOUND_CHANNEL); }
    bool chimneyWaitsHidden() const { return propAt("skritek", "stop") && !clip("skritek")->isPlaying(); }
    void chimneyBackAtRest() {
        ASSERT_TRUE(tickUntil([&] { return frameOfProp("skritek") == 1; }, 40));
        tick(2);
    }
    // The drawer comes to rest open or shut.
    void drawerSettles(const std::string& label) {
        ASSERT_TRUE(tickUntil([&] { return propAt("skrinka", label); }, 40)) << label;
        tick(2);
    }
    std::shared_ptr<platform::MovieClip> coin() const { return clip("skrinka.suplik.mince"); }
};

// ---- The chimney ----

TEST_F(Scene11GnomesTest, TheFirstTapOfAVisitLeavesTheChimneyGnomeWaitingForATouchToEnd) {
    restAt11();
    tapOn("skritek.button");
    EXPECT_EQ(chimneySound(), "11komin_schova_se");
    EXPECT_EQ(kitchen("skritek"), 1);
    ASSERT_TRUE(tickUntil([&] { return propAt("skritek", "stop"); }, 20));
    tick(5);
    EXPECT_TRUE(chimneyWaitsHidden());
    // Any touch that ends, anywhere, brings it out.
    tapFloor();
    EXPECT_EQ(chimneySound(), "11komin_vykoukne");
    chimneyBackAtRest();
    EXPECT_FALSE(clip("skritek")->isPlaying());
    // From now on a tap brings it straight back, without the peeking sound.
    sounds()->stopChannel(Scene11Skritek::SOUND_CHANNEL);
    tapOn("skritek.button");
    EXPECT_EQ(chimneySound(), "11komin_schova_se");
    ASSERT_TRUE(tickUntil([&] { return propAt("skritek", "stop"); }, 20));
    tick();
    EXPECT_TRUE(clip("skritek")->isPlaying());
    chimneyBackAtRest();
    EXPECT_EQ(chimneySound(), "11komin_schova_se");
}

TEST_F(Scene11GnomesTest, AFingerMovingOntoTheChimneyGnomeMakesItDuckAndWait) {
    restAt11();
    const auto gnome = centre("skritek.button");
    touchBegin(gnome.x + 150, gnome.y + 120);
    tick();
    touchMove(gnome.x, gnome.y);
    tick();
    EXPECT_EQ(chimneySound(), "11komin_schova_se");
    EXPECT_EQ(kitchen("skritek"), 1);
    ASSERT_TRUE(tickUntil([&] { return propAt("skritek", "stop"); }, 20));
    tick(3);
    EXPECT_TRUE(chimneyWaitsHidden());
    // The finger leaves it: out it comes.
    touchMove(gnome.x + 150, gnome.y + 120);
    tick();
    EXPECT_EQ(chimneySound(), "11komin_vykoukne");
    touchEnd(gnome.x + 150, gnome.y + 120);
    chimneyBackAtRest();
}

TEST_F(Scene11GnomesTest, EveryTouchOfTheChimneyGnomeChecksTheCard) {
    // Found before, but the card not given: the next touch gives it.
    restAt11([](Records& r) { othersFound("")(r); });
    // The lid pot's own check on entry has given it already; take it back to see the chimney's.
    card("skritci") = 0;
    global()["cardIndex"] = 0;
    tapOn("skritek.button");
    EXPECT_EQ(skritci(), 1);
}

// ---- The bed ----

TEST_F(Scene11GnomesTest, TheBedGnomeWakesAtTheFirstTouchThatEndsAndBouncesFromPoseToPose) {
    restAt11(othersFound("skritekPostel"));
    EXPECT_EQ(frameOfProp("skritekPostel"), 1);
    tapFloor();
    EXPECT_EQ(kitchen("skritekPostel"), 1);
    EXPECT_EQ(skritci(), 1);
    ASSERT_TRUE(tickUntil([&] { return propAt("skritekPostel", "Skrit03"); }, 30));
    struct Bounce {
        const char* from;
        const char* sound;
        const char* to;
    };
    const Bounce bounces[] = {
        {"Skrit03", "11skok_dolni", "stop1"},
        {"stop1", "11skok_prostredni", "stop2"},
        {"stop2", "11skok_horni", "stop3"},
        {"stop3", "11skok_prostredni", "Skrit03"},
    };
    for (const auto& b : bounces) {
        SCOPED_TRACE(b.from);
        tick(3);
        ASSERT_TRUE(propAt("skritekPostel", b.from));
        EXPECT_FALSE(clip("skritekPostel")->isPlaying());
        sounds()->stopChannel(Scene11SkritekPostel::SOUND_CHANNEL);
        tapOn("skritekPostel.buttonOver");
        EXPECT_EQ(bedSound(), b.sound);
        EXPECT_TRUE(clip("skritekPostel")->isPlaying());
        ASSERT_TRUE(tickUntil([&] { return propAt("skritekPostel", b.to); }, 30));
    }
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
}

TEST_F(Scene11GnomesTest, ALaterVisitFindsTheBedGnomeAwake) {
    restAt11([](Records& r) { r[KITCHEN]["skritekPostel"] = 1; });
    EXPECT_TRUE(propAt("skritekPostel", "Skrit03"));
    EXPECT_FALSE(clip("skritekPostel")->isPlaying());
    tapOn("skritekPostel.buttonOver");
    EXPECT_EQ(bedSound(), "11skok_dolni");
}

// ---- The cabinet ----

TEST_F(Scene11GnomesTest, TheDrawerOpensTheCoinGoesIntoTheBarAndTheDrawerShutsAndOpensAgain) {
    restAt11();
    EXPECT_TRUE(coin()->visible());
    EXPECT_EQ(level()->getMinceNumber(), 0);
    tapOn("skrinka.button");
    EXPECT_EQ(playing(Scene11Skrinka::DRAWER_CHANNEL), "11suplik");
    EXPECT_EQ(kitchen("skrinka"), 1);
    EXPECT_EQ(kitchen("mince"), 1);
    drawerSettles("stop");
    EXPECT_FALSE(clip("skrinka")->isPlaying());
    // The coin: into the bar, its take run out; the drawer stays open.
    tapOn("skrinka.button");
    EXPECT_EQ(kitchen("mince"), Level04Model::HELD);
    EXPECT_EQ(playing(Scene11Skrinka::COIN_CHANNEL), "11klikneme_na_minci");
    EXPECT_TRUE(coin()->isPlaying());
    tick();
    EXPECT_EQ(level()->getMinceNumber(), 1);
    EXPECT_TRUE(barIcon("mince")->visible());
    ASSERT_TRUE(tickUntil([&] { return !coin()->visible(); }, 40));
    EXPECT_EQ(coin()->currentFrame(), Scene11Skrinka::COIN_TAKEN_FRAME);
    tick(3);
    EXPECT_FALSE(coin()->isPlaying());
    EXPECT_TRUE(propAt("skrinka", "stop"));
    // Then the taps shut and open the empty drawer.
    for (const char* rest : {"end", "stop", "end"}) {
        SCOPED_TRACE(rest);
        sounds()->stopChannel(Scene11Skrinka::DRAWER_CHANNEL);
        tapOn("skrinka.button");
        EXPECT_EQ(playing(Scene11Skrinka::DRAWER_CHANNEL), "11suplik");
        if (std::string(rest) == "end") {
            EXPECT_EQ(kitchen("skrinka"), 0);
            ASSERT_TRUE(tickUntil([&] { return frameOfProp("skrinka") == 1; }, 40));
            tick(2);
            EXPECT_FALSE(clip("skrinka")->isPlaying());
        } else {
            EXPECT_EQ(kitchen("skrinka"), 1);
            drawerSettles("stop");
        }
        EXPECT_EQ(kitchen("mince"), Level04Model::HELD);
        EXPECT_FALSE(coin()->visible());
    }
}

// Three coins found elsewhere: the bookkeeping withdraws this one on entry, before it is shown.
TEST_F(Scene11GnomesTest, ACoinWithdrawnBeforeItWasSeenIsNeverShown) {
    restAt11([](Records& r) { holdCoins(r, 3); });
    EXPECT_EQ(kitchen("mince"), Level04Model::GONE);
    EXPECT_FALSE(coin()->visible());
    tapOn("skrinka.button");
    drawerSettles("stop");
    EXPECT_EQ(kitchen("mince"), Level04Model::GONE);
    EXPECT_FALSE(coin()->visible());
    tapOn("skrinka.button");
    EXPECT_EQ(kitchen("skrinka"), 0);
    EXPECT_EQ(kitchen("mince"), Level04Model::GONE);
    EXPECT_EQ(level()->getMinceNumber(), 3);
}

// A coin seen in the drawer counts for the bookkeeping before it is taken; left open with the coin
// inside, the drawer is found open and the coin can still be taken.
TEST_F(Scene11GnomesTest, ADrawerLeftOpenWithTheCoinInsideOffersItOnTheNextVisit) {
    restAt11([](Records& r) {
        holdCoins(r, 2);
        r[KITCHEN]["skrinka"] = 1;
        r[KITCHEN]["mince"] = 1;
    });
    EXPECT_TRUE(propAt("skrinka", "stop"));
    EXPECT_TRUE(coin()->visible());
    // The seen coin is the third: the two other places are closed.
    EXPECT_EQ(record(13)["mince"].toInt(), Level04Model::GONE);
    tapOn("skrinka.button");
    EXPECT_EQ(kitchen("mince"), Level04Model::HELD);
    EXPECT_EQ(kitchen("skrinka"), 1);
    tick();
    EXPECT_EQ(level()->getMinceNumber(), 3);
}

}  // namespace
}  // namespace verdigrove::level04::testing
