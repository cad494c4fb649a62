#pragma once

// Scene 20 on its real movie, for the scene's and the spider's tests: a visit with the spider in a
// given state, touches in the spider's own coordinates, the bar's beetle item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level03/entities/Scene20Pavouk.h"
#include "verdigrove/level03/scenes/Level03Scene20.h"

namespace verdigrove::level03::testing {

class Scene20Test : public Level03SceneTest {
  protected:
    using Pavouk = entities::Scene20Pavouk;
    using Scene20 = scenes::Level03Scene20;

    std::shared_ptr<Scene20> now() const { return scene<Scene20>(); }
    std::shared_ptr<Pavouk> pavouk() const { return now() ? now()->spider() : nullptr; }
    bool standing() const { return now() && now()->travelButtonsAllowed(); }
    bool atLabel(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    int frame() const { return movie()->currentFrame(); }

    static Prepare spiderIn(int state, bool itemHeld = false, int broukState = 0) {
        return [=](Records& r) {
            r[20]["pavoukState"] = state;
            r[20]["broukState"] = broukState;
            r[22]["plasickaTaken"] = itemHeld;
        };
    }
    // A saved game resumed at the first spot with the spider in `state`, once the spider has settled.
    void visit(int state, bool itemHeld = false, int broukState = 0) {
        resume(20, spiderIn(state, itemHeld, broukState));
        ASSERT_TRUE(now());
        if (state == 1 || state == 2) {
            ASSERT_TRUE(tickUntil([&] { return pavouk()->inited(); }, 5));
        }
        ASSERT_TRUE(tickUntil([&] { return standing(); }, 80));
    }

    // A point of the spider movie on the stage.
    platform::Point stage(double x, double y) const { return child("pavouk")->localToGlobal({x, y}); }
    // A point of the scene movie on the stage.
    platform::Point sceneStage(double x, double y) const { return movie()->localToGlobal({x, y}); }
    std::shared_ptr<platform::DisplayObject> head() const { return pavouk()->head(); }

    void press(platform::Point p) {
        touchBegin(p.x, p.y);
        tick();
    }
    void moveTo(platform::Point p) {
        touchMove(p.x, p.y);
        tick();
    }
    void release(platform::Point p) {
        touchEnd(p.x, p.y);
        tick();
    }
    // The body taken where it is and pulled straight down through the spider's y values, a frame each.
    void pullBody(const std::vector<double>& ys) {
        press(stage(head()->x(), head()->y()));
        for (double y : ys)
            moveTo(stage(0, y));
    }
    // The body pulled until a leg tears, the finger still down.
    void tear() {
        pullBody({230, 300, 380, 420, 430});
        ASSERT_EQ(record(20)["pavoukState"].toInt(), 2);
    }
    // The loose leg taken by the finger, a little above its foot.
    void takeLeg() {
        auto foot = pavouk()->footRight();
        press(stage(foot->x(), foot->y() - 40));
    }

    std::shared_ptr<platform::DisplayObject> icon() const {
        return level()->objectivesSprite->getChildByName("plasicka");
    }
    platform::Point iconCentre() const {
        auto bounds = icon()->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // The beetle item taken from the bar and let go at `to` (the release's frame run).
    void dragItemTo(platform::Point to) {
        press(iconCentre());
        moveTo(to);
        release(to);
    }
};

}  // namespace verdigrove::level03::testing
