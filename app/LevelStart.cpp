/*
 * Waits, tick by tick, for the root application's menu handler to report its intro screen. It then
 * starts the chosen level once: it resets the world model, writes the level id and the given
 * cards, leaves the intro screen and asks the loader to load. The ticker stays registered until
 * destruction, but started_ makes every later tick return at once.
 */
#include "app/LevelStart.h"

#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/runtime/Player.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::app {

LevelStart::LevelStart(platform::Player& player, int levelId, std::vector<std::string> cards)
    : player_(player), levelId_(levelId), cards_(std::move(cards)) {
    tickerId_ = player_.addTicker([this] { onTick(); });
}

LevelStart::~LevelStart() {
    player_.removeTicker(tickerId_);
}

void LevelStart::onTick() {
    if (started_) return;
    auto app = core::LevelLoader::instance()->rootApplication;
    // Any of the three missing means the menu is not ready yet, and the next tick checks again.
    if (!app || !app->menuHandler || !app->menuHandler->isInIntroScreen) return;
    started_ = true;
    begin();
}

void LevelStart::begin() {
    pellvar::utils::Console::getInstance()->write(platform::cat("LevelStart level:", levelId_));
    auto world = core::WorldModel::instance();
    world->reset();
    // A game started past level 2 has found the map there, as the debug menu's level starts have.
    if (levelId_ >= 3) world->levels.at(0)["mapFound"] = 2;
    // levels.at(0) throws std::out_of_range if the reset world model holds no first record.
    world->levels.at(0)["currentLevelId"] = levelId_;
    // Each card key goes to CardAward::count in the order the --cards option listed them,
    // duplicates included.
    for (const auto& card : cards_)
        core::CardAward::count(card);
    auto& menu = *core::LevelLoader::instance()->rootApplication->menuHandler;
    menu.removeIntroScreen(0.1);
    menu.hidePanels(false, false);
    core::LevelLoader::instance()->loadLevel();
}

}  // namespace verdigrove::app
