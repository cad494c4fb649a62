// Scene 6 of level 2 on its movie: the arrivals and exits, the picker and its leaf, the woodpecker's
// meals, turns and places, the cards, and what the scene's teardown ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/level02/entities/Scene06Datlovec.h"
#include "verdigrove/level02/entities/Scene06Sberac.h"
#include "verdigrove/level02/scenes/Level02Scene06.h"

namespace verdigrove::level02::testing {
namespace {

using entities::Scene06Datlovec;
using scenes::Level02Scene06;

class Scene06Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene06> scene06() const { return scene<Level02Scene06>(); }
    int runFrameOf(const std::string& label) const {
        for (const auto& l : clip("run")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // The run clip plays the walk.
    bool inWalk(const std::string& walk) const {
        const int frame = clip("run")->currentFrame();
        return frame >= runFrameOf(walk) && frame < runFrameOf(walk + "end");
    }
    int datlovecFrameOf(const std::string& label) const {
        for (const auto& l : clip("datlovec")->currentLabels())
            if (l.name == label) return l.frame;
        return 0;
    }
    // Resumed in scene 6: the party at the crossroads, the exits armed.
    void atCrossroads() {
        resume(6);
        ASSERT_TRUE(tickUntil([&] { return scene06() && scene06()->travelButtonsAllowed(); }, 20));
    }
    // A tap on the woodpecker delivered while its clip shows `frame`.
    void tapDatlovecOn(int frame) {
        auto bird = clip("datlovec");
        ASSERT_TRUE(tickUntil([&] { return bird->currentFrame() == frame; }, 400));
        const auto point = centre("datlovec.button");
        touchBegin(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
    }
    // Runs until the woodpecker is back in its idle loop (its tap armed again).
    bool untilMealEnds() {
        auto bird = clip("datlovec");
        return tickUntil([&] { return bird->currentFrame() < datlovecFrameOf("datel01"); }, 200) &&
               tickUntil(
                   [&] {
                       return bird->currentFrame() == 1 || bird->currentFrame() == 81 ||
                              bird->currentFrame() == 2 || bird->currentFrame() == 82;
                   },
                   200);
    }
};

TEST_F(Scene06Test, TheArrivalIsChosenByTheSceneLeft) {
    struct Case {
        int from;
        const char* walk;  // "" for none
        bool armed;        // the exits are armed without a walk
    };
    const Case cases[] = {
        {5, "06-z-05-do-06", false}, {9, "06-z-09-do-06", false}, {6, "", true}, {1, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        arrive(6, c.from);
        ASSERT_TRUE(scene06());
        tick();
        if (*c.walk) {
            EXPECT_EQ(movie()->currentFrame(), frameOf("run"));
            EXPECT_TRUE(child("run")->visible());
            EXPECT_TRUE(inWalk(c.walk));
            EXPECT_FALSE(scene06()->travelButtonsAllowed());
            ASSERT_TRUE(tickUntil([&] { return scene06()->travelButtonsAllowed(); }, 60));
            EXPECT_EQ(movie()->currentFrame(), frameOf("06-rozcesti01"));
            EXPECT_FALSE(child("run")->visible());
        } else {
            EXPECT_EQ(scene06()->travelButtonsAllowed(), c.armed);
            EXPECT_EQ(movie()->currentFrame(), c.armed ? frameOf("06-rozcesti01") : frameOf("06-vstup"));
        }
        EXPECT_TRUE(record(6)["visited"].toBoolean());
    }
}

TEST_F(Scene06Test, EachExitDisarmsBothCreaturesAndLeavesOnce) {
    struct Case {
        const char* exit;
        int scene;
        const char* walk;
    };
    const Case cases[] = {{"button5", 5, "06-z-06-do-05"}, {"button9", 9, "06-z-06-do-09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        arrive(6, 6);
        tick();
        level()->holdChanges = true;
        level()->heldChanges.clear();
        auto sberac = clip("sberac");
        const int frame = sberac->currentFrame();
        tapOn(c.exit);
        EXPECT_FALSE(scene06()->travelButtonsAllowed());
        EXPECT_TRUE(inWalk(c.walk));
        // The creatures take no more taps during the walk-out.
        tapOn("sberac.button");
        EXPECT_EQ(sberac->currentFrame(), frame);
        tapOn(c.exit);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        tick(40);
        ASSERT_EQ(level()->heldChanges.size(), 1u);
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.scene, 0));
    }
}

TEST_F(Scene06Test, ThePickerBitesOffTheLeafAndGivesItsCardOnce) {
    atCrossroads();
    auto sberac = clip("sberac");
    tick(30);
    EXPECT_EQ(sberac->currentFrame(), 1);  // it rests, its two hot spots armed however long
    tapOn("sberac.diraButton");
    EXPECT_EQ(playing(10), "06leze_ukousne");
    EXPECT_GT(sberac->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return playing(11) == "06novy_list"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return card("sberac").toInt() != 0; }, 40));
    const int index = global()["cardIndex"].toInt();
    EXPECT_EQ(card("sberac").toInt(), index);
    EXPECT_EQ(global()["lastCard"].toString(), "sberac");
    const int rest = sberac->currentFrame();
    tick(20);
    EXPECT_EQ(sberac->currentFrame(), rest);

    // The next run goes round by "gotosberac01" and rests again; no second card.
    tapOn("sberac.button");
    ASSERT_TRUE(tickUntil([&] { return sberac->currentFrame() < rest; }, 60));
    ASSERT_TRUE(tickUntil([&] { return sberac->currentFrame() == rest; }, 60));
    tick(5);
    EXPECT_EQ(sberac->currentFrame(), rest);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

TEST_F(Scene06Test, TheLeafIsHeldOnItsFrame130WhileThePickerRests) {
    atCrossroads();
    auto leaf = clip("sberac.list");
    ASSERT_TRUE(tickUntil([&] { return leaf->currentFrame() == entities::Scene06Sberac::LEAF_FRAME; }, 200));
    tick(30);
    EXPECT_EQ(leaf->currentFrame(), entities::Scene06Sberac::LEAF_FRAME);
}

TEST_F(Scene06Test, AMealStartsAtOnceOrAfterATurnAndResumesTheLoopByWhereItStarted) {
    struct Case {
        int frame;            // the loop's frame when tapped
        int delay;            // frames before the meal starts
        double mealX, mealY;  // where the meal is eaten
        int resume;           // the loop's frame after the meal
    };
    const Case cases[] = {
        {50, 0, 242, 482, 1},
        {73, 0, 242, 482, 1},
        {74, 0, 332, 439, 81},
        {76, 9, 332, 439, 81},
        {80, 9, 332, 439, 81},
        {81, 0, 332, 439, 81},
        {100, 0, 332, 439, 81},
        // Nine frames after this turn the loop has started over.
        {198, 9, 242, 482, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        arrive(6, 6);
        auto bird = clip("datlovec");
        // In place for a tap in the loop's first half; the loop's own place otherwise.
        if (c.frame == 74) {
            bird->setX(300);
            bird->setY(450);
        }
        const double x0 = bird->x();
        const double y0 = bird->y();
        tapDatlovecOn(c.frame);
        auto woodpecker = scene06()->datlovec;
        if (c.delay > 0) {
            // The tap's own frame is the first of the wait.
            tick(c.delay - 2);
            EXPECT_EQ(woodpecker->lastFrame, 0);
            tick();
        }
        // The loop played on meanwhile (and over its end from the second turn).
        EXPECT_EQ(woodpecker->lastFrame, c.frame == 198 ? 4 : c.frame + c.delay);
        EXPECT_GE(bird->currentFrame(), datlovecFrameOf("datel01"));
        if (c.frame == 74) {
            EXPECT_DOUBLE_EQ(bird->x(), x0);
            EXPECT_DOUBLE_EQ(bird->y(), y0);
        } else {
            EXPECT_DOUBLE_EQ(bird->x(), c.mealX);
            EXPECT_DOUBLE_EQ(bird->y(), c.mealY);
        }
        ASSERT_TRUE(tickUntil([&] { return bird->currentFrame() < datlovecFrameOf("datel01"); }, 100));
        EXPECT_NEAR(bird->currentFrame(), c.resume, 1);
        EXPECT_DOUBLE_EQ(bird->x(), 332);
        EXPECT_DOUBLE_EQ(bird->y(), 439);
    }
}

TEST_F(Scene06Test, ThreeMealsInTurnGiveTheirCardsAndTheFourthStartsOver) {
    atCrossroads();
    auto bird = clip("datlovec");
    struct Meal {
        const char* label;
        const char* sound;
        int next;
        const char* card;  // awarded at the meal's end, or ""
    };
    const Meal meals[] = {{"datel01", "datlovec_sni_zizalu", 1, "datlovec"},
                          {"datel02", "datlovec_sni_bubacka", 2, ""},
                          {"datel03", "datlovec_sni_obriho_brouka", 0, "parazit"},
                          {"datel01", "datlovec_sni_zizalu", 1, ""}};
    for (const auto& meal : meals) {
        SCOPED_TRACE(meal.label);
        const int index = global()["cardIndex"].toInt();
        tapDatlovecOn(30);
        EXPECT_NEAR(bird->currentFrame(), datlovecFrameOf(meal.label), 1);
        // A second tap during the meal does nothing.
        tapOn("datlovec.button");
        EXPECT_GT(bird->currentFrame(), datlovecFrameOf(meal.label));
        ASSERT_TRUE(tickUntil([&] { return playing(9) == meal.sound; }, 40));
        ASSERT_TRUE(tickUntil([&] { return bird->currentFrame() < datlovecFrameOf("datel01"); }, 60));
        EXPECT_EQ(record(6)["datlovec"].toInt(), meal.next);
        if (*meal.card) {
            EXPECT_EQ(card(meal.card).toInt(), index + 1);
            EXPECT_EQ(global()["lastCard"].toString(), meal.card);
        } else {
            EXPECT_EQ(global()["cardIndex"].toInt(), index);
        }
    }
    EXPECT_EQ(card("datlovec").toInt() + 1, card("parazit").toInt());
}

TEST_F(Scene06Test, TheLoopPecksOnItsFrames) {
    atCrossroads();
    auto bird = clip("datlovec");
    ASSERT_TRUE(tickUntil([&] { return bird->currentFrame() == 11; }, 300));
    sounds()->stopChannel(8);
    tick();
    EXPECT_EQ(playing(8), "scene06datel2");
    sounds()->stopChannel(8);
    tick();
    EXPECT_EQ(playing(8), "");
}

TEST_F(Scene06Test, AMealLeftUnstartedOrUnfinishedEndsWithTheSceneAndIsOfferedAgain) {
    atCrossroads();
    tapDatlovecOn(77);  // the meal waits for the turn
    auto before = scene06()->datlovec;
    ASSERT_TRUE(before);
    EXPECT_EQ(before->schedule().pendingTweens(), 1);
    arrive(6, 6);
    EXPECT_EQ(before->schedule().pendingTweens(), 0);
    tick(20);
    EXPECT_EQ(before->lastFrame, 0);
    EXPECT_EQ(record(6)["datlovec"].toInt(), 0);

    // A meal under way when the scene is left is not counted.
    tapDatlovecOn(30);
    tick(3);
    arrive(6, 6);
    tick(60);
    EXPECT_EQ(record(6)["datlovec"].toInt(), 0);
    EXPECT_EQ(card("datlovec").toInt(), 0);
}

TEST_F(Scene06Test, LeavingFadesTheCreaturesSoundsAndDropsThem) {
    atCrossroads();
    tapOn("sberac.button");
    tapDatlovecOn(30);
    ASSERT_TRUE(tickUntil([&] { return playing(9) != ""; }, 40));
    auto old = scene06();
    arrive(6, 6);
    EXPECT_FALSE(old->sberac);
    EXPECT_FALSE(old->datlovec);
    tick(15);
    EXPECT_EQ(playing(9), "");
    EXPECT_EQ(playing(10), "");
}

}  // namespace
}  // namespace verdigrove::level02::testing
