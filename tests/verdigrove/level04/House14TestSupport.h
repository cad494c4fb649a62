#pragma once

// House 14 on its real movie (data/04/4_14): resumed at a rest, the member chosen with the picker and
// set up for a match, the serve awaited, a finger that follows the ball, the ball placed by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace verdigrove::level04::testing {

class House14Test : public Level04SceneTest {
  protected:
    std::shared_ptr<scenes::Level04Scene14> house() const { return scene<scenes::Level04Scene14>(); }
    bool pickerOpen() const { return level()->skupinkaVyber && level()->skupinkaVyber->parent(); }
    std::shared_ptr<platform::DisplayObject> ball() const { return child("mic"); }

    static constexpr int HOUSE14 = scenes::Level04Scene14::HOUSE;

    static void rulesKnown(Records& r) { r.at(HOUSE14)["pravidla"] = 1; }

    // Resumed (records changed by `prepare`), scene changes held, at `rest`.
    void atRest(const std::string& rest, const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE14, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        tick(2);
        ASSERT_TRUE(at(rest)) << rest;
    }
    // The picker opened with a tap on the party and the member's button ("l", "v", "h", "m", "p").
    void choose(const std::string& button) {
        tapOn("skupinkaSelect");
        advance(0.5);
        ASSERT_TRUE(pickerOpen());
        auto b = level()->skupinkaVyber->getChildByName(button);
        ASSERT_TRUE(b) << button;
        auto bounds = b->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // From the crossroads: the member chosen, the wipe played and the member set up at its label.
    void startMatch(const std::string& member, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(atRest("D14-rozcesti02", rulesKnown));
        ASSERT_NO_FATAL_FAILURE(choose(button));
        ASSERT_TRUE(tickUntil([&] { return at("D14-" + member) && shown("stoj") + shown("krok") > 0; }, 60));
        tick(2);
        ASSERT_EQ(house()->hrac, member);
    }
    // The countdown run down and the ball served.
    void untilServe() {
        ASSERT_TRUE(tickUntil([&] { return house()->loptaInited != 0; }, 300));
    }

    // A finger held over the member's half, moved to the ball's shadow every frame (as the road's
    // script plays).
    void followBall(int frames, const std::function<bool()>& done = {}) {
        auto point = centre("stin");
        touchBegin(point.x, point.y);
        for (int i = 0; i < frames; ++i) {
            tick();
            if (done && done()) break;
            if (!child("stin")) break;
            point = centre("stin");
            touchMove(point.x, point.y);
        }
        touchEnd(point.x, point.y);
        tick();
    }
    // The ball placed and its state set, the match's own steps held off (a long countdown).
    void placeBall(double x, double y, double vx, double vy, int onGround) {
        auto h = house();
        h->beginCounter = 100000;
        h->loptaInited = 2;
        h->hraciStatik = false;
        ball()->setX(x);
        ball()->setY(y);
        h->velX = vx;
        h->velY = vy;
        h->onGround = onGround;
    }
};

}  // namespace verdigrove::level04::testing
