// Scene 8 on its movie: the arrival from scene 7 and a restore stand at the crossroads with the
// scene's loop and the first half's music; the only exit walks back to scene 7 with its cue.
#include <gtest/gtest.h>

#include "Level03TestSupport.h"
#include "verdigrove/level03/scenes/Level03Scene08.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene08;

class Scene08Test : public Level03SceneTest {
  protected:
    bool standsAtEight() const {
        auto s = scene<Level03Scene08>();
        return s && s->travelButtonsAllowed() && movie()->currentFrame() == frameOf("08-rozcesti01");
    }
};

TEST_F(Scene08Test, ArrivalsStandAtTheCrossroadsWithTheLoop) {
    for (int from : {8, 7}) {
        SCOPED_TRACE(from);
        arrive(8, from);
        ASSERT_TRUE(tickUntil([&] { return standsAtEight(); }, from == 8 ? 2 : 40));
        EXPECT_EQ(playing(Level03Scene08::LOOP_CHANNEL), "scene08zlouni");
        EXPECT_EQ(playing(Level03SoundManager::FIRST_PART_CHANNEL), "temnota_novy_podklad");
        EXPECT_TRUE(record(8)["visited"].toBoolean());
    }
}

TEST_F(Scene08Test, TheExitWalksBackToScene7AndLeavingFadesTheLoop) {
    resume(8);
    ASSERT_TRUE(tickUntil([&] { return standsAtEight(); }, 2));
    level()->holdChanges = true;
    tapOn("button7");
    // The walk's first frame cues the growing sound.
    EXPECT_EQ(playing(Level03Scene08::CUE_CHANNEL), "kdyz_se_zvetsi");
    EXPECT_FALSE(scene<Level03Scene08>()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(7, 0));
    level()->holdChanges = false;
    level()->changeScene(7, 0);
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene->className() == "Level03Scene07"; }, 60));
    advance(1.1);
    EXPECT_EQ(playing(Level03Scene08::LOOP_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level03::testing
