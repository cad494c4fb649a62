// The rule for a reaction that stops the movie on a label: the jump, then `frameCheck`. The label's
// reaction runs at once, inside the jump, and again on the next frame; written with the framework's
// helpers, its second run changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneFixture.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/Sound.h"
#include "platform/media/URLRequest.h"
#include "platform/runtime/Player.h"
#include "verdigrove/core/entities/Entity.h"

using platform::Player;
using verdigrove::core::entities::Entity;
using verdigrove::core::testing::ProbeScene;
using verdigrove::core::testing::SceneFixtureMovies;
using verdigrove::core::testing::SceneWorld;

namespace {

// Stage points: inside "button5"; the prop's "button".
constexpr double kRuleX5 = 850, kRuleY5 = 340, kRuleXButton = 650, kRuleYButton = 140;

// What a reaction at a standing frame does, scene or prop alike: it arms a tap and an end handler and
// starts a sound once per arrival; a tap stops the movie on the same frame again.
struct StandingLog {
    std::vector<uint64_t> runs;  // the tick of each run
    std::vector<bool> arrivals;  // newArrival in each run
    int taps = 0;
    std::shared_ptr<platform::Sound> sound;
};

// A scene that walks "anim" to "animend" and stands at "rest".
class StandingScene : public ProbeScene {
  public:
    using LevelScene::newArrival;
    using LevelScene::standAt;

    void frameHandler(platform::Event& event) {
        if (frameStep()) {
            if (atLabel("animend")) {
                standAt("rest");
            } else if (atLabel("rest")) {
                fEnter();
                frameCheck = false;
            }
        }
        sceneFrameHandler(&event);
    }
    void fEnter() {
        log.runs.push_back(Player::instance().frameCount());
        log.arrivals.push_back(newArrival());
        aClick("button5", &StandingScene::buttonHandler);
        aEnd(&StandingScene::hideTravelButtons);
        if (newArrival()) log.sound->play();
    }
    void buttonHandler() {
        ++log.taps;
        standAt("rest");
    }

    StandingLog log;
};

// A prop that plays "go" to "goend" and rests on frame 1, which has no label.
class StandingProp : public Entity {
  public:
    explicit StandingProp(StandingLog& log) : log_(log) {}

  protected:
    void enterSceneHandler() override { setMovie(sceneClip("prop")); }
    void movieFrameHandler(platform::Event* event = nullptr) override {
        if (frameStep()) {
            if (atLabel("goend")) {
                standAt(1);
            } else if (currentFrame() == 1) {
                clipRef().stop();
                log_.runs.push_back(Player::instance().frameCount());
                log_.arrivals.push_back(newArrival());
                aClick("button", &StandingProp::buttonHandler);
                if (newArrival()) log_.sound->play();
                frameCheck = false;
            }
        }
        Entity::movieFrameHandler(event);
    }
    void buttonHandler() {
        ++log_.taps;
        standAt(1);
    }

  private:
    StandingLog& log_;
};

// Drives its prop every frame, as scenes drive theirs.
class PropScene : public ProbeScene {
  public:
    void frameHandler(platform::Event& event) {
        if (prop) prop->movieFrameExecutor();
        sceneFrameHandler(&event);
    }
    std::shared_ptr<Entity> prop;
};

class ReactionRuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world = std::make_unique<SceneWorld>();
        backend = std::make_shared<platform::FakeSoundBackend>();
        backend->setDefaultLength(60000);
        platform::AudioEngine::instance().setBackend(backend);
        log.sound = std::make_shared<platform::Sound>();
        log.sound->load(platform::URLRequest("bell.mp3"));
        world->loadMovie(SceneFixtureMovies::sceneMovie());
    }
    void TearDown() override {
        platform::AudioEngine::instance().stopAll();
        world.reset();
        platform::AudioEngine::instance().setBackend(nullptr);
    }

    static size_t soundsPlaying() { return platform::AudioEngine::instance().playingCount(); }
    static uint64_t now() { return Player::instance().frameCount(); }

    std::unique_ptr<SceneWorld> world;
    std::shared_ptr<platform::FakeSoundBackend> backend;
    StandingLog log;
};

TEST_F(ReactionRuleTest, ASceneReactsAtOnceAndOnTheNextFrameWithOneRegistrationAndOneSound) {
    auto scene = world->enter<StandingScene>();
    scene->log.sound = log.sound;
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &StandingScene::frameHandler);
    scene->movie().gotoAndPlay(scene->labelFrame("anim"));
    while (scene->currentFrame() != scene->labelFrame("rest"))
        SceneWorld::tick();
    const uint64_t jump = now();
    SceneWorld::tick(3);

    // Inside the jump, and once more on the next frame; then the movie stands.
    EXPECT_EQ(scene->log.runs, (std::vector<uint64_t>{jump, jump + 1}));
    EXPECT_EQ(scene->log.arrivals, (std::vector<bool>{true, false}));
    EXPECT_FALSE(scene->frameCheck);
    EXPECT_EQ(soundsPlaying(), 1u);

    // One registration: one call per tap. The tap stops the movie on the frame it stands on: no
    // nested run (the frame did not change), one run on the next frame, a new arrival.
    scene->log.runs.clear();
    scene->log.arrivals.clear();
    SceneWorld::tap(kRuleX5, kRuleY5);
    SceneWorld::tick(2);
    EXPECT_EQ(scene->log.taps, 1);
    EXPECT_EQ(scene->log.arrivals, std::vector<bool>{true});
    EXPECT_EQ(soundsPlaying(), 2u);
    SceneWorld::tap(kRuleX5, kRuleY5);
    EXPECT_EQ(scene->log.taps, 2);
}

TEST_F(ReactionRuleTest, APropRestingOnAnUnlabelledFrameFollowsTheSameRule) {
    auto scene = world->enter<PropScene>();
    auto prop = scene->createEntity<StandingProp>(log);
    scene->prop = prop;
    prop->movieFrameExecute = true;
    scene->listen(platform::Event::FRAME_CONSTRUCTED, &PropScene::frameHandler);
    auto clip = prop->movie();
    clip->gotoAndPlay(5);
    while (clip->currentFrame() != 1)
        SceneWorld::tick();
    const uint64_t jump = now();
    SceneWorld::tick(3);

    EXPECT_EQ(log.runs, (std::vector<uint64_t>{jump, jump + 1}));
    EXPECT_EQ(log.arrivals, (std::vector<bool>{true, false}));
    EXPECT_EQ(soundsPlaying(), 1u);
    log.arrivals.clear();
    SceneWorld::tap(kRuleXButton, kRuleYButton);
    SceneWorld::tick(2);
    EXPECT_EQ(log.taps, 1);
    EXPECT_EQ(log.arrivals, std::vector<bool>{true});
    EXPECT_EQ(soundsPlaying(), 2u);
}

TEST_F(ReactionRuleTest, AStandOnALabelTheMovieLacksFails) {
    auto scene = world->enter<StandingScene>();
    EXPECT_THROW(scene->standAt("missing"), platform::ArgumentError);
    EXPECT_FALSE(scene->frameCheck);
}

}  // namespace
