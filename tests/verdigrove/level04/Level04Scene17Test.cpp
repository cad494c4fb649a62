// House 17 and its jack-in-the-box on the real movie (data/04/4_17): the figures one by one with their
// sounds, the chicken taken from figure 3 (counted at the tap, the joy after its fade), the chicken
// figures skipped once it is home, the full cycle's card (once), the bubble, a stored state the box
// cannot rest in, the door opened by a box at rest during the walk in, and the chicken's fade pending
// when the house is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/entities/Scene17Krabice.h"
#include "verdigrove/level04/scenes/Level04Scene17.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene17Krabice;
using scenes::Level04Scene17;

constexpr int BOX_HOUSE17 = 17;

TEST(Scene17BoxRules, TheBoxRestsOnlyInAWholeStateFrom0To15) {
    struct Case {
        platform::Value stored;
        int state;
    };
    const std::vector<Case> cases = {{platform::Value(0), 0},   {platform::Value(1), 1},
                                     {platform::Value(15), 15}, {platform::Value(16), 0},
                                     {platform::Value(17), 0},  {platform::Value(-1), 0},
                                     {platform::Value(2.5), 0}, {platform::Value("x"), 0},
                                     {platform::Value(), 0},    {platform::Value(true), 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Scene17Krabice::restingState(c.stored), c.state) << c.stored.toString();
    EXPECT_EQ(Scene17Krabice::figureSound(14), "");
    EXPECT_EQ(Scene17Krabice::figureSound(1), "17certik");
    EXPECT_EQ(Scene17Krabice::figureSound(16), "17kuba");
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(Scene17Krabice::chickenFigure(k), k % 4 == 3) << k;
}

class Level04Scene17Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene17> house() const { return scene<Level04Scene17>(); }
    std::shared_ptr<platform::MovieClip> box() const { return clip("krabice"); }
    int boxLabel(const std::string& label) const {
        for (const auto& l : box()->currentLabels())
            if (l.name == label) return l.frame;
        ADD_FAILURE() << "no box label " << label;
        return 0;
    }
    int state() const { return record(BOX_HOUSE17)["krabice"].toInt(); }
    bool boxAt(const std::string& label) const { return box()->currentFrame() == boxLabel(label); }
    bool boxResting() const { return !box()->isPlaying() && house()->travelButtonsAllowed(); }
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(BOX_HOUSE17, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return at("D17") && house()->travelButtonsAllowed(); }, 10));
        tick();
    }
    static Prepare boxState(int k, int kure07 = 0) {
        return [=](Records& r) {
            r[BOX_HOUSE17]["krabice"] = k;
            r[1]["kure07"] = kure07;
        };
    }
    // A tap on the box, and the figure played to its rest (or the start).
    void figure() {
        tapOn("krabice.button");
        ASSERT_FALSE(house()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 200));
        tick();
    }
};

TEST_F(Level04Scene17Test, ResumedTheBoxTakesTapsAndPlaysItsFiguresOneByOneWithTheirSounds) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    EXPECT_TRUE(record(BOX_HOUSE17)["visited"].toBoolean());
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "17podklad");
    EXPECT_EQ(box()->currentFrame(), 1);
    tapOn("krabice.button");
    EXPECT_EQ(state(), 1);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_EQ(playing(Scene17Krabice::TAP_CHANNEL).rfind("17vyskoceni", 0), 0u);
    ASSERT_TRUE(tickUntil([&] { return boxAt("s1"); }, 10));
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "17certik");
    // A tap while the figure is out does nothing.
    tapOn("krabice.button");
    EXPECT_EQ(state(), 1);
    ASSERT_TRUE(tickUntil([&] { return boxAt("vraci1"); }, 20));
    EXPECT_EQ(playing(Scene17Krabice::BACK_CHANNEL), "17vraci_do_krabice");
    ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 20));
    EXPECT_TRUE(boxAt("stop1"));
    ASSERT_NO_FATAL_FAILURE(figure());
    EXPECT_EQ(state(), 2);
    EXPECT_TRUE(boxAt("stop2"));
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "17tykadlo_s_okem");
}

// Figure 3 is the chicken: tapped between its frames 52 and 100 it is home at once, and the party's
// joy follows its fade; the box comes to rest at "stop3".
TEST_F(Level04Scene17Test, TheChickenOfFigureThreeIsTakenAndThePartyCheers) {
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(2)));
    EXPECT_TRUE(boxAt("stop2"));
    tapOn("krabice.button");
    EXPECT_EQ(state(), 3);
    ASSERT_TRUE(tickUntil([&] { return boxAt("s3"); }, 10));
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "17kure");
    ASSERT_TRUE(tickUntil(
        [&] { return clip("krabice.krabiceKure") && clip("krabice.krabiceKure")->currentFrame() == 60; },
        80));
    const int boxFrame = box()->currentFrame();
    tapOn("krabice.krabiceKure.vyskok");
    EXPECT_EQ(record(1)["kure07"].toInt(), Level04Model::GONE) << "home at the tap";
    EXPECT_FALSE(box()->isPlaying());
    EXPECT_NEAR(box()->currentFrame(), boxFrame, 1);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    advance(1.5);
    EXPECT_LT(child("krabice.krabiceKure.vyskok")->alpha(), 1);
    EXPECT_FALSE(box()->isPlaying());
    advance(0.6);
    EXPECT_EQ(child("krabice.krabiceKure.vyskok")->alpha(), 0);
    EXPECT_EQ(playing(Scene17Krabice::KURE_CHANNEL), "17ziskaji_kure");
    EXPECT_GE(movie()->currentFrame(), frameOf("radost"));
    EXPECT_TRUE(box()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return at("radostSound"); }, 40));
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu3");
    ASSERT_TRUE(tickUntil([&] { return boxResting() && at("D17"); }, 120));
    EXPECT_TRUE(boxAt("stop3"));
    // The next tap skips figure 7's chicken later on: from "stop6" on to figure 8.
}

// Once the chicken is home the box skips its figures: 2 → 4, 6 → 8, 10 → 12, 14 → 16 (and the card).
TEST_F(Level04Scene17Test, WithTheChickenHomeTheBoxSkipsItsFigures) {
    struct Case {
        int from;
        int to;
        const char* after;
    };
    for (const auto& c :
         {Case{2, 4, "stop3"}, Case{6, 8, "stop7"}, Case{10, 12, "stop11"}, Case{14, 16, "stop15"}}) {
        SCOPED_TRACE(c.from);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(atRest(boxState(c.from, Level04Model::GONE)));
        const auto button = centre("krabice.button");
        touchBegin(button.x, button.y);
        tick();
        EXPECT_EQ(state(), c.to);
        EXPECT_TRUE(box()->isPlaying());
        EXPECT_GT(box()->currentFrame(), boxLabel(c.after));
        EXPECT_LE(box()->currentFrame(), boxLabel(c.after) + 2);
        touchEnd(button.x, button.y);
        tick();
        EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), Scene17Krabice::figureSound(c.to));
        ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 200));
        EXPECT_EQ(state(), c.to == 16 ? 0 : c.to);
    }
    // Without the chicken home, figure 3 is played.
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(2, 10)));
    tapOn("krabice.button");
    EXPECT_EQ(state(), 3);
    ASSERT_TRUE(tickUntil([&] { return boxAt("s3"); }, 10));
}

// The sixteenth figure ends the cycle at the start with the card "krabice", once.
TEST_F(Level04Scene17Test, AFullCycleEndsAtTheStartWithTheCardOnce) {
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(15)));
    EXPECT_TRUE(boxAt("stop15"));
    ASSERT_NO_FATAL_FAILURE(figure());
    EXPECT_EQ(box()->currentFrame(), 1);
    EXPECT_EQ(state(), 0);
    EXPECT_GT(card("krabice").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "krabice");
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "17kuba");
    const int index = global()["cardIndex"].toInt();
    const int place = card("krabice").toInt();
    // Round again to figure 16 on a later visit: nothing more.
    ASSERT_NE(arrive(BOX_HOUSE17, BOX_HOUSE17, 0, boxState(15, Level04Model::GONE)), nullptr);
    ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 10));
    ASSERT_NO_FATAL_FAILURE(figure());
    EXPECT_EQ(box()->currentFrame(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
    EXPECT_EQ(card("krabice").toInt(), place);
    ASSERT_NO_FATAL_FAILURE(figure());
    EXPECT_EQ(state(), 1);
}

// Figure 14 has no sound of its own; its bubble pops under the finger, once, and is gone at its 100.
TEST_F(Level04Scene17Test, TheBubbleOfFigureFourteenPopsUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(13)));
    sounds()->stopChannel(Scene17Krabice::FIGURE_CHANNEL);
    tapOn("krabice.button");
    ASSERT_TRUE(tickUntil([&] { return boxAt("s14"); }, 10));
    tick();
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "");
    auto telo = [&] { return clip("krabice.krabiceBublina.vyskok.b.telo"); };
    ASSERT_TRUE(tickUntil([&] { return clip("krabice.krabiceBublina")->currentFrame() == 60; }, 80));
    EXPECT_EQ(telo()->currentFrame(), 1);
    EXPECT_FALSE(telo()->isPlaying());
    const auto over = centre("krabice.krabiceBublina.vyskok");
    touchBegin(20, 20);
    tick();
    touchMove(over.x, over.y);
    tick();
    touchEnd(over.x, over.y);
    EXPECT_TRUE(house()->box()->bubblePopped());
    EXPECT_EQ(playing(Scene17Krabice::FIGURE_CHANNEL), "17bublina");
    EXPECT_GT(telo()->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return clip("krabice.krabiceBublina")->currentFrame() == 101; }, 60));
    EXPECT_FALSE(shown("krabice.krabiceBublina.vyskok"));
    ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 60));
    EXPECT_TRUE(boxAt("stop14"));
}

// A state the box cannot rest in (16 after a walk out during the last figure, or no whole 0 … 15)
// is the start: the box takes a tap and plays figure 1, so the chicken can still be reached.
TEST_F(Level04Scene17Test, AStoredStateTheBoxCannotRestInIsTheStart) {
    for (const auto& stored : {platform::Value(16), platform::Value(2.5), platform::Value("x")}) {
        SCOPED_TRACE(stored.toString());
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(atRest([&](Records& r) { r[BOX_HOUSE17]["krabice"] = stored; }));
        EXPECT_EQ(box()->currentFrame(), 1);
        EXPECT_EQ(state(), 0);
        tapOn("krabice.button");
        EXPECT_EQ(state(), 1);
        ASSERT_TRUE(tickUntil([&] { return boxAt("s1"); }, 10));
        ASSERT_TRUE(tickUntil([&] { return boxResting(); }, 40));
        ASSERT_NO_FATAL_FAILURE(figure());
        ASSERT_NO_FATAL_FAILURE(tapOn("krabice.button"));
        ASSERT_TRUE(tickUntil([&] { return clip("krabice.krabiceKure") != nullptr; }, 10));
    }
}

// From the square with the box at a figure's rest, the box opens the door on the first pass, while
// the party still walks in (kept: the box opens the door whenever it rests).
TEST_F(Level04Scene17Test, ABoxAtRestOpensTheDoorDuringTheWalkIn) {
    ASSERT_NE(arrive(BOX_HOUSE17, 22, 0, boxState(5)), nullptr);
    level()->holdChanges = true;
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "17prichod_a_odchod");
    EXPECT_TRUE(boxAt("stop5"));
    EXPECT_LT(movie()->currentFrame(), frameOf("D17-prichodend"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D17-odchod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "17prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, BOX_HOUSE17}}));
    // At the start, the door waits for the rest.
    level()->holdChanges = false;
    ASSERT_NE(arrive(BOX_HOUSE17, 22, 0, boxState(0)), nullptr);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at("D17"); }, 40));
    tick();
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

// The chicken's fade is the box's own tween: a house left during it ends it, and nothing of its end
// (the box, the joy, the door) reaches the next visit.
TEST_F(Level04Scene17Test, TheChickensFadePendingWhenTheHouseIsLeftEndsWithIt) {
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(2)));
    tapOn("krabice.button");
    ASSERT_TRUE(tickUntil(
        [&] { return clip("krabice.krabiceKure") && clip("krabice.krabiceKure")->currentFrame() == 60; },
        80));
    tapOn("krabice.krabiceKure.vyskok");
    auto left = house()->box();
    EXPECT_EQ(left->schedule().pendingTweens(), 1);
    ASSERT_NE(arrive(BOX_HOUSE17, BOX_HOUSE17), nullptr);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(record(1)["kure07"].toInt(), Level04Model::GONE);
    sounds()->stopChannel(Scene17Krabice::KURE_CHANNEL);
    advance(2.5);
    EXPECT_EQ(playing(Scene17Krabice::KURE_CHANNEL), "");
    EXPECT_TRUE(at("D17"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    // The box stood at figure 3 when the party left: it rests at "stop3".
    EXPECT_TRUE(boxAt("stop3"));
}

// A chicken taken on its frame 52 stays taken: its tap is not armed again while it is held there.
TEST_F(Level04Scene17Test, AChickenTakenOnItsFirstTappableFrameIsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(atRest(boxState(2)));
    tapOn("krabice.button");
    ASSERT_TRUE(tickUntil(
        [&] {
            return clip("krabice.krabiceKure") &&
                   clip("krabice.krabiceKure")->currentFrame() == Scene17Krabice::KURE_TAKE_FROM;
        },
        80));
    tapOn("krabice.krabiceKure.vyskok");
    EXPECT_EQ(clip("krabice.krabiceKure")->currentFrame(), Scene17Krabice::KURE_TAKE_FROM);
    tick(3);
    tapOn("krabice.krabiceKure.vyskok");
    EXPECT_EQ(house()->box()->schedule().pendingTweens(), 1);
}

}  // namespace
}  // namespace verdigrove::level04::testing
