// Scene 29 on its real movie: the chapter checkpoint of a new level 2, the opening film three frames
// later, and the party in scene 1 after the film, whether it ran to its end or was skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/scenes/Level02Scene29.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene29;

class Scene29Test : public Level02SceneTest {
  protected:
    // A new level 2: the world model names it and the level starts from its defaults.
    std::shared_ptr<VisitLevel02> newLevel() {
        platform::LogCapture log;
        level_ = startLevel02<VisitLevel02>();
        if (!level_) { for (auto& l : log.lines()) std::cerr << l << "\n"; ADD_FAILURE() << "level 2 did not start"; }
        return level_;
    }
    // Level 2's scene record 0 as a slot holds it.
    static platform::Value savedScenes(const platform::Value& slot) { return slot["levels"][2]["scenes"][0]; }
    // Frames until the film is started (at most `limit`); -1 when it is not.
    int framesUntilFilm(int limit = 10) {
        for (int i = 0; i <= limit; ++i) {
            if (root->currentVideo() == core::PomelinIOS::HOUBY) return i;
            tick();
        }
        return -1;
    }
};

TEST_F(Scene29Test, ANewLevelWritesTheChapterAndStartsTheFilmThreeFramesOn) {
    ASSERT_TRUE(newLevel());
    auto s = scene<Level02Scene29>();
    ASSERT_TRUE(s);
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(movie()->isPlaying());
    auto saver = core::DataSaver::instance();
    ASSERT_TRUE(saver->hasSlot(1));
    ASSERT_TRUE(saver->hasAutoSlot());
    EXPECT_FALSE(saver->hasSlot(0));
    for (const char* key : {"slot1", "slotAuto"})
        EXPECT_EQ(savedScenes(saver->loadData(key))["currentSceneId"].toInt(), 29) << key;

    EXPECT_EQ(framesUntilFilm(), Level02Scene29::FILM_DELAY);
    EXPECT_EQ(movie()->currentFrame(), 2) << "the still frame stays under the film";
}

struct FilmEnd {
    const char* name;
    bool skipped;
};

class Scene29FilmEndTest : public Scene29Test, public ::testing::WithParamInterface<FilmEnd> {};

TEST_P(Scene29FilmEndTest, TheFilmsEndOrItsSkipBringsThePartyToScene1) {
    ASSERT_TRUE(newLevel());
    level_->holdChanges = true;
    ASSERT_GE(framesUntilFilm(), 0);
    EXPECT_TRUE(root->skipButtonVisible());
    if (GetParam().skipped) {
        root->skipHandler();
    } else {
        ASSERT_TRUE(tickUntil([&] { return root->currentVideo().empty(); }, 2000)) << "the film ends";
    }
    EXPECT_EQ(root->currentVideo(), "");
    EXPECT_FALSE(root->skipButtonVisible());
    EXPECT_EQ(level_->heldChanges, (std::vector<std::pair<int, int>>{{1, 0}}));
}

INSTANTIATE_TEST_SUITE_P(Ends, Scene29FilmEndTest,
                         ::testing::Values(FilmEnd{"played", false}, FilmEnd{"skipped", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene29Test, ASkippedFilmChangesTheSceneRecordAndLeavesTheOpening) {
    ASSERT_TRUE(newLevel());
    ASSERT_GE(framesUntilFilm(), 0);
    platform::LogCapture log;
    root->skipHandler();
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"1"});
    EXPECT_EQ(record(0)["previousSceneId"].toInt(), 29);
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 1);
    EXPECT_EQ(savedScenes(core::DataSaver::instance()->loadData("slotAuto"))["currentSceneId"].toInt(), 1);
}

TEST_F(Scene29Test, ResumingDuringTheOpeningStartsItAgainAndTapsDoNothing) {
    resume(29);
    ASSERT_TRUE(scene<Level02Scene29>());
    level_->holdChanges = true;
    auto saver = core::DataSaver::instance();
    EXPECT_TRUE(saver->hasSlot(1));
    for (double x : {100.0, 480.0, 900.0})
        tap(x, 470);
    EXPECT_EQ(root->currentVideo(), core::PomelinIOS::HOUBY);
    EXPECT_TRUE(level_->heldChanges.empty());
}

TEST_F(Scene29Test, LeavingBeforeTheDelayStartsNoFilm) {
    ASSERT_TRUE(newLevel());
    level_->currentScene->destroy(true, false);
    tick(Level02Scene29::FILM_DELAY + 2);
    EXPECT_EQ(root->currentVideo(), "");
}

}  // namespace
}  // namespace verdigrove::level02::testing
