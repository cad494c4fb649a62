/*
 * Sets up level 6 on the shared level base. The constructor hands the base its ten-row scene
 * table; loading sets the menu border first, the HUD comes from the level's inventory asset, and
 * opening the map builds it from the map asset and stops its sheet a few frames later through
 * initMap. Destroy fades the sound, drops the HUD and cancels that pending stop before the base's
 * own teardown.
 */
#include "verdigrove/level06/Level06.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelClasses.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level06/Level06Model.h"
#include "verdigrove/level06/Level06SoundManager.h"
#include "verdigrove/level06/scenes/Level06Scene01.h"
#include "verdigrove/level06/scenes/Level06Scene02.h"
#include "verdigrove/level06/scenes/Level06Scene03.h"
#include "verdigrove/level06/scenes/Level06Scene04.h"
#include "verdigrove/level06/scenes/Level06Scene05.h"
#include "verdigrove/level06/scenes/Level06Scene06.h"
#include "verdigrove/level06/scenes/Level06Scene07.h"
#include "verdigrove/level06/scenes/Level06Scene08.h"
#include "verdigrove/level06/scenes/Level06Scene09.h"
#include "verdigrove/level06/scenes/Level06Scene10.h"

namespace verdigrove::level06 {

using platform::TweenMax;

namespace {

using Level06Classes = core::LevelClasses<6, Level06, Level06Model, Level06SoundManager>;

}  // namespace

// The scene table is in place from construction, before loadScene can run.
Level06::Level06() : Level("6"), Inventory(), Map06() {
    setSceneTable(sceneTable());
}

Level06::~Level06() = default;

void Level06::registerLevel() {
    Level06Classes::registerLevel();
}

// The level's model, as given by the shared level classes from the base's model.
Level06Model& Level06::levelModel() const {
    return Level06Classes::model(model);
}

// The record at this index of the level model, through the shared level classes.
platform::Value& Level06::record(size_t index) const {
    return Level06Classes::record(levelModel(), index);
}

const core::SceneTable& Level06::sceneTable() {
    // One row per scene, ids 1 to 10; any other id goes back to the menu like any unknown id.
    static const core::SceneTable table{
        {1, core::SceneTable::of<scenes::Level06Scene01>()},
        {2, core::SceneTable::of<scenes::Level06Scene02>()},
        {3, core::SceneTable::of<scenes::Level06Scene03>()},
        {4, core::SceneTable::of<scenes::Level06Scene04>()},
        {5, core::SceneTable::of<scenes::Level06Scene05>()},
        {6, core::SceneTable::of<scenes::Level06Scene06>()},
        {7, core::SceneTable::of<scenes::Level06Scene07>()},
        {8, core::SceneTable::of<scenes::Level06Scene08>()},
        {9, core::SceneTable::of<scenes::Level06Scene09>()},
        {10, core::SceneTable::of<scenes::Level06Scene10>()},
    };
    return table;
}

void Level06::loadScene() {
    auto app = core::LevelLoader::instance()->rootApplication;
    // The border is set before the base loads the scene.
    platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler").setBorder(BORDER);
    Level::loadScene();
}

void Level06::createObjectives(const std::string& target) {
    // A new HUD sprite from the inventory asset, at the top, before the base's own set-up.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

void Level06::destroyObjectives(const std::string&) {
    Level::destroyObjectives("");
}

void Level06::animateHandler(platform::Event& event) {
    Level::animateHandler(event);
}

void Level06::mapaHandler(platform::Event& event) {
    // The base runs first, then the map is built, stopped at (480, 300) and added to the map
    // sprite.
    Level::mapaHandler(event);
    map = Map06.create();
    map->setX(MAP_X);
    map->setY(MAP_Y);
    map->stop();
    platform::deref(mapSprite, "mapSprite").addChild(map);
    // Opened again before the last opening's stop: only this map's stop.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level06::initMap));
    // Queued for 3 frames on; a close before then leaves initMap with nothing to stop.
    TweenMax::delayedCall(MAP_DELAY, platform::callback(this, &Level06::initMap), true);
    Level06SoundManager::instance()->playSound("mapa_rozvinuti", Level06SoundManager::MAP_CHANNEL, 0, 0);
}

void Level06::initMap() {
    // A map closed in the meantime rolls up on its own: stopping its sheet would freeze it half-way.
    if (!map || opened != "map") return;
    // Only a child named "list" that is a movie clip is stopped.
    if (auto list = platform::as<platform::MovieClip>(map->getChildByName("list"), "list")) list->stop();
}

void Level06::closeMapaHandler(platform::Event& event) {
    Level::closeMapaHandler(event);
}

void Level06::destroy() {
    pellvar::utils::Console::getInstance()->write("Level06 destroy");
    // Sounds fade over 0.5 s while the rest tears down.
    Level06SoundManager::instance()->fadeOutAll(0.5);
    destroyObjectives("");
    // The map's delayed stop must not reach a level that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level06::initMap));
    // The idle timer may be absent; only an existing one is killed.
    if (idleTimer) idleTimer->kill();
    Level::destroy();
}

}  // namespace verdigrove::level06
