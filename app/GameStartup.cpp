/*
 * Starts the game by registering the game-service extension and the six levels, then launching the
 * document object, and afterwards reports which movie clip scripted input should follow.
 * Registration happens before the launch, and a launch whose artwork failed to load ends start
 * with an exception.
 */
#include "app/GameStartup.h"

#include "GameCenterIosExtension/GameCenterExtension.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"
#include "verdigrove/core/verdigroveIpad.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level06/Level06.h"

namespace verdigrove::app {

GameStartup::GameStartup() = default;

GameStartup::~GameStartup() = default;

void GameStartup::start() {
    // The runtime learns the packaged extensions from the application's descriptor before launch.
    GameCenterIosExtension::registerExtension();
    verdigrove::level01::Level01::registerLevel();
    verdigrove::level02::Level02::registerLevel();
    verdigrove::level03::Level03::registerLevel();
    verdigrove::level04::Level04::registerLevel();
    verdigrove::level05::Level05::registerLevel();
    verdigrove::level06::Level06::registerLevel();
    // `document_` keeps the launched document alive so mainMovie can reach its intro clip.
    document_ = verdigrove::core::verdigroveIpad::launch();
    // The launch has read the packaged artwork; the game cannot run without it.
    const std::string& error = verdigrove::core::assets::EmbeddedAssets::loadError();
    // An empty message means the artwork loaded; any other text is thrown as is, with `document_`
    // already set.
    if (!error.empty()) throw platform::IOError(error);
}

std::shared_ptr<platform::MovieClip> GameStartup::mainMovie() const {
    // A loaded level with a running scene wins over the intro; a level with no current scene falls
    // through to the intro clip.
    if (auto level = verdigrove::core::LevelLoader::instance()->content()) {
        if (level->currentScene) return level->currentScene->scene();
    }
    // The intro clip is reached through the document's pomelin object, so both must be set.
    if (document_ && document_->pomelin) return document_->pomelin->uvod;
    return nullptr;
}

}  // namespace verdigrove::app
