// The lanterns and the signs of level 5 on small fixture clips: lighting and dimming by the finger,
// the 60-unit reach, a new list, and the sign named by the touch manager (a name that is no sign's).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/Znacky.h"

namespace verdigrove::level05 {
namespace {

using core::MouseManager;
using platform::MovieClip;
using platform::Player;

class LucernyZnackyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        MouseManager::resetInstance();
        platform::MovieBuilder b("lanterns");
        b.symbol("lantern").frames(30).rect(-5, -5, 10, 10, 0xF2C14E);
        b.symbol("sign").frames(60).rect(0, 0, 40, 20, 0xA23E48);
        auto& t = b.timeline();
        t.place("l1", "lantern").at(100, 100);
        t.place("l2", "lantern").at(400, 100);
        for (int n = 1; n <= 4; ++n)
            t.place("z" + std::to_string(n), "sign").at(100.0 * n, 300);
        root = platform::SymbolLibrary::instance().instantiateRoot(b.build());
        root->stop();
        Player::instance().stage().addChild(root);
    }
    void TearDown() override {
        root.reset();
        MouseManager::resetInstance();
        Player::reset();
    }
    std::shared_ptr<MovieClip> child(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(root->getChildByName(name));
    }
    std::vector<std::shared_ptr<MovieClip>> signs() const {
        return {child("z1"), child("z2"), child("z3"), child("z4")};
    }
    // A pressed finger at (x, y), moving `speed` units a frame.
    static void finger(double x, double y, double speed) {
        MouseManager::mMouseX = x;
        MouseManager::mMouseY = y;
        MouseManager::mVel = speed;
        MouseManager::mDown = true;
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }

    std::shared_ptr<MovieClip> root;
};

TEST_F(LucernyZnackyTest, AMovingFingerLightsALanternThatDimsWhenTheFingerStops) {
    auto lucerny = std::make_shared<Lucerny>();
    lucerny->setLucernas({child("l1"), child("l2")});
    finger(110, 100, 5);
    ticks(1);
    EXPECT_EQ(lucerny->states(), (std::vector<int>{Lucerny::LIGHTING, Lucerny::DARK}));
    ticks(20);
    EXPECT_EQ(child("l1")->currentFrame(), Lucerny::LIT);
    EXPECT_EQ(child("l2")->currentFrame(), 1);
    // The finger rests on the lantern: it dims through frame 22 back to 1 and goes dark.
    finger(110, 100, 0);
    ticks(1);
    EXPECT_EQ(lucerny->states()[0], Lucerny::DIMMING);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 40; ++i) {
            if (lucerny->states()[0] == Lucerny::DARK) return true;
            ticks(1);
        }
        return false;
    }());
    EXPECT_EQ(child("l1")->currentFrame(), 1);
    lucerny->destroy();
}

TEST_F(LucernyZnackyTest, TheReachIsTruncatedBeforeTheComparison) {
    struct Case {
        double dx;
        int state;
    };
    for (const Case& c :
         {Case{59.9, Lucerny::LIGHTING}, Case{60.0, Lucerny::DARK}, Case{0, Lucerny::LIGHTING}}) {
        SCOPED_TRACE(c.dx);
        auto lucerny = std::make_shared<Lucerny>();
        lucerny->setLucernas({child("l1")});
        finger(100 + c.dx, 100, 2);
        ticks(1);
        EXPECT_EQ(lucerny->states()[0], c.state);
        lucerny->destroy();
        child("l1")->gotoAndStop(1);
    }
}

TEST_F(LucernyZnackyTest, ANewListStopsTheOldLanternsWhereTheyStand) {
    auto lucerny = std::make_shared<Lucerny>();
    lucerny->setLucernas({child("l1")});
    finger(100, 100, 5);
    ticks(4);
    const int lit = child("l1")->currentFrame();
    lucerny->setLucernas({child("l2")});
    ticks(5);
    EXPECT_EQ(child("l1")->currentFrame(), lit);
    EXPECT_EQ(lucerny->states(), std::vector<int>{Lucerny::DARK});
    lucerny->destroy();
}

TEST_F(LucernyZnackyTest, TheSignNamedByTheTouchManager) {
    Znacky znacky;
    znacky.setZnacky(signs());
    struct Case {
        const char* name;
        std::optional<size_t> index;
    };
    // The number after the first character less one, its integer part: no number reads as 0.
    const std::vector<Case> cases = {{"z1", 0},
                                     {"z4", 3},
                                     {"z5", std::nullopt},
                                     {"z0", std::nullopt},
                                     {"button3", 0},
                                     {"", std::nullopt},
                                     {"z", std::nullopt},
                                     {"zx2", 0},
                                     {"z-1", std::nullopt},
                                     {"z2.9", 1},
                                     {"z99999999999999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MouseManager::name = c.name;
        EXPECT_EQ(znacky.hoveredIndex(), c.index);
        // Neither handler throws, whatever the name.
        EXPECT_NO_THROW(znacky.mouseOverHandler());
        EXPECT_NO_THROW(znacky.mouseOutHandler());
    }
    // An out call under an exit's name dims the first sign.
    MouseManager::name = "z1";
    znacky.mouseOverHandler();
    EXPECT_EQ(znacky.states()[0], Znacky::LIGHTING);
    MouseManager::name = "button3";
    znacky.mouseOutHandler();
    EXPECT_EQ(znacky.states()[0], Znacky::DIMMING);
    // The touch end with no name left over: every sign stays as it was.
    MouseManager::name = "z2";
    znacky.mouseOverHandler();
    MouseManager::name = "";
    znacky.mouseOutHandler();
    EXPECT_EQ(znacky.states(),
              (std::vector<int>{Znacky::DIMMING, Znacky::LIGHTING, Znacky::DARK, Znacky::DIMMING}));
    znacky.destroy();
}

TEST_F(LucernyZnackyTest, ASignLightsDimsAndComesBackFromFrameSeven) {
    auto znacky = std::make_shared<Znacky>();
    znacky->setZnacky(signs());
    MouseManager::name = "z3";
    znacky->mouseOverHandler();
    ticks(15);
    EXPECT_EQ(child("z3")->currentFrame(), Znacky::LIT);
    znacky->mouseOutHandler();
    ticks(5);
    EXPECT_GT(child("z3")->currentFrame(), Znacky::LIT);
    znacky->mouseOverHandler();
    ticks(1);
    EXPECT_EQ(child("z3")->currentFrame(), Znacky::REENTRY);
    ticks(5);
    EXPECT_EQ(child("z3")->currentFrame(), Znacky::LIT);
    // Disabled: a hover lights nothing, and a lit sign still dims when the finger leaves.
    znacky->disable();
    MouseManager::name = "z1";
    znacky->mouseOverHandler();
    EXPECT_EQ(znacky->states()[0], Znacky::DARK);
    MouseManager::name = "z3";
    znacky->mouseOutHandler();
    EXPECT_EQ(znacky->states()[2], Znacky::DIMMING);
    znacky->destroy();
    EXPECT_FALSE(znacky->enabled);
}

}  // namespace
}  // namespace verdigrove::level05
