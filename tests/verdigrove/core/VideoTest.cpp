/*
 * Tests the cutscene playback on the application shell through the public members and log lines it
 * exposes. Each film is started through a member pointer from one table, and the fixture's tick
 * helpers then drive frames. Shared checks then confirm that the film was torn down and that the
 * story continued once. The film runs out through a surface report, a stream stop or the skip
 * button, and the count of log lines shows how it ended. Later tests cover the hardware surface, a
 * missing file, the timed closing sound, the colour cover and the loading animation.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/display/Graphics.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/NetStream.h"
#include "platform/media/StageVideo.h"
#include "platform/media/Video.h"
#include "verdigrove/core/LevelScene.h"

namespace verdigrove::core::testing {
namespace {

// A scene that counts how often the skip button is forwarded to it, so a test can see that a skip
// with no film reaches the scene.
class SkippableScene : public LevelScene {
  public:
    void skipButtonHandler() override { ++skips; }
    int skips = 0;
};

// One row of the film table: the name is also the current-video id and the file stem under
// data/video. `play` starts the film, and `line` is the log line that start must write once.
struct Film {
    const char* name;
    void (PomelinIOS::*play)();
    const char* line;
};

// Built once as a function-local static and shared by both table-driven tests. introB expects the
// same log line as intro.
const std::vector<Film>& films() {
    static const std::vector<Film> all = {
        {"intro", &PomelinIOS::playIntro, "playIntro"},
        {"introB", &PomelinIOS::playIntroB, "playIntro"},
        {"houby", &PomelinIOS::playHouby, "playHouby"},
        {"video45", &PomelinIOS::playVideo45, "playVideo45"},
        {"strazce", &PomelinIOS::playVideoStrazce, "playVideoStrazce"},
        {"outro", &PomelinIOS::playOutro, "playOutro"},
    };
    return all;
}

class VideoTest : public ShellFixture {
  protected:
    // The menu is up and a level runs whose scene changes are recorded.
    void startWithLevel() {
        // The log is cleared only after the level is installed, so later counts see nothing
        // written while the menu and the level came up.
        startToMenu();
        level = std::make_shared<RecordingLevel>();
        LevelLoader::instance()->verdigroveLoader->level = level;
        LevelLoader::instance()->verdigroveLoader->addChild(level);
        log.clear();
    }

    bool skipShown() const { return app_->skipButtonVisible(); }

    // What must hold once the film's story has gone on.
    // `cover`: the white cover of the intro is still there (a cover's fade-out that was already
    // under way when the film ended takes whatever cover is there by then).
    void expectContinuation(const std::string& film, bool cover = true) {
        // The local `level` holds the current level id and shadows the member of the same name,
        // which is why the scene-change check uses this->level.
        auto world = WorldModel::instance();
        std::vector<int> changes;
        int level = world->levels.at(0)["currentLevelId"].toInt();
        if (film == "intro") {
            if (cover) {
                ASSERT_NE(app_->videoFade, nullptr);
                ASSERT_FALSE(app_->videoFade->graphics().fills().empty());
                EXPECT_EQ(app_->videoFade->graphics().fills()[0].style.color, 0xFFFFFFu);
            }
            // The tests set mapFound to 2 before playing, so a 0 here shows that the intro ran its
            // reset.
            EXPECT_EQ(world->levels.at(0)["mapFound"].toInt(), 0);  // reset
            EXPECT_EQ(level, 1);
        } else if (film == "introB") {
            changes = {6};
        } else if (film == "houby") {
            changes = {1};
        } else if (film == "outro") {
            changes = {10};
        } else if (film == "video45") {
            EXPECT_EQ(level, 5);
        } else if (film == "strazce") {
            EXPECT_EQ(level, 6);
        }
        // intro, video45 and strazce go on by loading a level, which must be logged exactly once.
        // The others go on by changing scene in the running level, so they must load none.
        const bool loadsLevel = film == "intro" || film == "video45" || film == "strazce";
        EXPECT_EQ(countLine(log, "LIOS loadLevel in level"), loadsLevel ? 1u : 0u);
        if (!loadsLevel) {
            EXPECT_EQ(this->level->changes, changes);
        }
        EXPECT_EQ(app_->currentVideo(), "");
        EXPECT_EQ(app_->video, nullptr);
        EXPECT_FALSE(skipShown());
        // Exactly one removal across the whole run shows that the teardown was not repeated, even
        // when a late stop report arrives afterwards.
        EXPECT_EQ(countLine(log, "Pomelin removeVideo useStageVideo:false"), 1u);
    }

    platform::LogCapture log;
    std::shared_ptr<RecordingLevel> level;
};

TEST_F(VideoTest, EachFilmPlaysToItsEndAndTheStoryGoesOn) {
    for (const Film& film : films()) {
        SCOPED_TRACE(film.name);
        // Each film needs a fresh fixture, because a film that played earlier leaves changed world
        // and level state behind.
        TearDown();
        SetUp();
        startWithLevel();
        WorldModel::instance()->levels.at(0)["mapFound"] = 2;
        (app_.get()->*film.play)();
        EXPECT_EQ(countLine(log, film.line), 1u);
        EXPECT_EQ(app_->currentVideo(), film.name);
        EXPECT_TRUE(skipShown());
        EXPECT_FALSE(app_->menuOnOff());

        // Without a hardware surface the picture goes into a Video object. It sits at the bottom
        // of the display list, 64 units down, and plays the film's own stream.
        ticks(1);  // the surface report
        EXPECT_EQ(countLine(log, "AV:unavailable"), 1u);
        ASSERT_NE(app_->video, nullptr);
        EXPECT_EQ(app_->getChildAt(0), app_->video);
        EXPECT_EQ(app_->video->y(), 64);
        EXPECT_EQ(app_->video->netStream(), app_->videoStream());
        EXPECT_EQ(app_->videoStream()->path(), std::string("data/video/") + film.name + ".mp4");
        const bool outro = std::string(film.name) == "outro";
        // Black over the game for half a second, then a 0.1 s fade; none for the outro.
        EXPECT_EQ(app_->videoFade != nullptr, !outro);
        if (!outro) {
            EXPECT_EQ(app_->videoFade->graphics().fills()[0].style.color, 0u);
        }
        // Ticks run at 25 a second, since 49.2 s equals 1230 frames elsewhere. After 13 ticks the
        // cover is still inside its half second, and after 17 it has faded away.
        ticks(12);
        EXPECT_EQ(app_->videoFade != nullptr, !outro);
        ticks(4);
        EXPECT_EQ(app_->videoFade, nullptr);

        // The film file must end within 60 more ticks. Its stop report is what ends the film in
        // this test.
        ticksUntil([&] { return app_->currentVideo().empty(); }, 60);
        EXPECT_EQ(countLine(log, "videoStatusHandler:NetStream.Play.Stop"), 1u);
        expectContinuation(film.name);
    }
}

TEST_F(VideoTest, TheSkipButtonEndsEachFilmOnceAsItsEndWould) {
    for (const Film& film : films()) {
        SCOPED_TRACE(film.name);
        TearDown();
        SetUp();
        startWithLevel();
        WorldModel::instance()->levels.at(0)["mapFound"] = 2;
        (app_.get()->*film.play)();
        // The skip comes mid-film, after the surface report and while the black cover is still up.
        ticks(5);
        app_->menuHandler->skipHandler();  // the menu's skip button
        EXPECT_EQ(countLine(log, "ROOTAPP skipHandler"), 1u);
        expectContinuation(film.name);
        // The closed stream reports nothing more, and a late stop report finds no film.
        auto stream = app_->videoStream();
        ticks(75);
        platform::NetStatusEvent stop = platform::NetStatusEvent::status("NetStream.Play.Stop");
        stream->dispatchEvent(stop);
        // The continuation must still hold just once after the late report: one level load, the
        // same scene changes and one removal. The cover check is off because the cover may have
        // changed by then. The stop line is counted once because only the report sent by hand is
        // logged.
        expectContinuation(film.name, false);
        EXPECT_EQ(countLine(log, "videoStatusHandler:NetStream.Play.Stop"), 1u);
    }
}

TEST_F(VideoTest, ASkipBeforeTheSurfaceIsReportedStillEndsTheFilm) {
    startWithLevel();
    // The skip comes in the same frame as the start, before the surface has been reported.
    app_->playHouby();
    app_->skipHandler();
    EXPECT_EQ(level->changes, (std::vector<int>{1}));
    ticks(1);  // the surface report finds no film to play
    EXPECT_EQ(countLine(log, "AV:unavailable"), 1u);
    EXPECT_EQ(app_->video, nullptr);
    EXPECT_FALSE(app_->videoStream()->playing());
    // Finding no film, the surface report builds no Video. The shell keeps its other three
    // children.
    EXPECT_EQ(app_->numChildren(), 3);
}

TEST_F(VideoTest, WithAHardwareSurfaceThePictureFillsTheStage) {
    // The hardware surface must be switched on before the shell starts, so that the first surface
    // report says it is available.
    platform::VideoService::instance().setStageVideoAvailable(true);
    startWithLevel();
    app_->playHouby();
    ticks(1);
    EXPECT_EQ(countLine(log, "AV:available"), 1u);
    EXPECT_TRUE(app_->useStageVideo);
    ASSERT_NE(app_->stageVideo, nullptr);
    // The stage surface covers 1024 by 640, while the Video path uses the 960 by 600 game area.
    EXPECT_EQ(app_->stageVideo->viewPort(), platform::Rectangle(0, 0, 1024, 640));
    EXPECT_EQ(app_->stageVideo->netStream(), app_->videoStream());
    EXPECT_EQ(app_->video, nullptr);
    ticks(2);
    EXPECT_EQ(countLine(log, "stageVideoStateChangeHandler:accelerated"), 1u);
    ticksUntil([&] { return app_->currentVideo().empty(); }, 60);
    EXPECT_EQ(app_->stageVideo, nullptr);
    // useStageVideo stays set after the surface is removed, and the removal log reports it as
    // true.
    EXPECT_TRUE(app_->useStageVideo);
    EXPECT_EQ(countLine(log, "Pomelin removeVideo useStageVideo:true"), 1u);
    EXPECT_EQ(level->changes, (std::vector<int>{1}));
}

TEST_F(VideoTest, AMissingFilmWaitsForTheSkipButton) {
    removeFilm("video45");
    startWithLevel();
    app_->playVideo45();
    // 125 ticks is five seconds, long enough for the not-found status to arrive. Nothing else ends
    // the film on its own, so only the skip moves the story on.
    ticks(125);
    EXPECT_EQ(countLine(log, "videoStatusHandler:NetStream.Play.StreamNotFound"), 1u);
    EXPECT_EQ(app_->currentVideo(), "video45");
    EXPECT_TRUE(skipShown());
    EXPECT_EQ(countLine(log, "LIOS loadLevel in level"), 0u);
    app_->skipHandler();
    expectContinuation("video45");
}

TEST_F(VideoTest, TheSecondIntrosClosingSoundComesAfter49Point2Seconds) {
    const std::string line = "playIntroDozvuk: level 1 has no sound manager";
    // The film is written 60 seconds long, so it is still playing when the closing sound is due at
    // 49.2 s.
    writeFilm("introB", 60);
    startWithLevel();
    app_->playIntroB();
    // The surface report starts the film ahead of the next frame: 49.2 s are 1230 frames from the
    // frame the film was asked for in.
    ticks(1229);
    EXPECT_EQ(countLine(log, line), 0u);
    // Two more ticks bring the count to frame 1231, which is past frame 1230 by one frame.
    ticks(2);
    EXPECT_EQ(countLine(log, line), 1u);

    // Skipped earlier, the sound never comes.
    TearDown();
    SetUp();
    log.clear();
    writeFilm("introB", 60);
    startWithLevel();
    app_->playIntroB();
    ticks(100);
    app_->skipHandler();
    // 1300 ticks carries the count well past frame 1230, so any timer the skip left running would
    // have fired.
    ticks(1300);
    EXPECT_EQ(countLine(log, line), 0u);
    EXPECT_EQ(level->changes, (std::vector<int>{6}));
}

TEST_F(VideoTest, TheSkipButtonWithoutAFilmBelongsToTheScene) {
    startWithLevel();
    // With no film and no scene, the skip dereferences the missing scene and throws.
    EXPECT_THROW(app_->skipHandler(), platform::NullReferenceError);  // no scene yet
    auto scene = std::make_shared<SkippableScene>();
    level->currentScene = scene;
    app_->setSkipButtonVisible(true);
    app_->skipHandler();
    EXPECT_EQ(scene->skips, 1);
    EXPECT_FALSE(skipShown());
    // The scene is detached again, so the level does not keep it after the test.
    level->currentScene = nullptr;
}

TEST_F(VideoTest, TheColourCover) {
    startToMenu();
    app_->fadeOutVideoFade(0);  // none: nothing happens
    app_->createVideoFade();
    auto first = app_->videoFade;
    // A second cover replaces the first and removes the first from the game container rather than
    // stacking on it.
    app_->createVideoFade(0x123456);
    ASSERT_NE(app_->videoFade, first);
    EXPECT_FALSE(app_->gameContainer->contains(first));
    auto cover = app_->videoFade;
    // The cover is the topmost child of the game container and fills the 960 by 600 game area.
    EXPECT_EQ(app_->gameContainer->getChildAt(app_->gameContainer->numChildren() - 1), cover);
    EXPECT_EQ(cover->graphics().fills()[0].style.color, 0x123456u);
    const auto& outline = cover->graphics().fills()[0].paths.at(0);
    ASSERT_GE(outline.size(), 4u);
    EXPECT_EQ(outline[0], platform::Point(0, 0));
    EXPECT_EQ(outline[1], platform::Point(960, 0));
    EXPECT_EQ(outline[2], platform::Point(960, 600));
    EXPECT_EQ(outline[3], platform::Point(0, 600));
    // The cover takes no mouse input, so it does not block clicks on the game beneath it.
    EXPECT_FALSE(cover->mouseEnabled());
    EXPECT_FALSE(cover->mouseChildren());

    // A zero duration removes the cover at once, with no tween.
    app_->fadeOutVideoFade(0);
    EXPECT_EQ(app_->videoFade, nullptr);
    EXPECT_FALSE(app_->gameContainer->contains(cover));

    app_->createVideoFade();
    cover = app_->videoFade;
    app_->fadeOutVideoFade();  // 2 s
    // At 25 ticks the two-second fade is about halfway, so alpha lies strictly between 0 and 1. 51
    // ticks passes the 50 frames of two seconds, so the cover is gone.
    ticks(25);
    EXPECT_GT(cover->alpha(), 0);
    EXPECT_LT(cover->alpha(), 1);
    ticks(26);
    EXPECT_EQ(app_->videoFade, nullptr);
    EXPECT_FALSE(app_->gameContainer->contains(cover));
}

TEST_F(VideoTest, TheLoadingAnimation) {
    startToMenu();
    app_->setAllowMenu(true);
    // With nothing to hide, the call still turns the menu back on because setAllowMenu(true) was
    // called before it.
    app_->hideLoadingAnimation();  // none shown: the menu comes on all the same
    EXPECT_TRUE(app_->menuOnOff());

    app_->createVideoFade(0);
    app_->showLoadingAnimation();
    auto animation = app_->loadingAnimation;
    ASSERT_NE(animation, nullptr);
    // A second show keeps the animation already present rather than making another.
    app_->showLoadingAnimation();
    EXPECT_EQ(app_->loadingAnimation, animation);
    EXPECT_FALSE(app_->menuOnOff());
    EXPECT_EQ(animation->parent(), app_->gameContainer);
    // The animation is centred on the 960 by 600 game area at half scale.
    EXPECT_EQ(animation->x(), 480);
    EXPECT_EQ(animation->y(), 300);
    EXPECT_EQ(animation->scaleX(), 0.5);
    EXPECT_EQ(animation->scaleY(), 0.5);

    app_->hideLoadingAnimation();
    // Two lines are logged because the first hide, which had nothing to remove, also logged.
    EXPECT_EQ(countLine(log, "hideLoadingAnimation"), 2u);
    EXPECT_EQ(app_->loadingAnimation, nullptr);
    EXPECT_EQ(animation->parent(), nullptr);
    EXPECT_TRUE(app_->menuOnOff());
    // Hiding starts a one-second fade of the cover, so 26 ticks must remove it.
    ASSERT_NE(app_->videoFade, nullptr);  // fading out over a second
    ticks(26);
    EXPECT_EQ(app_->videoFade, nullptr);
}

}  // namespace
}  // namespace verdigrove::core::testing
