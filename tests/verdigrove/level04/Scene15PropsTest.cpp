// The junk shop's camera, sunshade and moth on house 15's real movie (data/04/4_15): the camera used
// once, the sunshade's chicken and its cheer (which leaving the house before it ends), the sunshade's
// cycle of taps, and the moth let out, resting, tapped on and restored.
#include <gtest/gtest.h>

#include <string>

#include "House15TestSupport.h"
#include "verdigrove/level04/entities/Scene15Fotak.h"
#include "verdigrove/level04/entities/Scene15Mura.h"
#include "verdigrove/level04/entities/Scene15Slunecnik.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene15Fotak;
using entities::Scene15Mura;
using entities::Scene15Slunecnik;

// Fixture with short names for the chicken's record (kure10 in record 1, not in house 15's keys),
// the chicken clip under the sunshade and the moth clip.
class Scene15PropsTest : public House15Test {
  protected:
    int chicken() const { return record(1)["kure10"].toInt(); }
    std::shared_ptr<platform::MovieClip> kure() const { return clip("vetesnictvi.slunecnik.kure"); }
    std::shared_ptr<platform::MovieClip> moth() const { return clip("vetesnictvi.mura"); }
};

// ---- The camera ----

TEST_F(Scene15PropsTest, TheCameraTakesOnePictureAndStaysUsed) {
    atRest(opened());
    tapProp("fotak.button");
    EXPECT_EQ(playing(Scene15Fotak::SOUND_CHANNEL), "15fotak");
    // Within 40 ticks the key becomes USED and the clip stands on its end label. Three ticks later
    // it is still there, so it does not play on.
    ASSERT_TRUE(tickUntil([&] { return key("fotak") == Scene15Fotak::USED; }, 40));
    EXPECT_TRUE(propAt("fotak", "end"));
    tick(3);
    EXPECT_TRUE(propAt("fotak", "end"));
    // The channel is stopped so that an empty name after the second tap shows the button no longer
    // answers.
    sounds()->stopChannel(Scene15Fotak::SOUND_CHANNEL);
    tapProp("fotak.button");
    EXPECT_EQ(playing(Scene15Fotak::SOUND_CHANNEL), "") << "no hot spot once used";
}

TEST_F(Scene15PropsTest, AUsedCameraStaysAtItsEndOnLaterVisits) {
    atRest(opened([](platform::Value& k) { k["fotak"] = Scene15Fotak::USED; }));
    EXPECT_TRUE(propAt("fotak", "end"));
    EXPECT_FALSE(clip("vetesnictvi.fotak")->isPlaying());
    tapProp("fotak.button");
    EXPECT_EQ(playing(Scene15Fotak::SOUND_CHANNEL), "");
}

// ---- The sunshade ----

TEST_F(Scene15PropsTest, TheFirstOpeningCountsTheChickenAndTheCheerFollowsASecondLater) {
    atRest(opened());
    // The first opening keeps the door shut; doorOpen stays false until the cheer has played and
    // the scene rests again.
    tapProp("slunecnik.button");
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(Scene15Slunecnik::SOUND_CHANNEL), "15destnik");
    // Within 60 ticks the chicken record becomes GONE, the chicken clip stands on CHICKEN_COUNTED
    // and the counter reads 2. One more tick stops the clip.
    ASSERT_TRUE(tickUntil([&] { return chicken() == Level04Model::GONE; }, 60));
    EXPECT_EQ(kure()->currentFrame(), Scene15Slunecnik::CHICKEN_COUNTED);
    EXPECT_EQ(level()->inventoryOpen, 2) << "the chickens' counter";
    tick();
    EXPECT_FALSE(kure()->isPlaying());
    // At 0.8 seconds the scene still rests and has not reached radost. The cheer follows within 10
    // more ticks, starting 00ziskame_kure and moving the movie to radost or beyond.
    advance(0.8);
    EXPECT_FALSE(at("radost"));
    EXPECT_TRUE(resting()) << "no joy before the second is up";
    EXPECT_FALSE(doorOpen());
    ASSERT_TRUE(tickUntil([&] { return !resting(); }, 10));
    EXPECT_EQ(playing(Scene15Slunecnik::SOUND_CHANNEL), "00ziskame_kure");
    EXPECT_GE(movie()->currentFrame(), frameOf("radost"));
    EXPECT_EQ(key("slunecnik"), Scene15Slunecnik::OPEN);
    // The chicken clip hides first, the movie then returns to rest, and only after that does the
    // door open.
    ASSERT_TRUE(tickUntil([&] { return !kure()->visible(); }, 40)) << "the chicken is carried off";
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick(2);
    EXPECT_TRUE(doorOpen());
    EXPECT_EQ(chicken(), Level04Model::GONE);
}

// The cheer is the sunshade's own delayed call: a house left before it comes gets none.
TEST_F(Scene15PropsTest, LeavingBeforeTheCheerEndsIt) {
    atRest(opened());
    tapProp("slunecnik.button");
    ASSERT_TRUE(tickUntil([&] { return chicken() == Level04Model::GONE; }, 60));
    // Exactly one delayed call is queued on the sunshade's schedule, and removing the house's
    // listeners drops it. So, 1.5 seconds later, the scene still rests and the channel, stopped
    // beforehand, stays silent.
    auto sunshade = shop()->slunecnik;
    ASSERT_EQ(sunshade->schedule().pendingTweens(), 1);
    sounds()->stopChannel(Scene15Slunecnik::SOUND_CHANNEL);
    house()->removeListeners();
    EXPECT_EQ(sunshade->schedule().pendingTweens(), 0);
    advance(1.5);
    EXPECT_TRUE(resting()) << "no joy in a house that was left";
    EXPECT_EQ(playing(Scene15Slunecnik::SOUND_CHANNEL), "");
}

TEST_F(Scene15PropsTest, LaterTapsCloseAndReopenTheSunshadeWithoutAChicken) {
    // With STOPPED preset, the sunshade stands on stop and the door is already open. A tap plays
    // 15destnik2 rather than the first opening's 15destnik.
    atRest(opened([](platform::Value& k) { k["slunecnik"] = Scene15Slunecnik::STOPPED; }));
    EXPECT_TRUE(propAt("slunecnik", "stop"));
    tick();
    tapProp("slunecnik.button");
    EXPECT_EQ(playing(Scene15Slunecnik::SOUND_CHANNEL), "15destnik2");
    EXPECT_TRUE(doorOpen());
    ASSERT_TRUE(tickUntil([&] { return key("slunecnik") == Scene15Slunecnik::OPEN; }, 30));
    EXPECT_TRUE(propAt("slunecnik", "D15-slunecnik"));
    tick(2);
    EXPECT_TRUE(propAt("slunecnik", "D15-slunecnik"));
    // A second tap brings it back to STOPPED. Neither tap touches the chicken record, and the
    // chicken clip stays on frame 1.
    tapProp("slunecnik.button");
    ASSERT_TRUE(tickUntil([&] { return key("slunecnik") == Scene15Slunecnik::STOPPED; }, 30));
    EXPECT_TRUE(propAt("slunecnik", "stop"));
    EXPECT_EQ(chicken(), 0) << "the chicken comes out on the first opening only";
    EXPECT_EQ(kure()->currentFrame(), 1);
}

TEST_F(Scene15PropsTest, ATakenChickenIsHiddenOnLaterVisits) {
    atRest(opened([](platform::Value& k) { k["slunecnik"] = Scene15Slunecnik::OPEN; }));
    EXPECT_TRUE(kure()->visible());
    // With the listeners removed and the chicken record set to GONE, a fresh arrival from 22
    // restores the sunshade open but the chicken clip hidden.
    house()->removeListeners();
    record(1)["kure10"] = Level04Model::GONE;
    ASSERT_NE(arrive(HOUSE15, 22), nullptr);
    EXPECT_FALSE(kure()->visible());
    EXPECT_TRUE(propAt("slunecnik", "D15-slunecnik"));
}

// ---- The moth ----

TEST_F(Scene15PropsTest, TheMothComesOutWhereTheBalloonBurstGlidesHomeAndGivesItsCardOnce) {
    atRest(opened());
    EXPECT_FALSE(moth()->visible());
    // triggerMoura(-40, -74) places the moth at that point, sets FLYING, starts the buzz and gives
    // muraL4, raising cardIndex by one, e.g. 5 becomes 6 with muraL4 set to 6.
    const int index = global()["cardIndex"].toInt();
    shop()->mura->triggerMoura(-40, -74);
    EXPECT_TRUE(moth()->visible());
    EXPECT_EQ(moth()->x(), -40);
    EXPECT_EQ(moth()->y(), -74);
    EXPECT_EQ(key("mura"), Scene15Mura::FLYING);
    EXPECT_EQ(playing(Scene15Mura::BUZZ_CHANNEL), "15moucha");
    EXPECT_EQ(card("muraL4").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "muraL4");
    // After GLIDE seconds and one tick, the moth stands exactly at HOME_X, HOME_Y. A second
    // trigger then leaves cardIndex at index + 1.
    advance(Scene15Mura::GLIDE);
    tick();
    EXPECT_DOUBLE_EQ(moth()->x(), Scene15Mura::HOME_X);
    EXPECT_DOUBLE_EQ(moth()->y(), Scene15Mura::HOME_Y);
    shop()->mura->triggerMoura(0, 0);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1) << "the card once";
}

TEST_F(Scene15PropsTest, EachTapSendsTheMothToItsNextRestAndFromTheThirdRoundAgain) {
    atRest(opened());
    shop()->mura->triggerMoura(-40, -74);
    // From FLYING the moth reaches rest 2 on stop1 within 40 ticks and stops. Its buzz channel is
    // kept but faded to 0 within 0.2 seconds.
    ASSERT_TRUE(tickUntil([&] { return key("mura") == 2; }, 40));
    EXPECT_TRUE(propAt("mura", "stop1"));
    tick();
    EXPECT_FALSE(moth()->isPlaying());
    EXPECT_TRUE(sounds()->hasChannel(Scene15Mura::BUZZ_CHANNEL)) << "faded, not released";
    advance(0.2);
    EXPECT_NEAR(volume(Scene15Mura::BUZZ_CHANNEL), 0, 1e-9);
    // While the moth flies, each tap leaves the key at the previous rest, then the key moves on: 2
    // to 3, then 3 to 4.
    for (int rest : {3, 4}) {
        tapProp("mura.button");
        EXPECT_EQ(key("mura"), rest - 1) << "the last rest until the next is reached";
        ASSERT_TRUE(tickUntil([&] { return key("mura") == rest; }, 40)) << rest;
        tick();
    }
    EXPECT_TRUE(propAt("mura", "stop3"));
    // At rest 4 (stop3), a tap restarts the buzz and starts the clip again below frame 5, which
    // carries it round to rest 2.
    tapProp("mura.button");
    EXPECT_EQ(playing(Scene15Mura::BUZZ_CHANNEL), "15moucha");
    EXPECT_LT(moth()->currentFrame(), 5) << "round again from frame 1";
    EXPECT_TRUE(moth()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return key("mura") == 2; }, 40));
}

TEST_F(Scene15PropsTest, TheMothIsRestoredFromItsState) {
    struct Case {
        int state;
        const char* label;  // where it rests; none while it flies
    };
    // Each state is restored on a fresh fixture. FLYING plays from its first frames with the buzz,
    // while rests 2, 3 and 4 stand on stop1, stop2 and stop3 and still take a tap.
    for (const auto& c :
         {Case{Scene15Mura::FLYING, nullptr}, Case{2, "stop1"}, Case{3, "stop2"}, Case{4, "stop3"}}) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        atRest(opened([&c](platform::Value& k) { k["mura"] = c.state; }));
        EXPECT_TRUE(moth()->visible());
        if (!c.label) {
            EXPECT_TRUE(moth()->isPlaying());
            EXPECT_LT(moth()->currentFrame(), 5) << "from its first frame";
            EXPECT_EQ(playing(Scene15Mura::BUZZ_CHANNEL), "15moucha");
            continue;
        }
        EXPECT_TRUE(propAt("mura", c.label));
        EXPECT_EQ(key("mura"), c.state);
        tapProp("mura.button");
        EXPECT_EQ(playing(Scene15Mura::BUZZ_CHANNEL), "15moucha") << "tappable";
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
