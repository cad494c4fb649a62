// Scene 19 of level 5, the dock, on its movie (data/05/5_19): the entries by the scene the party came
// from, what the creature answers by the eye's state, the eye dragged out of the panel onto the
// creature (a hit and a miss), the dive to the maze with its card, the climb out on the way back, and
// the way to the centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/scenes/Level05Scene19.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene19;

class Level05Scene19Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene19> dock() const { return scene<Level05Scene19>(); }
    bool resumeWithEye(int eye) {
        resume(19, [&](Records& r) { r.at(4)["ponorka"] = eye; });
        return dock() != nullptr;
    }
    bool atRest() {
        return tickUntil([&] { return armed(); }, 200);
    }
    bool armed() const {
        return dock() && dock()->travelButtonsAllowed() && shown("button16") &&
               at(Level05Scene19::REST_LABEL) && !movie()->isPlaying();
    }
    // The scene timeline plays the animation `label` (between its label and its closing label).
    bool within(const std::string& label) const {
        const int frame = movie()->currentFrame();
        return frame >= frameOf(label) && frame <= frameOf(label + "end");
    }
    int bodyFrame() const { return clip("ponorka.telo")->currentFrame(); }
    // The panel's eye takes a touch (its tap registration is there; replacing it changes nothing).
    bool iconArmed() const {
        auto drag = dock()->eyeDrag;
        return core::MouseManager::instance()->replaceClick(
            barIcon("ponorka"), platform::callback(drag.get(), &core::InventoryItemDrag::dragStartHandler));
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Each row of the entry table, and ids outside it standing as resumed; each ends at rest with the exit.
TEST_F(Level05Scene19Test, EachEntryCaseEndsAtRestWithTheExitArmed) {
    struct Case {
        int from;
        int eye;
        const char* walk;  // on the scene timeline ("" none)
    };
    for (const auto& row : Level05Scene19::entries())
        EXPECT_EQ(Level05Scene19::entryFrom(row.from), row.entry);
    const std::vector<Case> cases = {
        {19, 20, ""}, {19, 10, ""}, {16, 20, ""}, {16, 0, ""}, {28, 20, Level05Scene19::RETURN},
        {0, 20, ""},  {5, 10, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " eye " << c.eye);
        if (c.from == 19)
            ASSERT_TRUE(resumeWithEye(c.eye));
        else
            ASSERT_TRUE(arrive(19, c.from, 0, [&](Records& r) { r.at(4)["ponorka"] = c.eye; }));
        EXPECT_TRUE(record(19)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene19::BED);
        ASSERT_NE(dock()->pylPohyb, nullptr);
        EXPECT_EQ(dock()->pylPohyb->pyl, Level05Scene19::pollen());
        if (std::string(c.walk) == Level05Scene19::RETURN) {
            EXPECT_EQ(bodyFrame(), Level05Scene19::SURFACE_FROM);
            EXPECT_EQ(playing(Level05Scene19::DIVE_CHANNEL), "19vystup_z_ponorky");
            ASSERT_TRUE(tickUntil([&] { return at("vyleza"); }, 20));
            tick(2);
            EXPECT_TRUE(clip("ponorka.telo")->isPlaying()) << "the creature surfaces";
        }
        ASSERT_TRUE(atRest());
        EXPECT_NE(dock()->pylLampion, nullptr);
        if (c.eye == 20) {
            ASSERT_TRUE(tickUntil([&] { return bodyFrame() == Level05Scene19::RESTING; }, 60));
            tick(3);
            EXPECT_EQ(bodyFrame(), Level05Scene19::RESTING);
            EXPECT_FALSE(clip("ponorka.telo")->isPlaying());
        }
        endLevel();
    }
}

// What the creature and the panel answer at rest by the eye's state.
TEST_F(Level05Scene19Test, TheCreatureAnswersByTheEyesState) {
    struct Case {
        int eye;
        bool iconDraggable;
        const char* tapPlays;  // "" nothing
    };
    const std::vector<Case> cases = {{0, false, Level05Scene19::STORY},
                                     {10, true, Level05Scene19::STORY},
                                     {20, false, Level05Scene19::DIVE},
                                     {30, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eye);
        ASSERT_TRUE(resumeWithEye(c.eye));
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        EXPECT_EQ(iconArmed(), c.iconDraggable);
        if (std::string(c.tapPlays) == "") {
            tapOn("ponorkaButton");
            EXPECT_TRUE(armed()) << "the creature takes no tap";
        }
        if (std::string(c.tapPlays) != "") {
            tapOn("ponorkaButton");
            EXPECT_TRUE(within(c.tapPlays));
            EXPECT_FALSE(dock()->travelButtonsAllowed());
            EXPECT_FALSE(shown("ponorkaButton"));
            EXPECT_FALSE(iconArmed());
        }
        if (std::string(c.tapPlays) == Level05Scene19::STORY) {
            EXPECT_EQ(playing(Level05Scene19::STORY_CHANNEL), "19pribeh");
            ASSERT_TRUE(atRest()) << "back at rest, armed again";
            EXPECT_EQ(iconArmed(), c.iconDraggable);
            EXPECT_EQ(record(4)["ponorka"], Value(c.eye));
        }
        endLevel();
    }
}

// The eye dropped on the creature: the icon leaves the panel, the body plays the eye in, and only at
// its frame 54 is the eye given, the dive and the exit armed.
TEST_F(Level05Scene19Test, TheEyeDroppedOnTheCreatureIsGivenWhenTheBodyReachesFrame54) {
    ASSERT_TRUE(resumeWithEye(10));
    ASSERT_TRUE(atRest());
    dragBarIcon("ponorka", centre("ponorkaButton"));
    EXPECT_FALSE(dock()->travelButtonsAllowed()) << "no exit while the finger holds the eye";
    EXPECT_EQ(root->menu().count("hidePanels true false"), 1u);
    tick();
    EXPECT_EQ(playing(Level05Scene19::EYE_CHANNEL), "19dame_oko");
    EXPECT_FALSE(shown("ponorkaButton"));
    EXPECT_FALSE(shown("button16"));
    EXPECT_TRUE(clip("ponorka.telo")->isPlaying());
    EXPECT_EQ(record(4)["ponorka"], Value(Level05Model::HELD)) << "not at the drop";
    ASSERT_TRUE(tickUntil([&] { return !barIcon("ponorka")->visible(); }, 20)) << "ponorka out";
    ASSERT_TRUE(tickUntil([&] { return record(4)["ponorka"] == Value(Level05Scene19::EYE_GIVEN); }, 80));
    EXPECT_EQ(bodyFrame(), Level05Scene19::RESTING);
    EXPECT_TRUE(dock()->travelButtonsAllowed());
    EXPECT_TRUE(shown("ponorkaButton"));
    EXPECT_TRUE(shown("button16"));
    level()->holdChanges = true;
    tapOn("ponorkaButton");
    EXPECT_TRUE(within(Level05Scene19::DIVE));
}

// A drop beside the creature: the icon glides home in 0.5 s; travel and the icon's drag come back
// only then.
TEST_F(Level05Scene19Test, AMissGlidesTheEyeHomeAndGivesTravelBackOnlyThere) {
    ASSERT_TRUE(resumeWithEye(10));
    ASSERT_TRUE(atRest());
    const double homeX = barIcon("ponorka")->x();
    dragBarIcon("ponorka", {200, 150});
    tick();
    EXPECT_EQ(record(4)["ponorka"], Value(Level05Model::HELD));
    EXPECT_FALSE(dock()->travelButtonsAllowed());
    EXPECT_FALSE(iconArmed());
    advance(0.3);
    EXPECT_FALSE(dock()->travelButtonsAllowed()) << "still on its way";
    EXPECT_FALSE(iconArmed());
    ASSERT_TRUE(tickUntil([&] { return dock()->travelButtonsAllowed() && iconArmed(); }, 15));
    EXPECT_EQ(barIcon("ponorka")->x(), homeX);
    EXPECT_EQ(bodyFrame(), 1);
    // And it can be dragged again, onto the creature this time.
    dragBarIcon("ponorka", centre("ponorkaButton"));
    tick();
    EXPECT_EQ(playing(Level05Scene19::EYE_CHANNEL), "19dame_oko");
}

// A tap on the creature while a missed eye glides home tells the story; its end gives travel back,
// not the glide.
TEST_F(Level05Scene19Test, TheStoryDuringTheGlideHomeKeepsTheExitsShutUntilItsEnd) {
    ASSERT_TRUE(resumeWithEye(10));
    ASSERT_TRUE(atRest());
    dragBarIcon("ponorka", {200, 150});
    tick();
    tapOn("ponorkaButton");
    ASSERT_TRUE(within(Level05Scene19::STORY));
    advance(0.6);
    EXPECT_FALSE(dock()->travelButtonsAllowed());
    ASSERT_TRUE(atRest());
    EXPECT_TRUE(iconArmed());
}

// Leaving while a missed eye glides home: the glide and the scene's wait for it end with the scene, the
// icon home.
TEST_F(Level05Scene19Test, TheTeardownDuringTheGlideHomeEndsItsWork) {
    ASSERT_TRUE(resumeWithEye(10));
    ASSERT_TRUE(atRest());
    const double homeX = barIcon("ponorka")->x();
    dragBarIcon("ponorka", {200, 150});
    tick();
    auto left = dock();
    ASSERT_GT(left->schedule().pendingTweens(), 0);
    left->removeListeners();
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(barIcon("ponorka")->x(), homeX);
    advance(0.6);
    EXPECT_FALSE(left->travelButtonsAllowed());
}

// The dive: the card the first time only, the body dives, and the level goes to the maze with exit 0.
TEST_F(Level05Scene19Test, TheDiveGivesTheCardOnceAndAsksForScene28) {
    for (int dive = 1; dive <= 2; ++dive) {
        SCOPED_TRACE(dive);
        ASSERT_TRUE(resumeWithEye(20));
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        if (dive == 1) card("cardIndex") = 6;
        tapOn("ponorkaButton");
        EXPECT_EQ(playing(Level05Scene19::DIVE_CHANNEL), "19nastup_potopeni_ponorky");
        EXPECT_EQ(card("ponorka"), Value(7));
        EXPECT_EQ(card("cardIndex"), Value(7));
        EXPECT_TRUE(clip("ponorka.telo")->isPlaying());
        EXPECT_FALSE(shown("button16"));
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        tick(3);
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{Level05Scene19::MAZE_ID, 0}}));
        endLevel();
    }
}

// Back from the maze the party climbs out, stands and can leave for the centre (the rest's reaction
// runs inside the jump back from the return's end).
TEST_F(Level05Scene19Test, BackFromTheMazeThePartyCanLeaveForTheCentre) {
    platform::LogCapture log;
    ASSERT_TRUE(arrive(19, 28, 0, [](Records& r) { r.at(4)["ponorka"] = 20; }));
    ASSERT_TRUE(tickUntil([&] { return at("vod01-z-vod02-do-vod01end") || armed(); }, 80));
    tick();
    ASSERT_TRUE(armed());
    EXPECT_TRUE(shown("ponorkaButton"));
    auto swarm = dock()->pylLampion;
    ASSERT_NE(swarm, nullptr);
    level()->holdChanges = true;
    tapOn("button16");
    EXPECT_EQ(dock()->pylLampion, nullptr);
    EXPECT_FALSE(shown("ponorkaButton"));
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_TRUE(clip("run")->visible());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{Level05Scene19::CENTRE_ID, 0}}));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// Leaving while the eye is held by the finger: the teardown puts the icon home and drops its handlers.
TEST_F(Level05Scene19Test, TheTeardownEndsTheDragAndTheSounds) {
    ASSERT_TRUE(resumeWithEye(10));
    ASSERT_TRUE(atRest());
    tapOn("ponorkaButton");
    ASSERT_EQ(playing(Level05Scene19::STORY_CHANNEL), "19pribeh");
    auto left = dock();
    left->removeListeners();
    EXPECT_EQ(left->pylLampion, nullptr);
    EXPECT_EQ(left->pylPohyb, nullptr);
    EXPECT_FALSE(iconArmed());
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    advance(0.4);
    EXPECT_EQ(playing(Level05Scene19::STORY_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level05::testing
