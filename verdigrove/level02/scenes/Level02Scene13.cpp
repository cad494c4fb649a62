/*
 * Runs scene 13's visit: a thorn the player drags and releases, a lizard it can catapult, and the
 * key. Entry creates the Scene13Kaktusak and Scene13BodlinovecSkakaci entities, picks the starting
 * timeline label from the previous scene and from scene 13's keyFound and odpaleni, and arms the
 * thorn. partyFrameHandler follows timeline labels to arm clicks through fEnter, fEnterKeyFound or
 * fKatapult and to play sounds, while bodlinaEnterFrameHandler plays the thorn's swing back from
 * animationArray. A drag runs dragStartHandler, dragMoveHandler per move and dragStopHandler,
 * which builds the swing back and, on a full pull, lets checkJasterka decide whether the lizard is
 * hit.
 */
#include "verdigrove/level02/scenes/Level02Scene13.h"

#include <cstdlib>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/entities/Scene13BodlinovecSkakaci.h"
#include "verdigrove/level02/entities/Scene13Kaktusak.h"

namespace verdigrove::level02::scenes {

using core::MouseManager;

namespace {

void scene13Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

// Maps a, the caller's angle plus 180, to a thorn frame: 121 to 199 gives frame 1, below that the
// frame falls linearly from 49 at a = 0 to 1 at a = 120, and from 200 up it rises from 48 toward
// 63 at a = 360, then it is clamped to 1..THORN_LAST. Example: a = 60 gives 60 / 120 * 48 = 24,
// plus 1 is 25; a = 280 gives 80 / 160 * 15 = 7.5, cut to 7, plus 48 is 55.
int Level02Scene13::thornTargetFrame(int a) {
    int target = 1;
    if (a >= 121 && a <= 199) {
        target = 1;
    } else if (a <= 120) {
        target = static_cast<int>((120 - a) / 120.0 * 48) + 1;
    } else {
        target = static_cast<int>((a - 200) / 160.0 * 15) + 48;
    }
    if (target < 1) return 1;
    if (target > THORN_LAST) return THORN_LAST;
    return target;
}

// Moves current toward target by at most 3 frames a call: a gap of 6 or more steps 3, of 4 or 5
// steps 2, of 1 to 3 steps 1, and 0 stays. Each step is below the gap, so target is never passed.
// Example: current 10, target 25 gives 13; current 10, target 8 gives 9.
int Level02Scene13::thornStep(int current, int target) {
    const int d = target - current;
    const int distance = std::abs(d);
    int step = 0;
    if (distance >= 6) {
        step = 3;
    } else if (distance >= 4) {
        step = 2;
    } else if (distance >= 1) {
        step = 1;
    }
    return d < 0 ? current - step : current + step;
}

// Chooses the frames the thorn plays after release by the frame it was released on. From FULL_PULL
// up the first four entries are scaled by u = (stopFrame + 10) / 74, so stopFrame 64 gives u = 1
// and a list starting 40, 30, 20, 15; from 31, 21 and 11 up fixed lists are used; below 11 there
// is none.
std::optional<Level02Scene13::SwingBack> Level02Scene13::swingBack(int stopFrame) {
    if (stopFrame >= FULL_PULL) {
        const double u = (stopFrame + 10) / 74.0;
        return SwingBack{{40 * u, 30 * u, 20 * u, 15 * u, 11, 7, 4, 5, 6, 9, 12, 14, 13, 11, 9, 7, 5}, 0};
    }
    if (stopFrame >= 31) return SwingBack{{30, 20, 15, 11, 7, 4, 5, 6, 9, 12, 14, 13, 11, 9, 7, 5}, 0};
    if (stopFrame >= 21) return SwingBack{{15, 11, 9, 8, 9, 11, 12, 9, 5}, 0};
    // A release on frames 11 to 14 starts at index 8, so only the last three entries, 9, 7 and 5,
    // play.
    if (stopFrame >= 11) return SwingBack{{13, 11, 9, 8, 9, 11, 12, 11, 9, 7, 5}, stopFrame < 15 ? 8 : 0};
    return std::nullopt;
}

Level02Scene13::Level02Scene13() = default;

bool Level02Scene13::keyFound() const {
    return sceneRecord(13)["keyFound"].toBoolean();
}

void Level02Scene13::checkClicks(bool increase) {
    levelAs<Level02>()->checkClicks(increase);
}

// The bending clip and the still one swap by alpha; both stay in the display and only one is seen.
void Level02Scene13::showThorn(bool bending) {
    clip("bodlina")->setAlpha(bending ? 1 : 0);
    clip("bodlinaStatik")->setAlpha(bending ? 0 : 1);
}

void Level02Scene13::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    core::LeafManager::instance()->setLeaves({clip("leaf01")});
    disableGraphics({findChild("foreground.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button12")}, true);
    sounds()->fadeInMusic(5.0, "podklad_poustni_cast", 3, 1000000, true, 0, 1.0);
    checkClicks(false);
    disableMouse(clip<platform::Sprite>("foreground"));
    auto& state = sceneRecord(13);
    state["visited"] = true;
    if (!kaktusak) kaktusak = createEntity<entities::Scene13Kaktusak>();
    if (!bodlinovecSkakaci) bodlinovecSkakaci = createEntity<entities::Scene13BodlinovecSkakaci>();
    showThorn(false);
    scene13Log(platform::cat("_model.scenes[13].keyFound:", state["keyFound"]));

    const int previous = sceneRecord()["previousSceneId"].toInt();
    const int odpaleni = state["odpaleni"].toInt();
    if (previous == 12) {
        // From scene 12 the walk-in label depends on the key, and so does the footsteps count: 37
        // with the key, 38 without.
        gotoF(keyFound() ? "13-z-12-do-13B" : "13-z-12-do-13", true);
        footsteps(3, keyFound() ? 37 : 38);
    } else if (previous == 13 && keyFound()) {
        movie().gotoAndStop(labelFrame("13-z-12-do-13Bend"));
    } else if (previous == 13 && odpaleni == 0) {
        movie().gotoAndStop(labelFrame("13-rozcesti"));
    } else if (previous == 13 && odpaleni == 1) {
        movie().gotoAndStop(labelFrame("jesterka01catapultend"));
    } else if (previous == 13) {
        // Left while the key was being taken: the taking plays again.
        gotoF("bodlinovec02", true);
        setTravelButtonsAllowed(false);
        // Clicks that belong to the earlier states are removed before the taking plays again.
        rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
        rClick("bodlinovecButton", &Level02Scene13::klicFoundHandler, true);
        rClick("klicButton", &Level02Scene13::klicFoundHandler, true);
    }
    // Runs after every branch, including an entry from neither scene 12 nor 13.
    initializeBodlina();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene13::partyFrameHandler);
}

void Level02Scene13::initializeBodlina() {
    auto bodlina = clip("bodlina");
    bodlina->stop();
    showThorn(false);
    // A thorn on frame 1 is moved to THORN_REST; a thorn on any other frame keeps it.
    if (bodlina->currentFrame() == 1) bodlina->gotoAndStop(THORN_REST);
    // The check is for any ENTER_FRAME listener, so a re-entry cannot add this handler a second
    // time.
    if (!hasEventListener(platform::Event::ENTER_FRAME))
        listen(platform::Event::ENTER_FRAME, &Level02Scene13::bodlinaEnterFrameHandler);
}

void Level02Scene13::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    if (kaktusak) kaktusak->movieFrameExecutor();
    if (bodlinovecSkakaci) bodlinovecSkakaci->movieFrameExecutor();
    if (moved) {
        auto manager = sounds();
        if (atLabel("13-z-12-do-13end")) {
            standAt("13-rozcesti");
        } else if (atLabel("13-rozcesti")) {
            fEnter();
            // Clearing frameCheck follows both arming labels, with and without the key.
            frameCheck = false;
        } else if (atLabel("13-z-12-do-13Bend")) {
            fEnterKeyFound();
            frameCheck = false;
        } else if (atLabel("bodlinovec01end") || atLabel("13-klic01end")) {
            standAt("13-rozcesti");
        } else if (atLabel("jesterka01catapultend")) {
            fKatapult();
        } else if (atLabel("bodlinovec02end")) {
            // After the key taking the movie goes to the key-found crossroads, whose label calls
            // fEnterKeyFound.
            _gotoFrameAndStop = labelFrame("13-z-12-do-13Bend");
        } else if (atLabel("juchu")) {
            manager->playSound("juchu", 9, 0, 0);
            // The key is saved at the juchu label inside the animation, not at the click that
            // started it.
            sceneRecord(13)["keyFound"] = true;
            levelAs<Level02>()->animateObjectives("key3", 25, 2);
        } else if (atLabel("jesterkaJump2end")) {
            standAt("13-z-12-do-13Bend");
        } else if (atLabel("varovani1") || atLabel("varovani2")) {
            manager->playSound("scene13chresteni1", 9, 0, 0);
        } else if (atLabel("chrest1") || atLabel("chrest2") || atLabel("chrest3") || atLabel("chrest4")) {
            manager->playSound("scene13varovani1", 10, 0, 0);
        } else if (atLabel("pristaniSound") || atLabel("pristaniSound2")) {
            manager->playSound("scene13pristani_jesterky", 10, 0, 0);
        } else if (atLabel("letiSound")) {
            manager->playSound("scene13leti_pirko_uspech", 14, 0, 0);
        } else if (atLabel("13-z-13-do-12end") || atLabel("13-z-13-do-12Bend")) {
            // Both walks back, with and without the key, change to scene 12 from their end labels.
            levelAs()->changeScene(12);
        }
    }
    // These sounds follow the lizard clip's own frames on every frame, not the timeline labels:
    // rattle frames 8 and 34, jump frames 26 and 79.
    if (auto lizard = findClip("jesterka")) {
        auto manager = sounds();
        if (auto rattle = findClip("jesterka.chrest")) {
            const int frame = rattle->currentFrame();
            if (frame == 8 || frame == 34) manager->playSound("scene13varovani1", 9, 0, 0);
        }
        const int frame = lizard->currentFrame();
        if (frame == 26 || frame == 79) manager->playSound("scene13hopsani_jesterky", 10, 0, 0);
    }
    sceneFrameHandler(&event);
}

void Level02Scene13::bodlinaEnterFrameHandler(platform::Event&) {
    auto bodlina = findClip("bodlina");
    if (!bodlina) return;
    // While dragging, dragMoveHandler sets the thorn's frame, so the swing back waits.
    if (!isDragging) {
        const int size = static_cast<int>(animationArray.size());
        // animationIndex walks animationArray one entry per frame; past the end the thorn is set
        // to THORN_REST and the still clip is shown.
        if (animationIndex < size) {
            // Each entry is cast to int, so 30 * 0.95 = 28.5 becomes frame 28.
            const int frame = static_cast<int>(animationArray[static_cast<size_t>(animationIndex)]);
            if (bodlina->currentFrame() != frame) bodlina->gotoAndStop(frame);
        } else {
            if (bodlina->currentFrame() != THORN_REST) bodlina->gotoAndStop(THORN_REST);
            showThorn(false);
        }
        // Past the end the thorn stays at rest; the index need not grow any further.
        if (animationIndex <= size) ++animationIndex;
    }
    if (auto lizard = findClip("jesterka")) {
        const int frame = lizard->currentFrame();
        // Below LIZARD_RUN_END the lizard clip keeps playing and at LIZARD_TARGET_REST it is held;
        // any other frame is left as it is.
        if (frame < LIZARD_RUN_END) {
            lizard->play();
        } else if (frame == LIZARD_TARGET_REST) {
            lizard->stop();
        }
    }
}

void Level02Scene13::armDrag() {
    // Armed again after each drag, because dragStartHandler removes it.
    aDown("bodlina.drag", &Level02Scene13::dragStartHandler, 1);
}

void Level02Scene13::armExit(void (Level02Scene13::*handler)()) {
    // The exit changes its handler once the key is found: the other one goes.
    rClick("button12", platform::Callback(), false);
    aClick("button12", handler, 0);
}

void Level02Scene13::fEnter() {
    scene13Log("fEnter");
    movie().stop();
    armExit(&Level02Scene13::button12ClickHandler);
    aClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, 1);
    aClick("klicButton", &Level02Scene13::klicButtonHandler, 1);
    aEnd(&Level02Scene13::hideTravelButtons);
    clip("bodlina.drag")->setVisible(true);
    // During a drag the hot spot is shown but neither the exit nor the drag is armed here;
    // dragStopHandler arms the drag and, unless the pull was full, allows the exits.
    if (isDragging) return;
    setTravelButtonsAllowed(true);
    armDrag();
}

void Level02Scene13::fEnterKeyFound() {
    scene13Log("fEnterKeyFound");
    // Clicks of the no-key state are removed; the exit is armed with its key-found handler
    // instead.
    rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
    rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
    movie().stop();
    armExit(&Level02Scene13::button12KeyFoundHandler);
    aEnd(&Level02Scene13::hideTravelButtons);
    if (isDragging) return;
    armDrag();
    clip("bodlina.drag")->setVisible(true);
    setTravelButtonsAllowed(true);
}

void Level02Scene13::dragStartHandler() {
    isDragging = true;
    showThorn(true);
    // The drag hot spot is removed so a second drag cannot start; moves and the release come
    // through MouseManager until then.
    rDown("bodlina.drag");
    auto mm = MouseManager::instance();
    mm->aMove(platform::callback(this, &Level02Scene13::dragMoveHandler));
    mm->aEnd(platform::callback(this, &Level02Scene13::dragStopHandler));
    setTravelButtonsAllowed(false);
}

void Level02Scene13::dragMoveHandler() {
    if (!isDragging) return;
    auto bodlina = clip("bodlina");
    // The angle is measured at the thorn's origin and shifted by 180 before mapping; each move
    // steps at most 3 frames toward the target, so a fast move makes the thorn lag behind the
    // mouse.
    const double angle = MouseManager::getRotationFromTarget(bodlina, 0, 0);
    const int target = thornTargetFrame(static_cast<int>(angle + 180));
    const int next = thornStep(bodlina->currentFrame(), target);
    if (next != bodlina->currentFrame()) bodlina->gotoAndStop(next);
}

void Level02Scene13::dragStopHandler() {
    isDragging = false;
    armDrag();
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Level02Scene13::dragMoveHandler));
    mm->rEnd(platform::callback(this, &Level02Scene13::dragStopHandler));
    animationIndex = 0;
    dragStopFrame = clip("bodlina")->currentFrame();
    // Example: released on frame 25, the 21-and-up list is played from index 0.
    if (auto sequence = swingBack(dragStopFrame)) {
        animationArray = std::move(sequence->frames);
        animationIndex = sequence->start;
    }
    // Only a full pull can launch the lizard; a shorter one opens the exit again at once.
    if (dragStopFrame >= FULL_PULL) {
        checkJasterka();
    } else {
        setTravelButtonsAllowed(true);
    }
}

void Level02Scene13::checkJasterka() {
    auto lizard = findClip("jesterka");
    const int frame = lizard ? lizard->currentFrame() : 0;
    // A hit needs the lizard clip on LIZARD_TARGET_RUN or LIZARD_TARGET_REST at the moment of
    // release.
    if (frame != LIZARD_TARGET_RUN && frame != LIZARD_TARGET_REST) {
        // A miss, or no lizard on this frame: the exit opens again.
        setTravelButtonsAllowed(true);
        return;
    }
    // Without the key the lizard is catapulted and odpaleni becomes 1, which a re-entry resumes at
    // jesterka01catapultend; with the key only the jump plays and no state changes.
    if (!keyFound()) {
        lizard->stop();
        gotoF("jesterka01catapult", true);
        setTravelButtonsAllowed(false);
        rClick("button12", &Level02Scene13::button12ClickHandler, true);
        rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
        rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
        checkClicks();
        sounds()->playSound("scene13vystreleni_jesterky", 11, 0, 0);
        sceneRecord(13)["odpaleni"] = 1;
    } else {
        setTravelButtonsAllowed(false);
        gotoF("jesterkaJump2", true);
        checkClicks();
        sounds()->playSound("scene13vystreleni_jesterky", 11, 0, 0);
    }
}

void Level02Scene13::fKatapult() {
    movie().stop();
    // Both hot spots now lead to klicFoundHandler, the key taking.
    aClick("bodlinovecButton", &Level02Scene13::klicFoundHandler, 1);
    aClick("klicButton", &Level02Scene13::klicFoundHandler, 1);
    awardCard("jesterka");
}

void Level02Scene13::bodlinovecButtonHandler() {
    rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
    rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
    rClick("button12", &Level02Scene13::button12ClickHandler, true);
    setTravelButtonsAllowed(false);
    gotoF("bodlinovec01", true);
    clip("bodlina.drag")->setVisible(false);
    checkClicks();
}

void Level02Scene13::klicButtonHandler() {
    rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
    rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
    rClick("button12", &Level02Scene13::button12ClickHandler, true);
    setTravelButtonsAllowed(false);
    clip("bodlina.drag")->setVisible(false);
    gotoF("13-klic01", true);
    checkClicks();
    sounds()->playSound("scene13pirko_neuspech_leti", 12, 0, 0);
}

void Level02Scene13::klicFoundHandler() {
    // odpaleni 2 is saved before the animation plays, so leaving during it replays bodlinovec02 on
    // the next entry.
    rClick("bodlinovecButton", &Level02Scene13::klicFoundHandler, true);
    rClick("klicButton", &Level02Scene13::klicFoundHandler, true);
    rClick("button12", &Level02Scene13::button12ClickHandler, true);
    setTravelButtonsAllowed(false);
    sounds()->playSound("ziskaji_klic_tesne_pred_juchu", 12, 0, 0);
    sceneRecord(13)["odpaleni"] = 2;
    gotoF("bodlinovec02", true);
    checkClicks();
}

void Level02Scene13::button12ClickHandler() {
    // The exit removes itself and the scene's other clicks first, so the walk out starts once; the
    // scene changes when partyFrameHandler meets the walk's end label.
    rClick("button12", &Level02Scene13::button12ClickHandler, true);
    rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
    rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
    rEnd(&Level02Scene13::hideTravelButtons);
    gotoF("13-z-13-do-12", true);
    setTravelButtonsAllowed(false);
    levelAs()->blockButtons();
    blinkTravelButton(clip<platform::Sprite>("button12"));
    footsteps(0, 0);
}

void Level02Scene13::button12KeyFoundHandler() {
    // Differs from button12ClickHandler only in its own handler, the B walk and an added
    // checkClicks call.
    rClick("button12", &Level02Scene13::button12KeyFoundHandler, true);
    rClick("bodlinovecButton", &Level02Scene13::bodlinovecButtonHandler, true);
    rClick("klicButton", &Level02Scene13::klicButtonHandler, true);
    rEnd(&Level02Scene13::hideTravelButtons);
    gotoF("13-z-13-do-12B", true);
    setTravelButtonsAllowed(false);
    levelAs()->blockButtons();
    blinkTravelButton(clip<platform::Sprite>("button12"));
    checkClicks();
    footsteps(0, 0);
}

void Level02Scene13::removeListeners() {
    LevelScene::removeListeners();
    // The base emptied the touch registrations; the hot spots are hidden here.
    for (const char* name : {"button12", "bodlinovecButton", "klicButton"})
        rClick(name, platform::Callback(), true);
    // The entities are dropped so the next entry creates new ones.
    if (kaktusak) kaktusak->exitSceneHandler();
    kaktusak = nullptr;
    if (bodlinovecSkakaci) bodlinovecSkakaci->exitSceneHandler();
    bodlinovecSkakaci = nullptr;
}

}  // namespace verdigrove::level02::scenes
