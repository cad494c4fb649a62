/*
 * Builds the world the scene tests run in: movie definitions assembled in code, a root with its
 * sprite containers, a level and model wired into the level loader, and helpers that step the
 * player and feed touches. The SceneWorld constructor resets the player and every singleton the
 * tests use, seeds random numbers, registers the party-picker symbols and puts the containers on
 * the stage. The destructor takes the level down and resets everything again, so each test starts
 * from the same state. Movies reach the scene the way real content does: written to JSON bytes and
 * loaded through one of the worker's two loaders.
 */
#include "SceneFixture.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/loading/Loader.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/JsonMovieWriter.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core::testing {

using platform::MovieBuilder;
using platform::Player;

// In stage coordinates, button5 covers 800–900 by 300–380 and button8 covers 50–150 by 300–380.
// "twice" is placed twice in the timeline and twice in propSym, so tests can see which frame a
// repeated label resolves to.
std::shared_ptr<const platform::MovieDefinition> SceneFixtureMovies::sceneMovie() {
    MovieBuilder b("fixture scene");
    b.symbol("exit").rect(0, 0, 100, 80, 0xFF0000);
    b.symbol("dot").rect(0, 0, 60, 60, 0x00FF00);
    b.symbol("disc").kind(platform::SymbolDefinition::Kind::Shape).ellipse(0, 0, 20, 20, 0x0000FF);
    // Run walks: "walkB" runs from 2 to 8 and "walkA" from 10 to 40, each ending at its "end"
    // label.
    b.symbol("runSym")
        .frames(40)
        .label("walkB", 2)
        .label("walkBend", 8)
        .label("walkA", 10)
        .label("walkAend", 40)
        .rect(0, 0, 50, 100, 0x888888);
    b.symbol("holder").rect(0, 0, 10, 10, 0x222222);
    b.symbol("holder").place("b", "dot").at(0, 0);
    b.symbol("holder").place("c", "disc").at(100, 0);
    b.symbol("knob").frames(1);
    b.symbol("knob").place("dot", "dot");
    b.symbol("propSym")
        .frames(20)
        .label("idle", 1)
        .label("twice", 3)
        .label("go", 5)
        .label("twice", 7)
        .label("goend", 10)
        .rect(0, 0, 30, 30, 0x333333);
    b.symbol("propSym").place("button", "exit").at(0, 0);
    b.symbol("propSym").place("knob", "knob").at(0, 200);
    // A 10-frame symbol with a stop on frame 6, used by the delayed timeline tests.
    b.symbol("stopSym").frames(10).stop(6).rect(0, 0, 10, 10, 0x444444);
    b.symbol("spinSym").frames(5).rect(0, 0, 10, 10, 0x555555);
    b.symbol("decoSym", platform::SymbolDefinition::Kind::Sprite);
    b.symbol("decoSym").place("spin", "spinSym");

    auto& t = b.timeline();
    t.frames(30)
        .label("start", 2)
        .label("twice", 5)
        .label("twice", 9)
        .label("rest", 12)
        .label("anim", 14)
        .label("animend", 18)
        .label("03-z-03-do-05", 20)
        .label("03-z-03-do-05end", 24)
        .label("run", 26);
    t.place("run", "runSym").frames(2, 30).at(300, 300);
    t.place("button5", "exit").frames(2, 30).at(800, 300);
    t.place("button8", "exit").frames(2, 30).at(50, 300);
    t.place("a", "holder").frames(2, 30).at(400, 100);
    t.place("prop", "propSym").frames(2, 30).at(600, 100);
    t.place("late", "dot").frames(10, 20).at(200, 500);
    t.place("stopper", "stopSym").frames(2, 30).at(900, 500);
    t.place("deco", "decoSym").frames(2, 30).at(0, 0);
    return b.build();
}

// A single-frame movie that holds one exit and nothing else.
std::shared_ptr<const platform::MovieDefinition> SceneFixtureMovies::oneFrameMovie() {
    MovieBuilder b("fixture one frame");
    b.symbol("exit").rect(0, 0, 100, 80, 0xFF0000);
    b.timeline().frames(1).label("only", 1);
    b.timeline().place("button5", "exit").at(800, 300);
    return b.build();
}

// The party-picker symbol is found by its linkage name. Its 1024 by 640 box starts at -512,-320,
// so it is centred on its origin, and it holds a group of five members.
void SceneFixtureMovies::registerLevelSymbols() {
    MovieBuilder b("fixture embedded");
    b.symbol("member").rect(0, 0, 40, 40, 0x999999);
    b.symbol("group");
    for (const char* name : {"l", "v", "h", "m", "p"})
        b.symbol("group").place(name, "member");
    b.symbol("SkupinkaVyber").linkage("SkupinkaVyber").rect(-512, -320, 1024, 640, 0, 0);
    b.symbol("SkupinkaVyber").place("skupinka", "group");
    platform::SymbolLibrary::instance().registerMovie(b.build());
}

// levelDisplay sits inside gameContainer, so the level's layers go up with the game container.
FixtureRoot::FixtureRoot() {
    gameContainer = std::make_shared<platform::Sprite>();
    levelDisplay = std::make_shared<platform::Sprite>();
    menuContainer = std::make_shared<platform::Sprite>();
    gameContainer->addChild(levelDisplay);
}

// A level-1 model whose record has current and previous scene 3, followed by four scene states at
// indexes 1 to 4.
FixtureModel::FixtureModel() : LevelModel(1) {
    scenes.push_back(platform::Value::object({{"currentSceneId", 3},
                                              {"previousSceneId", 3},
                                              {"exitId", 0},
                                              {"objectives", "none"},
                                              {"partyTraveling", true},
                                              {"levelDone", false}}));
    for (int i = 1; i <= 4; ++i)
        scenes.push_back(platform::Value::object({{"visited", false}}));
}

// Clears the symbol library too, so level symbols must be registered again after each call.
void SceneWorld::resetSingletons() {
    LevelLoader::resetInstance();
    MouseManager::resetInstance();
    WorldModel::resetInstance();
    SceneWatcher::resetInstances();
    LevelRegistry::clear();
    LeafManager::resetInstance();
    platform::SymbolLibrary::instance().clear();
    platform::Capabilities::resetDefaults();
    platform::Multitouch::resetDefaults();
}

// The player is reset before the singletons. Random numbers are seeded with 7 so runs repeat, and
// symbols are registered only after resetSingletons has cleared the library.
SceneWorld::SceneWorld() {
    Player::reset();
    resetSingletons();
    platform::Random::seed(7);
    platform::Capabilities::os = "iPhone OS 14.2";
    SceneFixtureMovies::registerLevelSymbols();

    root = std::make_shared<FixtureRoot>();
    Player::instance().stage().addChild(root->gameContainer);
    Player::instance().stage().addChild(root->menuContainer);
    auto loader = LevelLoader::instance();
    loader->rootApplication = root;
    root->gameContainer->addChild(MouseManager::instance());

    auto worker = loader->verdigroveLoader;
    swfl = std::make_shared<platform::Loader>();
    swfl2 = std::make_shared<platform::Loader>();
    worker->swfl = swfl;
    worker->swfl2 = swfl2;
    // Starting at false means the first loadMovie switches to true and loads through swfl2.
    worker->swflUse = false;
    // The loaders sit under the worker, on the stage like the shell's level loader.
    root->gameContainer->addChildAt(loader, 0);

    model = std::make_shared<FixtureModel>();
    level = std::make_shared<FixtureLevel>();
    level->model = model;
    worker->level = level;
    setCurrentLevel(1);
}

// Errors from destroyScene are swallowed so the rest of the teardown always runs.
SceneWorld::~SceneWorld() {
    // Scenes still held by the level are taken down as the loader would.
    if (level) {
        try {
            level->destroyScene(true, true);
        } catch (const std::exception&) {
        }
        level->currentScene.reset();
        level->previousScene.reset();
    }
    if (auto loader = LevelLoader::instance()) {
        if (loader->verdigroveLoader) loader->verdigroveLoader->level.reset();
    }
    level.reset();
    if (swfl) swfl->unload();
    if (swfl2) swfl2->unload();
    Player::reset();
    resetSingletons();
    Player::reset();
}

// Each call switches to the other loader, serialises the definition to JSON bytes and ticks once
// so the load completes. The content is cast to a movie clip; if that fails the result is null,
// otherwise it is stopped on frame 1.
std::shared_ptr<platform::MovieClip> SceneWorld::loadMovie(
    const std::shared_ptr<const platform::MovieDefinition>& movie) {
    auto worker = LevelLoader::instance()->verdigroveLoader;
    worker->swflUse = !worker->swflUse;
    auto chosen = worker->swflUse ? worker->swfl2 : worker->swfl;
    platform::ByteArray bytes;
    bytes.writeUTFBytes(platform::JsonMovieWriter::write(*movie));
    chosen->loadBytes(bytes);
    tick();
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(chosen->content());
    if (clip) clip->gotoAndStop(1);
    return clip;
}

// The sound factory hands back the same shared manager each time, so the test reads what the scene
// used. The level is registered under levelId and also made the current level.
std::shared_ptr<SoundManager> SceneWorld::installFootsteps(int levelId) {
    auto sounds = std::make_shared<SoundManager>();
    LevelRegistry::Entry entry;
    entry.level = [] { return std::make_shared<FixtureLevel>(); };
    entry.model = [] { return std::make_shared<FixtureModel>(); };
    entry.soundManager = [sounds] { return sounds; };
    LevelRegistry::add(levelId, entry);
    setCurrentLevel(levelId);
    return sounds;
}

// Index 0 of levels is the world record holding currentLevelId; it is created if the list is
// empty.
void SceneWorld::setCurrentLevel(int levelId) {
    auto world = WorldModel::instance();
    if (world->levels.empty()) world->levels.resize(1);
    world->levels[0]["currentLevelId"] = levelId;
}

// Zero or a negative count ticks nothing.
void SceneWorld::tick(int frames) {
    for (int i = 0; i < frames; ++i)
        Player::instance().tick();
}

// All touches use id 1, and each helper ticks once so the input is handled before it returns.
void SceneWorld::touchBegin(double x, double y) {
    Player::instance().touch().begin(1, x, y);
    tick();
}

void SceneWorld::touchMove(double x, double y) {
    Player::instance().touch().move(1, x, y);
    tick();
}

void SceneWorld::touchEnd(double x, double y) {
    Player::instance().touch().end(1, x, y);
    tick();
}

// A tap costs two ticks: one for the press and one for the release.
void SceneWorld::tap(double x, double y) {
    touchBegin(x, y);
    touchEnd(x, y);
}

// Keeps the captured lines that start with prefix, in log order.
std::vector<std::string> linesStartingWith(const platform::LogCapture& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : log.lines()) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

}  // namespace verdigrove::core::testing
