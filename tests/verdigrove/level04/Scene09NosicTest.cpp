// House 9's porter on the house's real movie (data/04/4_09): his trips with the pumpkin falling away,
// the press in his window (only while his press area is placed) that makes the pumpkin land, the
// pumpkin taken into the bar and the porter walking on, a visit that finds the pumpkin on the ground,
// a porter whose pumpkin is already taken, and his teardown, which ends the pumpkin's fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "verdigrove/level04/entities/Scene09Nosic.h"
#include "verdigrove/level04/scenes/Level04Scene09.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene09Nosic;
using scenes::Level04Scene09;

class Scene09NosicTest : public Level04SceneTest {
  protected:
    void visit(int dyne) {
        ASSERT_NE(
            resume(Scene09Nosic::HOUSE, [dyne](Records& r) { r.at(Scene09Nosic::HOUSE)["dyne"] = dyne; }),
            nullptr);
        ASSERT_NE(house(), nullptr);
        ASSERT_NE(house()->nosic, nullptr);
        level()->holdChanges = true;
    }
    std::shared_ptr<Level04Scene09> house() const { return scene<Level04Scene09>(); }
    std::shared_ptr<platform::MovieClip> porter() const { return clip("nosic"); }
    std::shared_ptr<platform::MovieClip> pumpkin() const { return clip("nosic.dyne"); }
    int porterFrame(const std::string& label) const { return house()->nosic->labels()->frame(label); }
    bool porterAt(const std::string& label) const { return porter()->currentFrame() == porterFrame(label); }
    // Runs frames until the porter stands on the label's frame.
    void porterTo(const std::string& label) {
        ASSERT_TRUE(tickUntil([&] { return porterAt(label); }, 200));
    }
    platform::Value& dyne() const { return record(Scene09Nosic::HOUSE)["dyne"]; }
};

TEST_F(Scene09NosicTest, UntappedThePorterThrowsEveryPumpkinAwayAndStartsAnotherTrip) {
    visit(0);
    EXPECT_TRUE(porter()->isPlaying());
    EXPECT_FALSE(pumpkin()->visible());
    ASSERT_NO_FATAL_FAILURE(porterTo("nosicSound"));
    EXPECT_EQ(playing(Scene09Nosic::THROW_CHANNEL), "09prichod_s_dynema");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Scene09Nosic::THROW_CHANNEL), 0.5);
    ASSERT_NO_FATAL_FAILURE(porterTo("dyneVisible"));
    EXPECT_TRUE(pumpkin()->visible());
    EXPECT_EQ(pumpkin()->currentFrame(), 1);
    ASSERT_NO_FATAL_FAILURE(porterTo("clickEnd"));
    EXPECT_EQ(playing(Scene09Nosic::THROW_CHANNEL), "09hodi_dyne");
    EXPECT_EQ(playing(Scene09Nosic::PUMPKIN_CHANNEL), "");
    tick(2);
    // A frame later it falls away from its frame 23 on, and is put away at 50.
    EXPECT_GE(pumpkin()->currentFrame(), Scene09Nosic::PUMPKIN_FALLS);
    EXPECT_TRUE(pumpkin()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return pumpkin()->currentFrame() == Scene09Nosic::PUMPKIN_GONE; }, 40));
    tick(2);
    EXPECT_EQ(pumpkin()->currentFrame(), 1);
    EXPECT_FALSE(pumpkin()->isPlaying());
    EXPECT_FALSE(pumpkin()->visible());
    // At "end" he starts over a frame later.
    ASSERT_NO_FATAL_FAILURE(porterTo("end"));
    tick(2);
    EXPECT_LE(porter()->currentFrame(), 2);
    EXPECT_TRUE(porter()->isPlaying());
    EXPECT_EQ(dyne().toInt(), 0);
}

TEST_F(Scene09NosicTest, APressInTheWindowLandsThePumpkinAndATapOnItPutsItIntoTheBar) {
    visit(0);
    ASSERT_NO_FATAL_FAILURE(porterTo("clickStart"));
    tick();
    tapOn("nosic.button");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::TAPPED);
    ASSERT_NO_FATAL_FAILURE(porterTo("clickEnd"));
    EXPECT_EQ(playing(Scene09Nosic::PUMPKIN_CHANNEL), "09vezmeme_dyni");
    EXPECT_EQ(playing(Scene09Nosic::THROW_CHANNEL), "09hodi_dyne");
    ASSERT_TRUE(tickUntil([&] { return pumpkin()->currentFrame() == Scene09Nosic::PUMPKIN_LANDED; }, 30));
    tick(2);
    EXPECT_EQ(pumpkin()->currentFrame(), Scene09Nosic::PUMPKIN_LANDED);
    EXPECT_FALSE(pumpkin()->isPlaying());
    // He waits at "end".
    ASSERT_NO_FATAL_FAILURE(porterTo("end"));
    tick(5);
    EXPECT_TRUE(porterAt("end"));
    EXPECT_FALSE(porter()->isPlaying());
    // The pumpkin taken: the bar shows it, it fades out in a second, and he walks on.
    tapOn("nosic.dyne");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::HELD);
    EXPECT_EQ(playing(Scene09Nosic::PUMPKIN_CHANNEL), "09ziskame_tykev");
    EXPECT_TRUE(barIcon("dyne")->visible());
    EXPECT_LT(pumpkin()->alpha(), 1);
    EXPECT_TRUE(porterAt("end"));
    advance(Scene09Nosic::TAKE_FADE + 0.1);
    EXPECT_FALSE(pumpkin()->visible());
    EXPECT_DOUBLE_EQ(pumpkin()->alpha(), 1);
    EXPECT_EQ(pumpkin()->currentFrame(), 1);
    EXPECT_TRUE(porter()->isPlaying());
    EXPECT_LT(porter()->currentFrame(), porterFrame("clickStart"));
    // A second tap where the pumpkin lay takes nothing more.
    tapOn("nosic.dyne");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::HELD);
}

TEST_F(Scene09NosicTest, OutsideTheWindowThePorterCannotBePressed) {
    visit(0);
    ASSERT_NO_FATAL_FAILURE(porterTo("clickStart"));
    const auto area = centre("nosic.button");
    // After "clickEnd" his press area is gone; a press there does nothing.
    ASSERT_NO_FATAL_FAILURE(porterTo("clickEnd"));
    tick();
    EXPECT_EQ(child("nosic.button"), nullptr);
    tap(area.x, area.y);
    EXPECT_EQ(dyne().toInt(), 0);
    // On the next trip the window opens again and takes the press.
    ASSERT_NO_FATAL_FAILURE(porterTo("clickStart"));
    tick();
    tapOn("nosic.button");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::TAPPED);
}

TEST_F(Scene09NosicTest, AVisitFindsThePumpkinOnTheGroundAndThePorterWaiting) {
    visit(Scene09Nosic::TAPPED);
    tick(2);
    EXPECT_EQ(pumpkin()->currentFrame(), Scene09Nosic::PUMPKIN_LANDED);
    EXPECT_FALSE(pumpkin()->isPlaying());
    EXPECT_TRUE(pumpkin()->visible());
    EXPECT_TRUE(porterAt("end"));
    EXPECT_FALSE(porter()->isPlaying());
    tapOn("nosic.dyne");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::HELD);
    advance(Scene09Nosic::TAKE_FADE + 0.1);
    EXPECT_TRUE(porter()->isPlaying());
}

TEST_F(Scene09NosicTest, WithThePumpkinTakenHeThrowsItAwayOnEveryTripAndTakesNoPress) {
    visit(Scene09Nosic::HELD);
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_NO_FATAL_FAILURE(porterTo("clickStart"));
        tick();
        tapOn("nosic.button");
        EXPECT_EQ(dyne().toInt(), Scene09Nosic::HELD);
        ASSERT_NO_FATAL_FAILURE(porterTo("clickEnd"));
        tick(3);
        EXPECT_GE(pumpkin()->currentFrame(), Scene09Nosic::PUMPKIN_FALLS);
        EXPECT_NE(playing(Scene09Nosic::PUMPKIN_CHANNEL), "09vezmeme_dyni");
    }
}

TEST_F(Scene09NosicTest, LeavingWhileThePumpkinFadesEndsTheFadeAndThePorterStaysPut) {
    visit(Scene09Nosic::TAPPED);
    tick(2);
    tapOn("nosic.dyne");
    auto porterOfVisit = house()->nosic;
    ASSERT_GT(porterOfVisit->schedule().pendingTweens(), 0);
    house()->removeListeners();
    EXPECT_EQ(porterOfVisit->schedule().pendingTweens(), 0);
    EXPECT_FALSE(porterOfVisit->movieFrameExecute);
    const double alpha = pumpkin()->alpha();
    advance(Scene09Nosic::TAKE_FADE + 0.5);
    EXPECT_DOUBLE_EQ(pumpkin()->alpha(), alpha);
    EXPECT_TRUE(pumpkin()->visible());
    EXPECT_FALSE(porter()->isPlaying());
    EXPECT_EQ(playing(Scene09Nosic::PUMPKIN_CHANNEL), "");
    EXPECT_EQ(dyne().toInt(), Scene09Nosic::HELD);
}

}  // namespace
}  // namespace verdigrove::level04::testing
