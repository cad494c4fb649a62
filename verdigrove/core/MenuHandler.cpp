/*
 * Loads the menu movie from disk as bytes, checks that it has every child the menu binds to, and
 * otherwise shows the built-in movie from MenuFallback; both paths end in menuReady. menuReady
 * sets up the intro screen, then the in-game panel, whose bar opens three pages: the chapter
 * picker, the links page and the about page. All touch handling goes through the MouseManager
 * singleton, and each page's handlers are registered when it opens and removed when another page
 * opens or the panel closes. Shared state such as menuContent, currentSaveIndex, currentSave,
 * lastPoint and isInIntroScreen ties the handlers together. Start-up needs begin() first; the menu
 * is built only once imageDataLoadedHandler runs.
 */
#include "verdigrove/core/MenuHandler.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <string_view>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/display/InteractiveObject.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/files/FileStream.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/loading/Loader.h"
#include "platform/runtime/Player.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/URLNavigator.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MenuFallback.h"
#include "verdigrove/core/MenuLinks.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::core {

namespace {

using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

// Resolved through the root application's getFileUrl, and also named in the log lines when the
// movie is missing or incomplete.
constexpr const char* MENU_PATH = "data/menu/menu.swf";
// The channel the menu music fades in and out on; addIntroScreen checks whether it is already
// playing before scheduling the music.
constexpr int MENU_MUSIC_CHANNEL = 0;
// The alpha the menu symbol returns to every time it is shown; the alpha tweens fade it between 0
// and this value.
constexpr double SYMBOL_ALPHA = 0.6;
// Alpha of the two bar icons whose pages are not shown; setPageIcons gives the shown page's icon
// 1.
constexpr double BAR_ICON_ALPHA = 0.5;
// A touch that ends this close to where it began, both ways, is a tap.
constexpr double MENU_TAP_DISTANCE = 10;
// The yes/no boxes split at the middle of the 960-unit stage, left meaning yes.
constexpr double YES_NO_SPLIT = 480;
// Compared with MouseManager::mVelX in browseHandler: below -20 browses to the next chapter, above
// +20 to the previous one.
constexpr double MENU_SWIPE_SPEED = 20;
// Used both as the length, in frames, of each cover's tween and as the delay before the intro
// screen is left or a chosen chapter is started.
constexpr int FADE_FRAMES = 17;

// Frames of the `menu` clip.
constexpr int FRAME_CLOSED = 1;
constexpr int FRAME_CHAPTERS = 2;
constexpr int FRAME_ABOUT = 3;
constexpr int FRAME_THANKS = 4;
constexpr int FRAME_LINKS = 5;
constexpr int FRAME_OPENING = 6;
// enterFrameHandler stops the clip here, so the opening animation runs from FRAME_OPENING through
// this frame. Frames 2 to 10 count as open in openMenu and showMenuSymbol.
constexpr int FRAME_OPEN = 10;
constexpr int FRAME_CLOSING = 11;
// On reaching this frame enterFrameHandler jumps back to FRAME_CLOSED, so the closing animation
// runs from frame 11 to 15.
constexpr int FRAME_CLOSING_END = 15;

// Chapter 0 starts a new game; chapters 1 to 8 load save slots 0 to 7 (chapterConfirmed subtracts
// one).
constexpr int CHAPTER_COUNT = 9;
// Per chapter (0 new game, 1-8 checkpoints): its button, its handler and its large picture.
constexpr const char* CHAPTER_BUTTONS[CHAPTER_COUNT] = {
    "button0", "button1", "button2", "button2b", "button3", "button3b", "button4", "button5", "button6"};
// Same order as CHAPTER_BUTTONS and the handler table in populateSaves, so one index picks the
// button, the handler and the picture.
constexpr const char* CHAPTER_PICTURES[CHAPTER_COUNT] = {"o0",  "o1", "o2", "o2b", "o3",
                                                         "o3b", "o4", "o5", "o6"};
using Handler = void (MenuHandler::*)();

// The bar's three page buttons; each has an icon inside `blackBar` named with "Icon" after the
// button's name.
constexpr const char* PAGE_BUTTONS[] = {"loadButton", "quorselButton", "aboutButton"};
// Same order as the handler table in quorselClickHandler, and the position is the index openLink
// passes to MenuLinks::ALL.
constexpr const char* LINK_BUTTONS[] = {"aQuorselButton", "aFBButton",   "aTWButton", "aMerchButton",
                                        "aPimbrelButton", "aRothButton", "aT3Button"};

// Every log line of the menu goes through the Console singleton.
void menuLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Null when no level is loaded, so every caller checks it before use.
std::shared_ptr<Level> runningLevel() {
    return LevelLoader::instance()->content();
}

}  // namespace

// ---- Children of the menu movie ----

PomelinIOS& MenuHandler::root() const {
    // rootApplication is weak; it is locked on each call and handed to platform::deref with a name
    // for its error.
    return platform::deref(rootApplication.lock(), "rootApplication");
}

// Looked up on every call rather than kept, so it works alike for the loaded movie and for the
// fallback built in useFallbackMenu.
std::shared_ptr<platform::MovieClip> MenuHandler::menuClip() const {
    return platform::as<platform::MovieClip>(
        platform::deref(menuContent, "menuContent").getChildByName("menu"), "menu");
}

// A missing child throws a NullReferenceError carrying its path, such as "menu.confirm", so a
// handler stops at the first absent child.
std::shared_ptr<platform::DisplayObject> MenuHandler::menuChild(const std::string& name) const {
    auto child = menuClip()->getChildByName(name);
    if (!child) throw platform::NullReferenceError("menu." + name);
    return child;
}

// The page icons sit inside `blackBar`, one level below the other menu children.
std::shared_ptr<platform::DisplayObject> MenuHandler::barIcon(const std::string& name) const {
    auto bar = platform::as<platform::DisplayObjectContainer>(menuChild("blackBar"), "blackBar");
    auto icon = bar->getChildByName(name);
    if (!icon) throw platform::NullReferenceError("menu.blackBar." + name);
    return icon;
}

// The skip button is a child of the movie's root beside `menu`, not of `menu` itself.
std::shared_ptr<platform::DisplayObject> MenuHandler::skipButton() const {
    auto button = platform::deref(menuContent, "menuContent").getChildByName("skipButton");
    if (!button) throw platform::NullReferenceError("skipButton");
    return button;
}

void MenuHandler::setMenuChildVisible(const std::string& name, bool visible) const {
    menuChild(name)->setVisible(visible);
}

// For example loadClickHandler passes (1, 0.5, 0.5): the load icon full, the other two dimmed.
void MenuHandler::setPageIcons(double load, double quorsel, double about) const {
    barIcon("loadButtonIcon")->setAlpha(load);
    barIcon("quorselButtonIcon")->setAlpha(quorsel);
    barIcon("aboutButtonIcon")->setAlpha(about);
}

// Enlarged while a page is open; hidePanels shrinks it back to 140 x 140.
void MenuHandler::growBackdrop() const {
    auto backdrop = menuChild("squareButton");
    backdrop->setWidth(2200);
    backdrop->setHeight(1400);
}

// Touches the level only when one is loaded.
void MenuHandler::holdLevelHud() const {
    if (auto level = runningLevel()) level->inventoryOpen = 6;
}

// Calls rClick2 and then aClick2 on the same target, so every registration in this class goes
// through one path.
void MenuHandler::registerClick(const std::shared_ptr<platform::DisplayObject>& target, Handler handler) {
    auto mouse = MouseManager::instance();
    mouse->rClick2(target);
    mouse->aClick2(target, platform::callback(this, handler), 1);
}

// One callback object is built and given to both rMove2 and aMove2.
void MenuHandler::registerMove(Handler handler) {
    auto mouse = MouseManager::instance();
    const auto fn = platform::callback(this, handler);
    mouse->rMove2(fn);
    mouse->aMove2(fn);
}

void MenuHandler::registerEnd(Handler handler) {
    auto mouse = MouseManager::instance();
    const auto fn = platform::callback(this, handler);
    mouse->rEnd2(fn);
    mouse->aEnd2(fn);
}

void MenuHandler::unregisterClick(const std::string& name) {
    MouseManager::instance()->rClick2(menuChild(name));
}

// Builds the callback the same way registerEnd does, from this object and the same member, and
// passes it to rEnd2.
void MenuHandler::unregisterEnd(Handler handler) {
    MouseManager::instance()->rEnd2(platform::callback(this, handler));
}

// ---- Start-up ----

void MenuHandler::begin() {
    // lc is the loader context handed to loadBytes in loadAndCreateMenu.
    lc.allowCodeImport = true;
    lc.applicationDomain = "current";
    setMouseChildren(true);
    setMouseEnabled(true);
    MenuSoundManager::instance()->init();
    // The menu is created only from imageDataLoadedHandler, so this call starts the path that
    // leads to it.
    DataSaver::instance()->loadImageData();
}

void MenuHandler::imageDataLoadedHandler() {
    // menuCreated keeps a repeated call from building a second menu.
    if (!menuCreated) loadAndCreateMenu();
}

void MenuHandler::loadAndCreateMenu() {
    // Set before anything can throw, so a failed read still counts as created and is not retried
    // by a later imageDataLoadedHandler.
    menuCreated = true;
    // The one request that openLink later points at each link.
    webrequest = std::make_shared<platform::URLRequest>();
    try {
        // The file is read synchronously into memory; only the decoding by the loader finishes
        // later, through the listeners below.
        request = platform::URLRequest(root().getFileUrl(MENU_PATH));
        platform::File file(request.url());
        platform::FileStream stream;
        stream.open(file, "read");
        platform::ByteArray bytes;
        stream.readBytes(bytes, 0, stream.bytesAvailable());
        menuLoader = std::make_shared<platform::Loader>();
        // Weak: the loader is ours.
        auto& info = *menuLoader->contentLoaderInfo();
        info.addEventListener(platform::IOErrorEvent::IO_ERROR,
                              platform::listener(this, &MenuHandler::loadErrorHandler), false, 0, true);
        info.addEventListener(platform::Event::COMPLETE,
                              platform::listener(this, &MenuHandler::loadCompleteHandler), false, 0, true);
        // The outcome arrives later as COMPLETE or IO_ERROR on the loader's info object.
        menuLoader->loadBytes(bytes, lc);
        stream.close();
        bytes.clear();
    } catch (const std::exception& e) {
        // Any failure to open or read the file ends here; the fallback is then made ready on a
        // later turn of the player instead of inside this call.
        menuLog(cat("MenuHandler menu movie could not be read: ", MENU_PATH, " ", platform::errorMessage(e)));
        // Cleared so unwatchLoader and loadCompleteHandler find no loader.
        menuLoader = nullptr;
        useFallbackMenu(true);
    }
}

// Takes off both listeners added in loadAndCreateMenu; does nothing when the loader was already
// dropped.
void MenuHandler::unwatchLoader() {
    if (!menuLoader) return;
    auto& info = *menuLoader->contentLoaderInfo();
    info.removeEventListener(platform::IOErrorEvent::IO_ERROR,
                             platform::listener(this, &MenuHandler::loadErrorHandler));
    info.removeEventListener(platform::Event::COMPLETE,
                             platform::listener(this, &MenuHandler::loadCompleteHandler));
}

void MenuHandler::loadCompleteHandler(platform::Event&) {
    try {
        // Taken off first so neither listener fires again for this loader.
        unwatchLoader();
        auto& loader = platform::deref(menuLoader, "menuLoader");
        loader.setMouseChildren(true);
        loader.setMouseEnabled(true);
        // Checked against MenuFallback's list before the movie is kept; if, say, two children are
        // absent the log reads "lacks: a, b", names joined by ", ".
        const auto missing = MenuFallback::missingChildren(loader.content());
        if (!missing.empty()) {
            std::string names;
            for (const std::string& name : missing)
                names += (names.empty() ? "" : ", ") + name;
            menuLog(cat("MenuHandler menu movie ", MENU_PATH, " lacks: ", names));
            // The rejected movie is unloaded and the fallback built at once, since this already
            // runs from an event.
            loader.unloadAndStop(true);
            menuLoader = nullptr;
            useFallbackMenu(false);
            return;
        }
        // menuContent is the movie's root, but the loader itself is the child added to this
        // handler, so the content stays inside it.
        menuContent = platform::as<platform::MovieClip>(loader.content(), "menu movie");
        addChild(menuLoader);
        menuReady();
    } catch (const std::exception& e) {
        // Failures here, including those from menuReady, are only logged.
        menuLog(cat("MenuHandler loadCompleteHandler EROR ", platform::errorMessage(e)));
    }
}

void MenuHandler::loadErrorHandler(platform::Event& event) {
    unwatchLoader();
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    // Uses the IOErrorEvent's text when the event is one, otherwise the event's type.
    menuLog(cat("MenuHandler menu movie rejected: ", error ? error->text() : event.type()));
    menuLoader = nullptr;
    useFallbackMenu(false);
}

// The fallback movie is added directly, with no loader around it, and fallbackMenu_ records that
// it is in use.
void MenuHandler::useFallbackMenu(bool later) {
    menuLog("MenuHandler shows the built-in menu");
    fallbackMenu_ = true;
    menuContent = MenuFallback::build();
    addChild(menuContent);
    // Holds the handler weakly, so a call posted for later does nothing once the handler is gone.
    auto ready = [self = std::weak_ptr<MenuHandler>(sharedAs<MenuHandler>())] {
        auto menu = self.lock();
        if (!menu) return;
        try {
            menu->menuReady();
        } catch (const std::exception& e) {
            menuLog(cat("MenuHandler loadCompleteHandler EROR ", platform::errorMessage(e)));
        }
    };
    // later is true only on the read-failure path in loadAndCreateMenu.
    if (later) {
        platform::Player::instance().post(ready);
    } else {
        ready();
    }
}

// isInIntroScreen is set first because initIntroScreen, initPanels and addIntroScreen all branch
// on it.
void MenuHandler::menuReady() {
    isInIntroScreen = true;
    initIntroScreen();
    initMenu();
}

// hideSkipButton also calls enableMenuHandler(true), so the menu symbol is shown before the panels
// are set up.
void MenuHandler::initMenu() {
    menuClip()->stop();
    // Weak: we listen on ourselves.
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &MenuHandler::enterFrameHandler),
                     false, 0, true);
    hideSkipButton();
    initPanels();
    addIntroScreen();
}

// Returns when no movie is in yet, since the listener can exist before menuContent.
void MenuHandler::enterFrameHandler(platform::Event&) {
    if (!menuContent) return;
    auto menu = menuClip();
    // Holds the menu on its open frame once the opening animation has played through.
    if (menu->currentFrame() == FRAME_OPEN) menu->stop();
    if (menu->currentFrame() == FRAME_CLOSING_END) menu->gotoAndStop(FRAME_CLOSED);
}

// ---- Intro screen ----

void MenuHandler::initIntroScreen() {
    try {
        // The movie's own reference to its intro screen outlives the clip's removal from the display.
        auto child = platform::deref(menuContent, "menuContent").getChildByName("introScreen");
        // After removeIntroScreen takes the clip out, the lookup returns null and the stored clip
        // is kept; a found child or an empty field takes the lookup's result.
        if (child || !introScreen) introScreen = platform::as<platform::MovieClip>(child, "introScreen");
        if (isInIntroScreen) {
            addIntroScreenListeners();
        } else {
            // A call after the intro was left takes the screen away again instead of wiring its
            // button.
            removeIntroScreen(0.1);
        }
    } catch (const std::exception& e) {
        menuLog(cat("menuHandler initIntroScreen end ERROR:", platform::errorMessage(e)));
    }
}

void MenuHandler::addIntroScreenListeners() {
    try {
        // With no intro screen the wiring is skipped and the deref of `masking` below throws,
        // which is only logged.
        if (introScreen) {
            auto button = introScreen->getChildByName("continueButton");
            if (!button) throw platform::NullReferenceError("introScreen.continueButton");
            registerClick(button, &MenuHandler::continueClickHandler);
            platform::deref(introScreen->getChildByName("continueText"), "introScreen.continueText")
                .setVisible(DataSaver::instance()->hasAutoSlot());
        }
        platform::deref(platform::deref(introScreen, "introScreen").getChildByName("masking"),
                        "introScreen.masking")
            .setVisible(false);
    } catch (const std::exception& e) {
        menuLog(cat("addIntroScreenListeners end ERROR:", platform::errorMessage(e)));
    }
}

void MenuHandler::removeIntroScreenListeners() {
    // Nothing to unhook when no intro screen was ever found.
    if (!introScreen) return;
    if (auto button = introScreen->getChildByName("continueButton"))
        MouseManager::instance()->rClick2(button);
}

void MenuHandler::addIntroScreen() {
    auto& screen = platform::deref(introScreen, "introScreen");
    if (!isInIntroScreen) {
        screen.setVisible(false);
        return;
    }
    auto& content = platform::deref(menuContent, "menuContent");
    // Inserted at index 0 so it lies under `menu` and the skip button.
    if (!content.contains(introScreen)) content.addChildAt(introScreen, 0);
    screen.setVisible(true);
    addFadein();
    menuLog("MenuHandler intro screen");
    // Music is scheduled only when its channel is not already playing: 1 second after the first
    // showing, 0.5 seconds on later ones.
    if (!MenuSoundManager::instance()->hasChannel(MENU_MUSIC_CHANNEL)) {
        TweenMax::delayedCall(wasInited ? 0.5 : 1.0, platform::callback(this, &MenuHandler::startMenuMusic));
        wasInited = true;
    }
}

void MenuHandler::startMenuMusic() {
    MenuSoundManager::instance()->fadeInMusic(5, "menu", MENU_MUSIC_CHANNEL, 1000000);
}

void MenuHandler::continueClickHandler() {
    // Resumes when an auto slot exists, otherwise starts a new game.
    if (DataSaver::instance()->hasAutoSlot()) {
        resumeGameClickHandler();
    } else {
        newIntroGameClickHandler();
    }
}

void MenuHandler::resumeGameClickHandler() {
    leaveIntroScreen(true);
}

void MenuHandler::newIntroGameClickHandler() {
    leaveIntroScreen(false);
}

// Order after the tap: the fade-in cover is dropped, the fade-out cover is added after a delay of
// 2, and the screen is left after FADE_FRAMES, when that cover has played.
void MenuHandler::leaveIntroScreen(bool resume) {
    // Nothing scheduled before the tap may complete after it, the menu music's start among them.
    TweenMax::killAll(false, true, true);
    removeFadein();
    removeFadeout();
    TweenMax::delayedCall(2, platform::callback(this, &MenuHandler::addFadeout), true);
    TweenMax::delayedCall(FADE_FRAMES, platform::callback(this, &MenuHandler::introScreenLeft, resume), true);
}

// The intro is removed and the panel closed first; the game starts 0.2 later, by loading the auto
// slot or playing the intro.
void MenuHandler::introScreenLeft(bool resume) {
    removeIntroScreen(0.1);
    hidePanels(false, false);
    TweenMax::delayedCall(
        0.2, platform::callback(this, resume ? &MenuHandler::resumeGame : &MenuHandler::startNewGame));
}

void MenuHandler::resumeGame() {
    root().loadSlot(true);
}

void MenuHandler::startNewGame() {
    root().playIntro();
}

// Returns when the intro was already left, so the music fades out only once; fadeTime is the
// music's fade length.
void MenuHandler::removeIntroScreen(double fadeTime) {
    if (!isInIntroScreen) return;
    MenuSoundManager::instance()->fadeOutMusic(fadeTime, MENU_MUSIC_CHANNEL, true);
    removeIntroScreenListeners();
    // Cleared before the clip check, so the flag is false even when no intro clip exists.
    isInIntroScreen = false;
    if (!introScreen) return;
    introScreen->setVisible(false);
    if (menuContent && menuContent->contains(introScreen)) menuContent->removeChild(introScreen);
}

// ---- Fades ----

void MenuHandler::addFadein() {
    // A new cover is made each time and the field is nulled by removeFadein when its tween
    // completes.
    fadeIntro = FadeIntroClass.create();
    showFade(fadeIntro, platform::callback(this, &MenuHandler::removeFadein));
}

void MenuHandler::removeFadein() {
    dropFade(fadeIntro);
}

void MenuHandler::addFadeout() {
    // Same as addFadein, for the cover shown on leaving the intro screen or confirming a chapter.
    fadeIntroOut = FadeIntroOutClass.create();
    showFade(fadeIntroOut, platform::callback(this, &MenuHandler::removeFadeout));
}

void MenuHandler::removeFadeout() {
    dropFade(fadeIntroOut);
}

// Both covers: full screen, taking the touches, played through once and then removed.
void MenuHandler::showFade(const std::shared_ptr<platform::MovieClip>& fade, platform::Callback removal) {
    fade->setX(0);
    fade->setY(0);
    // Set from the top-left corner to 1024 x 768.
    fade->setWidth(1024);
    fade->setHeight(768);
    fade->setMouseEnabled(true);
    fade->setMouseChildren(false);
    addChild(fade);
    // Tweens the cover's frame to FADE_FRAMES over FADE_FRAMES frames, then calls the removal
    // given.
    TweenMax::to(fade, FADE_FRAMES,
                 TweenVars().frame(FADE_FRAMES).useFrames(true).onComplete(std::move(removal)));
}

// Takes the field by reference so it is nulled; a second call finds it null and returns.
void MenuHandler::dropFade(std::shared_ptr<platform::MovieClip>& fade) {
    if (!fade) return;
    if (contains(fade)) removeChild(fade);
    fade = nullptr;
}

// ---- Menu symbol, skip button and border ----

void MenuHandler::enableMenuHandler(bool alsoLevel) {
    // menuOnOff gates the backdrop tap in menuUpHandler.
    menuOnOff = true;
    if (menuContent) {
        auto symbol = menuChild("menuSymbol");
        symbol->setVisible(true);
        symbol->setAlpha(SYMBOL_ALPHA);
    }
    if (alsoLevel) {
        if (auto level = runningLevel()) level->enableMenuHandler();
    }
}

// Closes any open page first, so no page stays up while the menu is off.
void MenuHandler::disableMenuHandler(bool alsoLevel) {
    hidePanels(false, false);
    hideMenuSymbol();
    menuOnOff = false;
    if (alsoLevel) {
        if (auto level = runningLevel()) level->disableMenuHandler();
    }
}

void MenuHandler::hideMenuSymbol() {
    if (!menuContent) return;
    auto symbol = menuChild("menuSymbol");
    symbol->setVisible(false);
    // The alpha is reset so the next plain show appears at SYMBOL_ALPHA even after
    // hideMenuSymbolAlpha faded it to 0.
    symbol->setAlpha(SYMBOL_ALPHA);
}

void MenuHandler::showMenuSymbol() {
    if (!menuContent) return;
    const int frame = menuClip()->currentFrame();
    // Skipped while the menu is open or opening (frames 2 to 10); shown on frame 1 or during
    // closing, e.g. frame 12.
    if (frame != FRAME_CLOSED && frame <= FRAME_OPEN) return;
    auto symbol = menuChild("menuSymbol");
    symbol->setVisible(true);
    symbol->setAlpha(SYMBOL_ALPHA);
}

void MenuHandler::hideMenuSymbolAlpha() {
    if (!menuContent) return;
    TweenMax::to(menuChild("menuSymbol"), 0.3, TweenVars().alpha(0));
}

void MenuHandler::showMenuSymbolAlpha() {
    if (!menuContent) return;
    TweenMax::to(menuChild("menuSymbol"), 0.3, TweenVars().alpha(SYMBOL_ALPHA));
}

void MenuHandler::showMenuSymbolAlphaAtOnce() {
    if (!menuContent) return;
    menuChild("menuSymbol")->setAlpha(SYMBOL_ALPHA);
}

void MenuHandler::displaySkipButton() {
    // Turning the menu off, in this handler and in the level, comes before the skip button
    // appears.
    disableMenuHandler(true);
    auto button = skipButton();
    button->setVisible(true);
    registerClick(button, &MenuHandler::skipHandler);
}

void MenuHandler::hideSkipButton() {
    auto button = skipButton();
    button->setVisible(false);
    MouseManager::instance()->rClick2(button);
    // Hiding the skip button turns the menu back on, level included.
    enableMenuHandler(true);
}

void MenuHandler::skipHandler() {
    root().skipHandler();
}

// The argument is not read; the border pieces follow root().ratioSwitch instead.
void MenuHandler::setBorder(int) {
    if (!menuContent) return;
    const char* const pieces[] = {"r1", "r2", "r3", "r4"};
    for (const char* name : pieces) {
        // The pieces never take touches, so they cannot catch taps meant for what lies under them.
        if (auto piece = std::dynamic_pointer_cast<platform::InteractiveObject>(menuChild(name)))
            piece->setMouseEnabled(false);
    }
    bool sides = true;       // r1 and r3
    bool topBottom = false;  // r2 and r4
    // ratioSwitch 1 or 4 shows only r2 and r4, 3 shows none, any other value only r1 and r3.
    switch (root().ratioSwitch) {
        case 1:
        case 4:
            sides = false;
            topBottom = true;
            break;
        case 3:
            sides = false;
            break;
        default:
            break;
    }
    setMenuChildVisible("r1", sides);
    setMenuChildVisible("r3", sides);
    setMenuChildVisible("r2", topBottom);
    setMenuChildVisible("r4", topBottom);
}

// ---- In-game panel ----

void MenuHandler::initPanels() {
    // Three registrations last for the menu's life: the backdrop, the symbol and the close button.
    registerClick(menuChild("squareButton"), &MenuHandler::menuDownHandler);
    registerClick(menuChild("menuSymbol"), &MenuHandler::menuSymbolHandler);
    registerClick(menuChild("closeButton"), &MenuHandler::closeClickHandler);
    setBorder(4);
    // On the intro screen the backdrop is hidden and the symbol shown.
    if (isInIntroScreen) {
        setMenuChildVisible("squareButton", false);
        auto symbol = menuChild("menuSymbol");
        symbol->setVisible(true);
        symbol->setAlpha(SYMBOL_ALPHA);
    }
    // The chapter icon clip stays hidden and stopped until populateSaves.
    auto icons = platform::as<platform::MovieClip>(menuChild("loadIkony"), "loadIkony");
    icons->setVisible(false);
    icons->stop();
    for (const char* name : {"confirm", "quit"})
        setMenuChildVisible(name, false);
    for (const char* name : CHAPTER_PICTURES)
        setMenuChildVisible(name, false);
    for (const char* name : {"loadButtonIcon", "quorselButtonIcon", "aboutButtonIcon"})
        barIcon(name)->setVisible(false);
    for (const char* name : PAGE_BUTTONS)
        setMenuChildVisible(name, false);
    setMenuChildVisible("closeButton", false);
    for (const char* name : CHAPTER_BUTTONS)
        setMenuChildVisible(name, false);
    setMenuChildVisible("loadConfirmButton", false);
    for (const char* name : LINK_BUTTONS)
        setMenuChildVisible(name, false);
    menuLog("initPanels end");
}

void MenuHandler::menuSymbolHandler() {
    if (auto level = runningLevel()) level->inventoryOpen = 2;
    openMenu();
}

// Acts as a toggle: on frames 2 to 10 it closes the panel instead; otherwise it plays the opening
// from frame 6.
void MenuHandler::openMenu() {
    auto menu = menuClip();
    const int frame = menu->currentFrame();
    if (frame != FRAME_CLOSED && frame <= FRAME_OPEN) {
        hidePanels(false, false);
        return;
    }
    menuState = "open";
    menu->gotoAndPlay(FRAME_OPENING);
    setMenuChildVisible("squareButton", true);
    registerClick(menuChild("loadButton"), &MenuHandler::loadClickHandler);
    registerClick(menuChild("quorselButton"), &MenuHandler::quorselClickHandler);
    registerClick(menuChild("aboutButton"), &MenuHandler::aboutClickHandler);
    for (const char* name : {"loadButtonIcon", "quorselButtonIcon", "aboutButtonIcon"})
        barIcon(name)->setVisible(true);
    for (const char* name : PAGE_BUTTONS)
        setMenuChildVisible(name, true);
    setMenuChildVisible("closeButton", false);
    // The symbol is hidden while the panel is open.
    setMenuChildVisible("menuSymbol", false);
    setPageIcons(BAR_ICON_ALPHA, BAR_ICON_ALPHA, BAR_ICON_ALPHA);
}

// Stores where the press began so menuUpHandler can tell a tap from a drag.
void MenuHandler::menuDownHandler() {
    registerEnd(&MenuHandler::menuUpHandler);
    MouseManager::instance()->rDown2(menuChild("squareButton"));
    lastPoint = platform::Point(MouseManager::mMouseX, MouseManager::mMouseY);
    menuLog(cat("d:", MouseManager::mMouseX, " / ", MouseManager::mMouseY));
}

// Re-registers the press before any early return, so the backdrop keeps answering presses.
void MenuHandler::menuUpHandler() {
    unregisterEnd(&MenuHandler::menuUpHandler);
    registerClick(menuChild("squareButton"), &MenuHandler::menuDownHandler);
    menuLog(cat("u:", MouseManager::mMouseX, " / ", MouseManager::mMouseY));
    // For example a press at (100, 100) released at (105, 108) closes the panel; one released at
    // (112, 100) does not.
    if (!lastPoint || !menuOnOff) return;
    if (std::abs(lastPoint->x - MouseManager::mMouseX) >= MENU_TAP_DISTANCE ||
        std::abs(lastPoint->y - MouseManager::mMouseY) >= MENU_TAP_DISTANCE)
        return;
    auto level = runningLevel();
    if (level && level->opened == "cards") return;
    hideBarsAndPanels();
}

void MenuHandler::closeClickHandler() {
    auto level = runningLevel();
    if (level && level->opened == "cards") return;
    hideBarsAndPanels();
}

// With a level loaded the panel closes at once; without one the closing animation plays.
void MenuHandler::hideBarsAndPanels() {
    if (auto level = runningLevel()) {
        level->inventoryOpen = 6;
        hidePanels(false, true);
    } else {
        hidePanels(false, false);
    }
}

// Frame first, then the symbol: jumping to frame 1 or playing from frame 11 both leave
// showMenuSymbol's frame test satisfied, so the symbol shows unless notMenuSymbol is true.
void MenuHandler::hidePanels(bool notMenuSymbol, bool atOnce) {
    // Before the menu movie is in there is no panel to close.
    if (!menuContent) return;
    for (const char* name : PAGE_BUTTONS)
        unregisterClick(name);
    auto menu = menuClip();
    if (atOnce) {
        menu->gotoAndStop(FRAME_CLOSED);
    } else if (menu->currentFrame() != FRAME_CLOSED) {
        // A menu already on frame 1 is not sent through the closing animation again.
        menu->gotoAndPlay(FRAME_CLOSING);
    }
    for (const char* name : PAGE_BUTTONS)
        setMenuChildVisible(name, false);
    for (const char* name : {"closeButton", "quit", "squareButton"})
        setMenuChildVisible(name, false);
    auto backdrop = menuChild("squareButton");
    backdrop->setHeight(140);
    backdrop->setWidth(140);
    if (!notMenuSymbol) showMenuSymbol();
    removeLoadListeners();
    removeAboutListeners();
    removeQuorselListeners();
    // Each page's listeners are taken off, whichever page was open.
    menuState = "closed";
}

void MenuHandler::removeLoadListeners() {
    auto mouse = MouseManager::instance();
    for (const char* name : CHAPTER_BUTTONS)
        mouse->rClick2(menuChild(name));
    mouse->rMove2(platform::callback(this, &MenuHandler::browseHandler));
    mouse->rEnd2(platform::callback(this, &MenuHandler::browseEndHandler));
    mouse->rEnd2(platform::callback(this, &MenuHandler::confirmUpHandler));
    mouse->rDown2(menuChild("loadConfirmButton"));
    for (const char* name : {"loadIkony", "confirm"})
        setMenuChildVisible(name, false);
    for (const char* name : CHAPTER_PICTURES)
        setMenuChildVisible(name, false);
    for (const char* name : CHAPTER_BUTTONS)
        setMenuChildVisible(name, false);
    setMenuChildVisible("loadConfirmButton", false);
    // Reset to -1 so the next populateSaves does not stop early in currentSaveFade and slides in
    // as a forward move; currentSave is kept.
    currentSaveIndex = -1;
}

// Only unhooks the picker's input; pictures and index stay as they are while the chosen chapter
// fades out.
void MenuHandler::removeLoadOnlyListeners() {
    auto mouse = MouseManager::instance();
    for (const char* name : PAGE_BUTTONS)
        unregisterClick(name);
    unregisterClick("button3");
    for (const char* name : CHAPTER_BUTTONS)
        mouse->rClick2(menuChild(name));
    mouse->rMove2(platform::callback(this, &MenuHandler::browseHandler));
    mouse->rEnd2(platform::callback(this, &MenuHandler::browseEndHandler));
    mouse->rEnd2(platform::callback(this, &MenuHandler::confirmUpHandler));
    mouse->rDown2(menuChild("loadConfirmButton"));
}

void MenuHandler::removeAboutListeners() {
    unregisterClick("button3");
    setMenuChildVisible("button3", false);
}

// Unhooks and hides every link button.
void MenuHandler::removeQuorselListeners() {
    for (const char* name : LINK_BUTTONS)
        unregisterClick(name);
    for (const char* name : LINK_BUTTONS)
        setMenuChildVisible(name, false);
}

void MenuHandler::openQuitPanel() {
    menuState = "quit";
    auto quit = menuChild("quit");
    quit->setVisible(true);
    registerClick(quit, &MenuHandler::quitDownHandler);
}

// Ignores presses while the panel is hidden; x below 480 exits the application, e.g. x = 300, and
// any other x closes the panel.
void MenuHandler::quitDownHandler() {
    if (!menuChild("quit")->visible()) return;
    if (MouseManager::mMouseX < YES_NO_SPLIT) {
        platform::NativeApplication::nativeApplication().exit(0);
    } else {
        closeQuitPanel();
    }
}

void MenuHandler::closeQuitPanel() {
    menuState = "";
    auto quit = menuChild("quit");
    quit->setVisible(false);
    MouseManager::instance()->rDown2(quit);
}

// ---- Chapter picker ----

void MenuHandler::loadClickHandler() {
    removeAboutListeners();
    removeQuorselListeners();
    growBackdrop();
    holdLevelHud();
    setPageIcons(1, BAR_ICON_ALPHA, BAR_ICON_ALPHA);
    setMenuChildVisible("closeButton", true);
    auto menu = menuClip();
    // Already on the chapters frame: the first picture slides in; otherwise it is placed at once
    // and the clip jumps to frame 2.
    if (menu->currentFrame() == FRAME_CHAPTERS) {
        populateSaves(false);
    } else {
        populateSaves(true);
        menu->gotoAndStop(FRAME_CHAPTERS);
    }
}

void MenuHandler::populateSaves(bool fadeAtOnce) {
    static constexpr Handler CHAPTER_HANDLERS[CHAPTER_COUNT] = {
        &MenuHandler::newGameClickHandler, &MenuHandler::load1ClickHandler, &MenuHandler::load2ClickHandler,
        &MenuHandler::load2bClickHandler,  &MenuHandler::load3ClickHandler, &MenuHandler::load3bClickHandler,
        &MenuHandler::load4ClickHandler,   &MenuHandler::load5ClickHandler, &MenuHandler::load6ClickHandler};
    auto saver = DataSaver::instance();
    auto icons = platform::as<platform::MovieClip>(menuChild("loadIkony"), "loadIkony");
    // Slot s is chapter s + 1 and uses icons "o" and "c" numbered s + 2: slot 0 gives button1, o2
    // or c2, and load1ClickHandler.
    for (int slot = 0; slot < 8; ++slot) {
        const std::string number = std::to_string(slot + 2);
        auto present =
            platform::as<platform::DisplayObject>(icons->getChildByName("o" + number), "loadIkony.o");
        auto absent =
            platform::as<platform::DisplayObject>(icons->getChildByName("c" + number), "loadIkony.c");
        auto button = menuChild(CHAPTER_BUTTONS[slot + 1]);
        const bool held = saver->hasSlot(slot);
        present->setVisible(held);
        absent->setVisible(!held);
        if (held) {
            registerClick(button, CHAPTER_HANDLERS[slot + 1]);
        } else {
            // A chapter whose slot is gone keeps no registration from an earlier opening.
            MouseManager::instance()->rClick2(button);
        }
    }
    for (const char* name : CHAPTER_BUTTONS)
        setMenuChildVisible(name, true);
    setMenuChildVisible("loadConfirmButton", true);
    // Chapter 0, a new game, is always registered, whatever the save slots hold.
    registerClick(menuChild("button0"), &MenuHandler::newGameClickHandler);
    registerClick(menuChild("loadConfirmButton"), &MenuHandler::confirmDownHandler);
    icons->setVisible(true);
    setMenuChildVisible("confirm", false);
    registerMove(&MenuHandler::browseHandler);
    registerEnd(&MenuHandler::browseEndHandler);
    // The picture shown first follows the running level; -1 shows none.
    const int first = firstChapter();
    if (first >= 0) currentSaveFade(first, fadeAtOnce);
}

// Level id 0 gives the highest chapter whose slot is held, e.g. slots 0 and 3 held returns 4, none
// held returns 0. Levels 1 to 3 pick one of two chapters by a scene's state, levels 4 to 6 give
// chapters 6 to 8, any other id gives -1.
int MenuHandler::firstChapter() const {
    auto loader = LevelLoader::instance();
    const auto& worker = platform::deref(loader->verdigroveLoader, "verdigroveLoader");
    // The running level's scene state, or null when that level is no longer loaded (it has been
    // unloaded for a new game or a return to the menu) or its model does not reach that scene: the
    // chapter is then the level's first.
    auto sceneState = [&worker](size_t index) -> const platform::Value* {
        if (!worker.level || !worker.level->model) return nullptr;
        const auto& scenes = worker.level->model->scenes;
        return index < scenes.size() ? &scenes[index] : nullptr;
    };
    switch (worker.currentLevelId) {
        case 0: {
            auto saver = DataSaver::instance();
            for (int slot = 7; slot >= 0; --slot) {
                if (saver->hasSlot(slot)) return slot + 1;
            }
            return 0;
        }
        case 1: {
            const platform::Value* state = sceneState(0);
            // currentSceneId loosely equal to 1 means chapter 0; otherwise, or with no state,
            // chapter 1.
            return state && state->get("currentSceneId").looseEquals(platform::Value(1)) ? 0 : 1;
        }
        case 2: {
            const platform::Value* state = sceneState(24);
            // Scene 24 visited gives chapter 3 (button2b); otherwise chapter 2.
            return state && state->get("visited").toBoolean() ? 3 : 2;
        }
        case 3: {
            const platform::Value* state = sceneState(9);
            // Scene 9 visited gives chapter 5 (button3b); otherwise chapter 4.
            return state && state->get("visited").toBoolean() ? 5 : 4;
        }
        case 4:
            return 6;
        case 5:
            return 7;
        case 6:
            return 8;
        default:
            return -1;
    }
}

void MenuHandler::currentSaveFade(int to, bool fadeAtOnce) {
    // Asking for the chapter already shown changes nothing.
    if (to == currentSaveIndex) return;
    // Pictures move back to the right and on to the left.
    const bool back = currentSaveIndex >= to;
    // Forward: the old picture slides to -620 - 1024 = -1644 and the new one comes from 2668 -
    // 1024 = 1644 to 0; going back the sides swap.
    const double toX = back ? 2668 : -620;
    const double fromX = back ? -620 : 2668;
    if (currentSave) {
        // One slide at a time: a request during a slide is dropped.
        if (TweenMax::isTweening(currentSave)) return;
        // Kept so hideFadeCurrentSave hides the outgoing picture, not the incoming one.
        fadeCurrentSave = currentSave;
        if (fadeAtOnce) {
            fadeCurrentSave->setVisible(false);
        } else {
            TweenMax::to(fadeCurrentSave, 0.2,
                         TweenVars()
                             .x(toX - 1024)
                             .onComplete(platform::callback(this, &MenuHandler::hideFadeCurrentSave)));
        }
    }
    // The icon clip's frame is the chapter plus one, e.g. chapter 3 shows frame 4.
    platform::as<platform::MovieClip>(menuChild("loadIkony"), "loadIkony")->gotoAndStop(to + 1);
    // Every change of chapter hides the yes/no box, so a confirm always applies to the picture
    // shown.
    setMenuChildVisible("confirm", false);
    // A chapter outside 0 to 8 keeps the previous picture; with none, the deref below throws.
    if (to >= 0 && to < CHAPTER_COUNT) currentSave = menuChild(CHAPTER_PICTURES[to]);
    auto& picture = platform::deref(currentSave, "currentSave");
    picture.setY(-138);
    picture.setVisible(true);
    if (fadeAtOnce) {
        picture.setX(0);
    } else {
        picture.setX(fromX - 1024);
        TweenMax::to(currentSave, 0.2, TweenVars().x(0));
    }
    // Recorded last; an early return above leaves the old index.
    currentSaveIndex = to;
}

void MenuHandler::hideFadeCurrentSave() {
    if (fadeCurrentSave) fadeCurrentSave->setVisible(false);
}

// Also brings the clip back to the chapters frame if it was moved.
void MenuHandler::chapterClicked(int chapter) {
    currentSaveFade(chapter, false);
    auto menu = menuClip();
    if (menu->currentFrame() != FRAME_CHAPTERS) menu->gotoAndStop(FRAME_CHAPTERS);
}

void MenuHandler::newGameClickHandler() {
    chapterClicked(0);
}
void MenuHandler::load1ClickHandler() {
    chapterClicked(1);
}
void MenuHandler::load2ClickHandler() {
    chapterClicked(2);
}
void MenuHandler::load2bClickHandler() {
    chapterClicked(3);
}
void MenuHandler::load3ClickHandler() {
    chapterClicked(4);
}
void MenuHandler::load3bClickHandler() {
    chapterClicked(5);
}
void MenuHandler::load4ClickHandler() {
    chapterClicked(6);
}
void MenuHandler::load5ClickHandler() {
    chapterClicked(7);
}
void MenuHandler::load6ClickHandler() {
    chapterClicked(8);
}

// isBrowsing stays true until the touch ends, so one swipe moves at most one chapter; it is set
// even when the slot test then moves nothing.
void MenuHandler::browseHandler() {
    if (isBrowsing) return;
    const double speed = MouseManager::mVelX;
    if (speed < -MENU_SWIPE_SPEED) {
        if (currentSaveIndex == CHAPTER_COUNT - 1) return;
        isBrowsing = true;
        // The next chapter's slot is currentSaveIndex (chapter i loads slot i - 1).
        if (DataSaver::instance()->hasSlot(currentSaveIndex)) {
            // From chapter 0 the move goes through load1ClickHandler, which also restores the
            // chapters frame.
            if (currentSaveIndex == 0) {
                load1ClickHandler();
            } else {
                currentSaveFade(currentSaveIndex + 1, false);
            }
        }
    } else if (speed > MENU_SWIPE_SPEED && currentSaveIndex != 0) {
        isBrowsing = true;
        // Going back from chapter c needs slot c - 2 for chapter c - 1; if it is absent the swipe
        // jumps to chapter 0, e.g. from chapter 5 with slot 3 gone.
        if (DataSaver::instance()->hasSlot(currentSaveIndex - 2)) {
            currentSaveFade(currentSaveIndex - 1, false);
        } else {
            newGameClickHandler();
        }
    }
}

void MenuHandler::browseEndHandler() {
    isBrowsing = false;
}

// While the yes/no box shows, this press answers it: x below 480 loads, any other x hides the box.
// Otherwise the press starts a tap judged in confirmUpHandler.
void MenuHandler::confirmDownHandler() {
    auto confirm = menuChild("confirm");
    if (confirm->visible()) {
        if (MouseManager::mMouseX < YES_NO_SPLIT) {
            loadConfirmClickHandler();
        } else {
            confirm->setVisible(false);
        }
        return;
    }
    registerEnd(&MenuHandler::confirmUpHandler);
    MouseManager::instance()->rDown2(menuChild("loadConfirmButton"));
    lastPoint = platform::Point(MouseManager::mMouseX, MouseManager::mMouseY);
}

// A tap under 10 units each way opens the yes/no box.
void MenuHandler::confirmUpHandler() {
    unregisterEnd(&MenuHandler::confirmUpHandler);
    registerClick(menuChild("loadConfirmButton"), &MenuHandler::confirmDownHandler);
    if (!lastPoint) return;
    auto confirm = menuChild("confirm");
    if (std::abs(lastPoint->x - MouseManager::mMouseX) < MENU_TAP_DISTANCE &&
        std::abs(lastPoint->y - MouseManager::mMouseY) < MENU_TAP_DISTANCE && !confirm->visible())
        confirm->setVisible(true);
}

// Tweens are killed, the picker's input taken off while the picture stays, the fade-out cover
// added after 2, and the chapter started after FADE_FRAMES.
void MenuHandler::loadConfirmClickHandler() {
    TweenMax::killAll(false, true, true);
    removeLoadOnlyListeners();
    TweenMax::delayedCall(2, platform::callback(this, &MenuHandler::addFadeout), true);
    // The chapter travels with the call: a panel closed meanwhile forgets the one shown.
    TweenMax::delayedCall(FADE_FRAMES,
                          platform::callback(this, &MenuHandler::chapterConfirmed, currentSaveIndex), true);
}

// A chapter c of 1 or more loads slot c - 1, e.g. chapter 3 loads slot 2. Chapter 0 unloads the
// loaded level, or leaves the intro when none is loaded, and starts a new game 0.7 later.
void MenuHandler::chapterConfirmed(int chapter) {
    if (chapter != 0) {
        removeIntroScreen(0.1);
        DataSaver::instance()->setCurrentSlotNumber(chapter - 1);
        root().loadSlot(false);
    } else {
        auto worker = LevelLoader::instance()->verdigroveLoader;
        if (worker && worker->level) {
            worker->unloadLevel();
        } else {
            removeIntroScreen(0.1);
        }
        TweenMax::delayedCall(0.7, platform::callback(this, &MenuHandler::startNewGame));
    }
    // The panel plays its closing animation and its listeners are removed after either start.
    hidePanels(false, false);
}

// ---- About and links ----

void MenuHandler::quorselClickHandler() {
    removeLoadListeners();
    removeAboutListeners();
    growBackdrop();
    holdLevelHud();
    setPageIcons(BAR_ICON_ALPHA, 1, BAR_ICON_ALPHA);
    setMenuChildVisible("closeButton", true);
    auto menu = menuClip();
    // The links page is frame 5.
    if (menu->currentFrame() != FRAME_LINKS) menu->gotoAndStop(FRAME_LINKS);
    static constexpr Handler LINK_HANDLERS[] = {&MenuHandler::aQuorselHandler, &MenuHandler::aFBHandler,
                                                &MenuHandler::aTWHandler,      &MenuHandler::aMerchHandler,
                                                &MenuHandler::aPimbrelHandler, &MenuHandler::aRothHandler,
                                                &MenuHandler::aT3Handler};
    // Registered by position, so the two arrays must keep the same length and order.
    for (size_t i = 0; i < std::size(LINK_BUTTONS); ++i)
        registerClick(menuChild(LINK_BUTTONS[i]), LINK_HANDLERS[i]);
    for (const char* name : LINK_BUTTONS)
        setMenuChildVisible(name, true);
}

void MenuHandler::aboutClickHandler() {
    setPageIcons(BAR_ICON_ALPHA, BAR_ICON_ALPHA, 1);
    growBackdrop();
    holdLevelHud();
    setMenuChildVisible("closeButton", true);
    auto menu = menuClip();
    // The about page is frame 3; button3 on it leads to the thanks page.
    if (menu->currentFrame() != FRAME_ABOUT) menu->gotoAndStop(FRAME_ABOUT);
    removeLoadListeners();
    removeQuorselListeners();
    auto thanks = menuChild("button3");
    registerClick(thanks, &MenuHandler::thanksClickHandler);
    thanks->setVisible(true);
}

// Frame 4; the button is unhooked but stays visible, so later taps on it do nothing.
void MenuHandler::thanksClickHandler() {
    auto menu = menuClip();
    if (menu->currentFrame() != FRAME_THANKS) menu->gotoAndStop(FRAME_THANKS);
    unregisterClick("button3");
}

// Reuses the one request made in loadAndCreateMenu and opens the link in a new window.
void MenuHandler::openLink(int link) {
    auto& target = platform::deref(webrequest, "webrequest");
    target.setUrl(MenuLinks::ALL.at(static_cast<size_t>(link)));
    platform::navigateToURL(webrequest, "_blank");
}

void MenuHandler::aQuorselHandler() {
    openLink(0);
}
void MenuHandler::aFBHandler() {
    menuLog("afb");
    openLink(1);
}
void MenuHandler::aTWHandler() {
    openLink(2);
}
void MenuHandler::aMerchHandler() {
    openLink(3);
}
void MenuHandler::aPimbrelHandler() {
    openLink(4);
}
void MenuHandler::aRothHandler() {
    openLink(5);
}
void MenuHandler::aT3Handler() {
    openLink(6);
}

}  // namespace verdigrove::core
