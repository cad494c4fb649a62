// Scene 23 of level 5, the cave, on its movie (data/05/5_23): the entries by the scene the party came
// from and the stop a restored game stood at, the rope web, the glow creature and the flute, the
// predator, the seed's window, the stone with the sun, the ways out, and leaving while work is pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/scenes/Level05Scene23.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene23;

class ProbeScene23 : public Level05Scene23 {
  public:
    using Level05Scene23::button15Handler;
};

void cave23Flute(Records& r, int value) {
    r.at(17)["trubka"] = value;
}

class Level05Scene23Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == Level05Scene23::SCENE_ID) return std::make_shared<ProbeScene23>();
            return nullptr;
        };
    }
    std::shared_ptr<ProbeScene23> cave() const { return scene<ProbeScene23>(); }
    // Stopped at a label with travel allowed.
    bool standing(const std::string& label, int limit = 200) {
        return tickUntil([&] { return cave()->travelButtonsAllowed() && at(label) && !movie()->isPlaying(); },
                         limit);
    }
    bool resumeAt(int exitId, int flute, int sun = 0) {
        resume(23, [&](Records& r) {
            r.at(0)["exitId"] = exitId;
            cave23Flute(r, flute);
            r.at(20)["artefaktSlunce"] = sun;
        });
        return cave() != nullptr;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// A restored game stands at the stop of its exit id; an id no stop writes stands at the entrance.
TEST_F(Level05Scene23Test, ARestoredGameStandsAtItsStop) {
    struct Case {
        int exitId;
        int flute;
        const char* label;
        bool predatorShown;
    };
    const std::vector<Case> cases{
        {0, 20, "rozcesti00", true},     {0, 10, "sluj01-rozcesti", false}, {1, 20, "rozcesti01end", true},
        {4, 20, "vchod04end", true},     {13, 20, "vchod13end", true},      {16, 20, "vchod16end", true},
        {20, 20, "vchod20-Bstop", true}, {7, 20, "rozcesti00", true},       {7, 0, "sluj01-rozcesti", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.exitId << " " << c.flute);
        ASSERT_TRUE(resumeAt(c.exitId, c.flute));
        EXPECT_TRUE(record(23)["visited"].toBoolean());
        if (std::string(c.label) == "vchod20-Bstop") {
            ASSERT_TRUE(tickUntil([&] { return at(c.label) && !movie()->isPlaying(); }, 20));
            EXPECT_TRUE(shown("kamenButton"));
        } else {
            ASSERT_TRUE(standing(c.label, 20));
        }
        EXPECT_EQ(shown("dravec"), c.predatorShown);
        EXPECT_FALSE(level()->buttonBlockSprite->visible());
        EXPECT_EQ(sounds()->podkladId(), c.flute == 20 ? 3 : 2);
        endLevel();
    }
}

// Restored at the stone with the sun taken: input blocked, the walk out to scene 15.
TEST_F(Level05Scene23Test, ARestoredGameAtTheStoneWithTheSunWalksOut) {
    ASSERT_TRUE(resumeAt(20, 20, 20));
    level()->holdChanges = true;
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(15, 0));
    EXPECT_EQ(playing(Level05Scene23::ROPE_CHANNEL), "23chozeni_po_lane");
}

// From scene 15: before the flute the walk-in to the entrance with the predator hidden, after it the
// walk to R0; from anywhere else the entrance at once.
TEST_F(Level05Scene23Test, EachWalkInEndsAtItsStop) {
    struct Case {
        int from;
        int flute;
        const char* label;
        bool walks;
    };
    const std::vector<Case> cases{
        {15, 10, "sluj01-rozcesti", true}, {15, 20, "rozcesti00", true}, {3, 10, "sluj01-rozcesti", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(arrive(23, c.from, 0, [&](Records& r) { cave23Flute(r, c.flute); }));
        if (c.walks) {
            EXPECT_TRUE(movie()->isPlaying());
            EXPECT_FALSE(cave()->travelButtonsAllowed());
        }
        if (c.flute != 20) {
            EXPECT_FALSE(shown("dravec"));
        }
        ASSERT_TRUE(standing(c.label));
        EXPECT_TRUE(shown("button15"));
        endLevel();
    }
}

// The rope web: from each stop each rope leads to its stop (the first walk towards the stone falls).
TEST_F(Level05Scene23Test, EachRopeLeadsToItsStop) {
    struct Case {
        int exitId;
        const char* from;
        const char* button;
        const char* to;
    };
    const std::vector<Case> cases{
        {0, "rozcesti00", "buttonR1", "rozcesti01end"}, {1, "rozcesti01end", "buttonV2", "vchod04end"},
        {1, "rozcesti01end", "buttonV3", "rozcesti00"}, {4, "vchod04end", "buttonV9", "rozcesti01end"},
        {4, "vchod04end", "buttonV10", "vchod13end"},   {4, "vchod04end", "buttonV11", "vchod04end"},
        {13, "vchod13end", "buttonV14", "rozcesti00"},  {13, "vchod13end", "buttonV15", "vchod16end"},
        {16, "vchod16end", "buttonV17", "rozcesti00"},  {16, "vchod16end", "buttonV18", "vchod13end"},
        {16, "vchod16end", "buttonV19", "vchod13end"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(resumeAt(c.exitId, 20));
        ASSERT_TRUE(standing(c.from, 20));
        tapOn(c.button);
        EXPECT_FALSE(cave()->travelButtonsAllowed());
        EXPECT_EQ(playing(Level05Scene23::ROPE_CHANNEL), "23chozeni_po_lane");
        EXPECT_FALSE(level()->buttonBlockSprite->visible());
        tick(3);
        ASSERT_TRUE(standing(c.to));
        if (std::string(c.button) == "buttonV19") {
            EXPECT_EQ(record(23)["pad"].toInt(), 1);
        }
        endLevel();
    }
}

// After the fall the same rope reaches the stone; the sun: input blocked at once, the walk 1.0 s later,
// the sun recorded at the walk's end with the change to scene 15.
TEST_F(Level05Scene23Test, TheStoneGivesTheSunAndLeadsOut) {
    resume(23, [](Records& r) {
        r.at(0)["exitId"] = 16;
        cave23Flute(r, 20);
        r.at(23)["pad"] = 1;
    });
    level()->holdChanges = true;
    ASSERT_TRUE(standing("vchod16end", 20));
    tapOn("buttonV19");
    ASSERT_TRUE(tickUntil([&] { return at("vchod20-Bstop") && !movie()->isPlaying(); }, 100));
    EXPECT_EQ(record(0)["exitId"].toInt(), 20);
    tapOn("kamenButton");
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_TRUE(at("vchod20-Bstop"));
    advance(0.9);
    EXPECT_TRUE(at("vchod20-Bstop"));
    ASSERT_TRUE(tickUntil([&] { return movie()->isPlaying(); }, 10));
    EXPECT_FALSE(shown("artefakt"));
    EXPECT_EQ(playing(13), "00ziskame_artefakt");
    EXPECT_EQ(record(20)["artefaktSlunce"].toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(record(20)["artefaktSlunce"].toInt(), 20);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(15, 0));
}

// The glow creature: a tap plays its plea and hides both hot spots until its last frame.
TEST_F(Level05Scene23Test, TheGlowCreaturePleadsAndComesBack) {
    ASSERT_TRUE(resumeAt(0, 0));
    ASSERT_TRUE(standing("sluj01-rozcesti", 20));
    tapOn("zarivkaButton");
    EXPECT_EQ(playing(8), "23potrebuje_trumpetku");
    EXPECT_FALSE(shown("zarivkaButton"));
    EXPECT_FALSE(shown("button15"));
    EXPECT_FALSE(cave()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return clip("zarivka")->currentFrame() == 1; }, 200));
    EXPECT_TRUE(shown("zarivkaButton"));
    EXPECT_TRUE(cave()->travelButtonsAllowed());
}

// The flute: missed it flies home, dropped on the creature the hand-over plays, the flute is given,
// the card "zarivka" comes once at R0 and the beds change.
TEST_F(Level05Scene23Test, TheFluteOnTheCreatureOpensTheCave) {
    card("cardIndex") = 3;
    ASSERT_TRUE(resumeAt(0, 10));
    level()->holdChanges = true;
    ASSERT_TRUE(standing("sluj01-rozcesti", 20));
    const auto home = barIcon("trubka")->x();
    dragBarIcon("trubka", {600, 100});
    tick();
    advance(0.6);
    tick(3);
    EXPECT_EQ(barIcon("trubka")->x(), home);
    EXPECT_TRUE(cave()->travelButtonsAllowed());
    dragBarIcon("trubka", centre("zarivkaButton"));
    tick();
    ASSERT_TRUE(tickUntil([&] { return at("sluj01-prechod01") || movie()->isPlaying(); }, 5));
    EXPECT_EQ(playing(8), "23dame_trumpetku");
    ASSERT_TRUE(standing("rozcesti00"));
    EXPECT_EQ(record(17)["trubka"].toInt(), 20);
    EXPECT_EQ(card("zarivka"), Value(4));
    EXPECT_EQ(sounds()->podkladId(), 3);
    EXPECT_TRUE(shown("dravec"));
    tapOn("buttonR1");
    ASSERT_TRUE(standing("rozcesti01end"));
    tapOn("buttonV3");
    ASSERT_TRUE(standing("rozcesti00"));
    EXPECT_EQ(card("zarivka"), Value(4)) << "once";
}

// The predator barks at each tap once its animation is over; only the first tap gives the card.
TEST_F(Level05Scene23Test, ThePredatorGivesItsCardOnce) {
    ASSERT_TRUE(resumeAt(0, 20));
    ASSERT_TRUE(standing("rozcesti00", 20));
    const int first = card("cardIndex").toInt() + 1;
    for (int tap = 1; tap <= 2; ++tap) {
        tapOn("dravec.button");
        EXPECT_EQ(playing(12), "23steknuti_4krat");
        EXPECT_EQ(card("dravec"), Value(first));
        ASSERT_TRUE(tickUntil([&] { return clip("dravec")->currentFrame() == 1; }, 120));
    }
}

// The seed: only inside its window and while not taken; taking it records both keys; gone seeds
// (taken or withdrawn) are hidden.
TEST_F(Level05Scene23Test, TheSeedCanBeTakenInsideItsWindow) {
    ASSERT_TRUE(resumeAt(0, 20));
    ASSERT_TRUE(standing("rozcesti00", 20));
    tapOn("buttonR1");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() > frameOf("peckaTakeStart"); }, 40));
    tapOn("peckaButton");
    EXPECT_EQ(record(23)["pecka"].toInt(), 10);
    EXPECT_EQ(record(6)["peckaInventory"].toInt(), 10);
    advance(0.7);
    tick(2);
    EXPECT_FALSE(shown("pecka.pecka"));
    endLevel();
    for (int gone : {10, 30}) {
        resume(23, [&](Records& r) {
            cave23Flute(r, 20);
            r.at(23)["pecka"] = gone;
        });
        EXPECT_FALSE(shown("pecka.pecka"));
        endLevel();
    }
}

// The exit answers only where a walk out starts; elsewhere it neither walks nor blocks input.
TEST_F(Level05Scene23Test, TheEntranceExitBlocksOnlyWhenAWalkStarts) {
    ASSERT_TRUE(resumeAt(4, 20));
    ASSERT_TRUE(standing("vchod04end", 20));
    cave()->button15Handler();
    tick();
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    EXPECT_TRUE(at("vchod04end"));
    EXPECT_TRUE(cave()->travelButtonsAllowed());
    endLevel();
    for (int flute : {10, 20}) {
        ASSERT_TRUE(resumeAt(0, flute));
        level()->holdChanges = true;
        ASSERT_TRUE(standing(flute == 20 ? "rozcesti00" : "sluj01-rozcesti", 20));
        tapOn("button15");
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(15, 0));
        endLevel();
    }
}

// Leaving while the rope sound's fade, the stone's walk or the seed's sound is pending: each ends
// with the scene (the next scene's footsteps on channel 16 are not faded).
TEST_F(Level05Scene23Test, LeavingEndsThePendingWork) {
    enum Pending { Rope, Stone, Seed };
    for (Pending pending : {Rope, Stone, Seed}) {
        SCOPED_TRACE(int(pending));
        if (pending == Stone) {
            ASSERT_TRUE(resumeAt(20, 20));
            ASSERT_TRUE(tickUntil([&] { return at("vchod20-Bstop") && !movie()->isPlaying(); }, 20));
            tapOn("kamenButton");
        } else {
            ASSERT_TRUE(resumeAt(0, 20));
            ASSERT_TRUE(standing("rozcesti00", 20));
            tapOn("buttonR1");
            if (pending == Seed) {
                ASSERT_TRUE(
                    tickUntil([&] { return movie()->currentFrame() > frameOf("peckaTakeStart"); }, 40));
                tapOn("peckaButton");
            }
        }
        auto left = cave();
        ASSERT_GT(left->schedule().pendingTweens(), 0);
        left->removeListeners();
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        sounds()->playSound("23chozeni_po_lane", Level05Scene23::ROPE_CHANNEL, 100, 0);
        advance(2.5);
        EXPECT_EQ(playing(Level05Scene23::ROPE_CHANNEL), "23chozeni_po_lane");
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
