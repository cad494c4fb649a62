#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {

class PomelinIOS;

// Stand-in for the in-game menu: only what the level framework and the shell call on it. The menu
// itself replaces this file; its operations stay virtual so tests can watch them.
//
// In place of the menu movie it builds a bare `menuContent` holding the skip button, and it shows
// no panels: the intro screen is only a state.
class MenuHandler : public platform::Sprite {
  public:
    MenuHandler() = default;

    // The shell; the menu lives inside it, so it does not keep it alive.
    std::weak_ptr<PomelinIOS> rootApplication;
    // The root clip of the menu movie; its child "skipButton" is the skip button.
    std::shared_ptr<platform::MovieClip> menuContent;
    bool menuOnOff = false;
    bool isInIntroScreen = false;

    virtual void hideMenuSymbol() {}
    virtual void showMenuSymbol() {}
    virtual void hideMenuSymbolAlpha() {}
    virtual void showMenuSymbolAlpha() {}
    virtual void showMenuSymbolAlphaAtOnce() {}
    virtual void hidePanels(bool notMenuSymbol = false, bool atOnce = false) {}
    virtual void setBorder(int type = 1) {}

    // Asks the save system for the saved images; the answer comes back through the shell's
    // imageDataLoadedHandler to this object's.
    virtual void begin();
    // Builds the menu (once) and shows the intro screen.
    virtual void imageDataLoadedHandler();
    virtual void initIntroScreen() {}
    virtual void addIntroScreen();
    virtual void removeIntroScreen(double fadeTime = 0.1);
    virtual void enableMenuHandler(bool alsoLevel = false);
    virtual void disableMenuHandler(bool alsoLevel = false);
    // Shows the skip button (the menu is off meanwhile); a tap on it calls skipHandler.
    virtual void displaySkipButton();
    virtual void hideSkipButton();
    virtual void skipHandler();

    std::string className() const override { return "MenuHandler"; }

  private:
    std::shared_ptr<platform::Sprite> skipButton() const;
};

}  // namespace verdigrove::core
