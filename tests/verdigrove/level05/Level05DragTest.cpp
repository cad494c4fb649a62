// The item drag out of level 5's panel (the shared routine of core::InventoryItemDrag) in the
// entrance, and the level's delayed panel commands, which a scene change does not drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level05TestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"

namespace verdigrove::level05::testing {
namespace {

using core::InventoryItemDrag;
using scenes::Level05Scene01;

class Level05DragTest : public Level05SceneTest {
  protected:
    // The entrance at rest, the seeds held.
    bool resumeWithSeeds() {
        resume(1, [](Records& r) {
            r.at(1)["visited"] = true;
            r.at(1)["pruzkum"] = true;
            seeds(r, {{4, 10}});
            r.at(6)["peckaInventory"] = 10;
        });
        tick(2);
        return scene<Level05Scene01>() != nullptr;
    }
    void makeDrag() {
        drag = InventoryItemDrag::of(
            *scene<Level05Scene01>(),
            {.item = "pecka",
             .targets = [this] { return InventoryItemDrag::Targets{child("buttonZlo")}; },
             .onHit = [this] { ++hits; }});
        drag->arm();
    }

    std::shared_ptr<InventoryItemDrag> drag;
    int hits = 0;
};

TEST_F(Level05DragTest, TheSeedsDroppedOnTheTargetRunTheReactionWithThePanelOpen) {
    ASSERT_TRUE(resumeWithSeeds());
    makeDrag();
    const auto home = barIcon("pecka")->x();
    dragBarIcon("pecka", centre("buttonZlo"));
    EXPECT_EQ(level()->inventoryOpen, 4) << "held open while the finger holds the icon";
    tick();
    EXPECT_EQ(hits, 1);
    // Released: the panel opens and closes as usual (2, then its hold, 3).
    EXPECT_TRUE(level()->inventoryOpen == 2 || level()->inventoryOpen == 3) << level()->inventoryOpen;
    EXPECT_EQ(root->menu().count("hidePanels true false"), 1u);
    EXPECT_NE(barIcon("pecka")->x(), home) << "a hit leaves the icon to the reaction";
}

TEST_F(Level05DragTest, AMissGlidesHomeAndTheScenesTeardownPutsAGlidingIconBack) {
    ASSERT_TRUE(resumeWithSeeds());
    makeDrag();
    const double homeX = barIcon("pecka")->x();
    const double homeY = barIcon("pecka")->y();
    dragBarIcon("pecka", {100, 520});
    tick(3);
    EXPECT_EQ(hits, 0);
    EXPECT_NE(barIcon("pecka")->x(), homeX) << "still on its way";
    // The party leaves before the icon is home: the user never disarmed, the teardown does.
    arrive(1, 2);
    EXPECT_EQ(barIcon("pecka")->x(), homeX);
    EXPECT_EQ(barIcon("pecka")->y(), homeY);
    tick(20);
    EXPECT_EQ(barIcon("pecka")->x(), homeX);
    EXPECT_FALSE(drag->dragging());
}

// The eye's submarine arrives a while after the ball is given; a departure in between does not drop it.
TEST_F(Level05DragTest, TheLevelsDelayedCommandOutlivesTheScene) {
    ASSERT_TRUE(resumeWithSeeds());
    record(4)["ponorka"] = Level05Model::HELD;
    level()->animateObjectivesAfter(0.5, "ponorka in");
    arrive(1, 2);
    EXPECT_FALSE(barIcon("ponorka")->visible());
    ASSERT_TRUE(tickUntil([&] { return barIcon("ponorka")->visible(); }, 40));
    ASSERT_TRUE(tickUntil([&] {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(barIcon("ponorka"));
        return clip->currentFrame() == Level05::RESTING && !clip->isPlaying();
    }));
}

}  // namespace
}  // namespace verdigrove::level05::testing
