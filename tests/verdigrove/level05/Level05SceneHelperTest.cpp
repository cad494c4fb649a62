// The decoration set and walk-in that level 5's scenes share (scenes::Level05Scene), in a probe scene on
// the entrance's movie: the walk by the previous scene, the stand of a resumed game, no walk for
// another id, the swarm made once at the rest and ended by the exit, the drivers ended by the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::testing {
namespace {

// A scene written on the helpers alone, standing at "vchod02-krizovatka".
class HelperScene : public scenes::Level05Scene {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        populateRunArray();
        decorate({.lanterns = 17, .signs = 4});
        walked = arrive(1, {{2, "vchod-z-roz01-do-vchod02"}, {3, "vchod-z-roz01-do-vchod02"}},
                        "vchod02-krizovatka");
        listen(platform::Event::FRAME_CONSTRUCTED, &HelperScene::frameHandler);
        listen(platform::Event::ENTER_FRAME, &HelperScene::enterFrameHandler);
    }
    void frameHandler(platform::Event& event) {
        const bool moved = frameStep();
        driveSwarm();
        if (moved && atLabel("vchod02-krizovatka")) {
            ++rests;
            movie().stop();
            startSwarm();
            frameCheck = false;
        }
        sceneFrameHandler(&event);
    }
    void enterFrameHandler(platform::Event&) { driveDecorations(); }
    void leave() { endSwarm(); }
    // The rest reaction's second run, as a jump to the rest would ask for it.
    void checkAgain() { frameCheck = true; }

    bool walked = false;
    int rests = 0;
};

class Level05SceneHelperTest : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 1 ? std::make_shared<HelperScene>() : nullptr;
        };
    }
    std::shared_ptr<HelperScene> helper() const { return scene<HelperScene>(); }
    // A visited entrance, so that the level's own scene would not play the opening.
    static void visited(Records& r) { r.at(1)["visited"] = true; }
};

TEST_F(Level05SceneHelperTest, AResumedGameStandsAtOnceAndTheSwarmIsMadeOnce) {
    resume(1, visited);
    ASSERT_NE(helper(), nullptr);
    EXPECT_TRUE(helper()->walked);
    tick(3);
    EXPECT_EQ(movie()->currentFrame(), frameOf("vchod02-krizovatka"));
    auto swarm = helper()->pylLampion;
    ASSERT_NE(swarm, nullptr);
    helper()->checkAgain();
    tick();
    EXPECT_EQ(helper()->rests, 2) << "the rest handled again";
    EXPECT_EQ(helper()->pylLampion, swarm) << "and still one swarm";
    helper()->leave();
    EXPECT_EQ(helper()->pylLampion, nullptr);
    EXPECT_FALSE(swarm->movieFrameExecute);
}

TEST_F(Level05SceneHelperTest, ANeighbourWalksInAndAnotherIdStartsNothing) {
    resume(1, visited);
    arrive(1, 2);
    EXPECT_TRUE(helper()->walked);
    tick();
    EXPECT_TRUE(clip("run")->visible());
    ASSERT_TRUE(tickUntil([&] { return helper()->rests > 0; }, 100));
    EXPECT_EQ(movie()->currentFrame(), frameOf("vchod02-krizovatka"));
    arrive(1, 7);
    EXPECT_FALSE(helper()->walked);
    tick(30);
    EXPECT_EQ(helper()->rests, 0);
}

TEST_F(Level05SceneHelperTest, TheTeardownEndsTheDrivers) {
    resume(1, visited);
    tick(2);
    auto left = helper();
    auto lanterns = left->lucerny;
    ASSERT_NE(lanterns, nullptr);
    ASSERT_EQ(lanterns->states().size(), 17u);
    ASSERT_NE(left->znacky, nullptr);
    left->removeListeners();
    EXPECT_EQ(left->lucerny, nullptr);
    EXPECT_EQ(left->znacky, nullptr);
    EXPECT_FALSE(lanterns->hasEventListener(platform::Event::ENTER_FRAME));
}

}  // namespace
}  // namespace verdigrove::level05::testing
