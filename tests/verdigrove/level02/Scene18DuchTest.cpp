// The ghost of scene 18 on a small fixture movie of that scene (its clip `duch` with "zvukStart" and
// "animationEnd", its tap target `button`), hosted by a scene that arms it as scene 18 does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Level02TestSupport.h"
#include "platform/timeline/MovieBuilder.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/entities/Scene18Duch.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::testing {
namespace {

// Frame of the fixture ghost's "zvukStart" label.
constexpr int DUCH18_SOUND_AT = 10;
// Frame of "animationEnd", where the ghost clip stops. The clip has five frames more than this.
constexpr int DUCH18_END_AT = 20;

// Scene 18 as far as its ghost goes: the forest entered, the ghost made, armed at the crossroads and
// disarmed by the exit.
class GhostHost18 : public scenes::Level02SceneBase {
  public:
    // With `moveToNextFrame` only the base handler runs. Otherwise it registers "button16" for
    // travel, sets the forest ambience for scene 18 by the saved progress, makes the ghost, stops
    // the movie on "18-rozcesti" and listens for each constructed frame.
    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        initializeTravelButtons({clip<platform::Sprite>("button16")}, true);
        ForestAmbience(*sounds()).enter(18, sceneRecord(18)["duchState"].toInt());
        duch = createEntity<entities::Scene18Duch>();
        movie().gotoAndStop(labelFrame("18-rozcesti"));
        listen(platform::Event::FRAME_CONSTRUCTED, &GhostHost18::frameHandler);
    }
    // Also makes the ghost leave and drops it. The null check makes a second call do nothing more.
    void removeListeners() override {
        LevelScene::removeListeners();
        if (duch) duch->exitSceneHandler();
        duch = nullptr;
    }
    // Stands in for the exit tap as far as the ghost goes, removing its tap target.
    void leave() { duch->removeButton(); }
    std::string className() const override { return "GhostHost18"; }

    std::shared_ptr<entities::Scene18Duch> duch;

  private:
    // The ghost's executor runs every frame. Only when `frameStep` reports a step and the movie is
    // on the crossroads label does the host allow travel and add the ghost's button. The base
    // frame handler comes last.
    void frameHandler(platform::Event& event) {
        const bool react = frameStep();
        if (duch) duch->movieFrameExecutor();
        if (react && atLabel("18-rozcesti")) {
            setTravelButtonsAllowed(true);
            duch->addButton();
        }
        sceneFrameHandler(&event);
    }
};

class Scene18DuchTest : public Level02SceneTest {
  protected:
    void SetUp() override {
        Level02SceneTest::SetUp();
        // The fixture movie in a data folder of its own, with the sounds the ghost plays.
        const auto data = dir_ / "data18";
        const auto source = std::filesystem::path(VG_SOURCE_DIR) / "data";
        std::filesystem::create_directories(data / "02");
        std::filesystem::create_directories(data / "sound");
        std::filesystem::copy(source / "sound" / "02", data / "sound" / "02");
        std::filesystem::copy(source / "sound" / "core", data / "sound" / "core");
        fixtureMovie().writeFile((data / "02" / "2_18.movie.json").string());
        platform::File::setDataDirectory(data);
        // Only scene 18 is built, as the host, and every other id yields null.
        VisitLevel02::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 18 ? std::make_shared<GhostHost18>() : nullptr;
        };
    }
    static platform::MovieBuilder fixtureMovie() {
        platform::MovieBuilder b("2_18 fixture");
        b.symbol("spot").rect(0, 0, 60, 80, 0xAA0000);
        // The ghost symbol has 25 frames and stops on frame 1 and again on `DUCH18_END_AT`. Its
        // tap target "button" covers the same 60 by 80 rectangle.
        b.symbol("ghost")
            .frames(DUCH18_END_AT + 5)
            .label("zvukStart", DUCH18_SOUND_AT)
            .label("animationEnd", DUCH18_END_AT)
            .stop(1)
            .stop(DUCH18_END_AT)
            .rect(-30, -40, 60, 80, 0xEEEEEE);
        b.symbol("ghost").place("button", "spot").at(-30, -40);
        auto& t = b.timeline();
        // The main timeline has three frames and stops on frame 2, the crossroads, where "duch"
        // and "button16" first appear.
        t.frames(3).label("18-rozcesti", 2).stop(2);
        t.place("duch", "ghost").frames(2, 3).at(500, 300);
        t.place("button16", "spot").frames(2, 3).at(20, 300);
        return b;
    }
    std::shared_ptr<GhostHost18> host(int duchState) {
        resume(18, [duchState](Records& r) { r[18]["duchState"] = duchState; });
        // Two ticks carry the movie to the crossroads frame, so the ghost is armed when the scene
        // is returned.
        tick(2);
        return scene<GhostHost18>();
    }
    static double volume(int channel) {
        auto found = sounds()->channels.find(channel);
        // A channel that is missing or empty reads as silent.
        return found == sounds()->channels.end() || !found->second ? 0 : found->second->volume();
    }
};

TEST_F(Scene18DuchTest, ATapMovesTheGhostOnAndItsAnimationBringsTheFifthLayerUpAndDown) {
    auto s = host(0);
    ASSERT_TRUE(s);
    auto ghost = clip("duch");
    EXPECT_TRUE(ghost->visible());
    EXPECT_FALSE(ghost->isPlaying());
    // The tap moves progress from 0 to 1 and disarms the exits.
    tapOn("duch.button");
    EXPECT_EQ(record(18)["duchState"].toInt(), 1);
    EXPECT_FALSE(s->travelButtonsAllowed());
    // At "zvukStart" the ghost's sound starts on channel 15, and 0.2 seconds later channel 10, the
    // fifth layer, is above zero.
    ASSERT_TRUE(tickUntil([&] { return ghost->currentFrame() == DUCH18_SOUND_AT; }, 30));
    EXPECT_EQ(playing(15), "scene17vylihnuti_z_vajicka_redkvicky");
    advance(0.2);
    EXPECT_GT(volume(10), 0);
    // The ghost hides on `DUCH18_END_AT`, the exits reopen, and 2.1 seconds later channel 10 is
    // silent again.
    ASSERT_TRUE(tickUntil([&] { return !ghost->visible(); }, 60));
    EXPECT_EQ(ghost->currentFrame(), DUCH18_END_AT);
    EXPECT_TRUE(s->travelButtonsAllowed());
    advance(2.1);
    EXPECT_NEAR(volume(10), 0, 1e-9);
    // A second tap finds nothing to touch.
    tapOn("duch.button");
    EXPECT_EQ(record(18)["duchState"].toInt(), 1);
}

// By the ghost's progress: shown (and tappable) only while it still waits in scene 18.
class Scene18DuchStateTest : public Scene18DuchTest, public ::testing::WithParamInterface<int> {};

TEST_P(Scene18DuchStateTest, TheGhostWaitsHereOnlyBeforeTheChaseBegins) {
    const int state = GetParam();
    host(state);
    auto ghost = clip("duch");
    EXPECT_EQ(ghost->visible(), state == 0);
    tapOn("duch.button");
    // Only progress 0 is shown and moves on, to 1 with the clip playing. Every other progress is
    // left as it was with the clip still.
    EXPECT_EQ(record(18)["duchState"].toInt(), state == 0 ? 1 : state);
    EXPECT_EQ(ghost->isPlaying(), state == 0);
}

INSTANTIATE_TEST_SUITE_P(ByProgress, Scene18DuchStateTest, ::testing::Values(0, 1, 2, 3, 4, 5, 6));

TEST_F(Scene18DuchTest, AnExitTapHidesTheTapTarget) {
    auto s = host(0);
    s->leave();
    EXPECT_FALSE(child("duch.button")->visible());
    // After `leave`, a tap on the ghost clip itself leaves the progress at 0.
    tapOn("duch");
    EXPECT_EQ(record(18)["duchState"].toInt(), 0);
}

}  // namespace
}  // namespace verdigrove::level02::testing
