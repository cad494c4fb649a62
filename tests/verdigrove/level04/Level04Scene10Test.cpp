// House 10 on its movie: resumed in every state of the altar and entered from the square, the chicken
// tapped without the idol (the party is sent out, nothing changes), the idol dragged onto the chicken
// (the chicken and the card "knez", once), the door held shut during the idol's drag, the walk out
// after the gift and the worshippers of later visits, and the bead curtain under a brushing finger.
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
#include "verdigrove/level04/scenes/Level04Scene10.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene10;

class Level04Scene10Test : public Level04SceneTest {
  protected:
    // House 15's idol (not built: given through the model) and house 10's revisit flag.
    static Prepare altar(int modla, int revisit = 0) {
        return [=](Records& r) {
            r[15]["modla"] = modla;
            r[10]["modlaRevisit"] = revisit;
        };
    }
    std::shared_ptr<Level04Scene10> house() const { return scene<Level04Scene10>(); }
    bool resting(const std::string& label = "D10") const {
        return house() && at(label) && house()->travelButtonsAllowed();
    }
    void restAt10(const Prepare& prepare = {}, const std::string& label = "D10") {
        resume(10, prepare);
        ASSERT_NE(house(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return resting(label); }, 10));
    }
    static double loudness(int channel) {
        auto it = sounds()->channels.find(channel);
        return it == sounds()->channels.end() || !it->second ? -1 : it->second->volume();
    }
    int modla() const { return record(15)["modla"].toInt(); }
    int revisit() const { return record(10)["modlaRevisit"].toInt(); }
    // Leaves through the door and answers the scene changes asked for.
    std::vector<std::pair<int, int>> leave() {
        level()->holdChanges = true;
        tapOn("dvereButton");
        tickUntil([&] { return !level()->heldChanges.empty(); }, 80);
        return level()->heldChanges;
    }
    // A level stroke through all eight strings, from left of the first, `steps` frames of `step`.
    void brush(double step, int steps) const {
        const double y = 160;
        const double x = centre("c1").x - 20;
        touchBegin(x, y);
        tick();
        for (int i = 1; i <= steps; ++i) {
            touchMove(x + step * i, y);
            tick();
        }
        touchEnd(x + step * steps, y);
        tick();
    }
    int swingingNow() const {
        int n = 0;
        for (size_t i = 0; i < house()->strings().size(); ++i) {
            const double rest = i < 5 ? 0 : 180;
            const double r = house()->strings()[i]->rotation();
            n += r != rest && r != -rest;
        }
        return n;
    }
};

// Resumed in each state of the altar: where the scene stands, who is there and what plays.
TEST_F(Level04Scene10Test, ResumedTheAltarStandsWhereItsStateLeftIt) {
    struct Case {
        int modla;
        int revisit;
        const char* label;
        bool worshippers;
    };
    const Case cases[] = {
        {0, 0, "D10", false},
        {Level04Model::HELD, 0, "D10", false},
        {Level04Model::GONE, 0, "D10-oltar02end", false},
        {Level04Model::GONE, 1, "D10-novy-prichod", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SCOPED_TRACE(c.modla);
        TearDown();
        SetUp();
        card("knez") = 3;
        global()["cardIndex"] = 3;
        restAt10(altar(c.modla, c.revisit), c.label);
        tick(2);
        EXPECT_TRUE(resting(c.label));
        EXPECT_TRUE(record(10)["visited"].toBoolean());
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
        EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "10podklad");
        EXPECT_EQ(playing(Level04Scene10::CHILDREN_CHANNEL), c.worshippers ? "10deti" : "");
        EXPECT_EQ(playing(Level04Scene10::SINGING_CHANNEL), c.worshippers ? "10zpivani_kneze" : "");
        // The priest has gone already: parked, silent, and the card is not counted again.
        EXPECT_EQ(playing(Level04Scene10::KNEZ_CHANNEL), "");
        if (std::string(c.label) == "D10-oltar02end") {
            EXPECT_EQ(clip("knezOdchod")->currentFrame(), Level04Scene10::KNEZ_GONE);
        }
        if (std::string(c.label) == "D10-novy-prichod") {
            EXPECT_TRUE(child("uctivaci")->visible());
        }
        EXPECT_EQ(global()["cardIndex"].toInt(), 3);
        EXPECT_EQ(card("knez").toInt(), 3);
        ASSERT_EQ(house()->strings().size(), size_t(Level04Scene10::STRINGS));
        EXPECT_EQ(house()->strings()[0], clip("c1"));
        EXPECT_EQ(house()->strings()[7], clip("s3"));
    }
}

// From the square: the walk in by the altar's state, the door sound, and the rest it ends at.
TEST_F(Level04Scene10Test, FromTheSquareThePartyWalksInToTheAltarsRest) {
    struct Case {
        int modla;
        int revisit;
        const char* walk;
        const char* rest;
        bool worshippers;
    };
    const Case cases[] = {
        {0, 0, "D10-prichod", "D10", false},
        {Level04Model::GONE, 0, "D10-prichod02", "D10-novy-prichod", false},
        {Level04Model::GONE, 1, "D10-prichod02", "D10-novy-prichod", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        SCOPED_TRACE(c.revisit);
        TearDown();
        SetUp();
        arrive(10, 22, 0, altar(c.modla, c.revisit));
        ASSERT_NE(house(), nullptr);
        EXPECT_GE(movie()->currentFrame(), frameOf(c.walk));
        EXPECT_LE(movie()->currentFrame(), frameOf(std::string(c.walk) + "end"));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "10prichod_a_odchod");
        EXPECT_FALSE(house()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return resting(c.rest); }, 40));
        tick(2);
        EXPECT_TRUE(resting(c.rest));
        if (std::string(c.rest) != "D10") {
            EXPECT_EQ(child("uctivaci")->visible(), c.worshippers);
        }
        EXPECT_EQ(playing(Level04Scene10::CHILDREN_CHANNEL), c.worshippers ? "10deti" : "");
        EXPECT_EQ(playing(Level04Scene10::SINGING_CHANNEL), c.worshippers ? "10zpivani_kneze" : "");
        if (c.worshippers) {
            advance(1.1);
            EXPECT_NEAR(loudness(Level04Scene10::CHILDREN_CHANNEL), 0.2, 1e-9);
        }
    }
}

TEST_F(Level04Scene10Test, TheChickenTappedWithoutTheIdolSendsThePartyOutAndChangesNothing) {
    restAt10(altar(Level04Model::HELD));
    tick(2);
    const auto before = record(10);
    level()->holdChanges = true;
    tapOn("kureButton");
    EXPECT_FALSE(child("dvereButton")->visible());
    EXPECT_FALSE(child("kureButton")->visible());
    EXPECT_GT(movie()->currentFrame(), frameOf("D10-oltar01"));
    ASSERT_TRUE(tickUntil([&] { return at("oltarMusicFade"); }, 60));
    tick();
    EXPECT_EQ(sounds()->channelsPlaying[Level04SoundManager::TOWN_MUSIC_CHANNEL], "podklad_mesto");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 10}}));
    EXPECT_EQ(record(1)["kure11"].toInt(), 0);
    EXPECT_EQ(modla(), Level04Model::HELD);
    EXPECT_EQ(record(10), before);
    EXPECT_EQ(card("knez").toInt(), 0);
}

TEST_F(Level04Scene10Test, TheIdolOnTheChickenGivesTheChickenAndTheCardOnce) {
    restAt10(altar(Level04Model::HELD));
    tick(2);
    const int index = global()["cardIndex"].toInt();
    dragBarIcon("modla", centre("kureButton"));
    tick();
    EXPECT_GT(movie()->currentFrame(), frameOf("D10-oltar02"));
    EXPECT_EQ(sounds()->channelsPlaying[Level04Scene10::CUE_CHANNEL], "10pribiha_knez_podruhe");
    EXPECT_FALSE(child("kureButton")->visible());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at("kureTakes"); }, 60));
    tick();
    EXPECT_EQ(modla(), Level04Model::GONE);
    EXPECT_EQ(record(1)["kure11"].toInt(), Level04Model::GONE);
    ASSERT_TRUE(tickUntil([&] { return resting("D10-oltar02end"); }, 60));
    EXPECT_EQ(sounds()->channelsPlaying[Level04Scene10::KNEZ_CHANNEL], "10knez_odchazi");
    EXPECT_EQ(card("knez").toInt(), index + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "knez");
    tick(3);
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    EXPECT_FALSE(barIcon("modla")->visible());
    // The priest walks off, his steps fading at his last one, and he is parked there.
    auto knez = clip("knezOdchod");
    ASSERT_TRUE(tickUntil([&] { return knez->currentFrame() == Level04Scene10::KNEZ_GONE; }, 260));
    tick(2);
    EXPECT_EQ(knez->currentFrame(), Level04Scene10::KNEZ_GONE);
    // The door leads on from the gift's rest; the party has now left once with the idol placed.
    EXPECT_EQ(leave(), (std::vector<std::pair<int, int>>{{22, 10}}));
    EXPECT_TRUE(at("D10-oltar02end2"));
    EXPECT_EQ(revisit(), 1);
}

// The idol's drag holds the door shut; a miss opens it again as the icon starts home.
TEST_F(Level04Scene10Test, TheDoorIsShutWhileTheIdolIsDraggedAndOpenAgainAfterAMiss) {
    restAt10(altar(Level04Model::HELD));
    tick(2);
    const auto from = barIconCentre("modla");
    touchBegin(from.x, from.y);
    tick();
    EXPECT_TRUE(house()->idolDrag()->dragging());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(child("dvereButton")->visible());
    touchMove(150, 500);
    tick();
    touchEnd(150, 500);
    tick();
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(child("dvereButton")->visible());
    // The bar is no longer held open (the drop set 2, which the level has taken up this frame).
    EXPECT_NE(level()->inventoryOpen, 4);
    EXPECT_EQ(modla(), Level04Model::HELD);
    // Home again, the idol can be given.
    advance(core::BarItemDrag::HOME_TIME + 0.05);
    dragBarIcon("modla", centre("kureButton"));
    tick();
    EXPECT_GT(movie()->currentFrame(), frameOf("D10-oltar02"));
}

TEST_F(Level04Scene10Test, LeavingByTheDoorFromEachRest) {
    struct Case {
        int modla;
        int revisit;
        const char* rest;
        const char* walk;
    };
    const Case cases[] = {
        {0, 0, "D10", "D10-odchodend"},
        {Level04Model::GONE, 1, "D10-novy-prichod", "D10-odchod02end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        TearDown();
        SetUp();
        restAt10(altar(c.modla, c.revisit), c.rest);
        tick(2);
        EXPECT_EQ(leave(), (std::vector<std::pair<int, int>>{{22, 10}}));
        EXPECT_TRUE(at(c.walk));
        EXPECT_EQ(sounds()->channelsPlaying[Level04SoundManager::DOOR_OUT_CHANNEL], "10prichod_a_odchod");
        EXPECT_EQ(sounds()->channelsPlaying[Level04SoundManager::TOWN_MUSIC_CHANNEL], "podklad_mesto");
        EXPECT_EQ(revisit(), c.revisit);
    }
}

TEST_F(Level04Scene10Test, ThePushOfAFingerIsHeldWithinThreeDegrees) {
    struct Case {
        double degrees, rotation, speed;
        int push;
    };
    const Case cases[] = {
        {0, 0, 10, -3},      // along the string: clamped
        {180, 180, 10, -3},  // a standing string, the same way
        {180, 0, 10, 3},     // against it
        {0, 0, 2.5, -2},     // truncated toward zero
        {90, 0, 10, 0},      // across it
    };
    for (const auto& c : cases)
        EXPECT_EQ(Level04Scene10::pushStrength(c.degrees, c.rotation, c.speed), c.push)
            << c.degrees << " " << c.rotation << " " << c.speed;
}

TEST_F(Level04Scene10Test, TheCurtainSwingsUnderAFastFingerWithOneRattleAtATime) {
    restAt10();
    // Right after entry no string answers.
    brush(40, 8);
    EXPECT_EQ(swingingNow(), 0);
    tick(Level04Scene10::FIRST_SWING_PAUSE);
    // A slow finger pushes nothing.
    brush(1, 20);
    EXPECT_EQ(swingingNow(), 0);
    // A fast stroke to the right swings every string, the hanging ones and the standing ones the same
    // way, and rattles once.
    sounds()->stopChannel(Level04Scene10::RATTLE_LEFT_CHANNEL);
    sounds()->stopChannel(Level04Scene10::RATTLE_RIGHT_CHANNEL);
    brush(400, 1);
    EXPECT_EQ(swingingNow(), Level04Scene10::STRINGS);
    EXPECT_LT(house()->strings()[0]->rotation(), 0);
    EXPECT_EQ(playing(Level04Scene10::RATTLE_LEFT_CHANNEL), "");
    EXPECT_NE(playing(Level04Scene10::RATTLE_RIGHT_CHANNEL), "");
    EXPECT_DOUBLE_EQ(loudness(Level04Scene10::RATTLE_RIGHT_CHANNEL), 0.5);
    // A pushed string ignores strokes for 75 frames.
    EXPECT_GT(house()->swingPause(0), Level04Scene10::SWING_PAUSE - 5);
    // They come back to rest after six seconds.
    advance(6.1);
    EXPECT_EQ(swingingNow(), 0);
}

}  // namespace
}  // namespace verdigrove::level04::testing
