// Scene 17 of level 5, the cyclops, on its movie (data/05/5_17): the entry cases and the two standing
// places, the cyclops's reactions, the flute's hand-over with its card, the walks out, and the swarm
// kept to one and ended whichever way the party leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene17.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene17;

class Level05Scene17Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene17> cyclops() const { return scene<Level05Scene17>(); }
    bool armedAt(int place) const {
        if (!cyclops() || !cyclops()->travelButtonsAllowed() || !cyclops()->pylLampion) return false;
        if (place == 1)
            return at(Level05Scene17::PLACE1) && shown("button7") && shown("button16") && shown("button18") &&
                   shown("button24") && shown("buttonDown");
        return at(Level05Scene17::PLACE2) && shown("button24") && shown("buttonUp");
    }
    bool standsAt(int place) {
        return tickUntil([&] { return armedAt(place); }, 200);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Every row of the entry table walks in and ends armed at its place; a game resumed here stands at the
// place its exit id names; an id outside the table stands at the first place (not on the walk frame
// with nothing armed).
TEST_F(Level05Scene17Test, EachEntryCaseEndsArmedAtItsStandingPlace) {
    struct Case {
        int from;
        int exitId;
        int place;
    };
    std::vector<Case> cases{{17, 0, 1}, {17, 1, 2}, {42, 0, 1}};
    for (const auto& row : Level05Scene17::entries())
        cases.push_back({row.from, 0, row.place});
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "/" << c.exitId);
        EXPECT_EQ(Level05Scene17::placeFor(c.from, c.exitId), c.place);
        if (c.from == 17)
            ASSERT_TRUE(resume(17, [&](Records& r) { r.at(0)["exitId"] = c.exitId; }));
        else
            ASSERT_TRUE(arrive(17, c.from));
        EXPECT_TRUE(standsAt(c.place));
        EXPECT_TRUE(record(17)["visited"].toBoolean());
        EXPECT_EQ(record(17)["visitedFrom24"].toBoolean(), c.from == 24);
        endLevel();
    }
}

// The flute held or used up: no picture, no hot spot at either place.
TEST_F(Level05Scene17Test, AFluteTakenIsNeitherShownNorArmed) {
    for (int trubka : {10, 20}) {
        for (int exitId : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << trubka << "/" << exitId);
            ASSERT_TRUE(resume(17, [&](Records& r) {
                r.at(0)["exitId"] = exitId;
                r.at(17)["trubka"] = trubka;
            }));
            ASSERT_TRUE(standsAt(exitId + 1));
            EXPECT_FALSE(shown("trubka"));
            tapOn("buttonTrubka");
            EXPECT_TRUE(armedAt(exitId + 1)) << "the flute's place answers nothing";
            EXPECT_EQ(playing(Level05Scene17::CYCLOPS_CHANNEL), "");
            EXPECT_EQ(playing(Level05Scene17::FLUTE_CHANNEL), "");
            endLevel();
        }
    }
}

// At the first place "button24", "buttonDown" and the flute only scare the party back: it stands at
// the first place again, re-armed, with one new swarm; the bark restarts the cyclops 3.7 s in.
TEST_F(Level05Scene17Test, TheReactionAtTheFirstPlaceReturnsThere) {
    for (const char* hotSpot : {"buttonDown", "button24", "buttonTrubka"}) {
        SCOPED_TRACE(hotSpot);
        ASSERT_TRUE(resume(17));
        ASSERT_TRUE(standsAt(1));
        const auto left = cyclops();
        const auto swarm = left->pylLampion;
        platform::LogCapture log;
        tapOn(hotSpot);
        EXPECT_FALSE(cyclops()->travelButtonsAllowed());
        EXPECT_EQ(playing(Level05Scene17::CYCLOPS_CHANNEL), Level05Scene17::CYCLOPS_SOUND);
        EXPECT_FALSE(shown("button7"));
        ASSERT_TRUE(tickUntil([&] { return at("brechani"); }, 100));
        tick();
        EXPECT_TRUE(standsAt(1));
        EXPECT_NE(cyclops()->pylLampion, swarm);
        EXPECT_TRUE(shown("buttonTrubka"));
        EXPECT_TRUE(sceneChanges(log).empty());
        endLevel();
    }
}

// "buttonUp" at the second place: the reaction, then scene 24 without a walk.
TEST_F(Level05Scene17Test, TheReactionAtTheSecondPlaceSendsThePartyTo24) {
    ASSERT_TRUE(resume(17, [](Records& r) { r.at(0)["exitId"] = 1; }));
    ASSERT_TRUE(standsAt(2));
    platform::LogCapture log;
    tapOn("buttonUp");
    EXPECT_EQ(cyclops()->pylLampion, nullptr);
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 100));
    EXPECT_EQ(sceneChanges(log).front(), "24");
    EXPECT_EQ(record(17)["trubka"].toInt(), 0);
}

// The hand-over: the card once, the flute recorded at the end, just before the change to 24; leaving
// then also ends the swarm the hand-over kept.
TEST_F(Level05Scene17Test, TheHandOverGivesTheFluteAndTheCardOnce) {
    for (int found : {0, 3}) {
        SCOPED_TRACE(found);
        ASSERT_TRUE(resume(17, [](Records& r) { r.at(0)["exitId"] = 1; }));
        card("kyklop") = found;
        const int index = card("cardIndex").toInt();
        ASSERT_TRUE(standsAt(2));
        platform::LogCapture log;
        tapOn("buttonTrubka");
        EXPECT_EQ(playing(Level05Scene17::FLUTE_CHANNEL), Level05Scene17::FLUTE_SOUND);
        EXPECT_EQ(card("kyklop").toInt(), found == 0 ? index + 1 : found);
        EXPECT_EQ(card("cardIndex").toInt(), found == 0 ? index + 1 : index);
        EXPECT_FALSE(shown("button24"));
        const auto left = cyclops();
        const auto swarm = left->pylLampion;
        ASSERT_NE(swarm, nullptr);
        EXPECT_EQ(record(17)["trubka"].toInt(), 0);
        ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 100));
        EXPECT_EQ(record(17)["trubka"].toInt(), Level05Scene17::FLUTE_HELD);
        EXPECT_EQ(sceneChanges(log).front(), "24");
        EXPECT_TRUE(swarm->movieFrameExecute) << "kept through the hand-over";
        left->removeListeners();
        EXPECT_FALSE(swarm->movieFrameExecute) << "the swarm is ended with the scene";
        endLevel();
    }
}

// Each walk out from its place: everything disarmed, the swarm ended, the walk, then the scene change.
TEST_F(Level05Scene17Test, EachExitWalksOutToItsScene) {
    for (const auto& exit : Level05Scene17::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resume(17, [&](Records& r) { r.at(0)["exitId"] = exit.to == 24 ? 1 : 0; }));
        ASSERT_TRUE(standsAt(exit.to == 24 ? 2 : 1));
        platform::LogCapture log;
        tapOn(exit.button);
        EXPECT_EQ(cyclops()->pylLampion, nullptr);
        EXPECT_FALSE(shown(exit.to == 24 ? "buttonUp" : "buttonDown"));
        EXPECT_FALSE(cyclops()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 200));
        EXPECT_EQ(sceneChanges(log).front(), std::to_string(exit.to));
        endLevel();
    }
}

// Leaving during the reaction at the first place fades the cyclops out and stops it.
TEST_F(Level05Scene17Test, LeavingFadesTheCyclopsOut) {
    ASSERT_TRUE(resume(17));
    ASSERT_TRUE(standsAt(1));
    tapOn("buttonDown");
    EXPECT_EQ(playing(Level05Scene17::CYCLOPS_CHANNEL), Level05Scene17::CYCLOPS_SOUND);
    endLevel();
    EXPECT_EQ(playing(Level05Scene17::CYCLOPS_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level05::testing
