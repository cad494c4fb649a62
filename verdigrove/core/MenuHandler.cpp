#include "verdigrove/core/MenuHandler.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::core {

namespace {

void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

void MenuHandler::begin() {
    DataSaver::instance()->loadImageData();
}

void MenuHandler::imageDataLoadedHandler() {
    if (menuContent) return;
    // What the menu movie would bring: a root clip with the (hidden) skip button.
    menuContent = std::make_shared<platform::MovieClip>();
    auto skip = std::make_shared<platform::Sprite>();
    skip->setName("skipButton");
    skip->setVisible(false);
    skip->graphics().beginFill(0xFFFFFF, 0.6);
    skip->graphics().drawRect(880, 540, 60, 40);
    skip->graphics().endFill();
    menuContent->addChild(skip);
    addChild(menuContent);
    isInIntroScreen = true;
    initIntroScreen();
    addIntroScreen();
}

void MenuHandler::addIntroScreen() {
    write("MenuHandler intro screen");
}

void MenuHandler::removeIntroScreen(double fadeTime) {
    isInIntroScreen = false;
}

void MenuHandler::enableMenuHandler(bool alsoLevel) {
    menuOnOff = true;
    if (alsoLevel) {
        if (auto level = LevelLoader::instance()->content()) level->enableMenuHandler();
    }
}

void MenuHandler::disableMenuHandler(bool alsoLevel) {
    hidePanels(false, false);
    hideMenuSymbol();
    menuOnOff = false;
    if (alsoLevel) {
        if (auto level = LevelLoader::instance()->content()) level->disableMenuHandler();
    }
}

std::shared_ptr<platform::Sprite> MenuHandler::skipButton() const {
    return platform::as<platform::Sprite>(
        platform::deref(menuContent, "menuContent").getChildByName("skipButton"), "skipButton");
}

void MenuHandler::displaySkipButton() {
    disableMenuHandler(true);
    auto button = skipButton();
    button->setVisible(true);
    MouseManager::instance()->aClick2(button, platform::callback(this, &MenuHandler::skipHandler));
}

void MenuHandler::hideSkipButton() {
    auto button = skipButton();
    button->setVisible(false);
    MouseManager::instance()->rClick2(button, platform::callback(this, &MenuHandler::skipHandler));
    enableMenuHandler(true);
}

void MenuHandler::skipHandler() {
    platform::deref(rootApplication.lock(), "rootApplication").skipHandler();
}

}  // namespace verdigrove::core
