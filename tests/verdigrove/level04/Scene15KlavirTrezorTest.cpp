// The junk shop's piano and safe on house 15's real movie (data/04/4_15). The piano: the lid opens and
// closes with taps (none while it moves), the keys only while it is open, each key's own picture and
// the tune taking the music's place while a finger rests on a key. The safe: the wheel turned to 90,
// the door, the mop and the bucket, the idol into the bar with its card once, every step restored on a
// later visit, and the idol out of reach through the closed door, which lies above it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "House15TestSupport.h"
#include "verdigrove/level04/entities/Scene15Klavir.h"
#include "verdigrove/level04/entities/Scene15Trezor.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene15Klavir;
using entities::Scene15Trezor;

// Fixture over House15Test that names the piano clip, reads the keys clip's frame and builds key
// paths, so each test can tap, drag and check keys by number.
class Scene15KlavirTest : public House15Test {
  protected:
    std::shared_ptr<platform::MovieClip> piano() const { return clip("vetesnictvi.klavir"); }
    int keysPicture() const { return frame("klavir.klavesy"); }
    // Key N is a child clip named kN under the piano, e.g. key 4 is vetesnictvi.klavir.k4; tests
    // touch the centre of that clip.
    std::string keyPath(int key) const { return "vetesnictvi.klavir.k" + std::to_string(key); }
    // Taps the lid, waits up to 40 ticks for the recorded key to reach OPEN, then ticks once more
    // so the open state is drawn. An ASSERT inside a void helper only returns from the helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void openPiano() {
        tapProp("klavir.button");
        ASSERT_TRUE(tickUntil([&] { return key("klavir") == Scene15Klavir::OPEN; }, 40));
        tick();
    }
};

TEST_F(Scene15KlavirTest, TheLidOpensAndClosesWithTapsAndTakesNoneWhileItMoves) {
    atRest(opened());
    tapProp("klavir.button");
    EXPECT_EQ(playing(Scene15Klavir::LID_CHANNEL), "15piano_otevre");
    // The channel is stopped between taps, so an empty name after the next tap shows that the tap,
    // made while the lid moves, started nothing.
    sounds()->stopChannel(Scene15Klavir::LID_CHANNEL);
    tapProp("klavir.button");
    EXPECT_EQ(playing(Scene15Klavir::LID_CHANNEL), "") << "opening";
    ASSERT_TRUE(tickUntil([&] { return key("klavir") == Scene15Klavir::OPEN; }, 40));
    // Reaching OPEN leaves the clip on its stop label, and two more ticks check that it stays
    // there instead of playing on.
    EXPECT_TRUE(propAt("klavir", "stop"));
    tick(2);
    EXPECT_TRUE(propAt("klavir", "stop"));
    tapProp("klavir.button");
    EXPECT_EQ(playing(Scene15Klavir::LID_CHANNEL), "15piano_otevre");
    // A tap that starts the closing leaves the key at OPEN; only the end of the closing changes
    // it.
    EXPECT_EQ(key("klavir"), Scene15Klavir::OPEN) << "until it is closed";
    sounds()->stopChannel(Scene15Klavir::LID_CHANNEL);
    tapProp("klavir.button");
    EXPECT_EQ(playing(Scene15Klavir::LID_CHANNEL), "") << "closing";
    ASSERT_TRUE(tickUntil([&] { return key("klavir") == Scene15Klavir::CLOSED; }, 40));
    // Closed, the clip is back on frame 1 and stops there, ready to open on the next tap.
    EXPECT_EQ(piano()->currentFrame(), 1);
    tick(2);
    EXPECT_FALSE(piano()->isPlaying());
    tapProp("klavir.button");
    EXPECT_EQ(playing(Scene15Klavir::LID_CHANNEL), "15piano_otevre") << "closed, it opens again";
}

TEST_F(Scene15KlavirTest, AFingerOnAKeyShowsItPressedAndBringsTheTuneUpInPlaceOfTheMusic) {
    // Presetting the key to OPEN makes the scene arrive with the lid open and the keys armed, so
    // there is no opening to wait through.
    atRest(opened([](platform::Value& k) { k["klavir"] = Scene15Klavir::OPEN; }));
    EXPECT_TRUE(propAt("klavir", "stop"));
    // The touch layer calls a key's over handler when the finger comes onto it.
    const auto down = centre(keyPath(4));
    const auto from = centre(keyPath(5));
    touchBegin(down.x, down.y);
    tick();
    EXPECT_EQ(keysPicture(), 1);
    touchMove(from.x, from.y);
    tick();
    EXPECT_EQ(keysPicture(), Scene15Klavir::pressedFrame(5));
    // Half a second on, the exchange is complete: the tune channel is at full volume and the music
    // channel is silent, within 1e-9.
    advance(0.5);
    EXPECT_NEAR(volume(Scene15Klavir::TUNE_CHANNEL), 1, 1e-9);
    EXPECT_NEAR(volume(Scene15Klavir::MUSIC_CHANNEL), 0, 1e-9);
    const auto next = centre(keyPath(6));
    touchMove(next.x, next.y);
    tick();
    EXPECT_EQ(keysPicture(), Scene15Klavir::pressedFrame(6));
    // Lifting the finger brings the keys back to frame 1, and half a second later the music has
    // its full volume again.
    touchEnd(next.x, next.y);
    tick();
    EXPECT_EQ(keysPicture(), 1);
    advance(0.5);
    EXPECT_NEAR(volume(Scene15Klavir::TUNE_CHANNEL), 0, 1e-9);
    EXPECT_NEAR(volume(Scene15Klavir::MUSIC_CHANNEL), 1, 1e-9);
}

TEST_F(Scene15KlavirTest, EveryKeyShowsAPictureOfItsOwn) {
    atRest(opened([](platform::Value& k) { k["klavir"] = Scene15Klavir::OPEN; }));
    std::set<int> pictures;
    const auto body = centre("vetesnictvi.klavir.klavesy");
    for (int n = 1; n <= Scene15Klavir::KEYS; ++n) {
        const auto at = centre(keyPath(n));
        // Each round starts 30 above the keys clip's centre, so the move onto key n is what brings
        // the finger onto that key.
        touchBegin(body.x, body.y - 30);
        tick();
        touchMove(at.x, at.y);
        tick();
        // The pictures run backwards: key n shows frame KEYS + 2 - n, so key 1 shows KEYS + 1 and
        // key KEYS shows 2, leaving frame 1 as the unpressed picture.
        EXPECT_EQ(keysPicture(), Scene15Klavir::KEYS + 2 - n) << n;
        pictures.insert(keysPicture());
        touchEnd(at.x, at.y);
        tick();
    }
    // KEYS distinct frames, none of them 1, show that no two keys share a picture and that no key
    // shows the unpressed one.
    EXPECT_EQ(pictures.size(), size_t(Scene15Klavir::KEYS));
    EXPECT_EQ(pictures.count(1), 0u);
}

TEST_F(Scene15KlavirTest, TheKeysTakeNoFingerOnceTheLidIsTappedToClose) {
    ASSERT_NO_FATAL_FAILURE(atRest(opened()));
    ASSERT_NO_FATAL_FAILURE(openPiano());
    // This tap starts the lid closing. The keys are still drawn, yet a finger moving onto key 3
    // must neither change the picture nor raise the tune.
    tapProp("klavir.button");
    ASSERT_TRUE(shown(keyPath(3))) << "the keys are still drawn while the lid closes";
    const auto down = centre(keyPath(2));
    const auto at = centre(keyPath(3));
    touchBegin(down.x, down.y);
    tick();
    touchMove(at.x, at.y);
    tick();
    EXPECT_EQ(keysPicture(), 1);
    EXPECT_NEAR(volume(Scene15Klavir::TUNE_CHANNEL), 0, 1e-9);
    touchEnd(at.x, at.y);
    tick();
}

// ---- The safe ----

class Scene15TrezorTest : public House15Test {
  protected:
    // Paths below the safe clip, e.g. sub("dvere.kolo") is vetesnictvi.trezor.dvere.kolo.
    std::shared_ptr<platform::MovieClip> sub(const std::string& path) const {
        return clip("vetesnictvi.trezor." + path);
    }
    void tapSafe(const std::string& path) { tapProp("trezor." + path); }
    // Where the idol lies (its hot spot is drawn while it lies there), and a tap there, whatever lies
    // above it.
    platform::Point idolsPlace() const { return centre("vetesnictvi.trezor.modla.button"); }
    // Taps by point, not by clip, so the touch goes to whichever clip lies topmost there; the door
    // can take it instead of the idol.
    void tapIdolsPlace() {
        const auto at = idolsPlace();
        tap(at.x, at.y);
    }
    // Starting records for the safe: the trezor state plus the mop, bucket and idol keys, each 0
    // unless given. For example, safe(UNLOCKED, 1, 0) is an unlocked door, a mop already fallen
    // and a bucket not yet over.
    static Prepare safe(int trezor, int mop = 0, int kybl = 0, int modla = 0) {
        return opened([=](platform::Value& k) {
            k["trezor"] = trezor;
            k["mop"] = mop;
            k["kybl"] = kybl;
            k["modla"] = modla;
        });
    }
};

TEST_F(Scene15TrezorTest, TheWheelUnlocksAt90TheDoorOpensAndKnocksTheMopAndBucketOver) {
    atRest(safe(Scene15Trezor::LOCKED));
    tapSafe("dvere.kolo");
    EXPECT_EQ(playing(Scene15Trezor::WHEEL_CHANNEL), "15trezor_otaceni");
    EXPECT_TRUE(sub("dvere.kolo")->isPlaying());
    // With the channel stopped, an empty name after the second tap proves that the turning wheel
    // took no tap.
    sounds()->stopChannel(Scene15Trezor::WHEEL_CHANNEL);
    tapSafe("dvere.kolo");
    EXPECT_EQ(playing(Scene15Trezor::WHEEL_CHANNEL), "") << "one turn";
    // The wheel may take up to 100 ticks to reach its unlocked frame. Two ticks later it has
    // stopped, and the door is still shut on frame 1.
    ASSERT_TRUE(tickUntil([&] { return key("trezor") == Scene15Trezor::UNLOCKED; }, 100));
    EXPECT_EQ(sub("dvere.kolo")->currentFrame(), Scene15Trezor::WHEEL_UNLOCKED);
    tick(2);
    EXPECT_FALSE(sub("dvere.kolo")->isPlaying());
    EXPECT_EQ(sub("dvere")->currentFrame(), 1);
    // Opening the door starts three sounds at once, on the door, mop and bucket channels, because
    // it knocks both of them over.
    tapSafe("dvere.button");
    EXPECT_EQ(playing(Scene15Trezor::DOOR_CHANNEL), "15trezor");
    EXPECT_EQ(playing(Scene15Trezor::MOP_CHANNEL), "15smetak");
    EXPECT_EQ(playing(Scene15Trezor::BUCKET_CHANNEL), "15kbelik");
    // The door reaches OPEN within 20 ticks, and the mop and bucket keys follow within 30 more.
    // The idol key stays 0, because opening the door gives nothing.
    ASSERT_TRUE(tickUntil([&] { return key("trezor") == Scene15Trezor::OPEN; }, 20));
    EXPECT_EQ(sub("dvere")->currentFrame(), Scene15Trezor::DOOR_OPEN);
    ASSERT_TRUE(tickUntil([&] { return key("mop") == 1; }, 30));
    EXPECT_EQ(key("kybl"), 1);
    tick(2);
    EXPECT_EQ(sub("dvere")->currentFrame(), Scene15Trezor::DOOR_OPEN);
    EXPECT_EQ(sub("mop")->currentFrame(), Scene15Trezor::MOP_FALLEN);
    EXPECT_EQ(sub("kybl")->currentFrame(), Scene15Trezor::BUCKET_OVER);
    EXPECT_EQ(key("modla"), 0);
}

TEST_F(Scene15TrezorTest, TheWheelAlsoOpensTheUnlockedDoor) {
    atRest(safe(Scene15Trezor::UNLOCKED));
    // An UNLOCKED record restores the wheel on its unlocked frame, and a tap on the wheel then
    // starts the door's sound and opens the door.
    EXPECT_EQ(sub("dvere.kolo")->currentFrame(), Scene15Trezor::WHEEL_UNLOCKED);
    EXPECT_EQ(key("trezor"), Scene15Trezor::UNLOCKED) << "the wheel restored at 90 arrives once more";
    tapSafe("dvere.kolo");
    EXPECT_EQ(playing(Scene15Trezor::DOOR_CHANNEL), "15trezor");
    ASSERT_TRUE(tickUntil([&] { return key("trezor") == Scene15Trezor::OPEN; }, 20));
}

TEST_F(Scene15TrezorTest, TheDoorLeavesAMopOrBucketAlreadyFallingOrFallenAlone) {
    atRest(safe(Scene15Trezor::UNLOCKED, 1, 0));
    EXPECT_EQ(sub("mop")->currentFrame(), Scene15Trezor::MOP_FALLEN);
    // The bucket is tapped first so that it is already tipping when the door opens. The door then
    // starts neither the mop's sound (mop 1, already fallen) nor the bucket's.
    tapSafe("kybl.button");
    EXPECT_EQ(playing(Scene15Trezor::BUCKET_CHANNEL), "15kbelik");
    sounds()->stopChannel(Scene15Trezor::BUCKET_CHANNEL);
    tapSafe("dvere.button");
    EXPECT_EQ(playing(Scene15Trezor::DOOR_CHANNEL), "15trezor");
    EXPECT_EQ(playing(Scene15Trezor::MOP_CHANNEL), "");
    EXPECT_EQ(playing(Scene15Trezor::BUCKET_CHANNEL), "") << "the bucket is already tipping over";
    ASSERT_TRUE(tickUntil([&] { return key("kybl") == 1; }, 20));
    EXPECT_EQ(sub("mop")->currentFrame(), Scene15Trezor::MOP_FALLEN);
}

TEST_F(Scene15TrezorTest, TheIdolGoesIntoTheBarWithItsCardOnce) {
    // Runs twice, rebuilding the fixture with TearDown and SetUp: once without the idol card, once
    // with cardIndex 3 and the idol card already recorded as 2.
    for (const bool cardHeld : {false, true}) {
        SCOPED_TRACE(cardHeld);
        TearDown();
        SetUp();
        atRest(safe(Scene15Trezor::OPEN, 1, 1));
        if (cardHeld) {
            global()["cardIndex"] = 3;
            global()["modla"] = 2;
        }
        // Read after the setup so both rounds compare against their own start. Without the card,
        // the tap raises cardIndex by one and stores it as the idol's card, e.g. 5 becomes 6 with
        // card 6. With the card, cardIndex stays 3 and the card stays 2.
        const int index = global()["cardIndex"].toInt();
        // The point is read before the tap, while the idol's hot spot still exists to give a
        // centre.
        const auto place = idolsPlace();
        tapSafe("modla.button");
        EXPECT_EQ(key("modla"), Level04Model::HELD);
        EXPECT_EQ(playing(Scene15Trezor::IDOL_CHANNEL), "15modla");
        EXPECT_EQ(global()["cardIndex"].toInt(), cardHeld ? index : index + 1);
        EXPECT_EQ(card("modla").toInt(), cardHeld ? 2 : index + 1);
        // One tick lets the bar show the idol icon; then the idol clip plays to IDOL_TAKEN and
        // stays there.
        tick();
        EXPECT_TRUE(barIcon("modla")->visible());
        ASSERT_TRUE(tickUntil([&] { return sub("modla")->currentFrame() == Scene15Trezor::IDOL_TAKEN; }, 40));
        tick(2);
        EXPECT_EQ(sub("modla")->currentFrame(), Scene15Trezor::IDOL_TAKEN);
        sounds()->stopChannel(Scene15Trezor::IDOL_CHANNEL);
        // Tapping the same point again starts no idol sound, so a taken idol cannot be taken
        // twice.
        tap(place.x, place.y);
        EXPECT_EQ(playing(Scene15Trezor::IDOL_CHANNEL), "");
    }
}

// The idol's hot spot is armed whatever the door does; the door lies above it, and the touch layer gives
// a touch to the topmost clip under the finger, so the closed door keeps the idol out of reach.
TEST_F(Scene15TrezorTest, TheClosedDoorKeepsTheIdolOutOfReach) {
    atRest(safe(Scene15Trezor::LOCKED));
    tapIdolsPlace();
    EXPECT_EQ(key("modla"), 0);
    EXPECT_EQ(sub("dvere")->currentFrame(), 1) << "the locked door takes the touch and does nothing";
    // The first house's listeners are removed before the second arrival, which comes from 22 with
    // the safe recorded as UNLOCKED.
    house()->removeListeners();
    ASSERT_NE(arrive(HOUSE15, 22, 0, [](Records& r) { r[HOUSE15]["trezor"] = Scene15Trezor::UNLOCKED; }),
              nullptr);
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    tick();
    // The same point now reaches the unlocked door, which opens while the idol key stays 0. Only
    // after the door is OPEN does the third tap reach the idol and set it HELD.
    tapIdolsPlace();
    EXPECT_EQ(key("modla"), 0);
    EXPECT_EQ(playing(Scene15Trezor::DOOR_CHANNEL), "15trezor") << "the unlocked door opens instead";
    ASSERT_TRUE(tickUntil([&] { return key("trezor") == Scene15Trezor::OPEN; }, 20));
    tapIdolsPlace();
    EXPECT_EQ(key("modla"), Level04Model::HELD);
}

TEST_F(Scene15TrezorTest, TheSafeIsRestoredAsItWasLeft) {
    // Records of OPEN, mop and bucket fallen and idol GONE. After one tick, each sub clip stands
    // on its matching end frame and the keys read back unchanged.
    atRest(safe(Scene15Trezor::OPEN, 1, 1, Level04Model::GONE));
    tick();
    EXPECT_EQ(sub("dvere")->currentFrame(), Scene15Trezor::DOOR_OPEN);
    EXPECT_EQ(sub("mop")->currentFrame(), Scene15Trezor::MOP_FALLEN);
    EXPECT_EQ(sub("kybl")->currentFrame(), Scene15Trezor::BUCKET_OVER);
    EXPECT_EQ(sub("modla")->currentFrame(), Scene15Trezor::IDOL_GONE) << "an idol not arriving at 26";
    EXPECT_EQ(key("trezor"), Scene15Trezor::OPEN);
    EXPECT_EQ(key("mop"), 1);
    EXPECT_EQ(key("kybl"), 1);
    EXPECT_EQ(key("modla"), Level04Model::GONE);
    tapSafe("dvere");
    EXPECT_EQ(playing(Scene15Trezor::DOOR_CHANNEL), "") << "an open door has no hot spot";
}

}  // namespace
}  // namespace verdigrove::level04::testing
