#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/files/File.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core::testing {

// The menu as the level sees it: every call is recorded.
class RecordingMenu : public MenuHandler {
  public:
    void hideMenuSymbol() override { calls.push_back("hideMenuSymbol"); }
    void showMenuSymbol() override { calls.push_back("showMenuSymbol"); }
    void hideMenuSymbolAlpha() override { calls.push_back("hideMenuSymbolAlpha"); }
    void showMenuSymbolAlpha() override { calls.push_back("showMenuSymbolAlpha"); }
    void showMenuSymbolAlphaAtOnce() override { calls.push_back("showMenuSymbolAlphaAtOnce"); }
    void hidePanels(bool notMenuSymbol, bool atOnce) override {
        calls.push_back(platform::cat("hidePanels ", notMenuSymbol, " ", atOnce));
    }
    // The screen borders asked for, in order (kept apart from `calls`).
    void setBorder(int type) override {
        borders.push_back(type);
        MenuHandler::setBorder(type);
    }
    size_t count(const std::string& call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    std::vector<int> borders;
};

// The shell as the level and the loader use it: its three containers on the stage, the loader and
// the touch manager in the game container, and counters of every call-back. `backToMenu` unloads the
// running level as the shell does. A shell, so that the save system can be opened with it; its start
// sequence, menu and videos are left out.
class LevelRoot : public PomelinIOS {
  public:
    LevelRoot() {
        gameContainer = std::make_shared<platform::Sprite>();
        levelDisplay = std::make_shared<platform::Sprite>();
        menuContainer = std::make_shared<platform::Sprite>();
        menuHandler = std::make_shared<RecordingMenu>();
        menuContainer->addChild(menuHandler);
    }

    // Puts the containers on the stage in the shell's order.
    void install() {
        platform::Player::instance().stage().addChild(gameContainer);
        platform::Player::instance().stage().addChild(menuContainer);
        auto loader = LevelLoader::instance();
        loader->rootApplication = sharedAs<LevelRoot>();
        gameContainer->addChild(loader);
        gameContainer->addChild(levelDisplay);
        gameContainer->addChild(MouseManager::instance());
    }

    std::string getFileUrl(const std::string& path, const std::string& = "both") override {
        return platform::File::applicationDirectory().resolvePath(path).url();
    }
    bool allowMenu() const override { return allowMenu_; }
    void setAllowMenu(bool value) override {
        if (value != allowMenu_) ++allowMenuChanges;
        allowMenu_ = value;
    }
    void addCards() override { ++cardsAdded; }
    void removeCards() override { ++cardsRemoved; }
    void checkCardAchievements() override { ++achievementChecks; }
    void showLoadingAnimation() override {
        ++loadingShown;
        loadingVisible = true;
    }
    void hideLoadingAnimation() override {
        ++loadingHidden;
        loadingVisible = false;
    }
    void backToMenu() override {
        ++menuReturns;
        if (LevelLoader::instance()->content()) LevelLoader::instance()->verdigroveLoader->unloadLevel();
        setAllowMenu(true);
    }

    void settingsDataLoadedHandler() override {}
    void imageDataLoadedHandler() override {}
    void worldModelLoadedHandler() override { ++worldModelLoads; }

    RecordingMenu& menu() { return static_cast<RecordingMenu&>(*menuHandler); }

    int worldModelLoads = 0;

    int allowMenuChanges = 0;
    int cardsAdded = 0;
    int cardsRemoved = 0;
    int achievementChecks = 0;
    int loadingShown = 0;
    int loadingHidden = 0;
    bool loadingVisible = false;
    int menuReturns = 0;

  private:
    bool allowMenu_ = true;
};

// A level model of `sceneCount` scenes whose record starts in `firstScene`.
class SmallLevelModel : public LevelModel {
  public:
    SmallLevelModel(int levelId, int sceneCount, int firstScene = 1)
        : LevelModel(levelId), sceneCount_(sceneCount), firstScene_(firstScene) {
        reset();
    }
    void reset() override {
        scenes.assign(static_cast<size_t>(sceneCount_), platform::Value::object());
        scenes[0] = platform::Value::object({{"currentSceneId", firstScene_},
                                             {"previousSceneId", 0},
                                             {"exitId", 0},
                                             {"objectives", "none"},
                                             {"partyTraveling", true},
                                             {"levelDone", false}});
        for (int i = 1; i < sceneCount_; ++i)
            scenes[static_cast<size_t>(i)] = platform::Value::object({{"visits", 0}});
    }

  private:
    int sceneCount_;
    int firstScene_;
};

// A level's sound manager with `indexes` empty lists under `levelFolder`: its start loads nothing.
class QuietSounds : public SoundManager {
  public:
    explicit QuietSounds(int indexes = 0, const std::string& levelFolder = "data/sound/01/") {
        prefixCore = "data/sound/core/";
        prefixSounds = levelFolder;
        for (int i = 0; i < indexes; ++i)
            paths[i] = {};
    }
    void init(const std::shared_ptr<LevelModel>& levelModel) {
        model = levelModel;
        resetVariables();
        sounds.clear();
        initLoader();
    }
};

// A scene that only records what the level asks of it (no movie is needed).
class StubScene : public LevelScene {
  public:
    explicit StubScene(int id = 0) : id(id) {}
    void setLevel(const std::shared_ptr<Level>& level) override {
        ++levelSets;
        LevelScene::setLevel(level);
    }
    void enterSceneHandler(bool moveToNextFrame = false) override { entries.push_back(moveToNextFrame); }
    void destroy(bool listeners = true, bool destroyAll = false) override {
        destroys.emplace_back(listeners, destroyAll);
    }
    std::string className() const override { return platform::cat("StubScene", id); }

    int id;
    int levelSets = 0;
    std::vector<bool> entries;
    std::vector<std::pair<bool, bool>> destroys;
};

// A level whose scenes are stubs (one per id asked for) and whose bar is the test bar, when asked.
class StubLevel : public Level {
  public:
    explicit StubLevel(std::string name = "1", bool withBar = true)
        : Level(std::move(name)), withBar_(withBar) {}

    void loadScene() override {
        const int id = model->scenes[0]["currentSceneId"].toInt();
        auto scene = std::make_shared<StubScene>(id);
        scenes.push_back(scene);
        currentScene = scene;
    }
    void createObjectives(const std::string& target = "") override {
        if (withBar_) {
            objectivesSprite =
                platform::as<platform::Sprite>(platform::SymbolLibrary::instance().create("TestBar"));
            objectivesSprite->setY(0);
        }
        Level::createObjectives(target);
    }
    void mapaHandler(platform::Event& event) override {
        Level::mapaHandler(event);
        map = platform::SymbolLibrary::instance().createClip("TestMap");
        map->stop();
        mapSprite->addChild(map);
    }
    void timerhandler() override { idleCalls.push_back(platform::Player::instance().time()); }
    void destroy() override {
        destroyObjectives("");
        if (idleTimer) idleTimer->kill();
        Level::destroy();
    }

    using Level::_partyFastTraveling;
    using Level::animateHandler;
    using Level::barButton;
    using Level::invCloseDelayHandler;
    using Level::isAnimatingFirstHighlight;
    using Level::kartyHandler;
    using Level::lName;
    using Level::mapaHandler;
    using Level::menusymbolHandler;

    std::shared_ptr<StubScene> scene(size_t i) const { return scenes.at(i); }

    std::vector<std::shared_ptr<StubScene>> scenes;
    std::vector<double> idleCalls;

  private:
    bool withBar_;
};

// The embedded art the level creates, built small: the picker with its seven children, the card
// corner, an objectives bar with its three buttons and a map with its "list".
inline void registerLevelArt() {
    platform::MovieBuilder b("level test art");
    b.symbol("square").rect(0, 0, 100, 100, 0x777777);
    b.symbol("picker").kind(platform::SymbolDefinition::Kind::Sprite).linkage(Level::SKUPINKA_VYBER_SYMBOL);
    b.symbol("picker").place("pozadi", "square").at(-400, -300).scale(8, 6);
    b.symbol("picker").place("skupinka", "square").at(-50, -50);
    const char* members[] = {"l", "v", "h", "m", "p"};
    double x = -300;
    for (const char* member : members) {
        b.symbol("picker").place(member, "square").at(x, 150);
        x += 150;
    }
    b.symbol("corner").linkage(Level::KARTA_ROH_SYMBOL).frames(25).stop(25).rect(0, 0, 50, 50, 0xCC0000);
    b.symbol("kartyButton").frames(181).rect(0, 0, 40, 40, 0x00CC00);
    b.symbol("mapaButton").frames(62).rect(0, 0, 40, 40, 0x0000CC);
    b.symbol("menuSymbol").rect(0, 0, 40, 40, 0xCCCC00);
    b.symbol("bar")
        .kind(platform::SymbolDefinition::Kind::Sprite)
        .linkage("TestBar")
        .rect(0, -60, 960, 60, 0x333333);
    b.symbol("bar").place("karty", "kartyButton").at(40, -50);
    b.symbol("bar").place("mapa", "mapaButton").at(100, -50);
    b.symbol("bar").place("menusymbol", "menuSymbol").at(900, -50);
    b.symbol("mapList").frames(10).rect(0, 0, 10, 10, 0x999999);
    b.symbol("map").linkage("TestMap").frames(2).rect(0, 0, 960, 600, 0x446644);
    b.symbol("map").place("list", "mapList");
    platform::SymbolLibrary::instance().registerMovie(b.build());
}

// Fresh player, singletons, save directory, art and random source for every test; the shell double on
// the stage. A test that wants other draws calls `seedRandom(n)` after this set-up.
class LevelWorldTest : public ::testing::Test {
  protected:
    // The random source seeded for a test: by default as a fresh process starts it, so a test draws
    // the same numbers whichever tests ran before it in the process (one process, sharded, shuffled,
    // repeated).
    static void seedRandom(uint64_t seed = platform::Random::START_SEED) { platform::Random::seed(seed); }

    void SetUp() override {
        platform::Player::reset();
        seedRandom();
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-level-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        savedDataDirectory_ = platform::File::dataDirectory();
        std::filesystem::create_directories(dir_ / "data");
        platform::File::setDataDirectory(dir_ / "data");
        platform::SharedObject::setSaveDirectory(dir_ / "saves");
        backend = std::make_shared<platform::FakeSoundBackend>();
        platform::AudioEngine::instance().setBackend(backend);
        resetSingletons();
        registerLevelArt();
        root = std::make_shared<LevelRoot>();
        root->install();
        openSaves();
    }

    void TearDown() override {
        resetSingletons();
        root.reset();
        platform::Player::reset();
        platform::AudioEngine::instance().setBackend(nullptr);
        platform::File::setDataDirectory(savedDataDirectory_);
        platform::SharedObject::setSaveDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void resetSingletons() {
        LevelLoader::resetInstance();
        DataSaver::resetInstance();
        WorldModel::resetInstance();
        MenuSoundManager::resetInstance();
        MouseManager::resetInstance();
        SceneWatcher::resetInstances();
        LevelRegistry::clear();
        platform::SharedObject::forgetInstances();
        platform::SymbolLibrary::instance().clear();
        platform::Capabilities::resetDefaults();
        platform::Multitouch::resetDefaults();
    }

    // The saves as the start-up opens them.
    void openSaves() {
        WorldModel::instance()->rootApplication = root;
        auto saver = DataSaver::instance();
        saver->init("verdigroveIOS", root);
        saver->loadSettingsData();
        saver->returnSlots();
    }

    // A level made as the loader makes one: its model set, held by the loader's worker.
    template <class L = StubLevel, class... A>
    std::shared_ptr<L> makeLevel(int levelId, int sceneCount, int firstScene, A&&... args) {
        WorldModel::instance()->levels[0]["currentLevelId"] = levelId;
        auto level = std::make_shared<L>(std::forward<A>(args)...);
        level->model = std::make_shared<SmallLevelModel>(levelId, sceneCount, firstScene);
        auto worker = LevelLoader::instance()->verdigroveLoader;
        worker->currentLevelId = levelId;
        worker->level = level;
        return level;
    }

    static platform::Value& global() { return WorldModel::instance()->levels[0]; }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Player::instance().tick();
    }
    // Ticks until the clock has moved by `seconds`.
    static void advance(double seconds) {
        const double until = platform::Player::instance().time() + seconds - 1e-9;
        while (platform::Player::instance().time() < until)
            platform::Player::instance().tick();
    }

    static size_t countLines(const platform::LogCapture& log, const std::string& line) {
        return static_cast<size_t>(std::count(log.lines().begin(), log.lines().end(), line));
    }
    static size_t countPrefix(const platform::LogCapture& log, const std::string& prefix) {
        return static_cast<size_t>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    std::filesystem::path dir_;
    std::filesystem::path savedDataDirectory_;
    std::shared_ptr<platform::FakeSoundBackend> backend;
    std::shared_ptr<LevelRoot> root;
};

}  // namespace verdigrove::core::testing
