// House 6 on its movie: the swinging pictures with picture 8's coin (its bounds, the fall, the pick-up,
// a coin already fallen or no longer offered), the creaks, the collector's story, the bonsai hat's
// trade for chicken 4 and the card, a missed drop, and the door.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/geom/Point.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/scenes/Level04Scene06.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene06;

// Drives house 6 through the shared support's resume and arrive, ticking frames until the scene
// allows travel buttons, which the fixture calls resting. The swing helper converts game units to
// stage points with MouseManager's factor and offsets. It puts a finger 60 units straight below a
// picture's hook, moves it round the hook to the wanted angle and keeps it down until lift. Two
// tests check the scene's static thresholds, coinFalls and releaseCreakChannel, directly. The rest
// read record 6's "mince", the sound channels and the visibility of children, and many of them
// loop over TearDown and SetUp so each case starts from freshly prepared records.
class Level04Scene06Test : public Level04SceneTest {
  protected:
    // Null while no Level04Scene06 is the current scene, which is why resting() checks it before
    // use.
    std::shared_ptr<Level04Scene06> now() const { return scene<Level04Scene06>(); }
    bool resting() const { return now() && now()->travelButtonsAllowed(); }
    // The ASSERT here fails the test but only returns from this helper, so the caller goes on
    // after a failed wait.
    void standAt6(const Prepare& prepare = {}) {
        resume(6, prepare);
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 5));
    }
    // The tests read 0 as untouched, 1 as fallen and lying on the floor, HELD as picked up and
    // GONE as closed.
    int coinState() const { return record(6)["mince"].toInt(); }
    std::shared_ptr<platform::MovieClip> coin() const { return clip("sbirka.mince"); }
    // A point in game units (960 x 600, as the swing measures the finger) on the stage.
    static platform::Point onStage(double x, double y) {
        // Solves game = (stage - offset) * factorInv for the stage coordinate, so the scene's own
        // conversion gives back (x, y).
        return {x / core::MouseManager::factorInv + core::MouseManager::dx,
                y / core::MouseManager::factorInv + core::MouseManager::dy};
    }
    // A picture's hook in game units, as the swing sees it.
    platform::Point hook(int picture) const {
        // Names are zero-padded to two digits: picture 8 is "sbirka.obraz08" and picture 12 is
        // "sbirka.obraz12".
        auto p = child(platform::cat("sbirka.obraz", picture < 10 ? "0" : "", picture));
        return {p->x() + Level04Scene06::HOOK_OFFSET_X, p->y() + Level04Scene06::HOOK_OFFSET_Y};
    }
    // A finger takes the picture straight below its hook and moves round the hook to `degrees` from
    // there (positive: towards the left, swinging the picture clockwise); it stays down.
    void swing(int picture, double degrees) {
        const auto h = hook(picture);
        const double r = 60;
        // Stage y grows downwards, so adding r puts the finger straight below the hook.
        const auto from = onStage(h.x, h.y + r);
        touchBegin(from.x, from.y);
        tick();
        // The angle is measured from the +x axis and 90 points down, so 0 degrees leaves the
        // finger in place. For -60, a is 30 degrees and the finger ends at about (h.x + 52, h.y +
        // 30), to the right of the hook.
        const double a = (90 + degrees) * M_PI / 180;
        // swing(8, 20) leaves rotation(8) within 0.01 of 20, so the picture follows the finger's
        // angle round the hook.
        const auto to = onStage(h.x + r * std::cos(a), h.y + r * std::sin(a));
        touchMove(to.x, to.y);
        tick();
    }
    void lift() {
        // The end point is (0, 0); the tests judge the release by the picture's rotation, not by
        // where the finger lifts.
        touchEnd(0, 0);
        tick();
    }
    double rotation(int picture) const {
        return child(platform::cat("sbirka.obraz", picture < 10 ? "0" : "", picture))->rotation();
    }
};

// The thresholds are strict: exactly 30 and exactly -55 keep the coin, while half a degree beyond
// either one drops it. Much larger angles such as 179 drop it too.
TEST_F(Level04Scene06Test, PictureEightDropsItsCoinOnlyBeyondPlus30OrMinus55) {
    for (const auto& [rotation, falls] :
         {std::pair{30.0, false}, std::pair{30.5, true}, std::pair{-55.0, false}, std::pair{-55.5, true},
          std::pair{0.0, false}, std::pair{179.0, true}}) {
        SCOPED_TRACE(rotation);
        EXPECT_EQ(Level04Scene06::coinFalls(rotation), falls);
    }
}

// Channel 0 means no creak. Up to 45 either way is silent, above 45 up to 90 inclusive creaks on
// channel 14, and beyond 90 on channel 13; the sign of the angle does not matter.
TEST_F(Level04Scene06Test, AReleasePastFortyFiveDegreesCreaksAndPastNinetyWithTheOtherCreak) {
    for (const auto& [rotation, channel] :
         {std::pair{45.0, 0}, std::pair{-45.0, 0}, std::pair{45.5, 14}, std::pair{90.0, 14},
          std::pair{-90.0, 14}, std::pair{90.5, 13}, std::pair{-120.0, 13}}) {
        SCOPED_TRACE(rotation);
        EXPECT_EQ(Level04Scene06::releaseCreakChannel(rotation), channel);
    }
}

TEST_F(Level04Scene06Test, ResumedTheCollectorWaitsWithTheChickenAndTheDoorLeadsToTheSquare) {
    standAt6();
    EXPECT_EQ(movie()->currentFrame(), frameOf("D06"));
    EXPECT_TRUE(record(6)["visited"].toBoolean());
    EXPECT_EQ(playing(8), "");
    EXPECT_EQ(playing(6), "06podklad");
    EXPECT_TRUE(child("ramKure")->visible());
    EXPECT_FALSE(child("ramKvet")->visible());
    EXPECT_FALSE(child("kureTake")->visible());
    EXPECT_FALSE(coin()->isPlaying());
    // Holds the level change in heldChanges instead of carrying it out, so the test can read its
    // target.
    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_FALSE(resting());
    EXPECT_EQ(playing(9), "06prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    // The door's pair is (22, 6): the square, with this house as the second value.
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(22, 6));
    EXPECT_EQ(playing(0), "podklad_mesto");
}

TEST_F(Level04Scene06Test, FromTheSquareTheDoorOpensAtTheEndOfTheWalkIn) {
    arrive(6, 22, 6);
    EXPECT_EQ(playing(8), "06prichod_a_odchod");
    EXPECT_FALSE(resting());
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("D06"));
}

TEST_F(Level04Scene06Test, SwingingPictureEightFarDropsTheCoinWhichIsPickedUpIntoTheBar) {
    standAt6();
    // Other pictures hold nothing, however far they swing.
    swing(3, 80);
    // Picture 3 swings well past 30 degrees, yet coinState stays 0: only picture 8 holds the coin.
    EXPECT_GT(rotation(3), 30);
    lift();
    EXPECT_EQ(coinState(), 0);
    // Picture 8 a little: nothing.
    swing(8, 20);
    EXPECT_NEAR(rotation(8), 20, 0.01);
    EXPECT_EQ(coinState(), 0);
    lift();
    // Swung past -55 it drops the coin.
    swing(8, -60);
    // The state is written while the finger is still down, before any release.
    EXPECT_EQ(coinState(), 1);
    EXPECT_EQ(playing(Level04Scene06::COIN_FALL_CHANNEL), "06obraz_s_minci");
    EXPECT_TRUE(coin()->visible());
    EXPECT_TRUE(coin()->isPlaying());
    // Released, the picture creaks (beyond 45) and springs back in a second.
    lift();
    EXPECT_EQ(playing(Level04Scene06::CREAK2_CHANNEL), "06vrznuti_obrazku2");
    // After the release no picture is held by the finger.
    EXPECT_EQ(now()->swung(), nullptr);
    tick(26);
    // 26 frames bring picture 8 back to exactly 0 degrees.
    EXPECT_DOUBLE_EQ(rotation(8), 0);
    // The coin lands and waits on the floor, then is picked up.
    ASSERT_TRUE(tickUntil([&] { return coin()->currentFrame() == Level04Scene06::COIN_RESTING; }, 80));
    tick(3);
    EXPECT_EQ(coin()->currentFrame(), Level04Scene06::COIN_RESTING);
    tapOn("sbirka.mince");
    EXPECT_EQ(coinState(), Level04Model::HELD);
    EXPECT_EQ(playing(Level04Scene06::COIN_CHANNEL), "06klikneme_na_minci");
    // Picking the coin up both counts it in the bar and shows the bar's coin icon.
    EXPECT_EQ(level()->getMinceNumber(), 1);
    EXPECT_TRUE(level()->objectivesSprite->getChildByName("mince")->visible());
    auto body = clip("sbirka.mince.body");
    ASSERT_TRUE(tickUntil([&] { return !body->visible(); }, 40));
    EXPECT_EQ(body->currentFrame(), Level04Scene06::COIN_GONE);
    // Taken: swinging picture 8 again drops nothing more.
    swing(8, 70);
    lift();
    EXPECT_EQ(coinState(), Level04Model::HELD);
}

TEST_F(Level04Scene06Test, AFallenCoinLiesReadyOnTheNextVisitAndATakenOrClosedOneIsGone) {
    standAt6([](Records& r) { r[6]["mince"] = 1; });
    EXPECT_TRUE(coin()->visible());
    // Restored at state 1, the coin settles on its resting frame within three frames and stays
    // there, ready to tap.
    tick(3);
    EXPECT_EQ(coin()->currentFrame(), Level04Scene06::COIN_RESTING);
    tapOn("sbirka.mince");
    EXPECT_EQ(coinState(), Level04Model::HELD);

    for (int state : {Level04Model::HELD, Level04Model::GONE}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        // Both HELD and GONE hide the coin, and a far swing leaves the state as it was.
        standAt6([state](Records& r) { r[6]["mince"] = state; });
        EXPECT_FALSE(coin()->visible());
        swing(8, 70);
        lift();
        EXPECT_EQ(coinState(), state);
    }
}

TEST_F(Level04Scene06Test, ThreeCoinsFoundElsewhereCloseThisOneBeforeItFalls) {
    // Coins HELD or GONE in houses 2, 8 and 11 turn this house's coin to GONE as soon as the scene
    // is resumed, before any swing.
    standAt6([](Records& r) {
        r[2]["mince"] = Level04Model::HELD;
        r[8]["mince"] = Level04Model::GONE;
        r[11]["mince"] = Level04Model::HELD;
    });
    EXPECT_EQ(coinState(), Level04Model::GONE);
    EXPECT_FALSE(coin()->visible());
    swing(8, -70);
    lift();
    EXPECT_EQ(coinState(), Level04Model::GONE);
    EXPECT_EQ(playing(Level04Scene06::COIN_FALL_CHANNEL), "");
}

TEST_F(Level04Scene06Test, TheCollectorTellsHisStoryAndTheRoomComesBackToRest) {
    // Both the collector and the chicken's frame start the same story.
    for (const char* hotSpot : {"sberatelButton", "ramKure"}) {
        SCOPED_TRACE(hotSpot);
        TearDown();
        SetUp();
        standAt6([](Records& r) { hold(r, "bonzai"); });
        tapOn(hotSpot);
        EXPECT_FALSE(resting());
        EXPECT_EQ(playing(Level04Scene06::STORY_CHANNEL), "06vypraveni");
        EXPECT_FALSE(child("sberatelButton")->visible());
        EXPECT_TRUE(child("ramKure")->visible());
        // The hat cannot be given during the story.
        dragBarIcon("bonzai", centre("ramKure"));
        tick();
        // The drop during the story is refused, so the bonsai stays HELD in record 4.
        EXPECT_EQ(record(4)["bonzai"].toInt(), Level04Model::HELD);
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 60));
        EXPECT_EQ(movie()->currentFrame(), frameOf("D06"));
        EXPECT_TRUE(child("sberatelButton")->visible());
        // Once at rest, the collector listens again.
        tapOn("sberatelButton");
        EXPECT_FALSE(resting());
    }
}

TEST_F(Level04Scene06Test, TheBonsaiHatDroppedOnTheCollectorBuysChickenFourAndTheCard) {
    for (bool heldBefore : {false, true}) {
        SCOPED_TRACE(heldBefore);
        TearDown();
        SetUp();
        // A card already earned (cardIndex 1, sberatel 1) means the trade hands out no new one.
        // Fresh, with cards = 0, the card gets index 1 and cardIndex becomes 1.
        if (heldBefore) {
            card("sberatel") = 1;
            global()["cardIndex"] = 1;
        }
        standAt6([](Records& r) {
            hold(r, "bonzai");
            // With two chickens home before the trade, chicken 4 makes the bar's count 3 below.
            chickensHome(r, 2);
        });
        const int cards = global()["cardIndex"].toInt();
        dragBarIcon("bonzai", centre("sberatelButton"));
        tick();
        EXPECT_EQ(playing(Level04Scene06::STORY_CHANNEL), "06meni");
        EXPECT_FALSE(resting());
        EXPECT_FALSE(child("sberatelButton")->visible());
        // Written only at the finale's end.
        EXPECT_EQ(record(4)["bonzai"].toInt(), Level04Model::HELD);
        // The trade writes kure04 and bonzai to GONE together, at the end of the finale.
        ASSERT_TRUE(tickUntil([&] { return record(1)["kure04"].toInt() == Level04Model::GONE; }, 60));
        EXPECT_EQ(record(4)["bonzai"].toInt(), Level04Model::GONE);
        EXPECT_FALSE(child("ramKure")->visible());
        EXPECT_TRUE(child("ramKvet")->visible());
        EXPECT_TRUE(child("kureTake")->visible());
        EXPECT_EQ(playing(Level04Scene06::CHICKEN_CHANNEL), "06ziskame_kure");
        EXPECT_EQ(global()["cardIndex"].toInt(), heldBefore ? cards : cards + 1);
        EXPECT_EQ(card("sberatel").toInt(), heldBefore ? 1 : cards + 1);
        tick();
        EXPECT_EQ(level()->checkNumberFound(), 3);
        EXPECT_FALSE(barIcon("bonzai")->visible());
        ASSERT_TRUE(tickUntil([&] { return playing(Level04Scene06::CHEER_CHANNEL) == "juchu4"; }, 20));
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
        EXPECT_EQ(movie()->currentFrame(), frameOf("D06"));
        auto chicken = clip("kureTake");
        ASSERT_TRUE(tickUntil([&] { return chicken->currentFrame() == Level04Scene06::CHICKEN_STOP; }, 20));
        tick(3);
        EXPECT_EQ(chicken->currentFrame(), Level04Scene06::CHICKEN_STOP);
        // The collector has nothing more to say.
        tapOn("sberatelButton");
        EXPECT_TRUE(resting());
    }
    // On the next visit the plant hangs in the frame.
    arrive(6, 22, 6);
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    EXPECT_FALSE(child("ramKure")->visible());
    EXPECT_TRUE(child("ramKvet")->visible());
    EXPECT_FALSE(child("kureTake")->visible());
}

TEST_F(Level04Scene06Test, AHatDroppedElsewhereGlidesHomeAndCanBeDraggedAgain) {
    standAt6([](Records& r) { hold(r, "bonzai"); });
    auto icon = barIcon("bonzai");
    // The home position is truncated because after the glide the icon sits on whole units, and the
    // test compares exactly.
    const platform::Point home{std::trunc(icon->x()), std::trunc(icon->y())};
    dragBarIcon("bonzai", centre("dvereButton"));
    tick();
    EXPECT_EQ(record(4)["bonzai"].toInt(), Level04Model::HELD);
    EXPECT_TRUE(resting());
    // Fourteen frames are enough for the icon to glide back to its home position.
    tick(14);
    EXPECT_DOUBLE_EQ(icon->x(), home.x);
    EXPECT_DOUBLE_EQ(icon->y(), home.y);
    dragBarIcon("bonzai", centre("sberatelButton"));
    tick();
    EXPECT_EQ(playing(Level04Scene06::STORY_CHANNEL), "06meni");
}

TEST_F(Level04Scene06Test, WithoutTheHatNothingCanBeDraggedAndAfterTheTradeTheCollectorIsSilent) {
    // Hat 0 means the bonsai was never held; GONE means the trade is done, and chicken 4 is set to
    // match.
    for (int hat : {0, Level04Model::GONE}) {
        SCOPED_TRACE(hat);
        TearDown();
        SetUp();
        standAt6([hat](Records& r) {
            r[4]["bonzai"] = hat;
            r[1]["kure04"] = hat == 0 ? 0 : Level04Model::GONE;
        });
        EXPECT_EQ(now()->hatDrag()->dragging(), false);
        tapOn("ramKure");
        // Without the hat the frame still starts the story, so the room is not resting. After the
        // trade the tap starts nothing and the room stays at rest.
        EXPECT_EQ(resting(), hat == Level04Model::GONE);
    }
}

TEST_F(Level04Scene06Test, LeavingDuringTheHatsGlideHomePutsItHomeAndOffersNoDrag) {
    standAt6([](Records& r) { hold(r, "bonzai"); });
    auto icon = barIcon("bonzai");
    const platform::Point home{std::trunc(icon->x()), std::trunc(icon->y())};
    dragBarIcon("bonzai", centre("dvereButton"));
    tick();
    level()->holdChanges = true;
    tapOn("dvereButton");
    // Leaving ends the glide at once: the icon is already home in the same frame as the door tap.
    EXPECT_DOUBLE_EQ(icon->x(), home.x);
    EXPECT_DOUBLE_EQ(icon->y(), home.y);
    tick(20);
    const auto at = barIconCentre("bonzai");
    touchBegin(at.x, at.y);
    tick();
    // Once the walk out has begun, a touch on the icon starts no drag.
    EXPECT_FALSE(now()->hatDrag()->dragging());
    touchEnd(at.x, at.y);
    tick();
}

}  // namespace
}  // namespace verdigrove::level04::testing
