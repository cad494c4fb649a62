/*
 * Runs house 6. The player can swing any of the wall's twelve pictures with a finger, pick up the
 * coin that picture 8 drops, and trade the bonsai hat from the bar for the collector's chicken.
 * Entry sets up the hat drag, hooks a press on each picture and reads the coin's stored state.
 * fEnter, reached when the room comes to rest, opens the door and the collector's taps. A swing
 * passes from press to sbirkaDragStartHandler, each move to sbirkaMoveHandler and release to
 * sbirkaUpHandler, which share the dragged picture, its name and its grab angle. The coin and
 * chicken clips are stepped by frame number in enterFrameHandler, and the trade finishes at the
 * timeline label "end" in tradeComplete, which writes the records of houses 1 and 4.
 */
#include "verdigrove/level04/scenes/Level04Scene06.h"

#include <cmath>

#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr double FADE06 = 0.3;
constexpr const char* COIN_PATH = "sbirka.mince";

}  // namespace

// The test is strict on both sides: 30 or -55 exactly keeps the coin, while 31 or -56 drops it.
bool Level04Scene06::coinFalls(double rotation) {
    return rotation > COIN_ABOVE || rotation < COIN_BELOW;
}

// The swing is the size of the rotation in either direction. For example, -60 gives 60, which is
// past 45 but not past 90, so it plays on channel 14 (`CREAK2_CHANNEL`). A swing of 100 gives 13,
// and 45 or less plays nothing.
int Level04Scene06::releaseCreakChannel(double rotation) {
    const double swing = std::abs(rotation);
    if (swing <= CREAK_RELEASE) return 0;
    return swing > LOUD_CREAK_RELEASE ? CREAK_CHANNEL : CREAK2_CHANNEL;
}

Level04Scene06::Level04Scene06() : HouseScene(HOUSE) {}
Level04Scene06::~Level04Scene06() = default;

// Returns a reference so callers can write the state in place: 0 means the coin is on the picture,
// 1 means it has fallen, and any other value means it has been taken.
platform::Value& Level04Scene06::coinKey() const {
    return sceneRecord(HOUSE)["mince"];
}

// The hat's state lives in house 4's record and is compared against `Level04Model::GONE` and
// `HELD`.
int Level04Scene06::bonzai() const {
    return sceneRecord(4)["bonzai"].toInt();
}

std::shared_ptr<platform::MovieClip> Level04Scene06::coin() const {
    return findClip(COIN_PATH);
}

void Level04Scene06::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When only moving to the next frame, none of the set-up below is redone.
    if (moveToNextFrame) return;
    setUpHouse();
    // The drop target is looked up through the lambda, so the collector's clip is found when the
    // drag checks it rather than now. A hit starts the trade.
    bonzaiDrag =
        core::InventoryItemDrag::of(*this, {.item = "bonzai",
                                            .targets =
                                                [this] {
                                                    return core::InventoryItemDrag::Targets{
                                                        findClip<platform::DisplayObject>("sberatelButton")};
                                                },
                                            .onHit = [this] { bonzaiObjectiveHandler(); }});
    initSbirka();
    arriveHouse();
    // Reads house 1's `kure04`: 1 shows the chicken clip, 0 shows the chicken still framed, and
    // any nonzero value shows the frame with the flower.
    const int kure04 = sceneRecord(1)["kure04"].toInt();
    auto chicken = clip("kureTake");
    chicken->setVisible(kure04 == 1);
    clip<platform::DisplayObject>("ramKure")->setVisible(kure04 == 0);
    clip<platform::DisplayObject>("ramKvet")->setVisible(kure04 != 0);
    // The chicken clip is held still until tradeComplete plays it.
    chicken->stop();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene06::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene06::enterFrameHandler);
}

void Level04Scene06::fEnter() {
    movie().stop();
    allowDvere();
    // Once the hat is gone, the collector and the frame take no more taps. The drag is armed only
    // while the hat is held in the bar.
    if (bonzai() != Level04Model::GONE) {
        aClick("sberatelButton", &Level04Scene06::sberatelButtonHandler, 1);
        aClick("ramKure", &Level04Scene06::sberatelButtonHandler, 1);
    }
    if (bonzai() == Level04Model::HELD) bonzaiDrag->arm();
}

// ---- The pictures ----

void Level04Scene06::initSbirka() {
    // Picture names run from obraz01 to obraz12, with a 0 added below 10.
    for (int i = 1; i <= PICTURES; ++i)
        aDown(platform::cat("sbirka.obraz", i < 10 ? "0" : "", i), &Level04Scene06::sbirkaDragStartHandler);
    levelAs<Level04>()->checkMince();
    auto fallen = coin();
    const int state = coinKey().toInt();
    // Coin state 0 waits on the picture, state 1 lies on the floor, and any other value has been
    // taken and is hidden.
    if (state == 0) {
        fallen->stop();
    } else if (state == 1) {
        // A coin that has already fallen replays from its landing frame, so enterFrameHandler
        // settles it, and it can be tapped at once.
        fallen->gotoAndPlay(COIN_LANDED);
        aClick(COIN_PATH, &Level04Scene06::minceTakeHandler);
    } else {
        fallen->stop();
        fallen->setVisible(false);
    }
}

void Level04Scene06::sbirkaDragStartHandler() {
    // The pressed clip's name comes from the mouse manager. A press on anything not found under
    // `sbirka` is ignored.
    auto picture = findClip<platform::DisplayObject>("sbirka." + core::MouseManager::name);
    if (!picture) return;
    sbirkaDragName = core::MouseManager::name;
    sbirkaDragTarget = picture;
    // Stores the finger's angle about the hook less 90, truncated, so that moves turn the picture
    // by how far the finger has gone round since the press. For example, a grab at 120.7 stores
    // 30, and the finger later at 150 gives a rotation of 150 - 30 - 90 = 30.
    sbirkaDragRotation =
        int(core::MouseManager::getRotationFromTarget(sbirkaDragTarget, HOOK_OFFSET_X, HOOK_OFFSET_Y) - 90);
    // Stops a spring-back still running from an earlier release, so that only the finger sets the
    // rotation.
    platform::TweenMax::killTweensOf(sbirkaDragTarget);
    auto mouse = core::MouseManager::instance();
    // One pair of handlers whatever came before.
    mouse->rMove(platform::callback(this, &Level04Scene06::sbirkaMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene06::sbirkaUpHandler));
    mouse->aMove(platform::callback(this, &Level04Scene06::sbirkaMoveHandler));
    mouse->aEnd(platform::callback(this, &Level04Scene06::sbirkaUpHandler));
}

void Level04Scene06::sbirkaMoveHandler() {
    auto picture = sbirkaDragTarget;
    if (!picture) return;
    const double angle = core::MouseManager::getRotationFromTarget(picture, HOOK_OFFSET_X, HOOK_OFFSET_Y);
    picture->setRotation(angle - sbirkaDragRotation - 90);
    // This fires only for picture 8 while the coin is still on it, and writing 1 makes it happen
    // once.
    if (sbirkaDragName == "obraz08" && coinFalls(picture->rotation()) && coinKey().toInt() == 0) {
        coinKey() = 1;
        auto fallen = coin();
        fallen->play();
        fallen->setVisible(true);
        sounds()->playSound("06obraz_s_minci", COIN_FALL_CHANNEL, 0, 0);
    }
    // Each move has a 4% chance of a creak, followed by an even pick between the two creak sounds.
    const double chance = platform::Random::random();
    if (chance >= CREAK_CHANCE) return;
    const double which = platform::Random::random();
    const int channel = which < 0.5 ? CREAK_CHANNEL : CREAK2_CHANNEL;
    sounds()->playSound(channel == CREAK_CHANNEL ? "06vrznuti_obrazku" : "06vrznuti_obrazku2", channel, 0, 0);
    sounds()->setVolume(channel, CREAK_VOLUME);
}

void Level04Scene06::sbirkaUpHandler() {
    // The handlers are removed before the null check, so a release never leaves them attached.
    stopSwinging();
    auto picture = sbirkaDragTarget;
    if (!picture) return;
    const int channel = releaseCreakChannel(picture->rotation());
    if (channel != 0)
        sounds()->playSound(channel == CREAK_CHANNEL ? "06vrznuti_obrazku" : "06vrznuti_obrazku2", channel, 0,
                            0);
    // The scene's own tween: a picture still springing when the party leaves stops with the scene.
    tweenTo(picture, SPRING_BACK, platform::TweenVars().rotation(0).ease(platform::Elastic::easeOut));
    // Cleared so that a move arriving between swings returns at once.
    sbirkaDragTarget = nullptr;
}

void Level04Scene06::stopSwinging() {
    auto mouse = core::MouseManager::instance();
    mouse->rMove(platform::callback(this, &Level04Scene06::sbirkaMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene06::sbirkaUpHandler));
}

// ---- The coin ----

void Level04Scene06::minceTakeHandler() {
    // The tap is removed first, so the coin is taken only once.
    rClick(COIN_PATH, &Level04Scene06::minceTakeHandler, false);
    coinKey() = Level04Model::HELD;
    levelAs()->animateObjectives("mince in", 25, 2);
    if (auto body = findClip("sbirka.mince.body")) body->play();
    sounds()->playSound("06klikneme_na_minci", COIN_CHANNEL, 0, 0);
}

void Level04Scene06::enterFrameHandler(platform::Event&) {
    // These clips are driven by frame number. The chicken stops on 27. The coin, on reaching 68,
    // becomes tappable and jumps to 69 to play on, then stops on 70. The pick-up body, at 26, is
    // parked hidden on 27.
    if (auto chicken = findClip("kureTake"); chicken && chicken->currentFrame() == CHICKEN_STOP)
        chicken->stop();
    auto fallen = coin();
    if (!fallen) return;
    if (fallen->currentFrame() == COIN_LANDED) {
        aClick(COIN_PATH, &Level04Scene06::minceTakeHandler);
        fallen->gotoAndPlay(COIN_SETTLING);
    } else if (fallen->currentFrame() == COIN_RESTING) {
        fallen->stop();
    }
    if (auto body = findClip("sbirka.mince.body"); body && body->currentFrame() == COIN_PICKED) {
        body->gotoAndStop(COIN_GONE);
        body->setVisible(false);
    }
}

// ---- The collector ----

void Level04Scene06::closeCollector() {
    // Both taps are removed and the door closes while the story or the trade plays.
    rClick("sberatelButton", &Level04Scene06::sberatelButtonHandler, true);
    rClick("ramKure", &Level04Scene06::sberatelButtonHandler, false);
    disallowDvere();
}

void Level04Scene06::sberatelButtonHandler() {
    closeCollector();
    rObjectivesClick("bonzai");
    gotoF("D06-kastan01", true);
    sounds()->playSound("06vypraveni", STORY_CHANNEL, 0, 0);
}

void Level04Scene06::bonzaiObjectiveHandler() {
    levelAs()->animateObjectives("bonzai out", 0, 0);
    gotoF("D06-finale", true);
    closeCollector();
    sounds()->playSound("06meni", STORY_CHANNEL, 0, 0);
}

void Level04Scene06::tradeComplete() {
    clip<platform::DisplayObject>("ramKvet")->setVisible(true);
    // Both records move to GONE, so later rests in fEnter arm neither the collector's taps nor the
    // hat drag.
    sceneRecord(4)["bonzai"] = Level04Model::GONE;
    sceneRecord(1)["kure04"] = Level04Model::GONE;
    levelAs()->animateObjectives("kure", 25, 2);
    disallowDvere();
    auto chicken = clip("kureTake");
    chicken->setVisible(true);
    chicken->play();
    sounds()->playSound("06ziskame_kure", CHICKEN_CHANNEL, 0, 0);
    gotoF("radost", true);
    awardCard("sberatel");
}

// ---- Frames, door, teardown ----

void Level04Scene06::partyFrameHandler(platform::Event& event) {
    // Labels are checked only when frameStep reports a step, and the empty first branch means the
    // arrival reaction took the label. A departure returns before the coin check and
    // sceneFrameHandler.
    if (frameStep()) {
        if (houseArrivalReaction()) {
        } else if (atLabel("radostSound")) {
            sounds()->playSound("juchu4", CHEER_CHANNEL, 0, 0);
        } else if (atLabel("radostend")) {
            standAt(houseLabel());
        } else if (atLabel("ramVymena")) {
            clip<platform::DisplayObject>("ramKure")->setVisible(false);
        } else if (atLabel("kureTake")) {
            clip<platform::DisplayObject>("kureTake")->setVisible(true);
        } else if (atLabel("end")) {
            tradeComplete();
        } else if (houseDepartureReaction()) {
            return;
        }
    }
    // While the coin clip sits on frame 69, its pick-up body is held still.
    if (auto fallen = coin(); fallen && fallen->currentFrame() == COIN_SETTLING) {
        if (auto body = findClip("sbirka.mince.body")) body->stop();
    }
    sceneFrameHandler(&event);
}

void Level04Scene06::dvereButtonHandler() {
    // The drag is disarmed first, so the hat cannot land on the collector during the walk out.
    if (bonzaiDrag) bonzaiDrag->disarm();
    leaveHouse();
}

void Level04Scene06::removeListeners() {
    // Clears every tap, the hat drag and any swing in progress before the house closes.
    LevelScene::removeListeners();
    rClick("sberatelButton", &Level04Scene06::sberatelButtonHandler, true);
    rClick("ramKure", &Level04Scene06::sberatelButtonHandler, true);
    rClick(COIN_PATH, &Level04Scene06::minceTakeHandler, true);
    if (bonzaiDrag) bonzaiDrag->disarm();
    stopSwinging();
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
