#include "app/LevelStart.h"

#include <gtest/gtest.h>

#include "app/LevelSeeder.h"
#include "platform/utils/Random.h"
#include "tests/verdigrove/core/LevelTestSupport.h"

namespace verdigrove::core::testing {
namespace {

using platform::Value;

class LevelStartTest : public LevelWorldTest {
  protected:
    // Level 3 of the test: stub scenes, starting in scene 2, with the movie of that scene.
    void registerLevel3() {
        auto worker = LevelLoader::instance()->verdigroveLoader;
        const int count = static_cast<int>(worker->scenePaths[size_t{3}].size());
        auto manager = std::make_shared<QuietSounds>(count, "data/sound/03/");
        LevelRegistry::add(3, {[] { return std::make_shared<StubLevel>("3", false); },
                               [count] { return std::make_shared<SmallLevelModel>(3, count, 2); },
                               [manager] { return std::static_pointer_cast<SoundManager>(manager); },
                               [manager](const std::shared_ptr<LevelModel>& m) { manager->init(m); }});
        const auto gamePath = worker->scenePath(3, 2);
        const auto file = dir_ / "data" / (gamePath.substr(5, gamePath.size() - 5 - 4) + ".movie.json");
        std::filesystem::create_directories(file.parent_path());
        platform::MovieBuilder b(gamePath);
        b.timeline().frames(3).label("start", 2).rect(0, 0, 100, 100, 0x00AA00);
        b.writeFile(file.string());
    }
};

TEST_F(LevelStartTest, ANewGameStartsInTheLevelsFirstSceneWithTheCardsGiven) {
    registerLevel3();
    // Something left of an earlier game is not carried over.
    global()["cardIndex"] = 7;
    global()["santa"] = 7;
    app::LevelStart start(platform::Player::instance(), 3, {"vtak", "mesic"});
    tick(2);
    EXPECT_FALSE(start.started());

    root->menu().isInIntroScreen = true;
    tick(8);
    ASSERT_TRUE(start.started());
    EXPECT_FALSE(root->menu().isInIntroScreen);
    auto level = std::dynamic_pointer_cast<StubLevel>(LevelLoader::instance()->content());
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->sceneCreated);
    ASSERT_FALSE(level->scenes.empty());
    EXPECT_EQ(level->scenes.back()->id, 2);
    EXPECT_EQ(global()["currentLevelId"], Value(3));
    EXPECT_EQ(global()["vtak"], Value(1));
    EXPECT_EQ(global()["mesic"], Value(2));
    EXPECT_EQ(global()["santa"], Value(0));
    EXPECT_EQ(global()["cardIndex"], Value(2));
    EXPECT_EQ(global()["mapFound"], Value(2)) << "past level 2 the map has been found";
}

// The runner starts each new level's random draws afresh from the run's seed.
TEST_F(LevelStartTest, ANewLevelDrawsFromTheSeedAfreshWhateverWasDrawnBefore) {
    registerLevel3();
    platform::Random::seed(77);
    const double first = platform::Random::random();
    const double second = platform::Random::random();
    app::LevelSeeder seeder(platform::Player::instance());
    // Draws before the level (the menu's, an earlier level's) leave the level's own draws alone.
    tick(2);
    for (int i = 0; i < 5; ++i)
        platform::Random::random();
    app::LevelStart start(platform::Player::instance(), 3, {});
    root->menu().isInIntroScreen = true;
    tick(8);
    ASSERT_TRUE(start.started());
    EXPECT_EQ(platform::Random::currentSeed(), 77u);
    EXPECT_EQ(platform::Random::random(), first);
    // The same level on later frames is not started afresh again.
    tick(3);
    EXPECT_EQ(platform::Random::random(), second);
}

}  // namespace
}  // namespace verdigrove::core::testing
