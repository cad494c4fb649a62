/*
 * Base behaviour shared by every level: it builds the level's display layers inside the shell's
 * containers, moves between scenes, drives the objectives bar, card corner and map overlay, and
 * runs the party picker. A scene change updates the scene record in the model and writes the auto
 * slot. It then makes the new scene from the scene table and asks the level loader for its movie.
 * The loader's completion reaches sceneLoadedHandler, which tears down the scene being left and
 * enters the new one. The bar's motion is a small state machine in `inventoryOpen`, stepped on
 * every frame by invEnterFrameHandler while handlers and scene changes set its state. The `opened`
 * string records which overlay is showing, and MouseManager is switched off while an overlay or
 * the picker is up.
 */
#include "verdigrove/core/Level.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/geom/Matrix.h"
#include "platform/input/Capabilities.h"
#include "platform/render/BitmapData.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Linear.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

void levelLog(const std::string& line) {
    Console::getInstance()->write(line);
}

// The scene record: element 0 of the model's scenes.
platform::Value& sceneRecord(const std::shared_ptr<LevelModel>& model) {
    // Throws RangeError on an empty scene list, so callers can index the record without checking.
    auto& m = platform::deref(model, "Level model");
    if (m.scenes.empty()) throw platform::RangeError("Level model has no scene record");
    return m.scenes[0];
}

// Element 0 of the world model: cards found, map state, current level.
platform::Value& levelGlobalRecord() {
    // Throws RangeError when the world model has no levels, so no caller reads a missing global
    // record.
    auto& levels = platform::deref(WorldModel::instance(), "WorldModel").levels;
    if (levels.empty()) throw platform::RangeError("WorldModel has no global record");
    return levels[0];
}

// Resolves the menu handler through the loader's shell on every call, so it always reaches the
// shell's current handler.
MenuHandler& menu() {
    return platform::deref(
        platform::deref(LevelLoader::instance()->rootApplication, "rootApplication").menuHandler,
        "menuHandler");
}

// Does nothing when either pointer is null or the child is not attached, so teardown paths can
// call it more than once.
void removeIfChild(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                   const std::shared_ptr<platform::DisplayObject>& child) {
    if (parent && child && parent->contains(child)) parent->removeChild(child);
}

}  // namespace

// The layers are split across three shell containers: scene and picker go in levelDisplay, the
// card corner, map and bar go in gameContainer, and the click blocker goes in menuContainer.
Level::Level(std::string lName) : lName(std::move(lName)) {
    levelSprite = std::make_shared<platform::Sprite>();
    buttonBlockSprite = std::make_shared<platform::Sprite>();
    mapSprite = std::make_shared<platform::Sprite>();
    cardSprite = std::make_shared<platform::Sprite>();
    inventorySprite = std::make_shared<platform::Sprite>();
    groupSelectSprite = std::make_shared<platform::Sprite>();

    skupinkaVyber = SkupinkaVyber.create();
    // Picker sits at (512, 320) at half scale; displayGroupSelect only moves its inner "skupinka"
    // group.
    skupinkaVyber->setX(512);
    skupinkaVyber->setY(320);
    skupinkaVyber->setScaleX(0.5);
    skupinkaVyber->setScaleY(0.5);

    auto& app = platform::deref(rootApplication(), "rootApplication");
    platform::deref(app.levelDisplay, "levelDisplay").addChild(levelSprite);
    app.levelDisplay->addChild(groupSelectSprite);
    platform::deref(app.gameContainer, "gameContainer").addChild(cardSprite);
    app.gameContainer->addChild(mapSprite);
    app.gameContainer->addChild(inventorySprite);
    platform::deref(app.menuContainer, "menuContainer").addChild(buttonBlockSprite);

    // Invisible but hit: while shown it is the topmost touchable object over the whole screen.
    auto& g = buttonBlockSprite->graphics();
    g.lineStyle(0, 0, 0);
    g.beginFill(0, 0);
    // Covers the full 1024×768 stage with a fill of alpha 0, which still receives hits.
    g.drawRect(0, 0, 1024, 768);
    g.endFill();
    // The level name in the sprite name tells one level's blocker from another's in the menu
    // container.
    buttonBlockSprite->setName("blockButtonSprite" + this->lName);
    buttonBlockSprite->setVisible(false);
}

Level::~Level() = default;

std::shared_ptr<RootApplication> Level::rootApplication() {
    return LevelLoader::instance()->rootApplication;
}

std::shared_ptr<platform::MovieClip> Level::barButton(const std::string& name) const {
    if (!objectivesSprite) return nullptr;
    return std::dynamic_pointer_cast<platform::MovieClip>(objectivesSprite->getChildByName(name));
}

// Walks the dotted path one name at a time. For "kurata.cisla", the first pass finds the dot at 6
// and looks up "kurata". Start becomes 7, the next find returns npos, "cisla" is looked up inside
// "kurata", and the loop ends. A missing step throws; a last step that is not a MovieClip fails in
// the final cast.
std::shared_ptr<platform::MovieClip> Level::barClip(const std::string& path) const {
    std::shared_ptr<platform::DisplayObject> object = objectivesSprite;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string part =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto container = platform::as<platform::DisplayObjectContainer>(object, "objectivesSprite");
        object = platform::deref(container, "objectivesSprite").getChildByName(part);
        if (!object) throw platform::NullReferenceError(cat(className(), " bar has no ", path));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return platform::as<platform::MovieClip>(object, path.c_str());
}

// ---- Party picker ----

int Level::partyFastTraveling() const {
    return _partyFastTraveling;
}

void Level::setPartyFastTraveling(int value) {
    _partyFastTraveling = value;
}

std::string Level::groupSelectEventType() {
    // rfind with position 0 is a prefix test: touch-begin on any OS string starting with "iPhone",
    // mouse-down elsewhere.
    return platform::Capabilities::os.rfind("iPhone", 0) == 0 ? platform::TouchEvent::TOUCH_BEGIN
                                                              : platform::MouseEvent::MOUSE_DOWN;
}

// The descriptor supplies the group's start position and scale and one listener for each of the
// five picker buttons. It is kept in lastSelectObject so hideGroupSelect can remove exactly those
// listeners.
void Level::displayGroupSelect(const std::shared_ptr<GroupSelectObject>& groupSelectObject) {
    const auto type = groupSelectEventType();
    auto& descriptor = platform::deref(groupSelectObject, "groupSelectObject");
    platform::deref(rootApplication(), "rootApplication").setAllowMenu(false);
    groupSelectSprite->addChild(skupinkaVyber);
    lastSelectObject = groupSelectObject;

    // The picker fades from 0.2 to full alpha over 0.3 s. After 0.1 s the group moves in 0.2 s
    // from the descriptor's position and scale to (0, -86) at scale 1.
    skupinkaVyber->setAlpha(0.2);
    auto skupinka = platform::deref(skupinkaVyber, "skupinkaVyber").getChildByName("skupinka");
    auto& group = platform::deref(skupinka, "skupinka");
    group.setX(descriptor.x);
    group.setY(descriptor.y);
    group.setScaleX(descriptor.scale);
    group.setScaleY(descriptor.scale);

    TweenMax::to(skupinkaVyber, 0.3, TweenVars().alpha(1));
    TweenMax::to(skupinka, 0.2, TweenVars().x(0).y(-86).scale(1).delay(0.1));

    // Table pairing each picker child's name with the descriptor member it triggers; the same
    // table in hideGroupSelect keeps add and remove symmetric.
    const std::pair<const char*, platform::Listener GroupSelectObject::*> buttons[] = {
        {"l", &GroupSelectObject::lFunction},
        {"v", &GroupSelectObject::vFunction},
        {"h", &GroupSelectObject::hFunction},
        {"m", &GroupSelectObject::mFunction},
        {"p", &GroupSelectObject::pFunction}};
    for (const auto& [name, function] : buttons) {
        platform::deref(skupinkaVyber->getChildByName(name), name)
            .addEventListener(type, descriptor.*function);
    }
    // Weak: the picker belongs to this level, so a strong listener would make the level own itself.
    skupinkaVyber->addEventListener(type, platform::listener(this, &Level::backGroupSelectHandler), false, 0,
                                    true);
    // Keeps the scene's own pointer handling off while the picker is up; hideGroupSelect switches
    // it back on.
    MouseManager::enabled = false;
}

// Needs a prior displayGroupSelect, because lastSelectObject is dereferenced to find the listeners
// to remove.
void Level::hideGroupSelect() {
    const auto type = groupSelectEventType();
    platform::deref(rootApplication(), "rootApplication").setAllowMenu(true);
    auto& descriptor = platform::deref(lastSelectObject, "lastSelectObject");
    const std::pair<const char*, platform::Listener GroupSelectObject::*> buttons[] = {
        {"l", &GroupSelectObject::lFunction},
        {"v", &GroupSelectObject::vFunction},
        {"h", &GroupSelectObject::hFunction},
        {"m", &GroupSelectObject::mFunction},
        {"p", &GroupSelectObject::pFunction}};
    for (const auto& [name, function] : buttons) {
        platform::deref(skupinkaVyber->getChildByName(name), name)
            .removeEventListener(type, descriptor.*function);
    }
    skupinkaVyber->removeEventListener(type, platform::listener(this, &Level::backGroupSelectHandler));
    // The picker is detached only after its 0.15 s fade-out completes, through removePicker.
    TweenMax::to(skupinkaVyber, 0.15,
                 TweenVars().alpha(0).onComplete(platform::callback(this, &Level::removePicker)));
    MouseManager::enabled = true;
}

void Level::removePicker() {
    removeIfChild(groupSelectSprite, skupinkaVyber);
}

// A tap that reaches the picker's own background closes the picker.
void Level::backGroupSelectHandler(platform::Event&) {
    hideGroupSelect();
}

// ---- Input blocking and loading screens ----

void Level::blockButtons() {
    // Any exception is logged and swallowed, so blocking input never throws into the caller.
    try {
        platform::deref(buttonBlockSprite, "buttonBlockSprite").setVisible(true);
    } catch (const std::exception& e) {
        levelLog(cat("Level blockButtons ERROR:", platform::errorMessage(e)));
    }
}

void Level::unblockButtons() {
    try {
        platform::deref(buttonBlockSprite, "buttonBlockSprite").setVisible(false);
    } catch (const std::exception& e) {
        levelLog(cat("Level unblockButtons ERROR:", platform::errorMessage(e)));
    }
}

void Level::showLoadingScreens() {
    platform::deref(rootApplication(), "rootApplication").showLoadingAnimation();
}

void Level::hideLoadingScreens() {
    platform::deref(rootApplication(), "rootApplication").hideLoadingAnimation();
}

// ---- Scenes ----

void Level::createScene(int sceneId) {
    levelLog("Level createScene");
    auto& record = sceneRecord(model);
    record["currentSceneId"] = sceneId;
    record["previousSceneId"] = sceneId;
    inGame = true;
    sceneCreated = true;
    unblockButtons();
    loadScene();
    // Passing null means any non-null scene counts as newly made; on failure the level stays
    // without a scene.
    if (!madeScene(nullptr)) return;
    auto& scene = platform::deref(currentScene, "currentScene");
    // Added hidden; showing it is left to the scene.
    scene.setVisible(false);
    levelSprite->addChild(currentScene);
    // The scene gets a shared pointer to this level, so the level must already be owned by a
    // shared_ptr here.
    scene.setLevel(sharedAs<Level>());
    createObjectives("");
    // The first scene's idle timer always starts with 10 s, whatever defaultWakeDelay says.
    timerWakeUp(true, 10000);
    scene.enterSceneHandler(true);
}

void Level::changeScene(int sceneId, int exitId, bool timerWake, bool wakeHard, int idleDelay) {
    // Scenes call this from label handlers that may run more than once; one change at a time.
    if (changePending_) {
        levelLog(cat("LEVEL changeScene ignored, a change is pending sceneId:", sceneId));
        return;
    }
    levelLog(cat("LEVEL changeScene A sceneId:", sceneId));
    auto& record = sceneRecord(model);
    // Example: with currentSceneId 3, changeScene(5, 2) leaves previousSceneId 3, currentSceneId 5
    // and exitId 2.
    record["previousSceneId"] = record["currentSceneId"];
    record["currentSceneId"] = sceneId;
    record["exitId"] = exitId;
    // State 5 snaps the bar to y 0 on the next frame and then goes idle; enableMenuHandler relies
    // on this value.
    inventoryOpen = 5;
    resetKartaRohAtOnce();
    sceneTransition = true;
    isAnimatingFirstHighlight = false;
    changePending_ = true;
    try {
        // The model already names the scene being entered, so a resumed game starts there.
        platform::deref(DataSaver::instance(), "DataSaver").saveAutoSlot();
        // The scene being left is held here until sceneLoadedHandler destroys it.
        previousScene = currentScene;
        if (opened == "cards") {
            // With the card album open, it is closed first and part 2 runs only after the delayed
            // call; otherwise part 2 runs at once.
            closeKarty();
            TweenMax::delayedCall(
                5, platform::callback(this, &Level::changeScenePart2, timerWake, wakeHard, idleDelay), true);
        } else {
            changeScenePart2(timerWake, wakeHard, idleDelay);
        }
    } catch (...) {
        // No load is under way, so the next change must not be refused.
        changePending_ = false;
        throw;
    }
}

// Second half of a change: restarts the idle timer if asked, then makes and loads the next scene.
// Any failure clears the pending flag before rethrowing.
void Level::changeScenePart2(bool timerWake, bool wakeHard, int idleDelay) {
    try {
        if (timerWake) timerWakeUp(wakeHard, idleDelay);
        loadNextScene();
    } catch (...) {
        changePending_ = false;
        throw;
    }
}

void Level::loadNextScene() {
    levelLog(cat("LEVEL loadNextScene prev:", previousScene));
    loadScene();
    // A table with no scene for the id leaves currentScene equal to previousScene, and madeScene
    // treats that as a failure.
    if (!madeScene(previousScene)) {
        // The scene being left stays the current one until the level is taken down.
        previousScene = nullptr;
        return;
    }
    levelLog(cat("LEVEL loadNextScene curr:", currentScene));
    levelSprite->addChild(currentScene);
    platform::deref(currentScene, "currentScene").setLevel(sharedAs<Level>());
    // The id is read back from the model, which changeScene has already set to the scene being
    // entered.
    platform::deref(LevelLoader::instance()->verdigroveLoader, "verdigroveLoader")
        .loadScene(sceneRecord(model)["currentSceneId"].toInt());
}

// Called when the new scene's movie is in. The pending flag is cleared before the scene is
// entered, so the entered scene may itself ask for another change.
void Level::sceneLoadedHandler() {
    levelLog("sceneLoadedHandler");
    sceneCreated = true;
    changePending_ = false;
    exitPrevSceneHandler();
    platform::deref(currentScene, "currentScene").enterSceneHandler(true);
}

// Needs the scene kept by changeScene; without one the deref throws.
void Level::exitPrevSceneHandler() {
    levelLog("exitPrevSceneHandler");
    auto& scene = platform::deref(previousScene, "previousScene");
    scene.destroy(true, false);
    levelSprite->removeChild(previousScene);
    previousScene = nullptr;
}

// The previous scene is always dropped; the current scene is destroyed and released only when
// destroyAll is set.
void Level::destroyScene(bool listeners, bool destroyAll) {
    levelLog(cat("Level destroyScene currentScene:", currentScene, " / listeners:", listeners));
    if (previousScene) {
        previousScene->destroy(listeners, false);
        removeIfChild(levelSprite, previousScene);
    }
    previousScene = nullptr;
    if (destroyAll) {
        if (currentScene) {
            currentScene->destroy(listeners, true);
            removeIfChild(levelSprite, currentScene);
        }
        currentScene = nullptr;
    }
}

// The layer removals run only when the shell is reachable. Any exception during teardown is
// swallowed, so a subclass can call this base version last without guarding it.
void Level::destroy() {
    try {
        // A map left open: its close tap on the stage must not keep the level alive.
        TweenMax::killDelayedCallsTo(platform::callback(this, &Level::addMapStageListener));
        platform::Player::instance().stage().removeEventListener(
            platform::MouseEvent::CLICK, platform::listener(this, &Level::closeMapaHandler));
        sceneCreated = false;
        sceneTransition = false;
        inGame = false;
        changePending_ = false;
        auto app = rootApplication();
        if (app) {
            removeIfChild(app->menuContainer, buttonBlockSprite);
            // The other layers are empty by now; taking them out keeps the shell's containers from
            // collecting five empty sprites per level played.
            removeIfChild(app->levelDisplay, levelSprite);
            removeIfChild(app->levelDisplay, groupSelectSprite);
            removeIfChild(app->gameContainer, cardSprite);
            removeIfChild(app->gameContainer, mapSprite);
            removeIfChild(app->gameContainer, inventorySprite);
        }
    } catch (const std::exception&) {
    }
}

void Level::loadScene() {
    if (!sceneTable_) {
        currentScene = std::make_shared<LevelScene>();
        return;
    }
    // A null result from the table keeps the old currentScene, which madeScene then detects.
    if (auto scene = sceneTable_->make(savedSceneId())) currentScene = std::move(scene);
}

platform::Value Level::savedSceneId() const {
    return sceneRecord(model)["currentSceneId"];
}

// True only when loadScene produced a scene different from `before`. Otherwise the failure goes to
// the loader's failScene. Without a loader it is only logged, and the pending flag is cleared here
// so later changes are not refused.
bool Level::madeScene(const std::shared_ptr<LevelScene>& before) {
    if (currentScene && currentScene != before) return true;
    // A saved id from elsewhere, or one the level has no scene for: like an unreadable movie, back to the
    // menu.
    const auto reason = cat("Level no scene:", sceneRecord(model)["currentSceneId"], " in level ", lName);
    auto worker = LevelLoader::instance()->verdigroveLoader;
    if (worker) {
        worker->failScene(reason);
    } else {
        levelLog(reason);
        changePending_ = false;
    }
    return false;
}

// ---- Idle timer and snapshot ----

void Level::timerWakeUp(bool hard, int delay) {
    // Killing the old timer first keeps at most one idle call pending.
    if (idleTimer) idleTimer->kill();
    // The delay is in milliseconds; 10000 becomes a 10.0 s delayed call to timerhandler.
    idleTimer = TweenMax::delayedCall(delay / 1000.0, platform::callback(this, &Level::timerhandler));
}

// Empty hook; level classes override it to react when the idle time runs out.
void Level::timerhandler() {}

// The old snapshot is disposed before a new 240×150 one is made. The 0.25 scale maps a 960×600
// area of the scene movie onto it (240 / 0.25 = 960, 150 / 0.25 = 600).
void Level::getImage() {
    if (bitmapData) bitmapData->dispose();
    bitmapData = std::make_shared<platform::BitmapData>(240, 150, false, 0);
    auto movie = platform::deref(currentScene, "currentScene").scene();
    bitmapData->draw(platform::deref(movie, "scene"), platform::Matrix(0.25, 0, 0, 0.25, 0, 0), std::nullopt,
                     "", std::nullopt, true);
}

void Level::removeBitmapData() {
    if (bitmapData) bitmapData->dispose();
    bitmapData = nullptr;
}

// ---- HUD ----

void Level::createObjectives(const std::string&) {
    if (kartaRoh) {
        removeIfChild(cardSprite, kartaRoh);
        kartaRoh = nullptr;
    }
    kartaRoh = KartaRoh.create();
    animateCardsHighlight();
    // 179 pairs with the 180-frame highlight tween, so the card button is stopped on frame 180
    // when the tween ends.
    TweenMax::delayedCall(179, platform::callback(this, &Level::unlightCards), true);
    kartaRoh->setScaleX(0.5);
    kartaRoh->setScaleY(0.5);
    kartaRoh->setX(40);
    kartaRoh->setY(35);
    kartaRoh->gotoAndStop(1);
    cardSprite->addChild(kartaRoh);
    initObjectives("");
    // The highlight above asked for the bar to slide; a level starts with it closed.
    inventoryOpen = 0;
    // Registered weakly, so the per-frame bar animation does not keep the level alive.
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Level::animateHandler), false, 0,
                     true);
}

// Reads the global record. Cards are visible once cardIndex is non-zero, and highlight 1 replays
// the card highlight; otherwise the button rests on frame 180.
void Level::initObjectives(const std::string&) {
    // A level without a bar (a test level, or one still being built) has nothing to wire.
    if (!objectivesSprite) return;
    auto& global = levelGlobalRecord();
    auto karty = barButton("karty");
    auto mapa = barButton("mapa");
    auto& cards = platform::deref(karty, "karty");
    auto& mapButton = platform::deref(mapa, "mapa");

    cards.setVisible(global["cardIndex"].toNumber() != 0);
    if (global["highlight"].toNumber() == 1) {
        animateCardsHighlight();
    } else {
        cards.gotoAndStop(180);
    }

    const int levelId = global["currentLevelId"].toInt();
    // The map button appears only when a map was found and the current level is 2 to 6, so level 1
    // never shows it. mapFound 1 means found but not yet opened (highlight plays); any other true
    // value rests on frame 61.
    const bool showMap = global["mapFound"].toBoolean() && levelId >= 2 && levelId <= 6;
    if (showMap) {
        if (global["mapFound"].toNumber() == 1) {
            animateMapHighlight();
        } else {
            mapButton.gotoAndStop(61);
        }
    }
    mapButton.setVisible(showMap);

    // Weak: the bar belongs to this level.
    cards.addEventListener(platform::MouseEvent::CLICK, platform::listener(this, &Level::kartyHandler), false,
                           0, true);
    mapButton.addEventListener(platform::MouseEvent::CLICK, platform::listener(this, &Level::mapaHandler),
                               false, 0, true);
    platform::deref(objectivesSprite->getChildByName("menusymbol"), "menusymbol")
        .addEventListener(platform::MouseEvent::CLICK, platform::listener(this, &Level::menusymbolHandler),
                          false, 0, true);
    inventorySprite->addChild(objectivesSprite);
}

// Undoes initObjectives: it drops the frame listener and button listeners, kills the button tweens
// and the pending unlight call, and detaches the bar. Exceptions are swallowed.
void Level::destroyObjectives(const std::string&) {
    try {
        removeEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &Level::animateHandler));
        if (objectivesSprite) {
            auto karty = barButton("karty");
            auto mapa = barButton("mapa");
            if (karty) {
                karty->removeEventListener(platform::MouseEvent::CLICK,
                                           platform::listener(this, &Level::kartyHandler));
            }
            if (mapa) {
                mapa->removeEventListener(platform::MouseEvent::CLICK,
                                          platform::listener(this, &Level::mapaHandler));
            }
            if (auto symbol = objectivesSprite->getChildByName("menusymbol")) {
                symbol->removeEventListener(platform::MouseEvent::CLICK,
                                            platform::listener(this, &Level::menusymbolHandler));
            }
            TweenMax::killTweensOf(mapa);
            TweenMax::killTweensOf(karty);
            TweenMax::killDelayedCallsTo(platform::callback(this, &Level::unlightCards));
            removeIfChild(inventorySprite, objectivesSprite);
            objectivesSprite = nullptr;
        }
    } catch (const std::exception&) {
    }
}

// Empty hook for level classes.
void Level::animateObjectives(const std::string&, int, int) {}

void Level::animateHandler(platform::Event&) {
    invEnterFrameHandler();
}

// States: -1 slides the bar up 15 px a frame and turns idle (0) at y 0. In 1 and 4 it slides down
// to 60; only 1 hides the menu symbol. 2 and 3 open the bar, hold it and then switch to -1. 5
// snaps shut and turns idle. 6 snaps shut and stays.
void Level::invEnterFrameHandler() {
    if (!objectivesSprite) return;
    auto& bar = *objectivesSprite;
    switch (inventoryOpen) {
        case -1:
            if (bar.y() > 0) {
                bar.setY(bar.y() - 15);
            } else {
                inventoryOpen = 0;
                menu().showMenuSymbol();
            }
            break;
        case 1:
            if (bar.y() < 60) {
                bar.setY(bar.y() + 15);
                menu().hideMenuSymbol();
            }
            break;
        case 2:
            // State 2 loads a 100-frame hold and falls into state 3, so the bar already moves on
            // this frame. From y 0 it takes 4 frames to reach 60, then 100 frames held, then 4
            // frames back up.
            menu().hideMenuSymbol();
            inventoryGameOpened = 100;
            inventoryOpen = 3;
            [[fallthrough]];
        case 3:
            menu().hideMenuSymbol();
            if (bar.y() < 60) {
                bar.setY(bar.y() + 15);
            } else {
                inventoryGameOpened -= 1;
                if (inventoryGameOpened == 0) {
                    inventoryOpen = -1;
                    menu().hidePanels(false, false);
                    menu().hideMenuSymbol();
                }
            }
            break;
        case 4:
            if (bar.y() < 60) bar.setY(bar.y() + 15);
            break;
        case 5:
            bar.setY(0);
            inventoryOpen = 0;
            break;
        case 6:
            bar.setY(0);
            break;
        default:
            break;
    }
}

// Plays frames 1 to 180 over 180 frames at constant speed and opens the bar in state 2, so the
// button is seen while it glows.
void Level::animateCardsHighlight() {
    auto karty = barButton("karty");
    if (!karty) return;
    karty->gotoAndStop(1);
    TweenMax::to(karty, 180, TweenVars().frame(180).useFrames().ease(platform::Linear::easeNone));
    inventoryOpen = 2;
}

// Same as the card highlight, but over 60 frames; frame 61 is the map's rest frame.
void Level::animateMapHighlight() {
    auto mapa = barButton("mapa");
    if (!mapa) return;
    mapa->gotoAndStop(1);
    TweenMax::to(mapa, 60, TweenVars().frame(60).useFrames().ease(platform::Linear::easeNone));
    inventoryOpen = 2;
}

void Level::unlightCards() {
    auto karty = barButton("karty");
    if (!karty) return;
    TweenMax::killTweensOf(karty);
    karty->gotoAndStop(180);
    isAnimatingFirstHighlight = false;
}

void Level::unlightMap() {
    auto mapa = barButton("mapa");
    if (!mapa) return;
    TweenMax::killTweensOf(mapa);
    mapa->gotoAndStop(61);
}

void Level::highlightMap() {
    auto mapa = barButton("mapa");
    if (!mapa) return;
    if (!mapa->visible()) mapa->setVisible(true);
    animateMapHighlight();
}

// The first card found plays the full button highlight and is stopped after 179. Later cards play
// the corner animation for 3 s instead, unless that first highlight is still running. The sound
// and the achievement check happen in every case.
void Level::highlightCards() {
    auto karty = barButton("karty");
    if (!karty) return;
    if (!karty->visible()) karty->setVisible(true);
    if (levelGlobalRecord()["cardIndex"].toNumber() == 1) {
        // The first card ever: the cards button shows where the album is.
        animateCardsHighlight();
        TweenMax::delayedCall(179, platform::callback(this, &Level::unlightCards), true);
        isAnimatingFirstHighlight = true;
    } else if (!isAnimatingFirstHighlight) {
        auto& corner = platform::deref(kartaRoh, "kartaRoh");
        corner.gotoAndPlay(1);
        corner.setVisible(true);
        corner.setAlpha(1);
        TweenMax::delayedCall(3, platform::callback(this, &Level::resetKartaRoh));
        menu().hideMenuSymbolAlpha();
    }
    platform::deref(MenuSoundManager::instance(), "MenuSoundManager").playSound("zisk_karty", 1, 0, 0);
    platform::deref(rootApplication(), "rootApplication").checkCardAchievements();
}

void Level::resetKartaRoh() {
    if (!kartaRoh) return;
    kartaRoh->gotoAndStop(1);
    kartaRoh->setVisible(true);
    menu().showMenuSymbolAlpha();
}

void Level::resetKartaRohAtOnce() {
    if (!kartaRoh) return;
    kartaRoh->setVisible(false);
    menu().showMenuSymbolAlphaAtOnce();
}

// Toggles the album: a second tap closes it. An open map is closed first. Frame 181 is the open
// state, and highlight 0 stops initObjectives from replaying the glow.
void Level::kartyHandler(platform::Event&) {
    if (opened == "map") closeMap();
    if (opened == "cards") {
        closeKarty();
        return;
    }
    opened = "cards";
    auto& app = platform::deref(rootApplication(), "rootApplication");
    app.addCards();
    app.setAllowMenu(false);
    // State 6 holds the bar at y 0 while the album covers the screen.
    inventoryOpen = 6;
    MouseManager::enabled = false;
    levelGlobalRecord()["highlight"] = 0;
    auto& karty = platform::deref(barButton("karty"), "karty");
    karty.gotoAndStop(181);
    TweenMax::killTweensOf(&karty);
}

// Reverses kartyHandler. State 5 snaps the bar shut and turns idle, and the button returns to its
// rest frame 180.
void Level::closeKarty() {
    auto& app = platform::deref(rootApplication(), "rootApplication");
    app.removeCards();
    inventoryOpen = 5;
    app.setAllowMenu(true);
    opened = "";
    if (auto karty = barButton("karty")) karty->gotoAndStop(180);
    MouseManager::enabled = true;
}

void Level::mapaHandler(platform::Event&) {
    if (opened == "cards") closeKarty();
    opened = "map";
    auto& mapa = platform::deref(barButton("mapa"), "mapa");
    // The button's own listener is removed while the map is open and added back by closeMap, so a
    // second tap cannot reopen it.
    mapa.removeEventListener(platform::MouseEvent::CLICK, platform::listener(this, &Level::mapaHandler));
    platform::deref(rootApplication(), "rootApplication").setAllowMenu(false);
    inventoryOpen = 6;
    if (map) {
        removeIfChild(mapSprite, map);
        map = nullptr;
    }
    auto& global = levelGlobalRecord();
    // mapFound moves from 1 to 2 on first opening, which ends the highlight in later
    // initObjectives calls.
    if (global["mapFound"].toNumber() == 1) global["mapFound"] = 2;
    TweenMax::killTweensOf(&mapa);
    mapa.gotoAndStop(62);
    MouseManager::enabled = false;
    // Later, so that the tap that opened the map does not close it.
    TweenMax::delayedCall(0.3, platform::callback(this, &Level::addMapStageListener));
}

void Level::addMapStageListener() {
    platform::Player::instance().stage().addEventListener(platform::MouseEvent::CLICK,
                                                          platform::listener(this, &Level::closeMapaHandler));
}

void Level::closeMapaHandler(platform::Event&) {
    closeMap();
}

void Level::closeMap() {
    platform::deref(rootApplication(), "rootApplication").setAllowMenu(true);
    auto& mapa = platform::deref(barButton("mapa"), "mapa");
    mapa.gotoAndStop(61);
    platform::Player::instance().stage().removeEventListener(
        platform::MouseEvent::CLICK, platform::listener(this, &Level::closeMapaHandler));
    // Added weakly, as in initObjectives.
    mapa.addEventListener(platform::MouseEvent::CLICK, platform::listener(this, &Level::mapaHandler), false,
                          0, true);
    // The clip "list" starts at frame 3. The map is removed 3 units later through removeClosedMap,
    // which is bound to this map instance rather than to the `map` field.
    if (opened == "map") {
        opened = "";
        if (map) {
            auto list = std::dynamic_pointer_cast<platform::MovieClip>(map->getChildByName("list"));
            platform::deref(list, "list").gotoAndPlay(3);
        }
        TweenMax::delayedCall(3, platform::callback(this, &Level::removeClosedMap, map), true);
    }
    MouseManager::enabled = true;
}

void Level::removeClosedMap(std::shared_ptr<platform::MovieClip> closing) {
    removeIfChild(mapSprite, closing);
    // A map reopened meanwhile is another clip and stays.
    if (map == closing) map = nullptr;
}

// An open album only closes on this tap. Otherwise the bar starts sliding up and the menu panels
// are hidden.
void Level::menusymbolHandler(platform::Event&) {
    if (opened == "map") closeMap();
    if (opened == "cards") {
        closeKarty();
        return;
    }
    inventoryOpen = -1;
    menu().hidePanels(false, false);
}

// State 6 keeps the bar at y 0 while it is detached, so it comes back closed.
void Level::disableMenuHandler() {
    levelLog("Level disableMenuHandler");
    if (!objectivesSprite) return;
    inventoryOpen = 6;
    removeIfChild(inventorySprite, objectivesSprite);
    isAnimatingFirstHighlight = false;
}

void Level::enableMenuHandler() {
    if (!objectivesSprite) return;
    // A scene change asks for the bar to snap shut on the next frame, but our scenes load at once and
    // switch the menu back on first: snap it shut here, or an open bar would stay open for good.
    if (inventoryOpen == 5) objectivesSprite->setY(0);
    inventoryOpen = 0;
    platform::deref(inventorySprite, "inventorySprite").addChild(objectivesSprite);
}

// Starts the bar's slide up on the next frame.
void Level::invCloseDelayHandler() {
    inventoryOpen = -1;
}

// Empty hook.
void Level::inventoryShowHandler(platform::Event&) {}

}  // namespace verdigrove::core
