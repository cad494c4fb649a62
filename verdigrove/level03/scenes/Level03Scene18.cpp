/*
 * Runs scene 18, with exits to 17 and 19 and a spider that blocks the way to 19 until the crab
 * from the inventory cuts it down. Scene 18's `pavoukState` (HANGING, CUTTING, CUT_DOWN) chooses
 * how the spider is shown on entry, at the crossroads, and on the way out. The drag runs from
 * `pavoukDragStartHandler` through the mouse's move and end callbacks to `pavoukUseHandler`. That
 * handler either drops the crab on the spider, which leads to `pavoukUsedHandler`, or tweens the
 * icon home and re-arms through `pavoukBackHandler`. The cut animation's end label records
 * CUT_DOWN, releases the crab clip, and awards the card.
 */
#include "verdigrove/level03/scenes/Level03Scene18.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr const char* CROSSROADS18 = "18-rozcesti";
constexpr double SOUND_FADE18 = 0.5;

void write18(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene18::Level03Scene18() = default;
Level03Scene18::~Level03Scene18() = default;

// Reads the spider's state from scene 18's record on each call.
int Level03Scene18::pavoukState() const {
    return sceneRecord(18)["pavoukState"].toInt();
}

void Level03Scene18::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    disableMouse(clip<platform::Sprite>("vetev"));
    initializeTravelButtons({clip<platform::Sprite>("button17"), clip<platform::Sprite>("button19")}, true);
    populateRunArray();
    enterMusicHandler();
    auto crab = clip("rakPohyb");
    // The crab clip stays hidden and stopped until the cut animation ends.
    crab->setVisible(false);
    crab->stop();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene18::partyFrameHandler);

    // Hanging hides the cut-down spider. A saved cut restarts. Any other state shows the spider
    // cut down.
    const int state = pavoukState();
    if (state == HANGING) {
        clip<platform::DisplayObject>("pavoukUstrihnuti")->setVisible(false);
    } else if (state == CUTTING) {
        // Saved while the cut was running: it starts again, and the entry ends with it.
        clip<platform::DisplayObject>("pavoukUstrihnuti")->setVisible(false);
        pavoukUsedHandler();
        return;
    } else {
        showCutDown();
    }

    // From 18 itself the movie stands at the crossroads with no walk; from 17 or 19 the party
    // walks in. Other previous scenes leave the movie as it is.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 18) {
        movie().gotoAndStop(labelFrame(CROSSROADS18));
    } else if (previous == 17) {
        walkIn("18-z-17-do-18", CROSSROADS18);
    } else if (previous == 19) {
        walkIn("18-z-19-do-18", CROSSROADS18);
    }
    sceneRecord(18)["visited"] = true;
}

void Level03Scene18::enterMusicHandler() {
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(true);
}

void Level03Scene18::showCutDown() {
    clip<platform::DisplayObject>("pavouk")->setVisible(false);
    clip<platform::DisplayObject>("pavoukUstrihnuti")->setVisible(true);
}

void Level03Scene18::partyFrameHandler(platform::Event& event) {
    if (frameStep()) reactToLabel();
    // Once the crab's clip reaches CRAB_GONE_FRAME, it is hidden and stopped again.
    if (auto crab = findClip("rakPohyb"); crab && crab->currentFrame() == CRAB_GONE_FRAME) {
        crab->setVisible(false);
        crab->stop();
    }
    sceneFrameHandler(&event);
}

void Level03Scene18::reactToLabel() {
    if (atLabel(CROSSROADS18)) {
        fEnter();
        frameCheck = false;
    } else if (atLabel("18-pavouk01end")) {
        // The scared-back animation has ended: the party walks in again as if from 17, and the
        // hanging spider is shown.
        walkIn("18-z-17-do-18", CROSSROADS18);
        clip<platform::DisplayObject>("pavouk")->setVisible(true);
    } else if (atLabel("18-pavouk02end")) {
        // Records the cut, sets scene 24's `rak02Taken` to false, and sets the crab clip playing.
        sceneRecord(18)["pavoukState"] = CUT_DOWN;
        sceneRecord(24)["rak02Taken"] = false;
        standAt(CROSSROADS18);
        auto crab = clip("rakPohyb");
        crab->setVisible(true);
        crab->play();
        clip<platform::DisplayObject>("pavoukUstrihnuti")->setVisible(true);
        awardCard("pavoukUstrihnuti");
    } else if ((atLabel("18-z-18-do-17") || atLabel("18-z-18-do-19")) && pavoukState() == CUT_DOWN) {
        showCutDown();
    }
}

void Level03Scene18::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button17", &Level03Scene18::button17ClickHandler, 0);
    aClick("button19", &Level03Scene18::button19ClickHandler, 0);
    aEnd(&Level03Scene18::hideTravelButtons);
    if (pavoukState() == HANGING) {
        clip<platform::DisplayObject>("pavoukUstrihnuti")->setVisible(false);
        // The crab can be dragged only if it was taken in scene 11 and has not yet been used here.
        if (sceneRecord(11)["rakTaken"].toBoolean() && !sceneRecord(18)["rakUsed"].toBoolean())
            aObjectivesClick("rak", &Level03Scene18::pavoukDragStartHandler);
    } else {
        showCutDown();
    }
    // Footsteps play only on a fresh arrival, not on each return to the crossroads.
    if (newArrival()) footsteps(3, 0);
}

void Level03Scene18::button17ClickHandler() {
    leave("button17", "18-z-18-do-17", 17);
}

void Level03Scene18::button19ClickHandler() {
    // Past a hanging spider the party does not leave; instead the scared-back animation plays.
    if (pavoukState() != HANGING) {
        leave("button19", "18-z-18-do-19", 19);
        return;
    }
    // The spider scares the party back; the exits stay registered, hidden until the crossroads.
    setTravelButtonsAllowed(false);
    rObjectivesClick("rak", platform::Callback{});
    gotoF("18-pavouk01", true);
    clip<platform::DisplayObject>("pavouk")->setVisible(false);
    sounds()->playSound("scene18nemaji_kraba_utek", SOUND_CHANNEL, 0, 0);
}

void Level03Scene18::leave(const std::string& button, const std::string& walk, int sceneId) {
    // Both exits and the crab drag are removed before the walk-out starts.
    rClick("button17", platform::Callback{}, true);
    rClick("button19", platform::Callback{}, true);
    rObjectivesClick("rak", platform::Callback{});
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene18::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level03Scene18::pavoukDragStartHandler() {
    write18("pavoukDragStartHandler");
    // The objective click goes off so that a second drag cannot start while one is running.
    rObjectivesClick("rak", platform::Callback{});
    auto mouse = core::MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Level03Scene18::pavoukUseHandler));
    mouse->aMove(platform::callback(this, &Level03Scene18::inventoryMoveHandler));
    setTravelButtonsAllowed(false);
    drag_.start(levelAs(), "rak");
}

void Level03Scene18::inventoryMoveHandler() {
    drag_.follow();
}

// Both mouse callbacks are removed first. A drop on the spider uses the crab; otherwise the icon
// tweens home and `pavoukBackHandler` re-arms the drag. The inventory open mode is set either way.
void Level03Scene18::pavoukUseHandler() {
    auto mouse = core::MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Level03Scene18::pavoukUseHandler));
    mouse->rMove(platform::callback(this, &Level03Scene18::inventoryMoveHandler));
    if (drag_.drop(findClip<platform::DisplayObject>("pavouk"))) {
        write18("pavoukUseHandler OK");
        pavoukUsedHandler();
    } else if (auto icon = drag_.icon()) {
        write18("pavoukUseHandler BACK");
        tweenTo(icon, core::BarItemDrag::HOME_TIME,
                drag_.homeVars().onComplete(platform::callback(this, &Level03Scene18::pavoukBackHandler)));
    }
    levelAs()->inventoryOpen = Level03::OPEN_AND_CLOSE;
}

void Level03Scene18::pavoukBackHandler() {
    aObjectivesClick("rak", &Level03Scene18::pavoukDragStartHandler);
    setTravelButtonsAllowed(true);
}

void Level03Scene18::pavoukUsedHandler() {
    setTravelButtonsAllowed(false);
    // CUTTING and `rakUsed` are saved before the animation, so an entry during the cut restarts it
    // through the CUTTING branch of `enterSceneHandler`.
    auto& record = sceneRecord(18);
    record["pavoukState"] = CUTTING;
    record["rakUsed"] = true;
    levelAs<Level03>()->animateObjectives("rak out", 0, 0);
    gotoF("18-pavouk02", true);
    clip<platform::DisplayObject>("pavouk")->setVisible(false);
    sounds()->playSound("scene18maji_kraba", SOUND_CHANNEL, 0, 0);
}

void Level03Scene18::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene18::partyFrameHandler);
    rClick("button17", platform::Callback{}, true);
    rClick("button19", platform::Callback{}, true);
    rObjectivesClick("rak", platform::Callback{});
    rEnd(&Level03Scene18::hideTravelButtons);
    auto mouse = core::MouseManager::instance();
    // Removes the drag's mouse callbacks in case the scene ends during a drag.
    mouse->rEnd(platform::callback(this, &Level03Scene18::pavoukUseHandler));
    mouse->rMove(platform::callback(this, &Level03Scene18::inventoryMoveHandler));
    sounds()->fadeOutMusic(SOUND_FADE18, SOUND_CHANNEL, true);
    // The icon home whenever a drag began in this visit, wherever it was left.
    drag_.restore();
}

}  // namespace verdigrove::level03::scenes
