// One frame of a live scene as a level plays it: the scene and ten props follow their timelines'
// labels, thirty hot spots are registered with the touch manager, eight sound channels play through
// the mixer (null output) and forty tweens run. Target: a frame in under 0.2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/game/BenchRoot.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/loading/Loader.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/SoundData.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/JsonMovieWriter.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/entities/Entity.h"

namespace {

using platform::cat;
using platform::Player;
using platform::TweenMax;
using platform::TweenVars;
using namespace verdigrove::core;

constexpr int PROPS = 10;
constexpr int SPOTS = 10;
constexpr int TWEENED = 40;
constexpr int CHANNELS = 8;

// Spots lie in a row at y 300, 90 apart; a finger moving between two of them crosses a border.
constexpr double spotX(int i) {
    return 60 + 90 * i;
}
constexpr double SPOT_Y = 300;

// Frame 1 empty, everything placed from frame 2; the scene loops "idle" (2) → "idleend" (30).
// Props: 20-frame clips with "idle" 1, "go" 5, "goend" 10, "rest" 15 and children "button", "knob".
std::shared_ptr<const platform::MovieDefinition> sceneMovie() {
    platform::MovieBuilder b("bench scene");
    b.symbol("spot").rect(0, 0, 80, 60, 0xAA0000);
    b.symbol("propSym")
        .frames(20)
        .label("idle", 1)
        .label("go", 5)
        .label("goend", 10)
        .label("rest", 15)
        .rect(0, 0, 40, 40, 0x333333);
    b.symbol("propSym").place("button", "spot").at(0, 0);
    b.symbol("propSym").place("knob", "spot").at(0, 50);
    b.symbol("animSym").frames(50).rect(0, 0, 20, 20, 0x555555);
    auto& t = b.timeline();
    t.frames(30).label("idle", 2).label("mid", 15).label("idleend", 30);
    for (int i = 0; i < PROPS; ++i)
        t.place(cat("prop", i), "propSym").frames(2, 30).at(spotX(i), 100);
    for (int i = 0; i < SPOTS; ++i)
        t.place(cat("spot", i), "spot").frames(2, 30).at(spotX(i), SPOT_Y);
    for (int i = 0; i < TWEENED; ++i)
        t.place(cat("anim", i), "animSym").frames(2, 30).at(25 * i, 500);
    return b.build();
}

using verdigrove::bench::BenchRoot;

class BenchSounds : public SoundManager {
  public:
    BenchSounds() {
        prefixCore = "data/sound/core/";
        for (int i = 0; i < CHANNELS; ++i)
            paths[0].push_back({cat("loop", i), cat("loop", i), "core"});
    }
};

struct Counts {
    int scenePasses = 0;
    int propReactions = 0;
    int handlerCalls = 0;
};

class Prop : public entities::Entity {
  public:
    Prop(int index, Counts& counts) : index_(index), counts_(counts) {}

  protected:
    void enterSceneHandler() override { setMovie(sceneClip(cat("prop", index_))); }
    void movieSetHandler() override {
        movieFrameExecute = true;
        knob_ = clip("knob");
        aClick("button", &Prop::buttonHandler);
        // Props start apart so their labels fall on different frames.
        movie()->gotoAndPlay(1 + 2 * index_);
    }
    void movieFrameHandler(platform::Event* event = nullptr) override {
        if (frameStep()) {
            if (atLabel("go")) {
                knob_->setAlpha(0.5);
                ++counts_.propReactions;
            } else if (atLabel("goend")) {
                knob_->setAlpha(1);
                ++counts_.propReactions;
            } else if (atLabel("rest")) {
                ++counts_.propReactions;
            }
        }
        Entity::movieFrameHandler(event);
    }
    void buttonHandler() { ++counts_.handlerCalls; }

  private:
    int index_;
    Counts& counts_;
    std::shared_ptr<platform::MovieClip> knob_;
};

class BenchScene : public LevelScene {
  public:
    explicit BenchScene(Counts& counts) : counts_(counts) {}

    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        for (int i = 0; i < PROPS; ++i)
            props_.push_back(createEntity<Prop>(i, counts_));
        for (int i = 0; i < SPOTS; ++i)
            aClick(cat("spot", i), &BenchScene::spotHandler);
        for (int i = 0; i < SPOTS / 2; ++i) {
            aOver(cat("spot", i), &BenchScene::spotHandler);
            aOut(cat("spot", i), &BenchScene::spotHandler);
        }
        movie().play();
        listen(platform::Event::FRAME_CONSTRUCTED, &BenchScene::frameHandler);
    }
    void removeListeners() override {
        LevelScene::removeListeners();
        for (auto& prop : props_)
            prop->exitSceneHandler();
        props_.clear();
    }
    std::shared_ptr<platform::MovieClip> child(const std::string& name) const { return clip(name); }
    std::string className() const override { return "BenchScene"; }

  private:
    void frameHandler(platform::Event& event) {
        if (frameStep()) {
            ++counts_.scenePasses;
            // Back to the loop's start at once: a pass through frame 1 would take every clip away.
            if (atLabel("idleend")) movie().gotoAndPlay(labelFrame("idle"));
        }
        for (auto& prop : props_)
            prop->movieFrameExecutor();
        sceneFrameHandler(&event);
    }
    void spotHandler() { ++counts_.handlerCalls; }

    Counts& counts_;
    std::vector<std::shared_ptr<Prop>> props_;
};

// Two seconds of a stereo tone; the mixer's cost does not depend on the samples.
std::shared_ptr<const platform::SoundData> stereoTone() {
    const int frames = 2 * platform::SoundData::kSampleRate;
    std::vector<int16_t> samples(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / platform::SoundData::kSampleRate;
        samples[2 * static_cast<size_t>(i)] =
            static_cast<int16_t>(6000 * std::sin(2 * std::numbers::pi * 220 * t));
        samples[2 * static_cast<size_t>(i) + 1] =
            static_cast<int16_t>(6000 * std::sin(2 * std::numbers::pi * 330 * t));
    }
    return std::make_shared<const platform::SoundData>(2, std::move(samples));
}

void resetSingletons() {
    LevelLoader::resetInstance();
    MouseManager::resetInstance();
    SceneWatcher::resetInstances();
    platform::Capabilities::resetDefaults();
}

// The level's world with the scene entered, as the level loader leaves it.
struct World {
    World() {
        Player::reset();
        resetSingletons();
        // The phone's touch events, as the game ships.
        platform::Capabilities::os = "iPhone OS 14.2";
        auto backend = std::make_shared<platform::FakeSoundBackend>();
        auto tone = stereoTone();
        for (int i = 0; i < CHANNELS; ++i)
            backend->setData(cat("data/sound/core/loop", i, ".mp3"), tone);
        platform::AudioEngine::instance().setBackend(backend);
        platform::AudioEngine::instance().setOutput(nullptr);

        root = std::make_shared<BenchRoot>();
        Player::instance().stage().addChild(root->gameContainer);
        Player::instance().stage().addChild(root->menuContainer);
        auto loader = LevelLoader::instance();
        loader->rootApplication = root;
        root->gameContainer->addChild(MouseManager::instance());
        root->gameContainer->addChildAt(loader, 0);
        auto worker = loader->verdigroveLoader;
        worker->swfl = std::make_shared<platform::Loader>();
        worker->swfl2 = std::make_shared<platform::Loader>();
        worker->swflUse = true;
        level = std::make_shared<Level>("1");
        worker->level = level;

        platform::ByteArray bytes;
        bytes.writeUTFBytes(platform::JsonMovieWriter::write(*sceneMovie()));
        worker->swfl2->loadBytes(bytes);
        Player::instance().tick();
        platform::deref(std::dynamic_pointer_cast<platform::MovieClip>(worker->swfl2->content()),
                        "scene movie")
            .gotoAndStop(1);

        scene = std::make_shared<BenchScene>(counts);
        scene->setVisible(false);
        level->currentScene = scene;
        level->levelSprite->addChild(scene);
        scene->setLevel(level);
        scene->enterSceneHandler(true);
        Player::instance().tick();

        sounds = std::make_shared<BenchSounds>();
        sounds->initLoader();
        sounds->cacheSounds(0);
        sounds->doLoad();
        for (int i = 0; i < 100 && !sounds->isLoadingFileName.empty(); ++i)
            Player::instance().tick();
        for (int i = 0; i < CHANNELS; ++i)
            sounds->playSound(cat("loop", i), i, 100000000);

        // Repeating yoyo tweens never complete, so every measured frame runs all forty.
        for (int i = 0; i < TWEENED; ++i) {
            auto anim = scene->child(cat("anim", i));
            anim->gotoAndStop(1);
            switch (i % 3) {
                case 0:
                    TweenMax::to(anim, 1.5 + 0.1 * i, TweenVars().alpha(0.2).repeat(-1).yoyo());
                    break;
                case 1:
                    TweenMax::to(anim, 2 + 0.1 * i, TweenVars().x(anim->x() + 200).repeat(-1).yoyo());
                    break;
                default:
                    TweenMax::to(anim, 40, TweenVars().frame(50).useFrames().repeat(-1).yoyo());
                    break;
            }
        }
        for (int i = 0; i < 50; ++i)
            Player::instance().tick();
    }

    ~World() {
        scene->destroy(true, false);
        level->currentScene.reset();
        scene.reset();
        sounds.reset();
        level.reset();
        Player::reset();
        resetSingletons();
        platform::AudioEngine::instance().setBackend(nullptr);
        Player::reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Counts counts;
    std::shared_ptr<BenchRoot> root;
    std::shared_ptr<Level> level;
    std::shared_ptr<BenchScene> scene;
    std::shared_ptr<BenchSounds> sounds;
};

// The measured frame, kept out of line so that a profile can isolate it:
// valgrind --tool=callgrind --toggle-collect='*measuredFrame*' ./verdigrove_game_bench
[[gnu::noinline]] void measuredFrame() {
    Player::instance().tick();
}

// finger 0: no touch; 1: a finger held down moves between two spots every frame, so the frame also
// delivers a touch move with over and out on registered hot spots.
void BM_SceneFrame(benchmark::State& state) {
    const bool finger = state.range(0) != 0;
    World world;
    if (finger) {
        Player::instance().touch().begin(1, 10, 600);
        Player::instance().tick();
    }
    int logLines = 0;
    const int logId = platform::Log::addObserver([&logLines](std::string_view) { ++logLines; });
    const Counts before = world.counts;
    int64_t frame = 0;
    for (auto _ : state) {
        if (finger) {
            const int spot = static_cast<int>(frame++ % 2);
            Player::instance().touch().move(1, spotX(spot) + 40, SPOT_Y + 30);
        }
        measuredFrame();
    }
    platform::Log::removeObserver(logId);

    const auto playing = platform::AudioEngine::instance().playingCount();
    const auto tweens = TweenMax::getAllTweens().size();
    state.counters["channels"] = static_cast<double>(playing);
    state.counters["tweens"] = static_cast<double>(tweens);
    state.counters["logLines"] = logLines;
    state.counters["handlers"] = world.counts.handlerCalls - before.handlerCalls;
    // The scene must still be live after the measured frames, or the figure means nothing.
    if (playing != CHANNELS || tweens != TWEENED || world.counts.scenePasses == before.scenePasses ||
        (state.iterations() >= 30 && world.counts.propReactions == before.propReactions)) {
        state.SkipWithError("the scene stopped being live while measured");
    }
    if (finger) Player::instance().touch().end(1, 10, 600);
}
BENCHMARK(BM_SceneFrame)->ArgName("finger")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
