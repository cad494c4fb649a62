#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "platform/core/Log.h"
#include "platform/files/File.h"
#include "platform/input/Capabilities.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/CardTable.h"
#include "verdigrove/core/CardsHandler2.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core::testing {

// The album with its steps in reach.
class TestAlbum : public CardsHandler2 {
  public:
    using CardsHandler2::closeHandler;
    using CardsHandler2::getCurrentSoundManager;
    using CardsHandler2::initCard;
    using CardsHandler2::loopLengthOf;
    using CardsHandler2::nameAt;
    using CardsHandler2::playAnimation;
};

// The shell's album calls as the shell makes them, counted.
class AlbumRoot : public LevelRoot {
  public:
    void addCards() override {
        ++cardsAdded;
        PomelinIOS::addCards();
    }
    void removeCards() override {
        ++cardsRemoved;
        PomelinIOS::removeCards();
    }
};

// A level's sound manager that has the story's six sounds and a world sound "svet".
class StorySoundManager : public SoundManager {
  public:
    StorySoundManager() {
        prefixSounds = "data/sound/03/";
        paths[0] = {{"mytologie2", "mytologie2"},
                    {"mytologie2b", "mytologie2b"},
                    {"mytologie3", "mytologie3"},
                    {"mytologie3b", "mytologie3b"},
                    {"mytologie5", "mytologie5"},
                    {"mytologie5b", "mytologie5b"},
                    {"svet", "svet"}};
    }
    void load() {
        initLoader();
        cacheSounds(0);
        doLoad();
    }
};

// A fresh world per test: the packaged album movies and artwork copied into a data directory of its
// own, a fake sound backend, the shell double with its containers on the stage, a running level 3
// whose sound manager has the story's sounds, and the album made as the shell makes it.
class AlbumTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Player::reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-album-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const std::filesystem::path source = std::filesystem::path(VG_SOURCE_DIR) / "data";
        std::filesystem::create_directories(dir_ / "data" / "core");
        std::filesystem::copy(source / "cards", dir_ / "data" / "cards");
        std::filesystem::copy_file(source / "core" / "assets.movie.json",
                                   dir_ / "data/core/assets.movie.json");
        savedDataDirectory_ = platform::File::dataDirectory();
        platform::File::setDataDirectory(dir_ / "data");
        platform::SharedObject::setSaveDirectory(dir_ / "saves");
        backend = std::make_shared<platform::FakeSoundBackend>();
        backend->setDefaultLength(60000);
        platform::AudioEngine::instance().setBackend(backend);
        resetSingletons();
        platform::Capabilities::os = "iPhone OS 14.2";
        registerLevelArt();
        root = std::make_shared<AlbumRoot>();
        root->install();
        WorldModel::instance()->rootApplication = root;
        auto saver = DataSaver::instance();
        saver->init("verdigroveIOS", root);
        saver->loadSettingsData();
        saver->returnSlots();

        // The level is set up by hand: no scene is to be loaded when its sounds are in.
        SoundManager::loaderSoundLoadedHandler = nullptr;
        levelSounds = std::make_shared<StorySoundManager>();
        levelSounds->load();
        auto sounds = levelSounds;
        LevelRegistry::add(3, LevelRegistry::Entry{[] { return std::make_shared<StubLevel>("3", false); },
                                                   [] { return std::make_shared<SmallLevelModel>(3, 4, 1); },
                                                   [sounds] { return sounds; }, nullptr});
        level = std::make_shared<StubLevel>("3", false);
        level->model = std::make_shared<SmallLevelModel>(3, 4, 1);
        LevelLoader::instance()->verdigroveLoader->currentLevelId = 3;
        LevelLoader::instance()->verdigroveLoader->level = level;
        global()["currentLevelId"] = 3;

        album = std::make_shared<TestAlbum>();
        root->cards = album;
        tick(10);  // the level's sounds are in
    }

    void TearDown() override {
        platform::TweenMax::killAll();
        if (level) level->destroy();
        level.reset();
        album.reset();
        levelSounds.reset();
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

    static platform::Value& global() { return WorldModel::instance()->levels[0]; }

    // The cards as found in this order: the k-th gets discovery number k.
    static void found(std::initializer_list<std::string> cards) {
        int k = 0;
        for (const auto& card : cards)
            global()[card] = ++k;
        global()["cardIndex"] = k;
    }
    // The first n cards of the strip's key list, found in that order.
    static void foundFirst(size_t n) {
        for (size_t i = 0; i < n; ++i)
            global()[std::string(CardTable::thumbnailOrder()[i])] = static_cast<int>(i) + 1;
        global()["cardIndex"] = static_cast<int>(n);
    }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            platform::Player::instance().tick();
    }
    // Ticks until `done`, at most `limit` times; answers whether it got there.
    template <class F>
    static bool tickUntil(F done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            platform::Player::instance().tick();
        }
        return done();
    }

    // The level's card button: the shell opens the album.
    void open() { root->addCards(); }
    // Opens and waits until the first card rests (or the album gives up).
    bool openAndSettle() {
        open();
        return settle();
    }
    // Waits until no card change runs and the card on show (if any) has its sound.
    bool settle() {
        tick();
        return tickUntil([this] { return !album->inTransition; });
    }

    static void touchBegin(double x, double y) {
        platform::Player::instance().touch().begin(1, x, y);
        tick();
    }
    static void touchMove(double x, double y) {
        platform::Player::instance().touch().move(1, x, y);
        tick();
    }
    static void touchEnd(double x, double y) {
        platform::Player::instance().touch().end(1, x, y);
        tick();
    }
    static void tap(double x, double y) {
        touchBegin(x, y);
        touchEnd(x, y);
    }
    // A fast horizontal stroke in the card band: `dx` per frame, twice.
    static void swipe(double fromX, double y, double dx) {
        touchBegin(fromX, y);
        touchMove(fromX + dx, y);
        touchMove(fromX + 2 * dx, y);
        touchEnd(fromX + 2 * dx, y);
    }

    std::vector<std::string> thumbNames() const {
        std::vector<std::string> names;
        for (const auto& t : album->thumbs)
            names.push_back(t ? t->name() : "null");
        return names;
    }
    // The name drawn on the big card on show.
    std::string cardOnShow() const { return album->cardCenter ? album->nameAt(album->cardCenterIndex) : ""; }

    static size_t countPrefix(const platform::LogCapture& log, const std::string& prefix) {
        return static_cast<size_t>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    static bool hasLine(const platform::LogCapture& log, const std::string& line) {
        return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
    }
    // Sounds read from the card folder, in order.
    std::vector<std::string> cardSoundRequests() const {
        std::vector<std::string> out;
        for (const auto& url : backend->requests())
            if (url.find("sound/cards/") != std::string::npos) out.push_back(url);
        return out;
    }

    std::filesystem::path dir_;
    std::filesystem::path savedDataDirectory_;
    std::shared_ptr<platform::FakeSoundBackend> backend;
    std::shared_ptr<AlbumRoot> root;
    std::shared_ptr<StorySoundManager> levelSounds;
    std::shared_ptr<StubLevel> level;
    std::shared_ptr<TestAlbum> album;
};

}  // namespace verdigrove::core::testing
