/*
 * Drives MenuHandler through the shared MenuFixture, stepping the player frame by frame with ticks
 * and tapping display children. After each step it checks the menu's visible state, its log lines
 * and its sound channels. The tests cover start-up and the intro screen with its fades and intro
 * film, and the built-in menu used when the movie file is missing, malformed or incomplete. They
 * also cover the menu symbol, the skip button, the border pieces and calls made before any movie
 * is loaded. At 24 steps per second, each duration is checked as step counts on either side of the
 * expected moment.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "platform/display/InteractiveObject.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MenuFallback.h"

namespace verdigrove::core::testing {
namespace {

// Adds to MenuFixture a capture of the log lines written during each test and a check on the menu
// music.
class MenuHandlerTest : public MenuFixture {
  protected:
    // Collects log lines; tests clear it before the steps they count, so earlier lines do not add
    // to the counts.
    platform::LogCapture log;

    // The menu music plays on channel 0 of the sound manager singleton, so a held channel 0 means
    // the music is on.
    bool musicPlaying() const { return MenuSoundManager::instance()->hasChannel(0); }
};

// ---- Start-up and intro screen ----

TEST_F(MenuHandlerTest, TheMenuMovieArrivesAFrameLaterAndShowsTheIntroScreen) {
    // After start-up the handler exists, but its movie content is not attached until the next
    // step.
    startToMenuMade();
    auto& m = menu();
    EXPECT_TRUE(m.menuCreated);
    EXPECT_EQ(m.menuContent, nullptr);
    EXPECT_FALSE(m.isInIntroScreen);
    ticks(1);

    // Once the movie is in, the intro screen sits at the bottom of the content (index 0) and the
    // menu clip rests on frame 1.
    ASSERT_NE(m.menuContent, nullptr);
    EXPECT_FALSE(m.usesFallbackMenu());
    EXPECT_TRUE(m.isInIntroScreen);
    EXPECT_EQ(m.menuContent->getChildIndex(introScreen()), 0);
    EXPECT_TRUE(introScreen()->visible());
    EXPECT_FALSE(introScreen()->getChildByName("masking")->visible());
    EXPECT_FALSE(introScreen()->getChildByName("continueText")->visible());  // no auto slot
    EXPECT_FALSE(rootChild("skipButton")->visible());
    EXPECT_EQ(menuFrame(), 1);
    EXPECT_FALSE(menuClip()->isPlaying());
    EXPECT_TRUE(child("menuSymbol")->visible());
    EXPECT_DOUBLE_EQ(child("menuSymbol")->alpha(), 0.6);
    EXPECT_FALSE(child("squareButton")->visible());
    // Every panel and page child stays hidden until the panel opens.
    for (const char* hidden : {"loadIkony", "confirm", "quit", "o0", "o6", "button0", "button3", "loadButton",
                               "closeButton", "loadConfirmButton", "aQuorselButton", "aT3Button"})
        EXPECT_FALSE(child(hidden)->visible()) << hidden;
    EXPECT_TRUE(m.menuOnOff);
    // Each start-up line is logged exactly once; a second count would mean the panels or the intro
    // screen were set up twice.
    EXPECT_EQ(countLine(log, "initPanels end"), 1u);
    EXPECT_EQ(countLine(log, "MenuHandler intro screen"), 1u);

    // The fade-in covers the menu for its 17 frames and then goes by itself.
    ASSERT_NE(m.fadeIntro, nullptr);
    // The fade-in is a child of the handler itself, on top of all its other children, so it covers
    // the content.
    EXPECT_EQ(m.fadeIntro->parent().get(), &m);
    EXPECT_EQ(m.getChildIndex(m.fadeIntro), m.numChildren() - 1);
    // 17 steps after arrival the fade-in has removed itself and the reference is cleared.
    ticks(17);
    EXPECT_EQ(m.fadeIntro, nullptr);

    // The save system's later calls for the images load nothing again.
    auto content = m.menuContent;
    // A repeated image-loaded call must keep the same content object and must not log the intro
    // screen again.
    m.imageDataLoadedHandler();
    ticks(2);
    EXPECT_EQ(m.menuContent, content);
    EXPECT_EQ(countLine(log, "MenuHandler intro screen"), 1u);
}

TEST_F(MenuHandlerTest, TheMenuSoundsLoadOneAfterTheOtherAndTheMusicStartsAfterOneSecond) {
    // startToIntroScreen has already issued the music request; the jingle is requested one step
    // later, once the music has loaded.
    startToIntroScreen();
    const auto& requests = backend_->requests();
    ASSERT_EQ(requests.size(), 1u);
    ticks(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "data/sound/core/menu.mp3");
    EXPECT_EQ(requests[1], "data/sound/core/zisk_karty.mp3");

    // The movie arrives ahead of its frame step: a second later is 24 frame steps after that.
    ticks(22);
    // With the step before counted, 1 + 22 = 23 steps leave the music off and the 24th starts it:
    // one second at 24 steps per second.
    EXPECT_FALSE(musicPlaying());
    ticks(1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(MenuSoundManager::instance()->channelsPlaying.at(0), "menu");
    // The music plays at full volume.
    EXPECT_DOUBLE_EQ(MenuSoundManager::instance()->mVolumes.at(0), 1);
}

TEST_F(MenuHandlerTest, WithoutAnAutoSlotATapStartsTheIntroFilm17FramesAndAFifthLater) {
    // startToIntroScreenReady waits out the fade-in, so the tap reaches the continue button.
    startToIntroScreenReady();
    auto screen = introScreen();
    // Input arrives ahead of the frame step, so the frame of the tap counts as frame 0.
    tap(screen->getChildByName("continueButton"));
    auto& m = menu();
    EXPECT_NE(m.fadeIntroOut, nullptr);  // frame 2
    // The fade-out lasts 17 frames: the 2 reached with the tap plus 14 more keep the screen, and
    // the next step removes it.
    ticks(14);
    EXPECT_TRUE(m.isInIntroScreen);
    ticks(1);  // 17 frames
    EXPECT_FALSE(m.isInIntroScreen);
    EXPECT_FALSE(m.menuContent->contains(screen));
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(app_->currentVideo(), "");
    // The film does not start when the intro screen goes; it waits 5 more steps, about a fifth of
    // a second.
    ticks(4);
    EXPECT_EQ(app_->currentVideo(), "");
    ticks(1);
    EXPECT_EQ(app_->currentVideo(), "intro");
    EXPECT_EQ(countLine(log, "playIntro"), 1u);
    // The tap came before the menu music: it never starts.
    EXPECT_FALSE(musicPlaying());
}

TEST_F(MenuHandlerTest, WithAnAutoSlotTheCaptionShowsAndATapResumesIt) {
    // The true argument gives the saves an auto slot, which makes the caption visible.
    writeSaves({}, true);
    startToIntroScreenReady();
    EXPECT_TRUE(introScreen()->getChildByName("continueText")->visible());
    tap(introScreen()->getChildByName("continueButton"));
    // With an auto slot the tap resumes the saved game: its data handler logs one step after these
    // 19, and the intro film never plays.
    ticks(19);
    EXPECT_EQ(lineIndex(log, "dataLoadedHandler levelsLength:1"), -1);
    ticks(1);
    EXPECT_NE(lineIndex(log, "dataLoadedHandler levelsLength:1"), -1);
    EXPECT_EQ(countLine(log, "playIntro"), 0u);
}

TEST_F(MenuHandlerTest, TheFadeInTakesEveryTouch) {
    // Unlike the Ready start, the fade-in still covers the screen here, so the tap is absorbed; 40
    // steps later the intro screen is still up and no film has played.
    startToIntroScreen();
    tap(introScreen()->getChildByName("continueButton"));
    ticks(40);
    EXPECT_TRUE(menu().isInIntroScreen);
    EXPECT_EQ(countLine(log, "playIntro"), 0u);
}

TEST_F(MenuHandlerTest, ReturningToTheMenuShowsTheIntroScreenAgainWithTheMusicAfterHalfASecond) {
    startToIntroScreenReady();
    // Ten more steps reach past the one-second start of the music.
    ticks(10);
    ASSERT_TRUE(musicPlaying());
    auto screen = introScreen();
    auto& m = menu();
    // Removing the screen detaches it from the root and fades out the music.
    m.removeIntroScreen();
    EXPECT_FALSE(m.isInIntroScreen);
    EXPECT_EQ(rootChild("introScreen"), nullptr);
    ticks(4);  // the 0.1 s fade-out of the music ends with a hard stop
    EXPECT_FALSE(musicPlaying());

    // Nothing happens to an intro screen that is not active.
    log.clear();
    m.removeIntroScreen();
    EXPECT_FALSE(m.isInIntroScreen);

    // An auto slot written meanwhile shows on the caption of the screen shown again.
    auto record = platform::Value::object(
        {{"version", "1"}, {"type", "regular"}, {"levels", platform::Value::array()}});
    // The record is saved under the auto slot and the slots are refreshed before the return, so
    // the screen shown again reads it.
    DataSaver::instance()->saveData("slotAuto", record);
    DataSaver::instance()->returnSlots();
    app_->backToMenu();
    // backToMenu reattaches the same screen object at index 0 rather than building a new one.
    EXPECT_TRUE(m.isInIntroScreen);
    EXPECT_EQ(m.menuContent->getChildIndex(screen), 0);
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(screen->getChildByName("continueText")->visible());
    // Half a second is 12 steps: the menu is still silent after 11 and playing by the 13th.
    ticks(11);
    EXPECT_FALSE(musicPlaying());
    ticks(2);
    EXPECT_TRUE(musicPlaying());

    // While the music still plays, a return schedules nothing more: once the long fade-out has
    // stopped it, the menu stays silent.
    m.removeIntroScreen(2);
    app_->backToMenu();
    // 60 steps, 2.5 s, leave time for the fade-out to end and for a second start, had one been
    // scheduled.
    ticks(60);
    EXPECT_FALSE(musicPlaying());
}

TEST_F(MenuHandlerTest, TheMenuClipRestsOnFrame10AndReturnsFromFrame15ToFrame1) {
    startToIntroScreenReady();
    // Frame 10 holds a stop: playing from 6 runs up to it and rests there.
    menuClip()->gotoAndPlay(6);
    ticks(10);
    EXPECT_EQ(menuFrame(), 10);
    EXPECT_FALSE(menuClip()->isPlaying());
    // From 11, four steps reach frame 15, whose action returns the clip to frame 1 and stops it in
    // the same step.
    menuClip()->gotoAndPlay(11);
    ticks(4);
    EXPECT_EQ(menuFrame(), 1);
    EXPECT_FALSE(menuClip()->isPlaying());
}

// ---- A menu movie that cannot be used ----

TEST_F(MenuHandlerTest, AnUnusableMenuMovieIsReportedAndTheBuiltInMenuStillStartsTheGame) {
    // Each case writes or deletes the movie file and expects a log line that starts with its
    // report.
    struct Case {
        const char* what;
        std::string contents;  // empty: no file at all
        const char* report;
    };
    // The movie has a stage and the two top-level children but none of their inner ones, so the
    // first missing path is reported.
    platform::MovieBuilder bare("menu.movie.json");
    bare.stage(960, 600);
    bare.symbol("thing").rect(0, 0, 10, 10, 0xFF0000);
    bare.timeline().place("introScreen", "thing");
    bare.timeline().place("menu", "thing");
    const std::vector<Case> cases = {
        {"missing", "", "MenuHandler menu movie could not be read: data/menu/menu.swf "},
        {"malformed", "{\"format\": \"verdigrove-movie\", \"version\": 1, \"timeline\": {\"frames\": 0}}",
         "MenuHandler menu movie rejected: "},
        {"lacking", bare.toJson(),
         "MenuHandler menu movie data/menu/menu.swf lacks: introScreen.continueButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown then SetUp give each case a fresh fixture, so a handler from the previous case
        // cannot leak into the next.
        TearDown();
        SetUp();
        platform::LogCapture lines;
        const auto file = root_ / "data/menu/menu.movie.json";
        if (c.contents.empty()) {
            std::filesystem::remove(file);
        } else {
            std::ofstream(file) << c.contents;
        }
        startToIntroScreenReady();
        auto& m = menu();
        EXPECT_TRUE(m.usesFallbackMenu());
        bool reported = false;
        // rfind from position 0 can only match at the start, so this tests each line for the
        // report as a prefix.
        for (const std::string& line : lines.lines())
            reported = reported || line.rfind(c.report, 0) == 0;
        EXPECT_TRUE(reported);
        EXPECT_EQ(countLine(lines, "MenuHandler shows the built-in menu"), 1u);
        // The built-in menu must itself carry every child the handler binds to.
        EXPECT_TRUE(MenuFallback::missingChildren(m.menuContent).empty());
        EXPECT_TRUE(m.isInIntroScreen);
        EXPECT_FALSE(rootChild("skipButton")->visible());
        tap(introScreen()->getChildByName("continueButton"));
        // 25 steps cover the 17-step fade-out and the 5-step wait for the film.
        ticks(25);
        EXPECT_EQ(app_->currentVideo(), "intro");
    }
}

TEST_F(MenuHandlerTest, ThePackagedMenuMovieHasEveryChildTheMenuBindsTo) {
    startToIntroScreen();
    EXPECT_FALSE(menu().usesFallbackMenu());
    // missingChildren lists the paths of bound children absent from the content; the first one is
    // printed on failure.
    auto missing = MenuFallback::missingChildren(menu().menuContent);
    EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : missing.front());
    // The menu clip has the panel's 15 frames, the icon strip one per chapter.
    EXPECT_EQ(menuClip()->totalFrames(), 15);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(child("loadIkony"))->totalFrames(), 9);
    // Children can differ from frame to frame, so all 15 frames are checked.
    for (int frame = 1; frame <= 15; ++frame) {
        menuClip()->gotoAndStop(frame);
        EXPECT_TRUE(MenuFallback::missingChildren(menu().menuContent).empty()) << "frame " << frame;
    }
}

// ---- Menu symbol, skip button and border ----

TEST_F(MenuHandlerTest, EnablingAndDisablingTheMenuTakesTheLevelAlongOnlyWhenAsked) {
    startToIntroScreenReady();
    auto& m = menu();
    auto symbol = child("menuSymbol");

    m.disableMenuHandler(true);  // no level: only the menu
    EXPECT_FALSE(m.menuOnOff);
    EXPECT_FALSE(symbol->visible());
    m.enableMenuHandler(true);
    EXPECT_TRUE(m.menuOnOff);
    EXPECT_TRUE(symbol->visible());

    // With a level present, only the true argument reaches it: the level logs its own disable and
    // its inventoryOpen becomes 6, and enableMenuHandler(true) sets it back to 0.
    auto level = putLevel();
    log.clear();
    m.disableMenuHandler(false);
    EXPECT_EQ(countLine(log, "Level disableMenuHandler"), 0u);
    m.disableMenuHandler(true);
    EXPECT_EQ(countLine(log, "Level disableMenuHandler"), 1u);
    EXPECT_EQ(level->inventoryOpen, 6);
    m.enableMenuHandler(true);
    EXPECT_EQ(level->inventoryOpen, 0);
    // Enabling restores the symbol at its resting alpha of 0.6.
    EXPECT_TRUE(symbol->visible());
    EXPECT_DOUBLE_EQ(symbol->alpha(), 0.6);
}

TEST_F(MenuHandlerTest, DisablingTheMenuClosesAnOpenPanelAndLeavesTheSymbolHidden) {
    startToIntroScreenReady();
    // A tap on the symbol and 10 steps open the panel to its resting frame 10.
    tap(child("menuSymbol"));
    ticks(10);
    ASSERT_EQ(menuFrame(), 10);
    // Disabling drops the state to closed at once; the 5 further steps play the closing frames 11
    // to 15, which end on frame 1.
    menu().disableMenuHandler();
    EXPECT_FALSE(child("menuSymbol")->visible());
    EXPECT_FALSE(child("loadButton")->visible());
    EXPECT_EQ(menu().menuState, "closed");
    ticks(5);
    EXPECT_EQ(menuFrame(), 1);
}

TEST_F(MenuHandlerTest, TheSymbolShowsOnlyOnClosedOrClosingFrames) {
    startToIntroScreenReady();
    auto symbol = child("menuSymbol");
    for (int frame = 1; frame <= 15; ++frame) {
        // The symbol is hidden before each frame, so each check sees only what showMenuSymbol
        // decides for that frame: shown on 1 and on 11 to 15, hidden on 2 to 10.
        menu().hideMenuSymbol();
        menuClip()->gotoAndStop(frame);
        menu().showMenuSymbol();
        EXPECT_EQ(symbol->visible(), frame == 1 || frame > 10) << frame;
        EXPECT_DOUBLE_EQ(symbol->alpha(), 0.6);
    }
}

TEST_F(MenuHandlerTest, TheSymbolFadesOutAndInOverThreeTenths) {
    startToIntroScreenReady();
    auto symbol = child("menuSymbol");
    // 0.3 s at 24 steps per second is 7.2 steps, so 8 steps reach the end of each fade; a
    // faded-out symbol stays visible at alpha 0.
    menu().hideMenuSymbolAlpha();
    ticks(8);
    EXPECT_DOUBLE_EQ(symbol->alpha(), 0);
    EXPECT_TRUE(symbol->visible());
    menu().showMenuSymbolAlpha();
    ticks(8);
    EXPECT_DOUBLE_EQ(symbol->alpha(), 0.6);
    // The at-once variant sets alpha 0.6 without waiting for a step.
    symbol->setAlpha(0.1);
    menu().showMenuSymbolAlphaAtOnce();
    EXPECT_DOUBLE_EQ(symbol->alpha(), 0.6);
}

TEST_F(MenuHandlerTest, TheSkipButtonSwitchesTheMenuOffAndPassesItsTapToTheShellOnce) {
    startToIntroScreenReady();
    auto& m = menu();
    auto level = putLevel();
    auto skip = rootChild("skipButton");

    // Shown, the skip button turns the menu off and hides the symbol; with a level present, the
    // level's inventoryOpen goes to 6.
    m.displaySkipButton();
    m.displaySkipButton();  // a second film start must not double the tap
    EXPECT_TRUE(skip->visible());
    EXPECT_TRUE(app_->skipButtonVisible());
    EXPECT_FALSE(m.menuOnOff);
    EXPECT_FALSE(child("menuSymbol")->visible());
    EXPECT_EQ(level->inventoryOpen, 6);

    log.clear();
    // One tap logs the shell's skip handler once despite the two displays; it hides the button and
    // switches the menu back on with the level's inventoryOpen at 0.
    tap(skip);
    EXPECT_EQ(countLine(log, "ROOTAPP skipHandler"), 1u);
    EXPECT_FALSE(skip->visible());
    EXPECT_TRUE(m.menuOnOff);
    EXPECT_TRUE(child("menuSymbol")->visible());
    EXPECT_DOUBLE_EQ(child("menuSymbol")->alpha(), 0.6);
    EXPECT_EQ(level->inventoryOpen, 0);

    // Hidden, it takes no touch; hiding it again still switches the menu on.
    tap(skip);
    EXPECT_EQ(countLine(log, "ROOTAPP skipHandler"), 1u);
    m.disableMenuHandler();
    // hideSkipButton switches the menu on even after disableMenuHandler has switched it off.
    m.hideSkipButton();
    EXPECT_TRUE(m.menuOnOff);
}

TEST_F(MenuHandlerTest, TheBorderPairFollowsTheScreenRatioWhateverTheArgument) {
    startToIntroScreen();
    struct Case {
        int ratioSwitch;
        bool sides;      // r1 and r3
        bool topBottom;  // r2 and r4
    };
    // ratioSwitch 1 and 4 show the top and bottom pieces, 3 shows none, and 2, 5 and 0 show the
    // side pieces; the type 1, 4 or 9 changes nothing.
    for (const Case& c : std::vector<Case>{{1, false, true},
                                           {4, false, true},
                                           {3, false, false},
                                           {2, true, false},
                                           {5, true, false},
                                           {0, true, false}}) {
        app_->ratioSwitch = c.ratioSwitch;
        for (int type : {1, 4, 9}) {
            menu().setBorder(type);
            EXPECT_EQ(child("r1")->visible(), c.sides) << c.ratioSwitch;
            EXPECT_EQ(child("r3")->visible(), c.sides) << c.ratioSwitch;
            EXPECT_EQ(child("r2")->visible(), c.topBottom) << c.ratioSwitch;
            EXPECT_EQ(child("r4")->visible(), c.topBottom) << c.ratioSwitch;
        }
    }
    // The border pieces never take touches.
    for (const char* piece : {"r1", "r2", "r3", "r4"})
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(child(piece))->mouseEnabled());
}

TEST_F(MenuHandlerTest, BeforeTheMovieIsInTheLevelsCallsDoNothing) {
    // A handler made directly has no movie content, and every call on it must return without
    // building any.
    auto lone = std::make_shared<MenuHandler>();
    lone->hideMenuSymbol();
    lone->showMenuSymbol();
    lone->hideMenuSymbolAlpha();
    lone->showMenuSymbolAlpha();
    lone->showMenuSymbolAlphaAtOnce();
    lone->hidePanels(true, false);
    lone->setBorder(2);
    lone->removeIntroScreen();
    EXPECT_EQ(lone->menuContent, nullptr);
}

}  // namespace
}  // namespace verdigrove::core::testing
