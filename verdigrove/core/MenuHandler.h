#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "platform/loading/LoaderContext.h"
#include "platform/media/URLRequest.h"
#include "verdigrove/core/assets/FadeIntroClass.h"
#include "verdigrove/core/assets/FadeIntroOutClass.h"

namespace platform {
class DisplayObject;
class Loader;
class MovieClip;
}  // namespace platform

namespace verdigrove::core {

class PomelinIOS;

// The game's menu layer, kept in the shell's menu container. It reads the menu movie
// "data/menu/menu.swf" and shows its intro screen (fade-in, menu music, the one button that resumes
// the auto slot or starts a new game), and over a running game the menu symbol, the skip button,
// the screen-border pieces and the in-game panel with its pages: chapter picker over the save
// slots, about and thanks, and the links page.
//
// Everything is bound by name to the children of the menu movie; MenuFallback lists them. A movie
// that cannot be read, is rejected by the loader or lacks some of them is reported on the console
// and replaced by a plain built-in menu, so the game stays playable.
//
// Touch targets are registered in the touch-input manager's second set. A target is never
// registered twice: opening a page again replaces its registrations instead of adding to them.
//
// The panel's frames on the `menu` clip: 1 closed, 2 chapters, 3 about, 4 thanks, 5 links, 6-10
// opening (held on 10), 11-15 closing (back to 1).
class MenuHandler : public platform::Sprite {
  public:
    MenuHandler() = default;

    // The shell; the menu lives inside it, so it does not keep it alive.
    std::weak_ptr<PomelinIOS> rootApplication;
    // The menu movie's load has begun (it happens once).
    bool menuCreated = false;
    // The root clip of the menu movie, null until it is in.
    std::shared_ptr<platform::MovieClip> menuContent;
    platform::LoaderContext lc;
    // Chapter picker: the large picture shown, the one sliding out and the chapter shown (0 new game,
    // 1-8 the checkpoints, -1 none).
    std::shared_ptr<platform::DisplayObject> currentSave;
    std::shared_ptr<platform::DisplayObject> fadeCurrentSave;
    int currentSaveIndex = -1;
    // The menu symbol is enabled.
    bool menuOnOff = false;
    // The intro screen is the active screen.
    bool isInIntroScreen = false;
    // "open", "closed", "quit" or "" after the quit panel; nothing reads it.
    std::string menuState;
    std::shared_ptr<platform::MovieClip> fadeIntro;
    std::shared_ptr<platform::MovieClip> fadeIntroOut;

    // ---- Start-up and intro screen ----

    // Starts the menu sounds and, through the save system, the menu movie's load.
    virtual void begin();
    // Reads the menu movie, unless its load has begun already.
    virtual void imageDataLoadedHandler();
    // Binds the intro screen and arms it (or takes it away when it is not the active screen).
    virtual void initIntroScreen();
    // Shows the intro screen with its fade-in and schedules the menu music.
    virtual void addIntroScreen();
    // Takes the intro screen away and fades the menu music out; nothing when it is not active.
    virtual void removeIntroScreen(double fadeTime = 0.1);

    // ---- Menu symbol, skip button and border ----

    virtual void enableMenuHandler(bool alsoLevel = false);
    virtual void disableMenuHandler(bool alsoLevel = false);
    // The menu symbol's operations do nothing before the menu movie is in.
    virtual void hideMenuSymbol();
    virtual void showMenuSymbol();
    virtual void hideMenuSymbolAlpha();
    virtual void showMenuSymbolAlpha();
    virtual void showMenuSymbolAlphaAtOnce();
    // Shows the skip button (the menu and the level's HUD are off meanwhile); a tap on it calls skipHandler.
    virtual void displaySkipButton();
    virtual void hideSkipButton();
    virtual void skipHandler();
    // Shows the border pair that suits the screen's ratio class; `type` is not used.
    virtual void setBorder(int type = 1);

    // ---- In-game panel ----

    virtual void initPanels();
    virtual void openMenu();
    // Closes whatever is open; safe on a closed panel and (doing nothing) before the movie is in.
    virtual void hidePanels(bool notMenuSymbol = false, bool atOnce = false);
    // The quit panel: its left half exits the application. Nothing in the game opens it.
    virtual void openQuitPanel();
    virtual void closeQuitPanel();

    // The built-in menu stands in for the menu movie.
    bool usesFallbackMenu() const { return fallbackMenu_; }

    std::string className() const override { return "MenuHandler"; }

  private:
    // Start-up and intro screen.
    void loadAndCreateMenu();
    void loadCompleteHandler(platform::Event& event);
    void loadErrorHandler(platform::Event& event);
    void initMenu();
    void addIntroScreenListeners();
    void removeIntroScreenListeners();
    void enterFrameHandler(platform::Event& event);
    void continueClickHandler();
    void newIntroGameClickHandler();
    void resumeGameClickHandler();
    void leaveIntroScreen(bool resume);
    void introScreenLeft(bool resume);
    void resumeGame();
    void startNewGame();
    void startMenuMusic();
    void addFadein();
    void removeFadein();
    void addFadeout();
    void removeFadeout();
    void showFade(const std::shared_ptr<platform::MovieClip>& fade, platform::Callback removal);
    void dropFade(std::shared_ptr<platform::MovieClip>& fade);
    // The menu movie could not be used: the built-in one is shown instead. `later` waits for the next
    // frame, as a decoded movie would, so the save system has listed the slots first.
    void useFallbackMenu(bool later);
    void unwatchLoader();
    // Binds the movie in `menuContent` and shows the intro screen.
    void menuReady();

    // Panel.
    void menuSymbolHandler();
    void menuDownHandler();
    void menuUpHandler();
    void closeClickHandler();
    void hideBarsAndPanels();
    void removeLoadListeners();
    void removeLoadOnlyListeners();
    void removeAboutListeners();
    void removeQuorselListeners();
    void quitDownHandler();

    // Chapter picker.
    void loadClickHandler();
    void populateSaves(bool fadeAtOnce);
    int firstChapter() const;
    void currentSaveFade(int to, bool fadeAtOnce);
    void hideFadeCurrentSave();
    void newGameClickHandler();
    void load1ClickHandler();
    void load2ClickHandler();
    void load2bClickHandler();
    void load3ClickHandler();
    void load3bClickHandler();
    void load4ClickHandler();
    void load5ClickHandler();
    void load6ClickHandler();
    void chapterClicked(int chapter);
    void browseHandler();
    void browseEndHandler();
    void confirmDownHandler();
    void confirmUpHandler();
    void loadConfirmClickHandler();
    void chapterConfirmed(int chapter);

    // About and links.
    void quorselClickHandler();
    void aboutClickHandler();
    void thanksClickHandler();
    void aQuorselHandler();
    void aFBHandler();
    void aTWHandler();
    void aMerchHandler();
    void aPimbrelHandler();
    void aRothHandler();
    void aT3Handler();
    void openLink(int link);

    // Children of the menu movie; a missing one is the runtime's null-reference error.
    std::shared_ptr<platform::MovieClip> menuClip() const;
    std::shared_ptr<platform::DisplayObject> menuChild(const std::string& name) const;
    std::shared_ptr<platform::DisplayObject> barIcon(const std::string& name) const;
    std::shared_ptr<platform::DisplayObject> skipButton() const;
    void setMenuChildVisible(const std::string& name, bool visible) const;
    void setPageIcons(double load, double quorsel, double about) const;
    // The backdrop covers the whole screen while a page is shown.
    void growBackdrop() const;
    // A page opened over a running level holds the level's HUD bar.
    void holdLevelHud() const;
    // Registrations that replace any earlier one of the same target or handler.
    void registerClick(const std::shared_ptr<platform::DisplayObject>& target,
                       void (MenuHandler::*handler)());
    void registerMove(void (MenuHandler::*handler)());
    void registerEnd(void (MenuHandler::*handler)());
    void unregisterClick(const std::string& name);
    void unregisterEnd(void (MenuHandler::*handler)());
    PomelinIOS& root() const;

    assets::FadeIntroClass FadeIntroClass;
    assets::FadeIntroOutClass FadeIntroOutClass;
    platform::URLRequest request;
    std::shared_ptr<platform::URLRequest> webrequest;
    std::shared_ptr<platform::Loader> menuLoader;
    bool isBrowsing = false;
    std::shared_ptr<platform::MovieClip> introScreen;
    std::optional<platform::Point> lastPoint;
    bool wasInited = false;
    bool fallbackMenu_ = false;
};

}  // namespace verdigrove::core
