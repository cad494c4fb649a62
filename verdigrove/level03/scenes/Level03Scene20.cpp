/*
 * Runs the crossroads between scenes 16 and 21. `arrive` chooses the walk-in or resume frame, and
 * the frame handlers drive both the timeline and the `Scene20Pavouk` entity. Spot labels arm the
 * exits through `fEnter`, where button21 is armed only at `pavoukState` 3. The beetle item follows
 * a fixed chain: `plasickaDragStartHandler` registers mouse move and end, `inventoryMoveHandler`
 * follows the pointer, and `plasickaUseHandler` either hands the item over through
 * `broukPlasickaHandler` or tweens the icon home. `removeListeners` removes every registration and
 * returns the icon with `drag_.restore`.
 */
#include "verdigrove/level03/scenes/Level03Scene20.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/entities/Scene20Pavouk.h"

namespace verdigrove::level03::scenes {

using core::MouseManager;
using platform::cat;

namespace {

constexpr const char* SPOT1_20 = "20-rozcesti01";
constexpr const char* SPOT2_20 = "20-rozcesti02";
constexpr const char* ITEM20 = "plasicka";
constexpr const char* TRY_SOUND20 = "scene20neuspesne_se_pokusi_prejit";
constexpr double TRY_FADE20 = 1.0;
constexpr int FOOTSTEPS_FADE_FRAMES20 = 30;
constexpr int FLIGHT_IDLE_DELAY20 = 10000;

// Writes a line to the shared console, used here to trace `pavoukState`.
void write20(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene20::Level03Scene20() = default;
Level03Scene20::~Level03Scene20() = default;

void Level03Scene20::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    disableGraphics({findClip<platform::DisplayObject>("vetev02.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button16"), clip<platform::Sprite>("button21")}, true);
    disableMouse(clip<platform::Sprite>("vetev01"));
    disableMouse(clip<platform::Sprite>("vetev02"));
    pavouk = createEntity<entities::Scene20Pavouk>();
    populateRunArray();
    // Runs before `visited` is set, although `arrive` itself does not read that flag.
    arrive();
    sceneRecord(20)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene20::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene20::enterFrameHandler);
}

// From 16 the party walks to spot 1, and from 21 to spot 2. From 20 (resumed), `exitId` 0 means
// spot 1: if `broukState` is still 1 the trumpeting replays, otherwise the movie stops there. Any
// other `exitId` stops at spot 2, and other previous scenes do nothing.
void Level03Scene20::arrive() {
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 16) {
        walkIn("20-z-16-do-20", SPOT1_20);
    } else if (previous == 20) {
        // Resumed here: the trumpeting plays again when it was cut short.
        if (sceneRecord()["exitId"].toInt() == 0) {
            if (sceneRecord(20)["broukState"].toInt() == 1) {
                broukPlasickaHandler();
            } else {
                gotoFrameStop(labelFrame(SPOT1_20));
            }
        } else {
            gotoFrameStop(labelFrame(SPOT2_20));
        }
    } else if (previous == 21) {
        walkIn("20-z-21-do-20", SPOT2_20);
    }
}

void Level03Scene20::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    // No bed of its own: only the looped flag is set, and nothing happens during the celebration.
    manager->setLoopedMusic(true);
}

void Level03Scene20::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    // The local copy of the shared pointer keeps the spider alive for the call, even if `pavouk`
    // is reset meanwhile.
    if (auto spider = pavouk) spider->movieFrameExecutor();
    if (moved) reactToLabel();
    sceneFrameHandler(&event);
}

void Level03Scene20::enterFrameHandler(platform::Event&) {
    if (auto spider = pavouk) spider->enterFrameExecutor();
}

void Level03Scene20::reactToLabel() {
    auto& record = sceneRecord(20);
    if (atLabel(SPOT1_20)) {
        // `exitId` records the spot so that `arrive` can resume at it.
        sceneRecord()["exitId"] = 0;
        fEnter();
        frameCheck = false;
    } else if (atLabel(SPOT2_20)) {
        sceneRecord()["exitId"] = 1;
        fEnter();
        frameCheck = false;
    } else if (atLabel("broukButton")) {
        // The bar item can be taken only while it has been picked up in scene 22 and not yet
        // given.
        if (sceneRecord(22)["plasickaTaken"].toBoolean() && !record["plasickaUsed"].toBoolean())
            aObjectivesClick(ITEM20, &Level03Scene20::plasickaDragStartHandler);
    } else if (atLabel("broukButtonend")) {
        // The beetle is gone from the bridge: a drag still held ends here.
        rObjectivesClick(ITEM20, platform::Callback{});
        // A drag still running loses its mouse handlers and drops on nothing, and the icon tweens
        // home. The bar tap is not re-armed, because the beetle's window has closed.
        if (draggingPlasicka_) {
            endItemDrag();
            drag_.drop(nullptr);
            if (auto icon = drag_.icon()) tweenTo(icon, core::BarItemDrag::HOME_TIME, drag_.homeVars());
        }
    } else if (atLabel("20-troubeniend")) {
        // State 2 marks the trumpeting as finished, so `arrive` no longer replays it;
        // `button21ClickHandler` lets the party cross at any nonzero state.
        record["broukState"] = 2;
        standAt(SPOT1_20);
    } else if (atLabel("20-brouk01")) {
        sounds()->playSound(TRY_SOUND20, TRY_CHANNEL, 0, 0);
    } else if (atLabel("20-brouk02")) {
        // The same try sound, started SECOND_TRY_START_MS in.
        sounds()->playSound(TRY_SOUND20, TRY_CHANNEL, 0, SECOND_TRY_START_MS);
    } else if (atLabel("20-utek")) {
        sounds()->chozeni(2, 0);
        sounds()->playSound("vystraseni2", SCARE_CHANNEL, 0, 0);
    } else if (atLabel("20-utekend")) {
        // The fleeing animation ends by moving the level to scene 16.
        levelAs()->changeScene(16, 0, true, true, FLIGHT_IDLE_DELAY20);
    }
}

void Level03Scene20::fEnter() {
    movie().stop();
    aClick("button16", &Level03Scene20::button16ClickHandler, 0);
    const int state = sceneRecord(20)["pavoukState"].toInt();
    write20(cat("pavoukState:", state));
    // The exit to scene 21 is tapped only once `pavoukState` is 3.
    if (state == 3) aClick("button21", &Level03Scene20::button21ClickHandler, 0);
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival() && state == 3) {
        initializeTravelButtons({clip<platform::Sprite>("button16"), clip<platform::Sprite>("button21")},
                                true);
    } else if (newArrival()) {
        initializeTravelButtons({clip<platform::Sprite>("button16")}, true);
    }
    aEnd(&Level03Scene20::hideTravelButtons);
    // Before the spider has come down, its arrival allows the exits.
    if (state != 0) setTravelButtonsAllowed(true);
}

bool Level03Scene20::atFirstSpot() const {
    // True only while the movie rests exactly on the spot-1 label frame. This picks the walk
    // variant: the A or B walk to 16, and the B or A walk to 21.
    return currentFrame() == labelFrame(SPOT1_20);
}

void Level03Scene20::leaveSpot(const std::string& button) {
    // Both taps and the touch-end handler are removed before the blink, so nothing else can fire
    // while the party leaves.
    rClick("button16", platform::Callback{}, true);
    rClick("button21", platform::Callback{}, true);
    setTravelButtonsAllowed(false);
    rEnd(&Level03Scene20::hideTravelButtons);
    blinkTravelButton(clip<platform::Sprite>(button));
    if (auto spider = pavouk) spider->removeButtons();
}

void Level03Scene20::button16ClickHandler() {
    const bool first = atFirstSpot();
    leaveSpot("button16");
    levelAs()->blockButtons();
    walkOut(first ? "20-z-20-do-16A" : "20-z-20-do-16B", 16);
}

void Level03Scene20::button21ClickHandler() {
    const bool first = atFirstSpot();
    leaveSpot("button21");
    // Any nonzero `broukState` (1 while trumpeting, 2 after it) lets the party cross.
    if (sceneRecord(20)["broukState"].toInt() != 0) {
        walkOut(first ? "20-z-20-do-21B" : "20-z-20-do-21A", 21);
        levelAs()->blockButtons();
        return;
    }
    // The beetle still blocks the bridge: the party tries again and comes back to a spot.
    movie().gotoAndPlay(labelFrame("20-brouk02"));
    // The footsteps are stopped, then started again for FOOTSTEPS_FADE_FRAMES20 frames during the
    // failed try.
    sounds()->chozeni(0, 0);
    sounds()->chozeni(3, FOOTSTEPS_FADE_FRAMES20);
}

bool Level03Scene20::useSpider(int x, int y) {
    // The hit test uses the "hotspot" child; a miss changes nothing and returns false.
    if (!MouseManager::hitTestPoint2(findChild("hotspot"), x, y, true, true)) return false;
    // The exits are disallowed while "20-brouk01" plays; that label's sound is started in
    // `reactToLabel`.
    setTravelButtonsAllowed(false);
    movie().gotoAndPlay(labelFrame("20-brouk01"));
    awardCard("pavoukVisi");
    return true;
}

// ---- The item dragged from the bar onto the beetle ----

void Level03Scene20::plasickaDragStartHandler() {
    // The bar tap is removed so that a second drag cannot start while this one runs.
    rObjectivesClick(ITEM20, platform::Callback{});
    auto mouse = MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Level03Scene20::plasickaUseHandler));
    mouse->aMove(platform::callback(this, &Level03Scene20::inventoryMoveHandler));
    draggingPlasicka_ = true;
    drag_.start(levelAs(), ITEM20);
}

void Level03Scene20::inventoryMoveHandler() {
    drag_.follow();
}

// Shared by the drop and by "broukButtonend"; it removes the same two mouse callbacks that the
// drag start added.
void Level03Scene20::endItemDrag() {
    auto mouse = MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Level03Scene20::plasickaUseHandler));
    mouse->rMove(platform::callback(this, &Level03Scene20::inventoryMoveHandler));
    draggingPlasicka_ = false;
}

void Level03Scene20::plasickaUseHandler() {
    endItemDrag();
    auto beetle = findChild("broukButton");
    // The drop target is the beetle clip. When that clip is absent, `drop` receives null and the
    // icon goes home without re-arming.
    const bool given = drag_.drop(beetle);
    if (given) {
        broukPlasickaHandler();
    } else if (auto icon = drag_.icon()) {
        auto vars = drag_.homeVars();
        // Taken again only once home, and only while the beetle was there to miss.
        if (beetle) vars.onComplete(platform::callback(this, &Level03Scene20::plasickaHomeHandler));
        tweenTo(icon, core::BarItemDrag::HOME_TIME, vars);
    }
    // The inventory state is set only when the beetle was present.
    if (beetle) levelAs()->inventoryOpen = Level03::OPEN_AND_CLOSE;
}

void Level03Scene20::plasickaHomeHandler() {
    aObjectivesClick(ITEM20, &Level03Scene20::plasickaDragStartHandler);
}

void Level03Scene20::broukPlasickaHandler() {
    auto& record = sceneRecord(20);
    // The item is marked used and `broukState` is set to 1 before the animation plays, so a resume
    // mid-trumpet replays it through `arrive`.
    record["plasickaUsed"] = true;
    record["broukState"] = 1;
    levelAs<Level03>()->animateObjectives("plasicka out", 0, 0);
    movie().gotoAndPlay(labelFrame("20-troubeni"));
    auto manager = sounds();
    // The try sound still fading on TRY_CHANNEL is faded out under the trumpet.
    manager->fadeOutMusic(TRY_FADE20, TRY_CHANNEL, true);
    manager->playSound("scene20objevi_se_troubici_prdici_broucek", TRUMPET_CHANNEL, 0, 0);
    awardCard("brouk");
}

void Level03Scene20::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::ENTER_FRAME, &Level03Scene20::enterFrameHandler);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene20::partyFrameHandler);
    auto mouse = MouseManager::instance();
    // The mouse callbacks are removed whether or not a drag was running.
    mouse->rMove(platform::callback(this, &Level03Scene20::inventoryMoveHandler));
    mouse->rEnd(platform::callback(this, &Level03Scene20::plasickaUseHandler));
    rEnd(&Level03Scene20::hideTravelButtons);
    rClick("button16", platform::Callback{}, true);
    rClick("button21", platform::Callback{}, true);
    rObjectivesClick(ITEM20, platform::Callback{});
    if (auto spider = pavouk) spider->exitSceneHandler();
    pavouk = nullptr;
    // The icon home whenever a drag began in this visit, wherever it was left.
    drag_.restore();
    // The menu is allowed again on leaving.
    allowMenu(true);
}

}  // namespace verdigrove::level03::scenes
