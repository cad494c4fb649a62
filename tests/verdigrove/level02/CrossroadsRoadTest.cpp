// The level's road through scenes 1, 2, 4 and 5 with the taps of data/scripts/level2-s1245.script:
// from scene 29's film to the climb into scene 3; from scene 3 through scene 4's first pass to the
// map of scene 5 and on to scene 6; and the finale from scene 24 to scene 19.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CrossroadsVisitSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/level02/scenes/Level02Scene01.h"
#include "verdigrove/level02/scenes/Level02Scene02.h"
#include "verdigrove/level02/scenes/Level02Scene04.h"
#include "verdigrove/level02/scenes/Level02Scene05.h"

namespace verdigrove::level02::testing {
namespace {

using Change = std::pair<int, int>;

class CrossroadsRoadTest : public CrossroadsVisitTest {
  protected:
    // Runs until the scene stands on `label` (at most `maxFrames`), then `extra` frames more.
    void waitFor(const std::string& label, int extra = 10, int maxFrames = 600) {
        ASSERT_TRUE(tickUntil([&] { return entered() && atFrame(label); }, maxFrames)) << label;
        tick(extra);
    }
    void waitForShown(const std::string& path, int extra = 10) {
        ASSERT_TRUE(tickUntil([&] { return entered() && shown(path); })) << path;
        tick(extra);
    }
};

TEST_F(CrossroadsRoadTest, FromScene29sFilmToTheClimbIntoScene3) {
    resume(2);
    arrive(1, 29);
    ASSERT_TRUE(scene<scenes::Level02Scene01>());
    EXPECT_NE(card("houby").toInt(), 0);
    waitFor("01-rozcesti01");
    tapOn("kastan.button");
    waitForShown("button2");
    tapOn("button2");
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level02Scene02>(); }));
    waitFor("02-rozcesti01");
    tapOn("snek.plodButton");
    tick(25);
    tapOn("snek.snekButton");
    tick(30);
    EXPECT_NE(card("snek").toInt(), 0);
    level()->holdChanges = true;
    tapOn("button3");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges.front(), Change(3, 0));
}

TEST_F(CrossroadsRoadTest, FromScene3ThroughScene4sFirstPassToTheMapAndOnToScene6) {
    resume(1, [](Records& r) {
        r[1]["visited"] = true;
        r[1]["kastanState"] = 3;
        r[2]["snekState"] = 3;
        r[3]["visited"] = true;
        r[3]["keyFound"] = true;
    });
    arrive(2, 3);
    waitFor("02-rozcesti01");
    tapOn("button4");
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level02Scene04>(); }));
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level02Scene05>(); }));
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    waitFor("05-rozcesti-A");
    // The pull: 60 and then 130 units up from the grab, and the finger lifted.
    const auto grab = centre("mapka.mapkaButton");
    touchBegin(grab.x, grab.y);
    tick(2);
    touchMove(grab.x, grab.y - 60);
    tick(2);
    touchMove(grab.x, grab.y - 130);
    tick();
    touchEnd(grab.x, grab.y - 130);
    ASSERT_TRUE(tickUntil([&] { return global()["mapFound"].toInt() == 1; }, 120));
    // The HUD's map button opens the map with the markers of the scenes seen; a tap closes it.
    tick(10);
    auto mapa = level()->objectivesSprite->getChildByName("mapa");
    ASSERT_TRUE(mapa && mapa->visible());
    auto bounds = mapa->getBounds(&platform::Player::instance().stage());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    tick(10);
    ASSERT_EQ(level()->opened, "map");
    ASSERT_TRUE(level()->map);
    for (int i : {1, 2, 3, 4, 5}) {
        auto marker = level()->map->getChildByName(platform::cat("m", i));
        ASSERT_TRUE(marker) << i;
        EXPECT_TRUE(marker->visible()) << i;
    }
    EXPECT_FALSE(level()->map->getChildByName("m6")->visible());
    tap(480, 300);
    tick(10);
    EXPECT_NE(level()->opened, "map");
    level()->holdChanges = true;
    tapOn("button6");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges.front(), Change(6, 0));
}

TEST_F(CrossroadsRoadTest, TheFinaleFromScene24ToScene19) {
    resume(5, [](Records& r) {
        r[4]["visited"] = true;
        r[5]["visited"] = true;
        r[24]["visited"] = true;
    });
    arrive(4, 24);
    waitFor("04-final01stop");
    level()->holdChanges = true;
    tapOn("presentButton");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges.front(), Change(19, 0));
    EXPECT_NE(card("zlo").toInt(), 0);
}

}  // namespace
}  // namespace verdigrove::level02::testing
