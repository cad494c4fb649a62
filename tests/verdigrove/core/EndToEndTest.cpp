// Two small levels of three scenes each, run through the real loader, scene base, touch manager and
// save system: exits walk the party from scene to scene with an autosave in between, a finale hands
// over to the next level, and a restart from the same save directory resumes where the party was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "platform/loading/Loader.h"
#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core::testing {
namespace {

using platform::Value;

// Where the scenes' clips lie on the stage (the test shell does not scale).
constexpr double EXIT_Y = 300;
double exitX(int target) {
    return 100 + 250 * (target - 1);
}
constexpr double FLOWER_X = 450, FLOWER_Y = 50;
constexpr double FINALE_X = 450, FINALE_Y = 500;

// The scenes of both levels: which scenes each exit leads to, and which scene ends its level.
struct Trail {
    int levelId;
    int nextLevel;    // where the finale leads (0: none)
    int finaleScene;  // the scene with the finale hot spot
};
const Trail TRAILS[] = {{2, 3, 3}, {3, 0, 0}};

std::vector<int> neighbours(int sceneId) {
    std::vector<int> out;
    for (int other = 1; other <= 3; ++other)
        if (other != sceneId) out.push_back(other);
    return out;
}

std::string walkLabel(int scene, int from, int to) {
    return platform::cat(scene, "-z-", from, "-do-", to);
}

// A scene movie: frame 1 empty, "rest" at 10 and "run" at 20 on the main timeline; the run clip
// holds a walk out to and in from every neighbour; one exit per neighbour, a flower and, in the
// finale scene, a finale hot spot.
void writeSceneMovie(const std::filesystem::path& file, int sceneId, bool finale) {
    platform::MovieBuilder b(file.string());
    b.symbol("exit").rect(0, 0, 100, 80, 0xAA0000);
    b.symbol("spot").rect(0, 0, 60, 60, 0x00AA00);
    auto& run = b.symbol("walks");
    int frame = 1;
    for (int other : neighbours(sceneId)) {
        for (const auto& label : {walkLabel(sceneId, sceneId, other), walkLabel(sceneId, other, sceneId)}) {
            run.label(label, frame).label(label + "end", frame + 9);
            frame += 10;
        }
    }
    run.frames(frame).rect(0, 0, 40, 80, 0x3333AA);
    b.timeline().frames(30).label("rest", 10).label("run", 20).stop(10).stop(20);
    b.timeline().place("run", "walks").frames(2, 30).at(400, 400);
    for (int other : neighbours(sceneId)) {
        b.timeline().place(platform::cat("button", other), "exit").frames(2, 30).at(exitX(other), EXIT_Y);
    }
    b.timeline().place("flower", "spot").frames(2, 30).at(FLOWER_X, FLOWER_Y);
    if (finale) b.timeline().place("finale", "spot").frames(2, 30).at(FINALE_X, FINALE_Y);
    std::filesystem::create_directories(file.parent_path());
    b.writeFile(file.string());
}

// What happened in the scenes, kept apart from the scene objects, which come and go.
struct Journal {
    std::vector<std::string> walkIns;
    std::map<std::string, int> flowerTaps;  // "level/scene" → taps
    int setUps = 0;
};
Journal* journal = nullptr;

class TrailScene : public LevelScene {
  public:
    TrailScene(int levelId, int sceneId, const Trail& trail)
        : levelId_(levelId), sceneId_(sceneId), trail_(trail) {}

    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        ++journal->setUps;
        populateRunArray();
        ExitList exits;
        for (int other : neighbours(sceneId_))
            exits.push_back(findClip<platform::Sprite>(platform::cat("button", other)));
        initializeTravelButtons(exits);
        // The walk-in is chosen by the exit the party came through.
        const int exitId = sceneRecord()["exitId"].toInt();
        if (exitId != 0 && exitId != sceneId_) {
            journal->walkIns.push_back(walkLabel(sceneId_, exitId, sceneId_));
            walkIn(walkLabel(sceneId_, exitId, sceneId_), "rest");
        } else {
            gotoFrameStop(labelFrame("rest"));
        }
        for (int other : neighbours(sceneId_)) {
            aClick(platform::cat("button", other), platform::Callback([this, other] { exitTapped(other); }),
                   0);
        }
        const auto key = platform::cat(levelId_, "/", sceneId_);
        aClick("flower", platform::Callback([key] { ++journal->flowerTaps[key]; }));
        if (sceneId_ == trail_.finaleScene) aClick("finale", platform::Callback([this] { finale(); }));
        listen(platform::Event::FRAME_CONSTRUCTED, &TrailScene::frameHandler);
    }

    std::string className() const override { return platform::cat("TrailScene", levelId_, "_", sceneId_); }

  private:
    // Applies the pending rest jump that ends a walk-in.
    void frameHandler(platform::Event& event) {
        frameStep();
        sceneFrameHandler(&event);
    }
    void exitTapped(int target) {
        for (int other : neighbours(sceneId_))
            rClick(platform::cat("button", other));
        blinkTravelButton(clip<platform::Sprite>(platform::cat("button", target)));
        levelAs()->blockButtons();
        walkOut(walkLabel(sceneId_, sceneId_, target), target, sceneId_);
    }
    void finale() {
        WorldModel::instance()->levels[0]["currentLevelId"] = trail_.nextLevel;
        LevelLoader::instance()->loadLevel();
    }

    int levelId_;
    int sceneId_;
    Trail trail_;
};

class TrailLevel : public Level {
  public:
    explicit TrailLevel(const Trail& trail) : Level(std::to_string(trail.levelId)), trail_(trail) {}
    void loadScene() override {
        const int id = model->scenes[0]["currentSceneId"].toInt();
        if (id >= 1 && id <= 3) currentScene = std::make_shared<TrailScene>(trail_.levelId, id, trail_);
    }
    void destroy() override {
        if (idleTimer) idleTimer->kill();
        Level::destroy();
    }

  private:
    Trail trail_;
};

// A shell that resumes the loaded slot as the real one does.
class ResumingRoot : public LevelRoot {
  public:
    void worldModelLoadedHandler() override {
        LevelRoot::worldModelLoadedHandler();
        LevelLoader::instance()->loadLevel();
    }
};

class EndToEndTest : public LevelWorldTest {
  protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        journal = &journal_;
        platform::Capabilities::os = "iPhone OS 14.2";
        auto worker = LevelLoader::instance()->verdigroveLoader;
        for (const auto& trail : TRAILS) {
            for (int scene = 1; scene <= 3; ++scene) {
                auto path = worker->scenePath(trail.levelId, scene);  // "data/02/2_01.swf"
                auto file = dir_ / "data" / (path.substr(5, path.size() - 9) + ".movie.json");
                writeSceneMovie(file, scene, scene == trail.finaleScene);
            }
        }
        startShell();
    }
    void TearDown() override {
        journal = nullptr;
        sounds_.clear();
        LevelWorldTest::TearDown();
    }

    // The shell as a start of the application makes it, on the saves in the test's directory.
    void startShell() {
        root = std::make_shared<ResumingRoot>();
        root->install();
        openSaves();
        for (const auto& trail : TRAILS) {
            auto manager = std::make_shared<QuietSounds>();
            sounds_.push_back(manager);
            const int count = static_cast<int>(
                LevelLoader::instance()->verdigroveLoader->scenePaths[size_t(trail.levelId)].size());
            LevelRegistry::add(
                trail.levelId,
                {[trail] { return std::make_shared<TrailLevel>(trail); },
                 [trail, count] { return std::make_shared<SmallLevelModel>(trail.levelId, count, 1); },
                 [manager] { return std::static_pointer_cast<SoundManager>(manager); },
                 [manager](const std::shared_ptr<LevelModel>& m) { manager->init(m); }});
        }
    }

    // A new run of the application: nothing survives but the save directory.
    void restart() {
        resetSingletons();
        sounds_.clear();
        root.reset();
        platform::Player::reset();
        registerLevelArt();
        platform::Capabilities::os = "iPhone OS 14.2";
        startShell();
    }

    static void tap(double x, double y) {
        auto& touch = platform::Player::instance().touch();
        touch.begin(1, x, y);
        tick();
        touch.end(1, x, y);
        tick();
    }

    std::shared_ptr<Level> level() const { return LevelLoader::instance()->content(); }
    std::string sceneName() const {
        auto current = level() ? level()->currentScene : nullptr;
        return current ? current->className() : "none";
    }
    // Runs frames until the level's current scene is set up and at rest, input unblocked.
    void settle(int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            tick();
            auto running = level();
            if (running && running->currentScene && running->currentScene->visible() &&
                !running->sceneChangePending() && !running->buttonBlockSprite->visible() &&
                running->currentScene->scene() && running->currentScene->scene()->currentFrame() == 10) {
                return;
            }
        }
        FAIL() << "the scene did not settle; at " << sceneName();
    }
    Value autoSlotScene(int levelId) {
        return DataSaver::instance()->loadData("slotAuto")["levels"][size_t(levelId)]["scenes"][size_t{0}];
    }

    Journal journal_;
    std::vector<std::shared_ptr<QuietSounds>> sounds_;
};

TEST_F(EndToEndTest, ThePartyWalksThroughTwoLevelsAndResumesWhereItWas) {
    global()["currentLevelId"] = 2;
    LevelLoader::instance()->loadLevel();
    settle();
    ASSERT_EQ(sceneName(), "TrailScene2_1");
    EXPECT_FALSE(root->loadingVisible);
    EXPECT_TRUE(journal_.walkIns.empty());  // a level's first scene starts at rest

    tap(FLOWER_X + 30, FLOWER_Y + 30);
    EXPECT_EQ(journal_.flowerTaps["2/1"], 1);

    // The exit to scene 2: input blocked, the walk-out plays in scene 1, then the change.
    auto loader = LevelLoader::instance()->verdigroveLoader;
    tap(exitX(2) + 50, EXIT_Y + 40);
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(sceneName(), "TrailScene2_1");
    auto run =
        std::dynamic_pointer_cast<platform::MovieClip>(level()->currentScene->scene()->getChildByName("run"));
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->visible());
    EXPECT_EQ(level()->currentScene->scene()->currentFrame(), 20);
    settle();
    ASSERT_EQ(sceneName(), "TrailScene2_2");
    EXPECT_EQ(journal_.walkIns, std::vector<std::string>{"2-z-1-do-2"});
    auto saved = autoSlotScene(2);
    EXPECT_EQ(saved["currentSceneId"], Value(2));
    EXPECT_EQ(saved["previousSceneId"], Value(1));
    EXPECT_EQ(saved["exitId"], Value(1));
    // Only the new movie is still loaded.
    EXPECT_NE(static_cast<bool>(loader->swfl->content()), static_cast<bool>(loader->swfl2->content()));
    EXPECT_EQ(level()->levelSprite->numChildren(), 1);

    // Scene 2's hot spots answer; scene 1's are gone.
    tap(FLOWER_X + 30, FLOWER_Y + 30);
    EXPECT_EQ(journal_.flowerTaps["2/2"], 1);
    EXPECT_EQ(journal_.flowerTaps["2/1"], 1);

    // On to scene 3, whose finale hands over to level 3.
    tap(exitX(3) + 50, EXIT_Y + 40);
    settle();
    ASSERT_EQ(sceneName(), "TrailScene2_3");
    EXPECT_EQ(journal_.walkIns.back(), "3-z-2-do-3");
    auto finished = level();
    tap(FINALE_X + 30, FINALE_Y + 30);
    EXPECT_FALSE(level());
    EXPECT_TRUE(root->loadingVisible);
    settle();
    ASSERT_NE(level(), finished);
    ASSERT_EQ(sceneName(), "TrailScene3_1");
    EXPECT_FALSE(root->loadingVisible);

    tap(exitX(3) + 50, EXIT_Y + 40);
    settle();
    ASSERT_EQ(sceneName(), "TrailScene3_3");
    EXPECT_EQ(journal_.walkIns.back(), "3-z-1-do-3");
    EXPECT_EQ(autoSlotScene(3)["currentSceneId"], Value(3));
    EXPECT_EQ(DataSaver::instance()->loadData("slotAuto")["levels"][size_t{0}]["currentLevelId"], Value(3));

    // A new start of the application continues from the auto slot: level 3, scene 3, entered
    // through the exit the party last took.
    const auto walksBefore = journal_.walkIns.size();
    restart();
    ASSERT_FALSE(level());
    WorldModel::instance()->loadModel(true);
    EXPECT_EQ(root->worldModelLoads, 1);
    settle();
    ASSERT_EQ(sceneName(), "TrailScene3_3");
    EXPECT_EQ(level()->model->levelId(), 3);
    ASSERT_EQ(journal_.walkIns.size(), walksBefore + 1);
    EXPECT_EQ(journal_.walkIns.back(), "3-z-1-do-3");
    tap(FLOWER_X + 30, FLOWER_Y + 30);
    EXPECT_EQ(journal_.flowerTaps["3/3"], 1);
}

}  // namespace
}  // namespace verdigrove::core::testing
