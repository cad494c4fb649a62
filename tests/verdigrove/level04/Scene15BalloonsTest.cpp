// The junk shop's balloons and spring on house 15's real movie (data/04/4_15): the drag held on its
// string (a finger at distance 100 puts the balloon on the rim), the rise to the ceiling, the spring's
// jump, the burst within 25 on both axes (25 is out of reach), the moth let out by the first burst only,
// and a burst balloon, hidden with its hot spot still registered, taking no touch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "House15TestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/entities/Scene15Balon.h"
#include "verdigrove/level04/entities/Scene15BalonO.h"
#include "verdigrove/level04/entities/Scene15Mura.h"
#include "verdigrove/level04/entities/Scene15Pruzina.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene15Balon;
using entities::Scene15Pruzina;

// A finger on the stage that the shop reads as (lx, ly) of its units.
platform::Point house15Finger(double lx, double ly) {
    auto toStage = [](double local, double origin) {
        // The middle of the finger positions that give `local` (toward zero).
        const double inside = local + (local < 0 ? -0.5 : 0.5);
        return origin + inside / Scene15Balon::FINGER_SCALE;
    };
    return {toStage(lx, Scene15Balon::FINGER_X), toStage(ly, Scene15Balon::FINGER_Y)};
}

TEST(Scene15BalloonString, TheBalloonFollowsTheFingerInsideTheStringAndStaysOnTheRimBeyond) {
    struct Case {
        double lx, ly;  // the finger in the shop's units
        double x, y;    // where the balloon goes
    };
    for (const auto& c :
         {Case{10, 50, 10, 50}, Case{109, 50, 109, 50}, Case{-89, 50, -89, 50}, Case{69, 129, 69, 129},
          // Exactly 100 away: on the rim (the same point, by the angle).
          Case{110, 50, 110, 50}, Case{70, 130, 70, 130}, Case{10, -50, 10, -50},
          // Beyond: on the rim in the finger's direction.
          Case{210, 50, 110, 50}, Case{10, 250, 10, 150}, Case{-140, 250, -50, 130}}) {
        const auto finger = house15Finger(c.lx, c.ly);
        const auto at = Scene15Balon::dragPosition(finger.x, finger.y);
        EXPECT_NEAR(at.x, c.x, 1e-9) << c.lx << " " << c.ly;
        EXPECT_NEAR(at.y, c.y, 1e-9) << c.lx << " " << c.ly;
    }
    // The finger is taken in whole units toward zero: just left of the anchor's x is still 0.
    const auto at = Scene15Balon::dragPosition(Scene15Balon::FINGER_X - 1, house15Finger(0, 50).y);
    EXPECT_EQ(at.x, 0);
}

class Scene15BalloonsTest : public House15Test {
  protected:
    std::shared_ptr<Scene15Balon> blue() const { return shop()->balon; }
    std::shared_ptr<Scene15Balon> orange() const { return shop()->balonO; }
    std::shared_ptr<platform::MovieClip> blueClip() const { return clip("vetesnictvi.balon"); }
    std::shared_ptr<platform::MovieClip> orangeClip() const { return clip("vetesnictvi.balonO"); }
    // The blue balloon taken by its body, moved to (lx, ly) of the shop and let go there.
    void dragBlue(double lx, double ly) {
        const auto from = centre("vetesnictvi.balon.telo");
        const auto to = house15Finger(lx, ly);
        touchBegin(from.x, from.y);
        tick();
        touchMove(to.x, to.y);
        tick();
        touchEnd(to.x, to.y);
        tick();
    }
    // The balloon has stopped rising.
    bool risen(const std::shared_ptr<platform::MovieClip>& balloon) {
        const double y = balloon->y();
        tick();
        return balloon->y() == y;
    }
    // Both balloons put at (x, y) of the shop.
    static void place(const std::shared_ptr<platform::MovieClip>& balloon, double x, double y) {
        balloon->setX(x);
        balloon->setY(y);
    }
};

TEST_F(Scene15BalloonsTest, ADraggedBalloonShutsTheDoorAndRisesToTheCeilingWhenLetGo) {
    atRest(opened());
    const auto from = centre("vetesnictvi.balon.telo");
    touchBegin(from.x, from.y);
    tick();
    EXPECT_TRUE(blue()->isDragging);
    EXPECT_FALSE(doorOpen());
    const auto to = house15Finger(-40, 0);
    touchMove(to.x, to.y);
    tick();
    EXPECT_EQ(blueClip()->x(), -40);
    EXPECT_EQ(blueClip()->y(), 0);
    EXPECT_EQ(blueClip()->y(), 0) << "no rise while held";
    touchEnd(to.x, to.y);
    tick();
    EXPECT_FALSE(blue()->isDragging);
    EXPECT_TRUE(doorOpen());
    const double y = blueClip()->y();
    tick(5);
    EXPECT_EQ(blueClip()->y(), y - 5) << "one unit a frame";
    ASSERT_TRUE(tickUntil([&] { return risen(blueClip()); }, 200));
    // It stops where its test point first lies on the ceiling.
    auto ceiling = child("vetesnictvi.hit");
    const int top = static_cast<int>(blueClip()->y());
    EXPECT_TRUE(core::MouseManager::hitTestPoint2(ceiling, -40 + Scene15Balon::CEILING_X,
                                                  top + Scene15Balon::CEILING_Y));
    EXPECT_FALSE(core::MouseManager::hitTestPoint2(ceiling, -40 + Scene15Balon::CEILING_X,
                                                   top + 1 + Scene15Balon::CEILING_Y));
    // The balloon never grabbed stays where the shop put it.
    EXPECT_EQ(orangeClip()->y(), 70);
}

TEST_F(Scene15BalloonsTest, TheSpringBurstsABalloonOnlyWithin25OnBothAxes) {
    atRest(opened());
    auto balloon = blue();
    auto telo = clip("vetesnictvi.balon.telo");
    place(blueClip(), 60, 90);
    struct Case {
        int dx, dy;
        bool burst;
    };
    for (const auto& c : {Case{25, 0, false}, Case{0, 25, false}, Case{-25, 0, false}, Case{0, -25, false},
                          Case{24, -25, false}, Case{24, 0, true}, Case{0, -24, true}, Case{-24, 24, true}}) {
        balloon->pruzinaHit = false;
        telo->gotoAndStop(1);
        balloon->pruzinaCheck(60 + c.dx, 90 + c.dy);
        EXPECT_EQ(balloon->pruzinaHit, c.burst) << c.dx << " " << c.dy;
        EXPECT_EQ(telo->isPlaying(), c.burst) << c.dx << " " << c.dy;
    }
}

TEST_F(Scene15BalloonsTest, TheSpringJumpsOnceATapBurstsTheBalloonAboveItAndLetsTheMothOut) {
    atRest(opened());
    dragBlue(-40, 0);
    ASSERT_TRUE(tickUntil([&] { return risen(blueClip()); }, 200));
    const int index = global()["cardIndex"].toInt();
    tapProp("pruzina.button");
    EXPECT_EQ(playing(Scene15Pruzina::SOUND_CHANNEL), "15pruzina");
    auto spring = clip("vetesnictvi.pruzina");
    EXPECT_TRUE(spring->isPlaying());
    // Mid-jump the spring takes no tap.
    sounds()->stopChannel(Scene15Pruzina::SOUND_CHANNEL);
    const int frameBefore = spring->currentFrame();
    tapProp("pruzina.button");
    EXPECT_EQ(spring->currentFrame(), frameBefore + 2);
    EXPECT_EQ(playing(Scene15Pruzina::SOUND_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return blue()->pruzinaHit; }, 30));
    EXPECT_GE(spring->currentFrame(), Scene15Pruzina::HEAD_UP_FIRST);
    EXPECT_LE(spring->currentFrame(), Scene15Pruzina::HEAD_UP_LAST);
    EXPECT_EQ(playing(Scene15Balon::SOUND_CHANNEL), "15modry_balonek");
    EXPECT_EQ(key("mura"), entities::Scene15Mura::FLYING);
    EXPECT_TRUE(shown("vetesnictvi.mura"));
    EXPECT_EQ(card("muraL4").toInt(), index + 1);
    ASSERT_TRUE(tickUntil([&] { return key("balon") == Scene15Balon::BURST; }, 10));
    EXPECT_FALSE(blueClip()->visible());
    EXPECT_FALSE(orange()->pruzinaHit) << "out of reach";
    // Back at frame 1 the spring takes a tap again.
    ASSERT_TRUE(tickUntil([&] { return spring->currentFrame() == 1; }, 30));
    tick(2);
    tapProp("pruzina.button");
    EXPECT_EQ(playing(Scene15Pruzina::SOUND_CHANNEL), "15pruzina");
}

TEST_F(Scene15BalloonsTest, BothBalloonsAtTheTipBurstTogetherBlueFirstAndTheMothComesOutOnce) {
    atRest(opened());
    const int index = global()["cardIndex"].toInt();
    place(blueClip(), -40, -60);
    place(orangeClip(), -30, -70);
    tapProp("pruzina.button");
    ASSERT_TRUE(tickUntil([&] { return blue()->pruzinaHit; }, 30));
    EXPECT_TRUE(orange()->pruzinaHit) << "on the same frame";
    EXPECT_EQ(playing(Scene15Balon::SOUND_CHANNEL), "15oranzovy_balonek") << "the orange one second";
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
    // The moth came out at the tip where the blue one burst.
    EXPECT_EQ(clip("vetesnictvi.mura")->x(), Scene15Pruzina::TIP_X);
    ASSERT_TRUE(tickUntil([&] { return key("balon") == 1 && key("balonO") == 1; }, 10));
}

// A burst balloon is only hidden, its body's hot spot still registered: the touch layer passes over a
// hidden clip, so a touch on its place takes no balloon.
TEST_F(Scene15BalloonsTest, ABurstBalloonTakesNoTouch) {
    atRest(opened());
    place(blueClip(), -40, -60);
    const auto where = centre("vetesnictvi.balon.telo");
    tapProp("pruzina.button");
    ASSERT_TRUE(tickUntil([&] { return key("balon") == Scene15Balon::BURST; }, 40));
    ASSERT_FALSE(blueClip()->visible());
    const double y = blueClip()->y();
    touchBegin(where.x, where.y);
    tick();
    EXPECT_FALSE(blue()->isDragging);
    EXPECT_FALSE(blue()->firstDrag);
    EXPECT_TRUE(doorOpen());
    touchEnd(where.x, where.y);
    tick(3);
    EXPECT_EQ(blueClip()->y(), y);
}

TEST_F(Scene15BalloonsTest, ABurstBalloonIsHiddenOnLaterVisitsWithNoHotSpot) {
    atRest(opened([](platform::Value& k) { k["balon"] = Scene15Balon::BURST; }));
    EXPECT_FALSE(blueClip()->visible());
    EXPECT_TRUE(orangeClip()->visible());
    blueClip()->setVisible(true);
    tapProp("balon.telo");
    EXPECT_FALSE(blue()->isDragging) << "nothing registered";
    EXPECT_TRUE(doorOpen());
}

TEST_F(Scene15BalloonsTest, LeavingDuringADragGivesTheMenuBackAndDropsTheDrag) {
    atRest(opened());
    const auto from = centre("vetesnictvi.balon.telo");
    touchBegin(from.x, from.y);
    tick();
    auto balloon = blue();
    ASSERT_TRUE(balloon->isDragging);
    auto app = core::LevelLoader::instance()->rootApplication;
    app->setAllowMenu(false);
    house()->removeListeners();
    EXPECT_TRUE(app->allowMenu());
    touchEnd(from.x, from.y);
    tick();
    EXPECT_TRUE(balloon->isDragging) << "no release handler after the teardown";
}

}  // namespace
}  // namespace verdigrove::level04::testing
