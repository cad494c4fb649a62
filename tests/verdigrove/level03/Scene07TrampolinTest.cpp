// The trampoline creature on scene 7's movie: a tap plays its animation (the help bubble only while
// the dandelion is held) and re-arms it at the idle frame; the dandelion's icon dropped on the
// creature starts the launch to scene 9, a miss flies it home (the bubble for a mere tap), and
// leaving the scene mid-drag puts the icon home and lets the bar close.
#include <gtest/gtest.h>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene07Trampolin.h"
#include "verdigrove/level03/scenes/Level03Scene07.h"

namespace verdigrove::level03::testing {
namespace {

using entities::Scene07Trampolin;
using scenes::Level03Scene07;

class Scene07TrampolinTest : public Level03SceneTest {
  protected:
    void standWithTheCreature(bool held) {
        resume(7, [&](Records& r) { r[4]["pampeliskaTaken"] = held; });
        ASSERT_TRUE(tickUntil([&] { return scene<Level03Scene07>()->travelButtonsAllowed(); }, 10));
        level()->holdChanges = true;
    }
    std::shared_ptr<platform::DisplayObject> icon() const {
        return level()->objectivesSprite->getChildByName("pampeliska");
    }
    platform::Point iconCentre() const {
        auto bounds = icon()->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // Presses the icon, moves the finger by (dx, dy) in steps, lets go.
    void dragIcon(double toX, double toY) {
        const auto from = iconCentre();
        touchBegin(from.x, from.y);
        tick();
        for (int step = 1; step <= 4; ++step) {
            touchMove(from.x + (toX - from.x) * step / 4, from.y + (toY - from.y) * step / 4);
            tick();
        }
        touchEnd(toX, toY);
        tick();
    }
};

TEST_F(Scene07TrampolinTest, ATapPlaysTheCreatureAndTheHelpOnlyWhileTheDandelionIsHeld) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held);
        standWithTheCreature(held);
        tapOn("trampolin.button");
        EXPECT_EQ(playing(Scene07Trampolin::VOICE_CHANNEL), "scene07vypravi_ze_chce_seminko");
        EXPECT_DOUBLE_EQ(sounds()->getVolume(Scene07Trampolin::VOICE_CHANNEL),
                         Scene07Trampolin::VOICE_VOLUME);
        EXPECT_EQ(clip("trampolin.help")->currentFrame() > 1, held);
        EXPECT_FALSE(child("buttonTrampolin")->visible());
        EXPECT_FALSE(scene<Level03Scene07>()->travelButtonsAllowed());
        // At its last frame the creature is idle again, its taps and the exits back.
        ASSERT_TRUE(
            tickUntil([&] { return clip("trampolin")->currentFrame() == Scene07Trampolin::IDLE_FRAME; },
                      Scene07Trampolin::LAST_FRAME + 5));
        tick();
        EXPECT_TRUE(child("buttonTrampolin")->visible());
        EXPECT_TRUE(scene<Level03Scene07>()->travelButtonsAllowed());
        EXPECT_EQ(clip("trampolin.help")->currentFrame(), 1);
        root->backToMenu();
        level_.reset();
        tick();
    }
}

TEST_F(Scene07TrampolinTest, TheIconDroppedOnTheCreatureLaunchesThePartyToScene9) {
    standWithTheCreature(true);
    const auto target = centre("trampolin.button");
    dragIcon(target.x, target.y);
    EXPECT_TRUE(record(7)["pampeliskaUsed"].toBoolean());
    EXPECT_FALSE(icon()->visible());
    EXPECT_EQ(scene<Level03Scene07>()->trampolin(), nullptr);
    EXPECT_EQ(playing(Scene07Trampolin::VOICE_CHANNEL), "scene07klik_seminko");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 80));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(9, 0));
    EXPECT_NE(card("trampolin").toInt(), 0);
}

struct TrampolinMiss {
    double dx;
    bool help;
};

TEST_F(Scene07TrampolinTest, AMissFliesTheIconHomeAndATapShowsTheHelp) {
    const TrampolinMiss cases[] = {{5, true}, {19, true}, {150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        standWithTheCreature(true);
        const auto home = platform::Point{icon()->x(), icon()->y()};
        const auto from = iconCentre();
        dragIcon(from.x + c.dx, from.y);
        EXPECT_FALSE(record(7)["pampeliskaUsed"].toBoolean());
        EXPECT_EQ(clip("trampolin.help")->currentFrame() > 1, c.help);
        // The bar is no longer held open.
        EXPECT_NE(level()->inventoryOpen, 4);
        advance(0.6);
        EXPECT_DOUBLE_EQ(icon()->x(), home.x);
        EXPECT_DOUBLE_EQ(icon()->y(), home.y);
        EXPECT_TRUE(scene<Level03Scene07>()->travelButtonsAllowed());
        root->backToMenu();
        level_.reset();
        tick();
    }
}

TEST_F(Scene07TrampolinTest, WithoutTheDandelionTheIconCannotBeDragged) {
    standWithTheCreature(false);
    const auto home = platform::Point{icon()->x(), icon()->y()};
    const auto target = centre("trampolin.button");
    dragIcon(target.x, target.y);
    EXPECT_FALSE(scene<Level03Scene07>()->trampolin()->drag().started());
    EXPECT_DOUBLE_EQ(icon()->x(), home.x);
    EXPECT_FALSE(record(7)["pampeliskaUsed"].toBoolean());
}

TEST_F(Scene07TrampolinTest, LeavingMidDragPutsTheIconHomeAndLetsTheBarClose) {
    standWithTheCreature(true);
    const auto home = platform::Point{icon()->x(), icon()->y()};
    const auto from = iconCentre();
    touchBegin(from.x, from.y);
    tick();
    touchMove(from.x + 200, from.y + 200);
    tick();
    ASSERT_NE(icon()->x(), home.x);
    // Scene 7 is torn down once scene 8 has loaded, just before it is shown.
    arrive(8, 7, 0);
    EXPECT_DOUBLE_EQ(icon()->x(), home.x);
    EXPECT_DOUBLE_EQ(icon()->y(), home.y);
    // The finger that held the icon moves and lifts in scene 8: the icon stays home.
    touchMove(from.x + 100, from.y + 100);
    tick();
    touchEnd(from.x + 100, from.y + 100);
    tick();
    EXPECT_DOUBLE_EQ(icon()->x(), home.x);
    EXPECT_DOUBLE_EQ(icon()->y(), home.y);
    // The bar is no longer held open: it slides away and the menu symbol is back, as after a miss.
    EXPECT_NE(level()->inventoryOpen, 4);
    ASSERT_TRUE(tickUntil([&] { return level()->inventoryOpen == 0; }, 150));
    EXPECT_DOUBLE_EQ(level()->objectivesSprite->y(), 0);
}

}  // namespace
}  // namespace verdigrove::level03::testing
