/*
 * Tests the shell's start-up and its menu hooks. The screen resolution picks a border class, and
 * the game and menu containers are scaled the same way whatever the screen. The intro clip plays
 * or is cut short by a tap, and the saves open five frames after it ends. Counting subclasses of
 * the menu, the album and the level stand in for the real objects so that each call from the shell
 * can be counted. Log lines captured by `log` prove the start-up order and show that no step
 * repeats.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/TouchInput.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/CardsHandler2.h"
#include "verdigrove/core/DataSaverSO.h"

namespace verdigrove::core::testing {
namespace {

using platform::Value;

// A menu that counts what the shell asks of it.
class CountingMenu : public MenuHandler {
  public:
    // Counts each call, then defers to the base class, so the menu behaves as usual.
    void enableMenuHandler(bool alsoLevel) override {
        ++enabled;
        MenuHandler::enableMenuHandler(alsoLevel);
    }
    void disableMenuHandler(bool alsoLevel) override {
        ++disabled;
        MenuHandler::disableMenuHandler(alsoLevel);
    }
    int enabled = 0;
    int disabled = 0;
};

class CountingAlbum : public CardsHandler2 {
  public:
    // Counts only and skips the base class, so no real album work runs.
    void addCards() override { ++added; }
    void close() override { ++closed; }
    int added = 0;
    int closed = 0;
};

class OverlayLevel : public RecordingLevel {
  public:
    // Records the close and clears `opened`, which lets a later disable see that nothing is open.
    void closeMap() override {
        calls.push_back("closeMap");
        opened = "";
    }
    void closeKarty() override {
        calls.push_back("closeKarty");
        opened = "";
    }
    std::vector<std::string> calls;
};

class PomelinIOSTest : public ShellFixture {
  protected:
    // Swaps in a counting menu that has its (bare) menu content, as the real one has by then.
    std::shared_ptr<CountingMenu> countingMenu() {
        // `rootApplication` is set before `imageDataLoadedHandler`, which builds the bare menu
        // content. Setting `menuHandler` afterwards makes the shell's own calls reach this menu.
        auto menu = std::make_shared<CountingMenu>();
        menu->rootApplication = app_;
        menu->imageDataLoadedHandler();
        app_->menuContainer->addChild(menu);
        app_->menuHandler = menu;
        return menu;
    }

    platform::LogCapture log;
};

TEST_F(PomelinIOSTest, TheScreenRatioOnlyPicksTheBorderClass) {
    struct Case {
        int x, y;
        int ratioSwitch;
        const char* line;
    };
    const std::vector<Case> cases = {
        {2048, 1536, 1, "ratio == 4 / 3 /// 1"},
        {1536, 2048, 1, "ratio == 4 / 3 /// 1"},
        {1920, 1080, 2, "ratio == 16 / 9 /// 2"},
        {2208, 1242, 2, "ratio == 16 / 9 /// 2"},
        {2560, 1600, 3, "ratio == 16 / 10 or other /// 3"},
        {2732, 2048, 4, "ratio > other /// 4"},
        {1136, 640, 5, "ratio > other /// 5"},
        {1334, 750, 5, "ratio > other /// 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        // Tears down and rebuilds the fixture for each case, so every case starts the app fresh
        // with its own resolution.
        TearDown();
        SetUp();
        log.clear();
        platform::Capabilities::screenResolutionX = c.x;
        platform::Capabilities::screenResolutionY = c.y;
        startApp();
        EXPECT_EQ(app_->ratioSwitch, c.ratioSwitch);
        // The side ratio sets the class, and portrait and landscape read the same. For example,
        // 1536 x 2048 gives 2048 / 1536 = 4/3, which is class 1, and 2560 x 1600 gives 1.6, which
        // is class 3.
        EXPECT_EQ(countLine(log, c.line), 1u);
        EXPECT_EQ(countLine(log, platform::cat(":scwidth:", std::max(c.x, c.y),
                                               " / scheight:", std::min(c.x, c.y))),
                  1u);
        // The same scale whatever the screen.
        EXPECT_EQ(app_->scwidth, 1092);
        // The values fit together: 960 × 1.065625 = 1023 = `gw`, and `factorInv` is 600 / `gh`.
        EXPECT_EQ(app_->scheight, 682);
        EXPECT_EQ(app_->factor, 1.065625);
        EXPECT_EQ(app_->gw, 1023);
        EXPECT_EQ(app_->gh, 639);
        EXPECT_DOUBLE_EQ(MouseManager::factor60, 1.065);
        EXPECT_DOUBLE_EQ(MouseManager::factorInv, 600.0 / 639);
        EXPECT_DOUBLE_EQ(MouseManager::ratio, static_cast<double>(std::max(c.x, c.y)) / std::min(c.x, c.y));
    }
}

TEST_F(PomelinIOSTest, BeginRatioBuildsTheContainers) {
    startApp();
    ASSERT_EQ(app_->numChildren(), 4);
    EXPECT_EQ(app_->getChildAt(0), app_->gameContainer);
    EXPECT_EQ(app_->getChildAt(1), app_->menuContainer);
    EXPECT_EQ(app_->getChildAt(2), app_->consoleContainer);
    EXPECT_EQ(app_->getChildAt(3), app_->uvod);

    ASSERT_EQ(app_->gameContainer->numChildren(), 3);
    EXPECT_EQ(app_->gameContainer->getChildAt(0), app_->levelLoader);
    EXPECT_EQ(app_->gameContainer->getChildAt(1), app_->levelDisplay);
    EXPECT_EQ(app_->gameContainer->getChildAt(2), MouseManager::instance());
    EXPECT_EQ(app_->levelLoader, LevelLoader::instance());
    EXPECT_EQ(LevelLoader::instance()->rootApplication, app_);
    EXPECT_EQ(WorldModel::instance()->rootApplication, app_);

    for (const auto& container : {app_->gameContainer, app_->menuContainer}) {
        EXPECT_EQ(container->scaleX(), 1.065625);
        EXPECT_EQ(container->scaleY(), 1.065625);
        EXPECT_EQ(container->x(), 0);
        EXPECT_EQ(container->y(), 0);
        EXPECT_FALSE(container->focusRect());
    }
    EXPECT_EQ(app_->consoleContainer->scaleX(), 1);
    EXPECT_FALSE(app_->consoleContainer->mouseChildren());
    EXPECT_EQ(pellvar::utils::Console::getInstance()->parent(), app_->consoleContainer);
    for (const auto& clipped : {std::static_pointer_cast<platform::DisplayObject>(app_->levelLoader),
                                std::static_pointer_cast<platform::DisplayObject>(app_->levelDisplay)}) {
        ASSERT_TRUE(clipped->scrollRect().has_value());
        EXPECT_EQ(*clipped->scrollRect(), platform::Rectangle(0, 0, 960, 600));
    }
    EXPECT_EQ(MouseManager::dx, 0);
    EXPECT_EQ(MouseManager::dy, 0);
    EXPECT_EQ(MouseManager::gw, 1023);

    const std::vector<std::string> expected = {
        ":scwidth:1024 / scheight:768",
        "ratio == 4 / 3 /// 1",
        "scaleWindow targetFactor:1.065625 / ratio:1.3333333333333333",
        "-creategamemask width:960 / height:600",
        "gameContainer.factor:1.065625",
        "playUvod",
        "pomelin begin end",
    };
    // Walks the log once and advances through `expected` on each match. The lines must therefore
    // appear in this order, though other lines may come between them.
    size_t at = 0;
    for (const auto& line : log.lines()) {
        if (at < expected.size() && line == expected[at]) ++at;
    }
    EXPECT_EQ(at, expected.size()) << "missing or out of order: "
                                   << (at < expected.size() ? expected[at] : "");
    // The frame tweens the scenes use are there.
    EXPECT_NE(platform::TweenPlugin::find("frame"), nullptr);
    EXPECT_NE(platform::TweenPlugin::find("tint"), nullptr);
}

TEST_F(PomelinIOSTest, TheOlderLayoutMovesTheGameDown) {
    // Builds and starts the app without `startApp`, which gives the layout that logs "pomelin CAP
    // 4:3". The game is moved down 64, only the game container is scaled, and `ratioSwitch` stays
    // 0.
    app_ = std::make_shared<PomelinIOS>();
    platform::Player::instance().stage().addChild(app_);
    app_->begin();
    EXPECT_EQ(countLine(log, "pomelin CAP 4:3"), 1u);
    EXPECT_EQ(app_->gameContainer->y(), 64);
    EXPECT_EQ(app_->menuContainer->scaleX(), 1);
    EXPECT_EQ(app_->gameContainer->scaleX(), 1.0666666666666667);
    EXPECT_EQ(app_->gw, 1024);
    EXPECT_EQ(app_->gh, 640);
    EXPECT_EQ(MouseManager::dy, 64);
    EXPECT_EQ(app_->ratioSwitch, 0);
}

TEST_F(PomelinIOSTest, TheIntroClipPlaysSixAndAHalfSecondsThenTheSavesOpenFiveFramesLater) {
    startApp();
    auto clip = app_->uvod;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->x(), 512);
    EXPECT_EQ(clip->y(), 320);
    EXPECT_TRUE(clip->isPlaying());

    // Counts ticks until the clip is dropped. The 0.041 s tolerance on the player time allows for
    // tick steps, and the count must exceed 160.
    const int gone = ticksUntil([&] { return app_->uvod == nullptr; });
    EXPECT_NEAR(platform::Player::instance().time(), 6.5, 0.041);
    EXPECT_GT(gone, 160);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(clip->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // Four ticks after the clip is gone there is still no `dataSaver`, and the fifth tick creates
    // it.
    ticks(4);
    EXPECT_EQ(DataSaver::instance()->dataSaver, nullptr);
    ticks(1);
    ASSERT_NE(DataSaver::instance()->dataSaver, nullptr);
    EXPECT_EQ(DataSaver::instance()->rootApplication, app_);
    EXPECT_EQ(countLine(log, "DataSaver init"), 1u);
    // Settings read (new ones on a first start), the menu and the album made, the slots listed.
    EXPECT_EQ(DataSaver::instance()->settingsData()["quality"].toString(), "high");
    EXPECT_EQ(DataSaver::instance()->settingsData()["fullscreen"].toString(), "off");
    ASSERT_NE(app_->menuHandler, nullptr);
    EXPECT_EQ(app_->menuHandler->parent(), app_->menuContainer);
    EXPECT_EQ(app_->menuHandler->rootApplication.lock(), app_);
    // The menu movie is decoded in a later frame, after the slots have been listed.
    EXPECT_FALSE(app_->menuHandler->isInIntroScreen);
    // One more tick decodes the menu movie and enters the intro screen. The album exists by then
    // but is not yet on the display list.
    ticks(1);
    EXPECT_TRUE(app_->menuHandler->isInIntroScreen);
    ASSERT_NE(app_->cards, nullptr);
    EXPECT_EQ(app_->cards->parent(), nullptr);
    EXPECT_EQ(DataSaver::instance()->dataSaver->slots().size(), 8u);
    EXPECT_FALSE(DataSaver::instance()->hasAutoSlot());
}

TEST_F(PomelinIOSTest, ATapEndsTheIntroAtOnceAndOnlyOnce) {
    startApp();
    ticks(10);
    platform::Player::instance().touch().begin(0, 500, 300);
    // The tap arrives ahead of frame 11, while the frame count still reads 10; the saves open five
    // frame counts later.
    ticks(1);
    EXPECT_EQ(app_->uvod, nullptr);
    ticks(3);
    EXPECT_EQ(DataSaver::instance()->dataSaver, nullptr);
    ticks(1);
    EXPECT_NE(DataSaver::instance()->dataSaver, nullptr);
    platform::Player::instance().touch().end(0, 500, 300);
    // Running far past the clip's own end must not start a second save init or a second intro
    // screen.
    ticks(250);  // well past the 6.5 s the clip would have played
    EXPECT_EQ(countLine(log, "DataSaver init"), 1u);
    EXPECT_EQ(countLine(log, "MenuHandler intro screen"), 1u);
}

TEST_F(PomelinIOSTest, StoredSettingsAreLoadedAndCompleted) {
    std::ofstream(root_ / "saves" / "verdigroveIOS.json")
        << R"({"settings": {"size": 72, "quality": "low", "language": "cs"}})";
    startToMenu();
    const Value& settings = DataSaver::instance()->settingsData();
    EXPECT_EQ(settings["size"].toInt(), 72);
    EXPECT_EQ(settings["quality"].toString(), "low");
    EXPECT_EQ(settings["fullscreen"].toString(), "on");
    EXPECT_EQ(settings["volume"].toInt(), 1);
}

TEST_F(PomelinIOSTest, AllowMenuSwitchesTheMenuOnlyOnChange) {
    startToMenu();
    auto menu = countingMenu();
    app_->setAllowMenu(false);
    // The repeated `false` is not a change, so `disableMenuHandler` runs only once.
    app_->setAllowMenu(false);
    EXPECT_EQ(menu->disabled, 1);
    EXPECT_FALSE(app_->allowMenu());
    EXPECT_FALSE(menu->menuOnOff);

    app_->setSkipButtonVisible(true);
    EXPECT_TRUE(app_->skipButtonVisible());
    const int enabledBefore = menu->enabled;
    app_->setAllowMenu(true);
    EXPECT_TRUE(app_->allowMenu());
    // While the skip button is visible, allowing the menu neither enables it nor turns `menuOnOff`
    // on. Hiding the skip button turns it on.
    EXPECT_EQ(menu->enabled, enabledBefore);  // the skip button keeps the menu off
    EXPECT_FALSE(app_->menuOnOff());

    app_->setSkipButtonVisible(false);
    EXPECT_FALSE(app_->skipButtonVisible());
    EXPECT_TRUE(app_->menuOnOff());
}

TEST_F(PomelinIOSTest, DisablingTheMenuClosesAnOpenOverlayUnlessAskedByAllowMenu) {
    startToMenu();
    auto level = std::make_shared<OverlayLevel>();
    LevelLoader::instance()->verdigroveLoader->level = level;
    level->opened = "map";
    // With `true`, the open map stays open. With `false`, the open overlay is closed by its own
    // method: map by `closeMap`, cards by `closeKarty`.
    app_->disableMenuHandler(true);
    EXPECT_TRUE(level->calls.empty());
    app_->disableMenuHandler(false);
    level->opened = "cards";
    app_->disableMenuHandler(false);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"closeMap", "closeKarty"}));
}

TEST_F(PomelinIOSTest, TheAlbumGoesUnderTheMenuOnce) {
    startToMenu();
    auto album = std::make_shared<CountingAlbum>();
    app_->cards = album;
    // Removing before any add does not close the album.
    app_->removeCards();
    EXPECT_EQ(album->closed, 0);

    app_->addCards();
    // Each add calls the album's `addCards`, but the album is one child at index 0, under the
    // menu. Only the first removal closes it.
    app_->addCards();
    EXPECT_EQ(album->added, 2);
    EXPECT_EQ(app_->menuContainer->getChildIndex(album), 0);
    EXPECT_EQ(app_->menuContainer->numChildren(), 2);  // the album and the menu

    app_->removeCards();
    EXPECT_EQ(album->closed, 1);
    EXPECT_FALSE(app_->menuContainer->contains(album));
    app_->removeCards();
    EXPECT_EQ(album->closed, 1);
}

TEST_F(PomelinIOSTest, BackToMenuWithAndWithoutALevel) {
    startToMenu();
    app_->setAllowMenu(false);
    app_->menuHandler->removeIntroScreen();
    log.clear();
    app_->backToMenu();
    EXPECT_EQ(countLine(log, "Pomelin backToMenu"), 1u);
    // Without a level there is no content to unload. Either way the menu is allowed again and the
    // intro screen comes back.
    EXPECT_EQ(countLine(log, "Pomelin has content"), 0u);
    EXPECT_TRUE(app_->allowMenu());
    EXPECT_TRUE(app_->menuHandler->isInIntroScreen);

    auto level = std::make_shared<RecordingLevel>();
    LevelLoader::instance()->verdigroveLoader->level = level;
    app_->menuHandler->removeIntroScreen();
    app_->backToMenu();
    // With a level set, `backToMenu` logs its content and leaves the loader with no content.
    EXPECT_EQ(countLine(log, "Pomelin has content"), 1u);
    EXPECT_EQ(LevelLoader::instance()->content(), nullptr);
    EXPECT_TRUE(app_->menuHandler->isInIntroScreen);
}

TEST_F(PomelinIOSTest, ALoadedSlotStartsItsLevel) {
    startToMenu();
    auto world = WorldModel::instance();
    world->levels.at(0)["currentLevelId"] = 3;
    // Builds an auto-slot record from the world's levels, with the first level's `currentLevelId`
    // set to 3. The reset world must get that value back from the slot.
    auto record = Value::object({{"version", Value::null()}, {"type", "regular"}});
    auto levels = Value::array();
    for (const auto& level : world->levels)
        levels.push(level);
    record["levels"] = levels;
    DataSaver::instance()->saveData("slotAuto", record);
    world->reset();
    log.clear();

    // Loading restores the level data, creates the level and shows the loading animation.
    app_->loadSlot(true);
    EXPECT_EQ(world->levels.at(0)["currentLevelId"].toInt(), 3);
    EXPECT_EQ(countLine(log, "LIOS loadLevel create"), 1u);
    EXPECT_NE(app_->loadingAnimation, nullptr);
}

TEST_F(PomelinIOSTest, SmallOperations) {
    startApp();
    // The second argument defaults to "main", and the path is prefixed with "app:/".
    EXPECT_EQ(app_->getFileUrl("data/01/1_04.swf"), app_->getFileUrl("data/01/1_04.swf", "main"));
    EXPECT_EQ(app_->getFileUrl("data/01/1_04.swf"), "app:/data/01/1_04.swf");
    app_->exitHandler();
    EXPECT_EQ(countLine(log, "pomelin exitHandler"), 1u);
    // Before the menu exists the menu hooks have nothing to reach.
    EXPECT_THROW(app_->hidePanels(), platform::NullReferenceError);
}

}  // namespace
}  // namespace verdigrove::core::testing
