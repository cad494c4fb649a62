/*
 * Runs scene 5's crossroads and its draggable map. enterSceneHandler registers leaves, bushes and
 * exits, hides the map once the world record says it was found or else arms its grab handler, and
 * picks the arrival from the scene records. A grab subscribes move and release handlers on the
 * mouse manager. Each move shows the frame given by pullFrame, a pull past MAX_PULL calls tearOff,
 * and a release tweens the map back to frame 1. After a tear the clip plays on by itself, and
 * partyFrameHandler, which watches every frame, records the find when the clip reaches FLIGHT_END.
 */
#include "verdigrove/level02/scenes/Level02Scene05.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using core::MouseManager;
using platform::cat;

namespace {

// The drag loop on DRAG_CHANNEL is faded in on each grab and faded out on release, on a tear and
// on leaving.
constexpr int DRAG_CHANNEL = 8;
constexpr int TEAR_CHANNEL = 9;
constexpr int FLIGHT_CHANNEL = 10;

// The map-found flag lives in the world model rather than in this scene's record, so it outlasts
// the scene; 0 means not found.
platform::Value& worldRecord() {
    return core::WorldModel::instance()->levels.at(0);
}

}  // namespace

Level02Scene05::Level02Scene05() = default;

int Level02Scene05::pullFrame(double startY, double fingerY) {
    // Example: a grab at y 400 with the finger at 350.7 gives 49.3, shown as frame 49. A finger at
    // or below 400 gives 0 or less, and frame 1 is shown. A finger at 299 gives 101, which makes
    // the move handler tear the map off.
    const int diff = platform::Value(startY - fingerY).toInt();
    return diff <= 0 ? 1 : diff;
}

void Level02Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 6; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<std::shared_ptr<platform::MovieClip>> bushes;
    for (int i = 1; i <= 5; ++i)
        bushes.push_back(clip(cat("bez0", i)));
    BezManager::instance()->setAnimations(bushes);
    disableGraphics({findChild("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button4"), clip<platform::Sprite>("button6"),
                             clip<platform::Sprite>("button7")},
                            true);
    disableMouse(clip<platform::Sprite>("vetev"));
    sounds()->loopMusic(false, false);
    populateRunArray();

    auto mapka = clip("mapka");
    mapka->stop();
    // A found map is hidden and its grab handler is never added, so it cannot be pulled again.
    if (worldRecord()["mapFound"].toNumber() != 0) {
        mapka->setVisible(false);
    } else {
        aDown("mapka.mapkaButton", &Level02Scene05::mapkaDownHandler);
    }

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (!sceneRecord(5)["visited"].toBoolean()) {
        gotoF("05-z-04-A-do-05", true);
    } else if (previous == 4) {
        walkIn("05-z-04-do-05", "05-rozcesti-A", 1.0);
    } else if (previous == 5) {
        movie().gotoAndStop(labelFrame("05-rozcesti-A"));
    } else if (previous == 6) {
        walkIn("05-z-06-do-05", "05-rozcesti-A", 1.0);
    } else if (previous == 7) {
        walkIn("05-z-07-do-05", "05-rozcesti-A", 1.0);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene05::partyFrameHandler);
}

void Level02Scene05::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        // The first-visit walk ends here: visited is set now, and a jump to the crossroads is
        // requested, whose label then arms the exits on a later pass.
        if (atLabel("05-z-04-A-do-05end")) {
            sceneRecord(5)["visited"] = true;
            _gotoFrameAndStop = labelFrame("05-rozcesti-A");
        } else if (atLabel("05-rozcesti-A")) {
            fEnter();
        } else if (atLabel("skujek")) {
            sounds()->playSound("skujek_unik_zlo", 18);
        }
    }
    // The map's flight is watched on every frame, moved or not.
    auto mapka = findClip("mapka");
    // FLIGHT_END is reached only by the clip playing on after tearOff. The jump to GONE moves it
    // off frame 170, so this block runs once per tear.
    if (mapka && mapka->currentFrame() == FLIGHT_END) {
        setTravelButtonsAllowed(true);
        allowMenu(true);
        mapka->gotoAndStop(GONE);
        worldRecord()["mapFound"] = 1;
        levelAs()->highlightMap();
    }
    sceneFrameHandler(&event);
}

void Level02Scene05::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button4", &Level02Scene05::button4ClickHandler);
    aClick("button6", &Level02Scene05::button6ClickHandler);
    aClick("button7", &Level02Scene05::button7ClickHandler);
    aEnd(&Level02Scene05::hideTravelButtons);
}

void Level02Scene05::leave(const char* tapped, const std::string& walk, int sceneId) {
    setTravelButtonsAllowed(false);
    // The map's grab handler is removed as well, so the map cannot be dragged while the party
    // walks away.
    rDown("mapka.mapkaButton");
    for (const char* name : {"button4", "button7", "button6"})
        rClick(name, platform::Callback(), true);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    levelAs()->blockButtons();
    rEnd(&Level02Scene05::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene05::button4ClickHandler() {
    leave("button4", "05-z-05-do-04", 4);
}

void Level02Scene05::button6ClickHandler() {
    leave("button6", "05-z-05-do-06", 6);
}

void Level02Scene05::button7ClickHandler() {
    leave("button7", "05-z-05-do-07", 7);
}

// ---- The map ----

void Level02Scene05::mapkaDownHandler() {
    pellvar::utils::Console::getInstance()->write("mapkaDownHandler");
    // A map springing back stops where it is.
    platform::TweenMax::killTweensOf(clip("mapka"));
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Level02Scene05::mapkaMoveHandler));
    mouse->aEnd(platform::callback(this, &Level02Scene05::mapkaUpHandler));
    // Each move measures the pull from this grab point.
    startDragPoint = platform::Point{MouseManager::mMouseX, MouseManager::mMouseY};
    setTravelButtonsAllowed(false);
    auto manager = sounds();
    // The loop is started only when its channel is absent, and at volume 0. Every grab then fades
    // it up over 1 s; release and tear only fade it to 0, so the next grab finds the channel and
    // just fades it up again.
    if (!manager->hasChannel(DRAG_CHANNEL)) {
        manager->playSound("05tahani_mapy", DRAG_CHANNEL, 1000000);
        manager->setVolume(DRAG_CHANNEL, 0);
    }
    manager->fadeTo(1.0, DRAG_CHANNEL, 1.0);
}

void Level02Scene05::mapkaMoveHandler() {
    // Moves that arrive before any grab are ignored.
    if (!startDragPoint) return;
    const int diffY = pullFrame(startDragPoint->y, MouseManager::mMouseY);
    pellvar::utils::Console::getInstance()->write(
        cat("startDragPoint.y:", startDragPoint->y, " / ", MouseManager::mMouseY));
    // Example: a pull of 100 shows frame 100; a pull of 101 tears the map off.
    if (diffY <= MAX_PULL) {
        clip("mapka")->gotoAndStop(diffY);
    } else {
        tearOff();
    }
}

void Level02Scene05::stopDragging() {
    auto mouse = MouseManager::instance();
    // Both subscriptions are removed with the same callbacks that mapkaDownHandler added.
    mouse->rMove(platform::callback(this, &Level02Scene05::mapkaMoveHandler));
    mouse->rEnd(platform::callback(this, &Level02Scene05::mapkaUpHandler));
}

void Level02Scene05::tearOff() {
    // The grab handler is removed so a torn map cannot be grabbed during its flight. Travel
    // buttons stay off until partyFrameHandler sees FLIGHT_END.
    rDown("mapka.mapkaButton");
    stopDragging();
    setTravelButtonsAllowed(false);
    // The clip plays on from the last frame the finger could reach, through the flight to
    // FLIGHT_END.
    clip("mapka")->gotoAndPlay(MAX_PULL);
    auto manager = sounds();
    manager->playSound("05utrhnuti_mapy", TEAR_CHANNEL);
    manager->fadeTo(0.1, DRAG_CHANNEL, 0);
    // The flight sound follows the tear sound half a second later.
    delayedCall(0.5, &Level02Scene05::playFlightSound);
}

void Level02Scene05::playFlightSound() {
    sounds()->playSound("05odlet_mapy", FLIGHT_CHANNEL);
}

void Level02Scene05::mapkaUpHandler() {
    stopDragging();
    backMapka();
}

void Level02Scene05::backMapka() {
    setTravelButtonsAllowed(true);
    // The frame is tweened back to 1 over 1 s; mapkaDownHandler kills this tween if the map is
    // grabbed again on the way.
    tweenTo(clip("mapka"), 1.0, platform::TweenVars().frame(1));
    sounds()->fadeTo(0.1, DRAG_CHANNEL, 0);
}

void Level02Scene05::removeListeners() {
    LevelScene::removeListeners();
    BezManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene05::partyFrameHandler);
    for (const char* name : {"button4", "button6", "button7"})
        rClick(name, platform::Callback(), true);
    rDown("mapka.mapkaButton");
    // The mouse subscriptions are also removed, so a drag still in progress when the scene is left
    // keeps no handlers.
    stopDragging();
    // The drag loop fades out over 0.2 s.
    sounds()->fadeOutMusic(0.2, DRAG_CHANNEL, true);
}

}  // namespace verdigrove::level02::scenes
