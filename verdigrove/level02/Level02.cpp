/*
 * Runs level 2. It maps scene ids to scene classes, keeps the key panel of the objectives bar in
 * step with the keys found, fills the map with the visited scenes and the party's place, and mixes
 * the desert's five music layers from a click counter. Its state lives in the model's records:
 * record 0 holds objectives, currentSceneId and exitId; records 1 to 18 hold visited; record 10
 * holds poustClicks; and the records in KEY_RECORDS hold keyFound. Delayed calls run against this
 * object, so destroy kills them and the key tweens before the base teardown.
 */
#include "verdigrove/level02/Level02.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelClasses.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level02/Level02Model.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene01.h"
#include "verdigrove/level02/scenes/Level02Scene02.h"
#include "verdigrove/level02/scenes/Level02Scene03.h"
#include "verdigrove/level02/scenes/Level02Scene04.h"
#include "verdigrove/level02/scenes/Level02Scene05.h"
#include "verdigrove/level02/scenes/Level02Scene06.h"
#include "verdigrove/level02/scenes/Level02Scene07.h"
#include "verdigrove/level02/scenes/Level02Scene08.h"
#include "verdigrove/level02/scenes/Level02Scene09.h"
#include "verdigrove/level02/scenes/Level02Scene10.h"
#include "verdigrove/level02/scenes/Level02Scene11.h"
#include "verdigrove/level02/scenes/Level02Scene12.h"
#include "verdigrove/level02/scenes/Level02Scene13.h"
#include "verdigrove/level02/scenes/Level02Scene14.h"
#include "verdigrove/level02/scenes/Level02Scene15.h"
#include "verdigrove/level02/scenes/Level02Scene16.h"
#include "verdigrove/level02/scenes/Level02Scene17.h"
#include "verdigrove/level02/scenes/Level02Scene18.h"
#include "verdigrove/level02/scenes/Level02Scene19.h"
#include "verdigrove/level02/scenes/Level02Scene20.h"
#include "verdigrove/level02/scenes/Level02Scene21.h"
#include "verdigrove/level02/scenes/Level02Scene22.h"
#include "verdigrove/level02/scenes/Level02Scene23.h"
#include "verdigrove/level02/scenes/Level02Scene24.h"
#include "verdigrove/level02/scenes/Level02Scene25.h"
#include "verdigrove/level02/scenes/Level02Scene26.h"
#include "verdigrove/level02/scenes/Level02Scene27.h"
#include "verdigrove/level02/scenes/Level02Scene28.h"
#include "verdigrove/level02/scenes/Level02Scene29.h"
#include "verdigrove/level02/scenes/Level02Scene30.h"

namespace verdigrove::level02 {

using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Classes = core::LevelClasses<2, Level02, Level02Model, Level02SoundManager>;

// Panel slots "key1" … "key5", each with a silhouette "key1s" … "key5s".
constexpr int KEY_SLOTS = 5;
// Map markers "m1" … "m18", each shown when the record with the same index is visited.
constexpr int MAP_MARKERS = 18;
constexpr int LAYER_LOOPS = 1000000;
// Indexed by layer minus 1: layer 1 plays "scene13prvni_klik" on FIRST_DESERT_LAYER.
constexpr const char* DESERT_LAYER_SOUNDS[] = {"scene13prvni_klik", "scene13druhy_klik", "scene13treti_klik",
                                               "scene13ctvrty_klik", "scene13paty_klik"};
// Seconds between the jingles and the silhouettes of the first key.
constexpr double FIRST_KEY_STEP = 0.2;
// Seconds each alpha fade of a key or silhouette takes.
constexpr double KEY_FADE = 0.2;

std::shared_ptr<Level02SoundManager> sounds() {
    return Level02SoundManager::instance();
}

int desertChannel(int layer) {
    // Layer 1 maps to FIRST_DESERT_LAYER and layer 5 to FIRST_DESERT_LAYER + 4.
    return Level02::FIRST_DESERT_LAYER + layer - 1;
}

}  // namespace

Level02::Level02() : Level("2"), Inventory(), Map02() {
    // Every Level02 gets the same static table.
    setSceneTable(sceneTable());
}

Level02::~Level02() = default;

void Level02::registerLevel() {
    Classes::registerLevel();
}

// ---- Scenes ----

const core::SceneTable& Level02::sceneTable() {
    using core::SceneTable;
    // Built on the first call and kept for the rest of the run.
    static const SceneTable table{
        // One row per scene, in the order of the ids (kept one to a line for merging).
        // clang-format off
        {1, SceneTable::of<scenes::Level02Scene01>()},
        {2, SceneTable::of<scenes::Level02Scene02>()},
        {3, SceneTable::of<scenes::Level02Scene03>()},
        {4, SceneTable::of<scenes::Level02Scene04>()},
        {5, SceneTable::of<scenes::Level02Scene05>()},
        {6, SceneTable::of<scenes::Level02Scene06>()},
        {7, SceneTable::of<scenes::Level02Scene07>()},
        {8, SceneTable::of<scenes::Level02Scene08>()},
        {9, SceneTable::of<scenes::Level02Scene09>()},
        {10, SceneTable::of<scenes::Level02Scene10>()},
        {11, SceneTable::of<scenes::Level02Scene11>()},
        {12, SceneTable::of<scenes::Level02Scene12>()},
        {13, SceneTable::of<scenes::Level02Scene13>()},
        {14, SceneTable::of<scenes::Level02Scene14>()},
        {15, SceneTable::of<scenes::Level02Scene15>()},
        {16, SceneTable::of<scenes::Level02Scene16>()},
        {17, SceneTable::of<scenes::Level02Scene17>()},
        {18, SceneTable::of<scenes::Level02Scene18>()},
        {19, SceneTable::of<scenes::Level02Scene19>()},
        {20, SceneTable::of<scenes::Level02Scene20>()},
        {21, SceneTable::of<scenes::Level02Scene21>()},
        {22, SceneTable::of<scenes::Level02Scene22>()},
        {23, SceneTable::of<scenes::Level02Scene23>()},
        {24, SceneTable::of<scenes::Level02Scene24>()},
        {25, SceneTable::of<scenes::Level02Scene25>()},
        {26, SceneTable::of<scenes::Level02Scene26>()},
        {27, SceneTable::of<scenes::Level02Scene27>()},
        {28, SceneTable::of<scenes::Level02Scene28>()},
        {29, SceneTable::of<scenes::Level02Scene29>()},
        {30, SceneTable::of<scenes::Level02Scene30>()},
        // clang-format on
    };
    return table;
}

void Level02::loadScene() {
    auto app = core::LevelLoader::instance()->rootApplication;
    // The root application's menu handler gets border 1 before the base class loads the scene.
    platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler").setBorder(1);
    Level::loadScene();
}

platform::Value& Level02::record(size_t index) const {
    // Any level model will do: the level reads only its records, never its model's own members.
    return Classes::record(platform::deref(model, "Level02 model"), index);
}

int Level02::keysFound() const {
    // Counts found keys, not which ones. Two found keys fill slots 1 and 2, whichever keys they
    // are.
    int n = 0;
    for (int index : Level02Model::KEY_RECORDS)
        if (record(static_cast<size_t>(index))["keyFound"].toBoolean()) ++n;
    return n;
}

// ---- The key panel ----

std::shared_ptr<platform::MovieClip> Level02::panelClip(const std::string& name) const {
    // Follows objectivesSprite to its "klice" sprite, then to the named child cast to a MovieClip.
    auto& bar = platform::deref(objectivesSprite, "objectivesSprite");
    auto& panel =
        platform::deref(platform::as<platform::Sprite>(bar.getChildByName("klice"), "klice"), "klice");
    return platform::as<platform::MovieClip>(panel.getChildByName(name), name.c_str());
}

std::shared_ptr<platform::MovieClip> Level02::keyClip(int slot) const {
    return panelClip(cat("key", slot));
}

std::shared_ptr<platform::MovieClip> Level02::silhouette(int slot) const {
    return panelClip(cat("key", slot, "s"));
}

void Level02::createObjectives(const std::string& target) {
    // The bar is made from the Inventory asset and placed at y 0 before the base class sets it up.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

void Level02::initObjectives(const std::string&) {
    Level::initObjectives("");
    // The target argument is ignored. Without a bar there is nothing to set up.
    if (!objectivesSprite) return;
    const auto objectives = record(0)["objectives"].toString();
    auto panel = objectivesSprite->getChildByName("klice");
    if (objectives == "none") {
        platform::deref(panel, "klice").setVisible(false);
        return;
    }
    // "none" hides the panel, and any value other than "keys" leaves it as the base class left it.
    if (objectives != "keys") return;
    platform::deref(panel, "klice").setVisible(true);
    // Resets all five slots first: each key hidden and stopped, each silhouette hidden at
    // SILHOUETTE_ALPHA.
    for (int slot = 1; slot <= KEY_SLOTS; ++slot) {
        auto key = keyClip(slot);
        key->setVisible(false);
        key->stop();
        auto empty = silhouette(slot);
        empty->setVisible(false);
        empty->setAlpha(SILHOUETTE_ALPHA);
    }
    // Slots 1 … n hold a key at rest, the others their silhouette; no key found leaves the panel empty.
    const int n = keysFound();
    if (n == 0) return;
    // With n = 2, keys 1 and 2 rest at KEY_REST_FRAME and silhouettes 3 to 5 show.
    for (int slot = 1; slot <= KEY_SLOTS; ++slot) {
        if (slot <= n) {
            auto key = keyClip(slot);
            key->setVisible(true);
            key->gotoAndStop(KEY_REST_FRAME);
        } else {
            silhouette(slot)->setVisible(true);
        }
    }
}

void Level02::animateObjectives(const std::string& target, int delay, int open) {
    // A non-zero delay schedules this same call with delay 0 and returns. inventoryOpen is set on
    // both calls.
    inventoryOpen = open;
    if (delay != 0) {
        TweenMax::delayedCall(delay, platform::callback(this, &Level02::animateObjectives, target, 0, open),
                              true);
        return;
    }
    // The HUD is gone (the menu took over): nothing to show.
    if (!objectivesSprite) return;
    const auto objectives = record(0)["objectives"].toString();
    if (objectives == "keys") {
        const int n = keysFound();
        // Animates the newest slot: finding a third key plays slot 3.
        if (n >= 1) animateKey(n);
    } else if (objectives == "none") {
        // Fades the five keys out, starting 0, 0.2, 0.4, 0.6 and 0.8 s apart.
        for (int slot = 1; slot <= KEY_SLOTS; ++slot) {
            TweenVars vars;
            vars.alpha(0);
            if (slot > 1) vars.delay(FIRST_KEY_STEP * (slot - 1));
            TweenMax::to(keyClip(slot), KEY_FADE, vars);
        }
    }
}

void Level02::animateKey(int slot) {
    auto key = keyClip(slot);
    key->setVisible(true);
    key->play();
    // animateHandler stops the key at KEY_ARRIVED_FRAME and clears this flag.
    isAnimating = 1;
    silhouette(slot)->setVisible(false);
    if (slot != 1) {
        playJingle(cat("klic", slot));
        return;
    }
    // The first key: the empty slots appear one by one, each with its jingle.
    playJingle("klic1");
    // Silhouettes 2 to 5 fade in from alpha 0 with delays 0.2, 0.4, 0.6 and 0.8 s, and "klic2" …
    // "klic5" play at the same delays.
    for (int other = 2; other <= KEY_SLOTS; ++other) {
        const double delay = FIRST_KEY_STEP * (other - 1);
        auto empty = silhouette(other);
        empty->setVisible(true);
        empty->setAlpha(0);
        TweenMax::to(empty, KEY_FADE, TweenVars().alpha(SILHOUETTE_ALPHA).delay(delay));
        TweenMax::delayedCall(delay, platform::callback(this, &Level02::playJingle, cat("klic", other)));
    }
}

void Level02::playJingle(const std::string& name) {
    sounds()->playSound(name, Level02SoundManager::KEY_CHANNEL);
}

void Level02::animateHandler(platform::Event& event) {
    Level::animateHandler(event);
    // Every slot is checked, so any key reaching KEY_ARRIVED_FRAME is put to rest and clears the
    // flag.
    if (isAnimating == 0 || !objectivesSprite) return;
    for (int slot = 1; slot <= KEY_SLOTS; ++slot) {
        auto key = keyClip(slot);
        if (key->currentFrame() == KEY_ARRIVED_FRAME) {
            key->gotoAndStop(KEY_REST_FRAME);
            isAnimating = 0;
        }
    }
}

// ---- The map ----

int Level02::mapLocationFrame(const platform::Value& currentSceneId, const platform::Value& exitId) {
    // Maps the party's scene to a frame of the map's "list" clip. Scene 5 gives frame 6. Scene 14
    // left by exit 1 gives 20, and scene 14 otherwise gives 15. Scenes 20 to 23 give 15, scene 30
    // gives 8, and a non-number id or any other id gives 21.
    constexpr int ELSEWHERE = 21;
    if (!currentSceneId.isNumber()) return ELSEWHERE;
    const double c = currentSceneId.toNumber();
    if (c < 19) {
        if (c == 14 && exitId.isNumber() && exitId.toNumber() == 1) return 20;
        return static_cast<int>(c) + 1;
    }
    if (c >= 20 && c <= 23) return 15;
    if (c > 23 && c < 29) return ELSEWHERE;
    if (c == 30) return 8;
    return ELSEWHERE;
}

void Level02::hideMarkers() {
    // Does nothing without a map, and skips any marker the map lacks.
    if (!map) return;
    for (int i = 1; i <= MAP_MARKERS; ++i)
        if (auto marker = map->getChildByName(cat("m", i))) marker->setVisible(false);
}

void Level02::mapaHandler(platform::Event& event) {
    // A press while the map is open works as a close: the markers are hidden before the map
    // closes.
    if (opened == "map") {
        hideMarkers();
        closeMap();
        return;
    }
    Level::mapaHandler(event);
    // The new map is placed at (480, 300), stopped and added to mapSprite with all markers hidden.
    // initMap fills it in once the delayed call fires.
    map = Map02.create();
    map->setX(480);
    map->setY(300);
    map->stop();
    platform::deref(mapSprite, "mapSprite").addChild(map);
    hideMarkers();
    TweenMax::delayedCall(3, platform::callback(this, &Level02::initMap), true);
    sounds()->playSound("mapa_rozvinuti", Level02SoundManager::MAP_CHANNEL);
}

void Level02::initMap() {
    // The map may be gone by the time this runs.
    if (!map) return;
    auto list = platform::as<platform::MovieClip>(map->getChildByName("list"), "list");
    platform::deref(list, "list").stop();
    for (int i = 1; i <= MAP_MARKERS; ++i) {
        if (!record(static_cast<size_t>(i))["visited"].toBoolean()) continue;
        if (auto marker = map->getChildByName(cat("m", i))) marker->setVisible(true);
    }
    const auto& level = record(0);
    list->gotoAndStop(mapLocationFrame(level["currentSceneId"], level["exitId"]));
}

void Level02::closeMapaHandler(platform::Event& event) {
    hideMarkers();
    Level::closeMapaHandler(event);
}

// ---- The desert music ----

void Level02::checkClicks(bool increase) {
    auto manager = sounds();
    // Only a call without increase starts the five layers, silent, and only when the first desert
    // channel is not yet playing.
    if (!increase && !manager->hasChannel(FIRST_DESERT_LAYER)) {
        for (int layer = 1; layer <= DESERT_LAYERS; ++layer) {
            manager->playSound(DESERT_LAYER_SOUNDS[layer - 1], desertChannel(layer), LAYER_LOOPS);
            manager->setVolume(desertChannel(layer), 0);
        }
    }
    auto& desert = record(10);
    if (increase) {
        // A count that is no number (a damaged save) starts over.
        const double before = desert["poustClicks"].isNumber() ? desert["poustClicks"].toNumber() : 0;
        double count = before + 1;
        // The counter wraps: after 5 comes 1.
        if (count > DESERT_LAYERS) count = 1;
        // A whole count is stored as an int.
        if (count == std::floor(count) && std::abs(count) < 1e9) {
            desert["poustClicks"] = static_cast<int>(count);
        } else {
            desert["poustClicks"] = count;
        }
    }
    const auto& value = desert["poustClicks"];
    if (!value.isNumber()) return;
    const double count = value.toNumber();
    // A count of 0 fades all five layers out over 3 s. A count that is not whole or is outside 1
    // to 5 leaves the mix alone.
    if (count == 0) {
        for (int layer = 1; layer <= DESERT_LAYERS; ++layer)
            manager->fadeTo(3, desertChannel(layer), 0, 0);
        return;
    }
    if (count != std::floor(count) || count < 1 || count > DESERT_LAYERS) return;
    // Three neighbouring layers sound: the counter's comes up, the one two behind it goes down.
    const int up = static_cast<int>(count);
    // Each count raises its own layer over 2 s and lowers another over 3 s: up 1 lowers 3, up 3
    // lowers 5, up 4 lowers 1, and up 5 lowers 2.
    const int down = (up + 1) % DESERT_LAYERS + 1;
    manager->fadeTo(2, desertChannel(up), 1, 0);
    manager->fadeTo(3, desertChannel(down), 0, 0);
}

// ---- Teardown ----

void Level02::destroy() {
    pellvar::utils::Console::getInstance()->write("L02 destroy");
    // Fades every sound out over half a second.
    sounds()->fadeOutAll(0.5);
    // A key shown 25 frames after its finding, the map filled 3 frames after it opened and the first
    // key's jingles must not reach a level that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level02::animateObjectives, std::string(), 0, 0));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level02::initMap));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level02::playJingle, std::string()));
    // The key tweens are killed only when the panel exists.
    if (objectivesSprite && objectivesSprite->getChildByName("klice")) {
        for (int slot = 1; slot <= KEY_SLOTS; ++slot) {
            TweenMax::killTweensOf(keyClip(slot));
            TweenMax::killTweensOf(silhouette(slot));
        }
    }
    destroyObjectives("");
    if (idleTimer) idleTimer->kill();
    // The base teardown runs last, after the objectives and the idle timer are gone.
    Level::destroy();
}

}  // namespace verdigrove::level02
