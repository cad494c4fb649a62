/*
 * Runs the seven-flower crossroads scene. On entry it sets each flower clip from its stored state
 * in record 4, then picks the entrance, crossroads or finale run from the previous scene and the
 * stored exit. A flower tap goes flowerTap → moveHadak → isMovingHandler → changeHadak, which
 * start clip runs and mark them in isMoving. hadakFramehandler, called on each constructed frame
 * while "h1" exists, writes a flower's state when its clip reaches a rest and brings the hot spots
 * back. The seed tap checks flowers 1–6 with upInState, and reactToLabel turns the timeline's
 * labels into visibility changes, the lantern count and scene changes.
 */
#include "verdigrove/level06/scenes/Level06Scene04.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

void snakeFlowersWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// "h1" … "h7".
std::string snakeFlowerName(int n) {
    // Builds "h" plus the number, e.g. 3 → "h3": the name of both the flower clip and its state
    // key in record 4.
    return cat("h", n);
}

// The flowers each flower pulls when tapped, in order (0: none).
constexpr std::array<std::array<int, 2>, 8> kSnakeFlowerPulls = {
    {{0, 0}, {5, 7}, {3, 6}, {2, 4}, {3, 5}, {1, 4}, {2, 0}, {1, 0}}};
// The six stop runs: the last flower of 1–6 is the one the seed stops at.
constexpr int kSnakeFlowerStopRuns = 6;

}  // namespace

int Level06Scene04::tappedRest(int n) {
    // Example: flower 2's tap ends at REST_0, so its tapped state is 0; flower 6's ends at REST_1,
    // so its tapped state is 1.
    return n == 1 || n == 3 || n == 6 ? REST_1 : REST_0;
}

bool Level06Scene04::upInState(int n, int state) {
    // The flowers that are up in state 1; comparing with state == 1 means flower 2 in state 0
    // gives false == false, so it is up.
    const bool upInOne = n == 1 || n == 3 || n == 6 || n == 7;
    return upInOne == (state == 1);
}

int Level06Scene04::flowerState(int n) const {
    // Written only by hadakFramehandler, when a flower's clip reaches a rest.
    return sceneRecord(4)[snakeFlowerName(n)].toInt();
}

void Level06Scene04::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handling runs and none of this scene's setup.
    if (moveToNextFrame) return;

    initializeTravelButtons(ExitList{clip<platform::Sprite>("button1")}, true);
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    // No flower is counted as mid-change on entry; the clips are set straight to their stored
    // rests.
    isMoving.fill(0);
    for (int n = 1; n <= FLOWERS; ++n) {
        auto flower = findClip(snakeFlowerName(n));
        if (!flower) continue;
        // State 0 stops the clip where it is; state 1 jumps to frame 25.
        if (flowerState(n) == 0) {
            flower->stop();
        } else {
            flower->gotoAndStop(REST_1);
        }
    }
    enterMusicHandler();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 1) {
        movie().gotoAndPlay(labelFrame("S03-vchod"));
    } else if (sceneRecord()["exitId"].toInt() == 0) {
        // A game resumed here (or an arrival from nowhere the place knows): the crossroads at once, its
        // hot spots on the next frame.
        movie().gotoAndStop(labelFrame("S03-krizovatka"));
    } else {
        // The seed had passed: its finale again, the input left as it is.
        movie().gotoAndPlay(labelFrame("S03-finale"));
        // A replayed finale also restarts its music and sets up the card again.
        startFinale();
    }

    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene04::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene04::enterFrameHandler);
}

void Level06Scene04::enterMusicHandler() {
    sounds()->playMusic("04podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
}

void Level06Scene04::fEnter() {
    snakeFlowersWrite("fEnter");
    movie().stop();
    setTravelButtonsAllowed(true);
    sceneRecord(4)["visited"] = true;
    addButtons();
}

void Level06Scene04::addButtons() {
    snakeFlowersWrite("addButtons");
    // Each registration replaces its equal: the crossroads handled twice leaves one tap per hot spot.
    aClick("button1", &Level06Scene04::button1Handler);
    aClick("seminkoButton", &Level06Scene04::seminkoHandler);
    using Tap = void (Level06Scene04::*)();
    static constexpr std::array<Tap, FLOWERS> flowerTaps = {
        &Level06Scene04::h1DownHandler, &Level06Scene04::h2DownHandler, &Level06Scene04::h3DownHandler,
        &Level06Scene04::h4DownHandler, &Level06Scene04::h5DownHandler, &Level06Scene04::h6DownHandler,
        &Level06Scene04::h7DownHandler};
    for (int n = 1; n <= FLOWERS; ++n) {
        const std::string button = cat(snakeFlowerName(n), ".button");
        // Only flowers whose button child exists get a tap, so a flower hidden by the timeline is
        // skipped.
        if (findChild(button)) aDown(button, flowerTaps[size_t(n - 1)]);
    }
    setTravelButtonsAllowed(true);
}

void Level06Scene04::removeButtons() {
    rClick("button1");
    setTravelButtonsAllowed(false);
    rClick("seminkoButton");
    for (int n = 1; n <= FLOWERS; ++n)
        rDown(cat(snakeFlowerName(n), ".button"));
}

void Level06Scene04::flowerTap(int n) {
    // All taps go first, so no second tap can land during a move or a refusal; hadakFramehandler
    // brings them back.
    removeButtons();
    auto flower = findClip(snakeFlowerName(n));
    if (!flower) return;
    // A flower already where its tap would put it shakes and stays.
    if (flowerState(n) == (tappedRest(n) == REST_1 ? 1 : 0)) {
        flower->gotoAndPlay(REFUSAL);
        return;
    }
    isDragging = n;
    // Flower 7's tap lowers it, and every other flower's tap raises it.
    direction = n == FLOWERS ? "down" : "up";
    moveHadak();
}

void Level06Scene04::h1DownHandler() {
    flowerTap(1);
}
void Level06Scene04::h2DownHandler() {
    flowerTap(2);
}
void Level06Scene04::h3DownHandler() {
    flowerTap(3);
}
void Level06Scene04::h4DownHandler() {
    flowerTap(4);
}
void Level06Scene04::h5DownHandler() {
    flowerTap(5);
}
void Level06Scene04::h6DownHandler() {
    flowerTap(6);
}
void Level06Scene04::h7DownHandler() {
    flowerTap(7);
}

void Level06Scene04::moveHadak() {
    snakeFlowersWrite("moveHadak");
    const int n = isDragging;
    auto flower = findClip(snakeFlowerName(n));
    if (n >= 1 && n <= FLOWERS && flower && (direction == "up" || direction == "down")) {
        const int state = flowerState(n);
        // The flower moves only when it is the other way now.
        if (upInState(n, state) != (direction == "up")) {
            flower->gotoAndPlay(state == 0 ? TO_1 : TO_0);
            isMoving[size_t(n)] = 1;
        }
    }
    // If any flower is moving, the direction is cleared and the pulls start. A refused move leaves
    // isMoving all zero, so nothing more happens.
    for (int m = 1; m <= FLOWERS; ++m) {
        if (isMoving[size_t(m)] != 0) {
            direction = "";
            isMovingHandler();
            return;
        }
    }
}

void Level06Scene04::isMovingHandler() {
    snakeFlowersWrite("isMovingHandler");
    for (int n = 1; n <= FLOWERS; ++n) {
        if (isMoving[size_t(n)] == 0) continue;
        // Only the lowest-numbered moving flower pulls, using its row, e.g. flower 1 pulls 5 and
        // 7. Zero entries are skipped, so flowers 6 and 7 pull one flower each.
        for (int pulled : kSnakeFlowerPulls[size_t(n)])
            if (pulled != 0) changeHadak(pulled);
        return;
    }
}

void Level06Scene04::changeHadak(int index) {
    snakeFlowersWrite(cat("changeHadak index:", index));
    auto flower = findClip(snakeFlowerName(index));
    // Example: flower 5 resting at frame 1, its tapped rest, plays TO_1. The same flower at frame
    // 25, or mid-run, is not pulled.
    if (!flower || flower->currentFrame() != tappedRest(index)) return;
    isMoving[size_t(index)] = 1;
    flower->gotoAndPlay(tappedRest(index) == REST_1 ? TO_0 : TO_1);
}

void Level06Scene04::hadakFramehandler() {
    bool rested = false;
    for (int n = 1; n <= FLOWERS; ++n) {
        auto flower = findClip(snakeFlowerName(n));
        if (!flower) continue;
        auto& moves = isMoving[size_t(n)];
        const int frame = flower->currentFrame();
        // A rest counts only for a flower marked moving, so a clip merely standing at a rest
        // changes nothing.
        if (frame == REST_0 && moves != 0) {
            if (n == 1) snakeFlowersWrite("frame 1");
            moves = 0;
            sceneRecord(4)[snakeFlowerName(n)] = 0;
            flower->stop();
            rested = true;
        } else if (frame == REST_1 && moves != 0) {
            if (n == 1) snakeFlowersWrite("frame 25");
            moves = 0;
            sceneRecord(4)[snakeFlowerName(n)] = 1;
            flower->stop();
            rested = true;
        } else if (frame == BACK_TO_0 && moves != 0) {
            // Frame 50 ends the TO_0 run: 26 → 50, then a jump to frame 1, and the next pass
            // stores state 0.
            if (n == 1) snakeFlowersWrite("frame 50");
            // The jump's own frame pass registers the rest at frame 1.
            flower->gotoAndStop(REST_0);
        } else if (frame == REFUSAL_END) {
            // A refused flower was at its tapped rest, so it returns there; this also counts as a
            // rest and rearms the taps.
            flower->gotoAndStop(tappedRest(n));
            rested = true;
        }
    }
    // No flower came to rest this frame, so any pending return of the hot spots keeps its count.
    if (!rested) return;
    // One pending return of the hot spots, counted from the latest rest.
    killDelayedCallsTo(platform::callback(this, &Level06Scene04::addButtons));
    delayedCall(REARM_FRAMES, &Level06Scene04::addButtons, true);
}

void Level06Scene04::seminkoHandler() {
    removeButtons();
    for (int n = 1; n <= kSnakeFlowerStopRuns; ++n) {
        // The first up flower stops the seed; e.g. flower 2 in state 0 is up, so the run
        // "S03-zastaveni02" and the sound "04kytka2zleva" play.
        if (!upInState(n, flowerState(n))) continue;
        movie().gotoAndPlay(labelFrame(cat("S03-zastaveni0", n)));
        sounds()->playSound(cat("04kytka", n, "zleva"), SOUND_CHANNEL, 0, 0);
        return;
    }
    // A non-zero exitId makes a later entry replay the finale instead of the crossroads.
    sceneRecord()["exitId"] = 1;
    levelAs()->blockButtons();
    movie().gotoAndPlay(labelFrame("S03-finale"));
    startFinale();
}

void Level06Scene04::startFinale() {
    sounds()->fadeInMusic(3, "04podklad_ku_seminku", FINALE_CHANNEL, Level06SoundManager::ENDLESS, false, 0,
                          1);
    delayedCall(CARD_DELAY, &Level06Scene04::cardHandler);
}

void Level06Scene04::cardHandler() {
    sounds()->playSound("04hromadne_stekani_zkroc", SOUND_CHANNEL, 0, 0);
    awardCard("hadak6");
}

void Level06Scene04::button1Handler() {
    removeButtons();
    movie().gotoAndPlay(labelFrame("S03-odchod"));
}

void Level06Scene04::partyFrameHandler(platform::Event& event) {
    // reactToLabel is true only after a scene change, and then nothing else runs this frame.
    if (frameStep() && reactToLabel()) return;
    if (findChild("h1")) hadakFramehandler();
    sceneFrameHandler(&event);
}

bool Level06Scene04::reactToLabel() {
    if (atLabel("S03-krizovatka")) {
        fEnter();
        frameCheck = false;
        return false;
    }
    if (atLabel("lSvetloPlus")) {
        ++lSvetlo;
        return false;
    }
    if (atLabel("S03-vchodend")) {
        standAt("S03-krizovatka");
        return false;
    }
    // Example: "S03-zastaveni03end" shows flowers 1–3 again and puts the party back at the
    // crossroads.
    for (int run = 1; run <= kSnakeFlowerStopRuns; ++run) {
        if (!atLabel(cat("S03-zastaveni0", run, "end"))) continue;
        for (int n = 1; n <= run; ++n)
            if (auto flower = findClip(snakeFlowerName(n))) flower->setVisible(true);
        standAt("S03-krizovatka");
        return false;
    }
    // The runs draw the flowers they pass: run 7 is the finale.
    for (int run = 1; run <= kSnakeFlowerStopRuns + 1; ++run) {
        // Labels "h<n>out<run>" hide flower n during a run; run 7 can hide flowers 1–6.
        for (int n = 1; n <= run && n <= kSnakeFlowerStopRuns; ++n) {
            if (!atLabel(cat(snakeFlowerName(n), "out", run))) continue;
            if (auto flower = findClip(snakeFlowerName(n))) flower->setVisible(false);
            return false;
        }
    }
    if (atLabel("cerpadloOut")) {
        if (auto pollen = findClip<platform::DisplayObject>("cerpadlo.pyl"))
            tweenTo(pollen, POLLEN_FADE, platform::TweenVars().alpha(0));
        return false;
    }
    if (atLabel("S03-odchodend")) {
        levelAs()->changeScene(1, 0, true, true, 10000);
        return true;
    }
    if (atLabel("S03-finaleend")) {
        auto& hub = sceneRecord(1);
        // The hub lantern goes up a step, stored in the hub's record, before the hub scene
        // returns.
        hub["lampionSvetlo"] = hub["lampionSvetlo"].toInt() + 1;
        sceneRecord(4)["solved"] = 1;
        levelAs()->changeScene(1, 0, true, true, 10000);
        return true;
    }
    return false;
}

void Level06Scene04::showLight(const std::string& path) {
    // The light clip's frame is the lantern level itself.
    if (auto light = findClip(path)) light->gotoAndStop(lSvetlo);
}

void Level06Scene04::enterFrameHandler(platform::Event&) {
    // Light 0 shows the light clip's first frame, more steps than it has its last (the player clamps).
    if (findChild("l")) showLight("l.telo.svetlo");
    for (const char* lantern : {"l2", "lv", "lz"})
        if (findChild(lantern)) showLight(cat(lantern, ".svetlo"));
}

void Level06Scene04::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene04::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene04::enterFrameHandler);
    auto manager = sounds();
    // All three of this scene's channels fade out: both music channels over 2 s and the sound
    // channel over 0.5 s.
    manager->fadeOutMusic(2, MUSIC_CHANNEL, true);
    manager->fadeOutMusic(2, FINALE_CHANNEL, true);
    manager->fadeOutMusic(0.5, SOUND_CHANNEL, true);
    removeButtons();
    allowMenu(true);
}

}  // namespace verdigrove::level06::scenes
