// Scene 14 of level 5, the crossroads "roz05", on its movie (data/05/5_14): the walks in by the scene
// the party came from, the rest with its exits and swarm, the exits' walks out, the singing mushrooms
// and the card "nosal5" they share with scene 8, the lamp "lampa9", and leaving while something is
// under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene14Tykve.h"
#include "verdigrove/level05/entities/Scene15Lampa.h"
#include "verdigrove/level05/scenes/Level05Scene14.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene14Tykve;
using platform::Value;
using scenes::Level05Scene14;

class Level05Scene14Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene14> crossing() const { return scene<Level05Scene14>(); }
    bool resumeWith(const Prepare& prepare = {}) {
        resume(Level05Scene14::SCENE_ID, prepare);
        return crossing() != nullptr;
    }
    bool exitsOpen() const {
        if (!crossing() || !crossing()->travelButtonsAllowed()) return false;
        for (const auto& exit : Level05Scene14::exits())
            if (!child(exit.button)->visible()) return false;
        return true;
    }
    // Every exit but the one that may still blink.
    bool exitsHidden(const std::string& blinking = "") const {
        for (const auto& exit : Level05Scene14::exits())
            if (exit.button != blinking && child(exit.button)->visible()) return false;
        return true;
    }
    bool atRest() {
        return tickUntil([&] { return exitsOpen(); }, 120);
    }
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    int groupFrame() const { return clip("tykve")->currentFrame(); }
    int mushroomFrame(int n) const { return clip(cat("tykve.tykev", n))->currentFrame(); }
    static std::string cat(const std::string& a, int n) { return a + std::to_string(n); }
    // A tap on mushroom n: true when its song started.
    bool sing(int n) {
        tapOn(cat("tykve.tykev", n));
        return groupFrame() != 1;
    }
    bool songOver() {
        return tickUntil([&] { return groupFrame() == 1 && !clip("tykve")->isPlaying(); }, 120);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

TEST_F(Level05Scene14Test, ANeighboursWalkEndsAtTheCrossingWithTheExitsSwarmAndMushrooms) {
    for (const auto& entry : Level05Scene14::entries()) {
        SCOPED_TRACE(entry.walk);
        ASSERT_TRUE(arrive(Level05Scene14::SCENE_ID, entry.from));
        EXPECT_TRUE(record(14)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene14::BED);
        tick();
        EXPECT_TRUE(walking(entry.walk));
        EXPECT_FALSE(crossing()->travelButtonsAllowed()) << "no exits during the walk";
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(sing(1)) << "the mushrooms wait for the crossing";
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene14::REST_LABEL));
        EXPECT_FALSE(clip("run")->visible());
        EXPECT_NE(crossing()->pylLampion, nullptr);
        EXPECT_TRUE(sing(1));
        endLevel();
    }
}

TEST_F(Level05Scene14Test, AGameResumedHereStandsAtOnceAndArmsOnTheNextFrame) {
    ASSERT_TRUE(resumeWith());
    EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene14::REST_LABEL));
    EXPECT_FALSE(clip("run")->visible());
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_NE(crossing()->pylLampion, nullptr);
    ASSERT_NE(crossing()->pylPohyb, nullptr);
    EXPECT_EQ(crossing()->pylPohyb->pyl, Level05Scene14::pollen());
    EXPECT_EQ(playing(16), "") << "no footsteps";
}

// A saved game or a party come from a scene with no path here would wait on the walk frame with
// nothing to tap: it stands at the crossing.
TEST_F(Level05Scene14Test, APartyComeByNoPathOfTheCrossingStandsThereWithItsExits) {
    for (int from : {2, 16, 0}) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(arrive(Level05Scene14::SCENE_ID, from));
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene14::REST_LABEL));
        EXPECT_TRUE(sing(2));
        endLevel();
    }
}

TEST_F(Level05Scene14Test, EachExitWalksToItsSceneWithTheSwarmEndedAndInputBlocked) {
    for (const auto& exit : Level05Scene14::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resumeWith());
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        auto swarm = crossing()->pylLampion;
        tapOn(exit.button);
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(swarm->movieFrameExecute);
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_TRUE(exitsHidden(exit.button));
        EXPECT_TRUE(walking(exit.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{exit.to, 0}}));
        endLevel();
    }
}

// Mushroom 3: the exits and the other mushrooms wait for the song's end, where its key is set; it
// answers again itself only once its own clip is back at rest (frame 300).
TEST_F(Level05Scene14Test, ASongClosesTheExitsUntilItsEndWhereTheMushroomIsMarked) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(sing(3));
    EXPECT_EQ(playing(Scene14Tykve::CHANNEL), "14houba_treti_zleva");
    EXPECT_FALSE(crossing()->travelButtonsAllowed());
    EXPECT_TRUE(exitsHidden());
    EXPECT_EQ(record(14)["tykvev3"], Value(0)) << "set at the song's end, not at the tap";
    const int during = groupFrame();
    tapOn("tykve.tykev1");
    EXPECT_GT(groupFrame(), during) << "the song plays on: no other mushroom answers";
    ASSERT_TRUE(songOver());
    EXPECT_EQ(record(14)["tykvev3"], Value(1));
    tick();
    EXPECT_TRUE(exitsOpen());
    EXPECT_NE(mushroomFrame(3), 1) << "its own clip still plays";
    EXPECT_FALSE(sing(3));
    ASSERT_TRUE(tickUntil([&] { return mushroomFrame(3) == 1; }, 400));
    EXPECT_TRUE(sing(3));
}

TEST_F(Level05Scene14Test, EachMushroomSingsItsSoundAndComesBackToRestAtItsFrame) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    for (int n = 1; n <= Scene14Tykve::MUSHROOMS; ++n) {
        const auto& mushroom = Scene14Tykve::mushrooms()[size_t(n - 1)];
        SCOPED_TRACE(mushroom.clip);
        ASSERT_TRUE(sing(n));
        EXPECT_EQ(playing(Scene14Tykve::CHANNEL), mushroom.sound);
        ASSERT_TRUE(songOver());
        int highest = 0;
        ASSERT_TRUE(tickUntil(
            [&] {
                highest = std::max(highest, mushroomFrame(n));
                return mushroomFrame(n) == 1;
            },
            400));
        // The pass that shows the rest frame takes the clip back at once.
        EXPECT_EQ(highest + 1, mushroom.restFrame);
        EXPECT_EQ(record(14)[mushroom.key], Value(1));
    }
    EXPECT_EQ(Scene14Tykve::mushrooms()[3].restFrame, 250);
}

// Mushroom 1's own clip comes back to rest while mushroom 2 sings: nothing is armed before that song
// ends.
TEST_F(Level05Scene14Test, AMushroomComingToRestDuringAnotherSongArmsNothing) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(sing(1));
    ASSERT_TRUE(songOver());
    ASSERT_TRUE(tickUntil([&] { return mushroomFrame(1) >= 290; }, 400));
    ASSERT_TRUE(sing(2));
    ASSERT_TRUE(tickUntil([&] { return mushroomFrame(1) == 1; }, 20));
    tick();
    EXPECT_NE(groupFrame(), 1) << "the second song plays on";
    EXPECT_FALSE(crossing()->travelButtonsAllowed());
    EXPECT_TRUE(exitsHidden());
    ASSERT_TRUE(songOver());
    tick();
    EXPECT_TRUE(exitsOpen());
}

// The card needs scene 8's creature seen and one song here: the first song after both gives it, once.
TEST_F(Level05Scene14Test, TheCardNosal5ComesWithTheFirstSongOnceTheCreatureOfScene8IsSeen) {
    struct Case {
        bool creatureSeen;
        bool sungBefore;
        bool card;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.creatureSeen << c.sungBefore);
        card("nosal5") = 0;
        ASSERT_TRUE(resumeWith([&](Records& r) {
            r.at(8)["nosal5"] = c.creatureSeen ? 1 : 0;
            r.at(14)["tykvev5"] = c.sungBefore ? 1 : 0;
        }));
        ASSERT_TRUE(atRest());
        EXPECT_EQ(card("nosal5"), Value(0)) << "nothing on arrival";
        const int cards = card("cardIndex").toInt();
        ASSERT_TRUE(sing(2));
        ASSERT_TRUE(songOver());
        if (c.card) {
            EXPECT_EQ(card("nosal5"), Value(cards + 1));
            EXPECT_EQ(card("lastCard"), Value("nosal5"));
        } else {
            EXPECT_EQ(card("nosal5"), Value(0));
        }
        tick();
        ASSERT_TRUE(sing(4));
        ASSERT_TRUE(songOver());
        EXPECT_EQ(card("cardIndex"), Value(c.card ? cards + 1 : cards)) << "a second song gives nothing";
        endLevel();
    }
}

// A mushroom whose own clip comes back to rest, or a song that ends, during the walk out must not
// show the exits again nor arm the mushrooms.
TEST_F(Level05Scene14Test, NothingArmsTheMushroomsOrExitsOnceAnExitIsTaken) {
    ASSERT_TRUE(resumeWith());
    level()->holdChanges = true;
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(sing(1));
    ASSERT_TRUE(songOver());
    tick();
    ASSERT_TRUE(exitsOpen());
    ASSERT_NE(mushroomFrame(1), 1);
    tapOn("button9");
    ASSERT_TRUE(tickUntil([&] { return mushroomFrame(1) == 1; }, 400));
    tick(3);
    EXPECT_FALSE(crossing()->travelButtonsAllowed());
    EXPECT_TRUE(exitsHidden());
    EXPECT_FALSE(sing(1));
    EXPECT_FALSE(sing(2));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{9, 0}}));
}

TEST_F(Level05Scene14Test, ASongCutShortByLeavingMarksNothingAndItsSoundFadesOut) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(sing(4));
    ASSERT_EQ(playing(Scene14Tykve::CHANNEL), "14houba_napravo_od_stredu");
    auto left = crossing();
    auto tykve = left->tykve;
    left->removeListeners();
    EXPECT_EQ(left->tykve, nullptr);
    EXPECT_EQ(left->lampa9, nullptr);
    EXPECT_EQ(left->pylLampion, nullptr) << "the swarm ends with the scene";
    EXPECT_FALSE(tykve->movieFrameExecute);
    tick(10);
    EXPECT_EQ(record(14)["tykvev4"], Value(0));
    EXPECT_EQ(playing(Scene14Tykve::CHANNEL), "");
}

// The walk in is still under way when the party is sent elsewhere: nothing of it runs on.
TEST_F(Level05Scene14Test, LeavingDuringTheWalkInEndsTheWalk) {
    platform::LogCapture log;
    ASSERT_TRUE(arrive(Level05Scene14::SCENE_ID, 9));
    tick(3);
    auto left = crossing();
    ASSERT_TRUE(walking("roz05-z-pomel-do-roz05"));
    level()->changeScene(13, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && crossing() == nullptr; }, 60));
    tick(60);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(left->pylLampion, nullptr);
    EXPECT_FALSE(left->travelButtonsAllowed());
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// The crossroads' lamp lights like those of scene 15 (channel 15 as lamp 8) but gives no card.
TEST_F(Level05Scene14Test, TheLampLightsForGoodAndGivesNothing) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    const int cards = card("cardIndex").toInt();
    tapOn("lampa9.button");
    EXPECT_EQ(playing(15), "15lampa");
    EXPECT_EQ(record(14)["lampa9"], Value(0)) << "set at \"end\", not at the tap";
    ASSERT_TRUE(tickUntil([&] { return record(14)["lampa9"] == Value(1); }, 60));
    EXPECT_EQ(record(15)["lampa9"], Value()) << "its own record, not scene 15's";
    EXPECT_EQ(card("cardIndex"), Value(cards));
    EXPECT_TRUE(exitsOpen()) << "lighting leaves the travel flag alone";
    endLevel();
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(14)["lampa9"] = 1; }));
    tick();
    auto lamp = clip("lampa9");
    EXPECT_EQ(lamp->currentFrame(), lamp->totalFrames()) << "shown lit";
}

}  // namespace
}  // namespace verdigrove::level05::testing
