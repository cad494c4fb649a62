// House 3 on its movie: the hut resumed and entered from the square, the shaman's three stages and
// his stories with their music, the coin offered only after the third stage while it is held, the
// exchange for the egg with the card "saman" (counted once), the egg taken into the bar, later visits,
// the swing of the hanging things under a sweeping finger, and leaving with the coin on its way home.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/scenes/Level04Scene03.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene03;

class Level04Scene03Test : public Level04SceneTest {
  protected:
    static Prepare hut(int stages, int coin = 0, int egg = 0) {
        return [=](Records& r) {
            r[3]["saman"] = stages;
            r[21]["penizek"] = coin;
            r[3]["vejce"] = egg;
        };
    }
    std::shared_ptr<Level04Scene03> house() const { return scene<Level04Scene03>(); }
    bool resting() const {
        return house() && movie()->currentFrame() == frameOf("D03") && house()->travelButtonsAllowed();
    }
    void restAt3(const Prepare& prepare = {}) {
        resume(3, prepare);
        ASSERT_NE(house(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
    }
    int stages() const { return record(3)["saman"].toInt(); }
    int coin() const { return record(21)["penizek"].toInt(); }
    int egg() const { return record(3)["vejce"].toInt(); }
    static double loudness(int channel) {
        auto it = sounds()->channels.find(channel);
        return it == sounds()->channels.end() || !it->second ? -1 : it->second->volume();
    }
    // The finger goes down at `from` and moves `steps` times by `step`, a frame each.
    static void sweep(platform::Point from, platform::Point step, int steps) {
        touchBegin(from.x, from.y);
        tick();
        for (int i = 1; i <= steps; ++i) {
            touchMove(from.x + step.x * i, from.y + step.y * i);
            tick();
        }
        touchEnd(from.x + step.x * steps, from.y + step.y * steps);
        tick();
    }
    // The row of hanging things is swept from left to right through their middles, one thing a frame:
    // from half a step before the first.
    double rowStep() const { return centre("list02").x - centre("list01").x; }
    platform::Point rowStart() const { return {centre("list01").x - rowStep() / 2, centre("list01").y}; }
    // The clips that are turned away from rest.
    int swingingNow() const {
        int n = 0;
        for (const auto& thing : house()->swinging())
            n += thing->rotation() != 0;
        return n;
    }
};

TEST_F(Level04Scene03Test, ResumedTheHutRestsWithTheDanceLayerOnAndTheConjuringLayerSilent) {
    restAt3();
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "03univerzalni_podklad");
    EXPECT_EQ(playing(Level04Scene03::DANCE_CHANNEL), "03podklad_tancuje");
    EXPECT_EQ(playing(Level04Scene03::CONJURE_CHANNEL), "03podklad_caruje");
    EXPECT_DOUBLE_EQ(loudness(Level04Scene03::DANCE_CHANNEL), 1);
    EXPECT_DOUBLE_EQ(loudness(Level04Scene03::CONJURE_CHANNEL), 0);
    EXPECT_TRUE(record(3)["visited"].toBoolean());
    EXPECT_FALSE(child("vejce")->visible());
    EXPECT_TRUE(child("vejceVisi")->visible());
    EXPECT_FALSE(child("penizekVisi")->visible());
    ASSERT_EQ(house()->swinging().size(), size_t(Level04Scene03::HANGING + 1));
    EXPECT_EQ(house()->swinging().back(), clip("vejceVisi"));
}

TEST_F(Level04Scene03Test, FromTheSquareTheHutIsVisitedOnlyOnceThePartyRests) {
    arrive(3, 22, 0, [](Records& r) { r[3]["visited"] = false; });
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "03prichod_a_odchod");
    EXPECT_FALSE(record(3)["visited"].toBoolean());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 40));
    EXPECT_TRUE(record(3)["visited"].toBoolean());
    // One tap on the shaman plays one stage (the rest was handled twice).
    tick(2);
    tapOn("samanButton");
    EXPECT_EQ(stages(), 1);
}

TEST_F(Level04Scene03Test, ThreeStagesOfTheStartleThenStoriesEachBackToTheRest) {
    restAt3();
    struct Stage {
        const char* animation;
        const char* shout;
        bool conjures;
        const char* cue;
        const char* cueSound;
    };
    const Stage stagesPlayed[] = {
        {"D03-saman01A", "03kriknuti1", false, "vyskok1", "03kdykoli_vyskoci"},
        {"D03-saman01B", "03kriknuti2", false, "vyskok3", "03povyskoceni_vajicko"},
        {"D03-saman01C", "03kriknuti3", true, "leknuti", "03leknuti"},
        {"D03-saman02", nullptr, true, "zarikavani", "03zarikavani"},
        {"D03-saman02", nullptr, true, "D03-saman02vypravi", nullptr},
    };
    int before = 0;
    for (const auto& s : stagesPlayed) {
        SCOPED_TRACE(s.animation);
        sounds()->stopChannel(Level04Scene03::SHOUT_CHANNEL);
        tapOn("samanButton");
        EXPECT_EQ(stages(), std::min(before + 1, Level04Scene03::STAGES));
        before = stages();
        EXPECT_GT(movie()->currentFrame(), frameOf(s.animation));
        EXPECT_EQ(playing(Level04Scene03::SHOUT_CHANNEL), s.shout ? s.shout : "");
        // The door and the shaman wait for the rest.
        EXPECT_FALSE(child("dvereButton")->visible());
        EXPECT_FALSE(child("samanButton")->visible());
        ASSERT_TRUE(tickUntil([&] { return at(s.cue); }, 60));
        tick();
        if (s.cueSound) {
            EXPECT_EQ(sounds()->channelsPlaying[Level04Scene03::CUE_CHANNEL], s.cueSound);
        } else {
            EXPECT_EQ(sounds()->channelsPlaying[Level04Scene03::SHAMAN_CHANNEL], "03saman_lekne");
        }
        if (s.conjures) {
            EXPECT_GT(loudness(Level04Scene03::CONJURE_CHANNEL), 0.5);
            EXPECT_LT(loudness(Level04Scene03::DANCE_CHANNEL), 0.5);
        }
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 80));
        EXPECT_TRUE(child("samanButton")->visible());
        // Back to the dance in half a second.
        advance(0.55);
        EXPECT_DOUBLE_EQ(loudness(Level04Scene03::DANCE_CHANNEL), 1);
        EXPECT_DOUBLE_EQ(loudness(Level04Scene03::CONJURE_CHANNEL), 0);
    }
}

TEST_F(Level04Scene03Test, TheCoinIsOfferedOnlyAfterTheThirdStageWhileHeld) {
    struct Case {
        int stages;
        int coin;
        bool offered;
    };
    for (const auto& c : {Case{0, 10, false}, Case{2, 10, false}, Case{3, 0, false}, Case{3, 10, true}}) {
        SCOPED_TRACE(::testing::Message() << c.stages << " " << c.coin);
        TearDown();
        SetUp();
        restAt3(hut(c.stages, c.coin));
        tick(2);
        const auto from = barIconCentre("penizek");
        touchBegin(from.x, from.y);
        tick();
        EXPECT_EQ(house()->coinDrag()->dragging(), c.offered);
        touchEnd(from.x, from.y);
        tick();
    }
}

TEST_F(Level04Scene03Test, ATapOnTheShamanTakesTheCoinAwayUntilHeRestsAgain) {
    restAt3(hut(3, 10));
    tick(2);
    tapOn("samanButton");
    const auto from = barIconCentre("penizek");
    touchBegin(from.x, from.y);
    tick();
    EXPECT_FALSE(house()->coinDrag()->dragging());
    touchEnd(from.x, from.y);
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 100));
    tick(2);
    dragBarIcon("penizek", centre("samanButton"));
    tick();
    EXPECT_TRUE(at("D03-penizek") || movie()->currentFrame() > frameOf("D03-penizek"));
}

TEST_F(Level04Scene03Test, TheCoinDroppedOnTheShamanIsTradedForTheEggAndTheCard) {
    restAt3(hut(3, 10));
    const int index = global()["cardIndex"].toInt();
    tick(2);
    dragBarIcon("penizek", centre("samanButton"));
    tick();
    EXPECT_GT(movie()->currentFrame(), frameOf("D03-penizek"));
    EXPECT_EQ(playing(Level04Scene03::SHAMAN_CHANNEL), "03vymena");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(child("dvereButton")->visible());
    EXPECT_EQ(house()->swinging().size(), size_t(Level04Scene03::HANGING));
    // No leaving during the exchange.
    level()->holdChanges = true;
    tapOn("dvereButton");
    ASSERT_TRUE(tickUntil([&] { return at("vejceVisiOut"); }, 60));
    tick();
    EXPECT_FALSE(child("vejceVisi")->visible());
    EXPECT_DOUBLE_EQ(clip("vejceVisi")->rotation(), 0);
    ASSERT_TRUE(tickUntil([&] { return coin() == Level04Model::GONE; }, 60));
    EXPECT_EQ(egg(), Level04Scene03::EGG_OFFERED);
    EXPECT_TRUE(child("penizekVisi")->visible());
    EXPECT_TRUE(child("vejce")->visible());
    EXPECT_EQ(card("saman").toInt(), index + 1);
    EXPECT_FALSE(barIcon("penizek")->visible());
    ASSERT_TRUE(tickUntil([&] { return resting(); }, 5));
    EXPECT_TRUE(level()->heldChanges.empty());
    EXPECT_EQ(house()->swinging().back(), clip("penizekVisi"));

    // A tap on the shaman now takes the egg into the bar; afterwards he has no tap.
    tick(2);
    tapOn("samanButton");
    EXPECT_EQ(egg(), Level04Model::HELD);
    EXPECT_EQ(playing(Level04Scene03::EGG_CHANNEL), "03ziskame_vajicko");
    tick(2);
    EXPECT_TRUE(barIcon("vejce")->visible());
    auto offered = clip("vejce");
    ASSERT_TRUE(tickUntil([&] { return offered->currentFrame() == Level04Scene03::EGG_LAST_FRAME; }, 60));
    tick(3);
    EXPECT_EQ(offered->currentFrame(), Level04Scene03::EGG_LAST_FRAME);
    tapOn("samanButton");
    tick();
    EXPECT_TRUE(resting());
    EXPECT_EQ(stages(), Level04Scene03::STAGES);
    EXPECT_EQ(card("saman").toInt(), index + 1);
}

TEST_F(Level04Scene03Test, ACardAlreadyWonIsNotCountedAgain) {
    card("saman") = 1;
    global()["cardIndex"] = 1;
    restAt3(hut(3, 10));
    tick(2);
    dragBarIcon("penizek", centre("samanButton"));
    ASSERT_TRUE(tickUntil([&] { return coin() == Level04Model::GONE; }, 120));
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
    EXPECT_EQ(card("saman").toInt(), 1);
}

TEST_F(Level04Scene03Test, AMissedCoinGoesHomeAndCanBeGivenAfterwards) {
    restAt3(hut(3, 10));
    tick(2);
    dragBarIcon("penizek", {150, 500});
    tick();
    EXPECT_EQ(coin(), Level04Model::HELD);
    EXPECT_TRUE(resting());
    advance(core::BarItemDrag::HOME_TIME + 0.05);
    dragBarIcon("penizek", centre("samanButton"));
    ASSERT_TRUE(tickUntil([&] { return coin() == Level04Model::GONE; }, 120));
}

TEST_F(Level04Scene03Test, LaterVisitsShowTheHangingCoinAndOfferTheEggUntilTaken) {
    for (int saved : {Level04Scene03::EGG_OFFERED, Level04Model::HELD}) {
        SCOPED_TRACE(saved);
        TearDown();
        SetUp();
        restAt3(hut(3, Level04Model::GONE, saved));
        EXPECT_FALSE(child("vejceVisi")->visible());
        EXPECT_TRUE(child("penizekVisi")->visible());
        EXPECT_EQ(house()->swinging().back(), clip("penizekVisi"));
        EXPECT_EQ(child("vejce")->visible(), saved == Level04Scene03::EGG_OFFERED);
        tick(2);
        tapOn("samanButton");
        EXPECT_EQ(egg(), Level04Model::HELD);
        EXPECT_EQ(playing(Level04Scene03::EGG_CHANNEL),
                  saved == Level04Scene03::EGG_OFFERED ? "03ziskame_vajicko" : "");
        EXPECT_EQ(stages(), Level04Scene03::STAGES);
    }
}

TEST_F(Level04Scene03Test, TheSwingsStrengthFollowsTheFingerAgainstTheClipAndStaysWithinTen) {
    struct Case {
        double degrees, rotation, speed;
        int swing;
    };
    // Degrees turn by 0.01745 a degree, so straight against the clip falls just short of the speed.
    for (const auto& c : {Case{0, 0, 5, -5}, Case{180, 0, 5, 4}, Case{0, 0, 30, -10}, Case{180, 0, 30, 10},
                          Case{90, 0, 8, 0}, Case{45, 45, 3.5, -3}, Case{-90, 90, 7, 6}}) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " " << c.rotation << " " << c.speed);
        EXPECT_EQ(Level04Scene03::swingStrength(c.degrees, c.rotation, c.speed), c.swing);
    }
}

TEST_F(Level04Scene03Test, ASweepingFingerSwingsTheHangingThingsWhichComeBackToRest) {
    restAt3();
    // Early in the visit nothing swings yet.
    ASSERT_GE(house()->swingPause(0), 3);
    touchBegin(rowStart().x, rowStart().y);
    tick();
    touchMove(rowStart().x + 20, rowStart().y);
    tick();
    touchEnd(rowStart().x + 20, rowStart().y);
    tick();
    EXPECT_EQ(swingingNow(), 0);
    tick(Level04Scene03::FIRST_SWING_PAUSE);
    // A slow finger swings nothing.
    sweep(rowStart(), {1, 0}, 20);
    EXPECT_EQ(swingingNow(), 0);
    // A fast sweep along the row swings every thing it crosses, with the swing sound.
    sweep(rowStart(), {rowStep(), 0}, Level04Scene03::HANGING + 1);
    EXPECT_EQ(swingingNow(), Level04Scene03::HANGING + 1);
    EXPECT_EQ(sounds()->channelsPlaying[Level04Scene03::SWING_CHANNEL], "03predmety");
    // They come back to rest after six seconds of swinging.
    advance(6.1);
    EXPECT_EQ(swingingNow(), 0);
}

TEST_F(Level04Scene03Test, ASwungThingRestsSeventySixFramesAndTheSoundIsFreeAgainAfterNine) {
    restAt3();
    tick(Level04Scene03::FIRST_SWING_PAUSE + 2);
    auto first = clip("list01");
    // Swung once, the thing cannot be swung again for 76 frames.
    sweep(rowStart(), {rowStep(), 0}, 1);
    ASSERT_NE(first->rotation(), 0);
    const auto rest = [&] {
        platform::TweenMax::killTweensOf(first);
        first->setRotation(0);
    };
    rest();
    tick(Level04Scene03::SWING_PAUSE - 10);
    sweep(rowStart(), {rowStep(), 0}, 1);
    EXPECT_EQ(first->rotation(), 0);
    tick(10);
    sweep(rowStart(), {rowStep(), 0}, 1);
    EXPECT_NE(first->rotation(), 0);

    // With all fourteen counting its pause down, the swing sound is free again nine frames after it
    // played: a sweep that swings one thing a frame plays it on the 1st and the 10th.
    TearDown();
    SetUp();
    restAt3();
    tick(Level04Scene03::FIRST_SWING_PAUSE + 2);
    const auto row = rowStart();
    std::vector<int> starts;
    touchBegin(row.x, row.y);
    tick();
    for (int i = 1; i <= Level04Scene03::HANGING + 1; ++i) {
        sounds()->stopChannel(Level04Scene03::SWING_CHANNEL);
        touchMove(row.x + rowStep() * i, row.y);
        tick();
        if (playing(Level04Scene03::SWING_CHANNEL) == "03predmety") starts.push_back(i);
    }
    touchEnd(row.x + rowStep() * (Level04Scene03::HANGING + 1), row.y);
    tick();
    EXPECT_EQ(starts, (std::vector<int>{1, 10}));
    EXPECT_EQ(swingingNow(), Level04Scene03::HANGING + 1);
}

TEST_F(Level04Scene03Test, LeavingWhileTheCoinGoesHomePutsItHomeAtOnce) {
    restAt3(hut(3, 10));
    tick(2);
    auto icon = barIcon("penizek");
    const platform::Point home{icon->x(), icon->y()};
    dragBarIcon("penizek", {150, 500});
    tick();
    ASSERT_NE(icon->x(), home.x);
    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_EQ(icon->x(), home.x);
    EXPECT_EQ(icon->y(), home.y);
    advance(core::BarItemDrag::HOME_TIME);
    EXPECT_EQ(icon->x(), home.x);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 3}}));
}

}  // namespace
}  // namespace verdigrove::level04::testing
