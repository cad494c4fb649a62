// Scene 29 on its real movie: the chapter checkpoint of a new level 2, the opening film three frames
// later, and the party in scene 1 after the film, whether it ran to its end or was skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level02TestSupport.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/NetStream.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/scenes/Level02Scene29.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene29;

// Scene 29 noting the frame of its set-up.
class Scene29Probe : public Level02Scene29 {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        Level02Scene29::enterSceneHandler(moveToNextFrame);
        if (!moveToNextFrame) setUpAt = platform::Player::instance().frameCount();
    }
    uint64_t setUpAt = 0;
};

class Scene29Test : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        // The shell plays its films on the stage.
        platform::Player::instance().stage().addChild(root);
        VisitLevel02::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 29 ? std::make_shared<Scene29Probe>() : nullptr;
        };
    }
    // A new level 2: the world model names it and the level starts from its defaults.
    bool newLevel() {
        level_ = startLevel02<VisitLevel02>();
        return level_ && scene<Scene29Probe>();
    }
    // Level 2's scene record 0 as a slot holds it.
    static platform::Value savedRecord(const std::string& slot) {
        return core::DataSaver::instance()->loadData(slot)["levels"][2]["scenes"][0];
    }
    // Runs frames until the film is started (at most `limit`); true when it is.
    bool untilFilm(int limit = 10) {
        return tickUntil([&] { return root->currentVideo() == core::PomelinIOS::HOUBY; }, limit);
    }

    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

TEST_F(Scene29Test, ANewLevelWritesTheChapterAndStartsTheFilmThreeFramesOn) {
    ASSERT_TRUE(newLevel());
    auto s = scene<Scene29Probe>();
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(movie()->isPlaying());
    auto saver = core::DataSaver::instance();
    ASSERT_TRUE(saver->hasSlot(1));
    ASSERT_TRUE(saver->hasAutoSlot());
    EXPECT_FALSE(saver->hasSlot(0));
    for (const char* slot : {"slot1", "slotAuto"})
        EXPECT_EQ(savedRecord(slot)["currentSceneId"].toInt(), 29) << slot;

    ASSERT_TRUE(untilFilm());
    EXPECT_EQ(platform::Player::instance().frameCount() - s->setUpAt, uint64_t(Level02Scene29::FILM_DELAY));
    EXPECT_TRUE(skipMenu->visible);
    EXPECT_EQ(movie()->currentFrame(), 2) << "the still frame stays under the film";
}

struct FilmEnd {
    const char* name;
    bool skipped;
};

class Scene29FilmEndTest : public Scene29Test, public ::testing::WithParamInterface<FilmEnd> {};

TEST_P(Scene29FilmEndTest, TheFilmsEndOrItsSkipBringsThePartyToScene1) {
    ASSERT_TRUE(newLevel());
    ASSERT_TRUE(untilFilm());
    platform::LogCapture log;
    if (GetParam().skipped) {
        root->skipHandler();
    } else {
        // The stream's report of its end, as the film's last frame sends it.
        auto stop = platform::NetStatusEvent::status("NetStream.Play.Stop");
        platform::deref(root->videoStream(), "videoStream").dispatchEvent(stop);
    }
    EXPECT_EQ(root->currentVideo(), "");
    EXPECT_FALSE(skipMenu->visible);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"1"});
    EXPECT_EQ(record(0)["previousSceneId"].toInt(), 29);
    EXPECT_EQ(record(0)["currentSceneId"].toInt(), 1);
    EXPECT_EQ(savedRecord("slotAuto")["currentSceneId"].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, Scene29FilmEndTest,
                         ::testing::Values(FilmEnd{"played", false}, FilmEnd{"skipped", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene29Test, ResumingDuringTheOpeningStartsItAgainAndTapsDoNothing) {
    resume(29);
    ASSERT_TRUE(scene<Level02Scene29>());
    level_->holdChanges = true;
    EXPECT_TRUE(core::DataSaver::instance()->hasSlot(1));
    for (double x : {100.0, 480.0, 900.0})
        tap(x, 470);
    EXPECT_EQ(root->currentVideo(), core::PomelinIOS::HOUBY);
    EXPECT_TRUE(level_->heldChanges.empty());
    EXPECT_EQ(movie()->currentFrame(), 2);
}

TEST_F(Scene29Test, LeavingBeforeTheDelayStartsNoFilm) {
    ASSERT_TRUE(newLevel());
    level_->currentScene->destroy(true, false);
    tick(Level02Scene29::FILM_DELAY + 2);
    EXPECT_EQ(root->currentVideo(), "");
}

}  // namespace
}  // namespace verdigrove::level02::testing
