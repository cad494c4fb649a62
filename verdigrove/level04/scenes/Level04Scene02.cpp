/*
 * Runs house 2 around a hen-house entity that is created on entry and released on teardown. On
 * each constructed frame the entity's frame executor runs before the scene checks its own labels,
 * and every ENTER_FRAME is passed on to the entity as well. The scene itself only keeps the party
 * clips visible at rest and hidden during the joy or the walk out.
 */
#include "verdigrove/level04/scenes/Level04Scene02.h"

#include "platform/utils/Random.h"
#include "verdigrove/level04/entities/Scene02Slepicarna.h"

namespace verdigrove::level04::scenes {

namespace {

// The party clips standing in the hen house, always shown or hidden together.
const char* const SCENE02_PARTY[] = {"slepicarna.lampion", "slepicarna.houba", "slepicarna.makovice",
                                     "slepicarna.pirko", "slepicarna.vetev"};

}  // namespace

std::string Level04Scene02::joySound() {
    const double first = platform::Random::random();
    if (first > 0.7) return "juchu2";
    // A second draw happens only when the first is 0.7 or less.
    const double second = platform::Random::random();
    return second > 0.35 ? "juchu3" : "juchu4";
}

Level04Scene02::Level04Scene02() : HouseScene(2) {}

void Level04Scene02::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    setUpHouse();
    // removeListeners clears the entity, so each visit builds a fresh one.
    if (!slepicarna_) slepicarna_ = createEntity<entities::Scene02Slepicarna>();
    arriveHouse();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene02::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene02::enterFrameHandler);
}

void Level04Scene02::showParty(bool shown) {
    for (const char* member : SCENE02_PARTY)
        clip(member)->setVisible(shown);
}

void Level04Scene02::partyFrameHandler(platform::Event& event) {
    // The hen house first: it reacts to its own frames before the scene looks at its own.
    if (auto hen = slepicarna_) hen->movieFrameExecutor();
    if (frameStep()) {
        if (atLabel("D02")) {
            fEnter();
            // The rest label runs fEnter once and then clears frameCheck.
            frameCheck = false;
        } else if (atLabel("D02-prichodend") || atLabel("radostend")) {
            standAt("D02");
            showParty(true);
        } else {
            houseDepartureReaction();
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene02::enterFrameHandler(platform::Event&) {
    if (auto hen = slepicarna_) hen->enterFrameExecutor();
}

void Level04Scene02::fEnter() {
    HouseScene::fEnter();
    movie().stop();
    showParty(true);
}

void Level04Scene02::dvereButtonHandler() {
    // The entity's inventory buttons are removed before the party walks out.
    if (auto hen = slepicarna_) hen->removeInventoryButtons();
    leaveHouse();
    showParty(false);
}

void Level04Scene02::radost() {
    gotoF("radost", true);
    showParty(false);
    sounds()->playSound(joySound(), JOY_CHANNEL, 0, 0);
}

void Level04Scene02::removeListeners() {
    Level04SceneBase::removeListeners();
    // The entity gets its exit call before it is released.
    if (auto hen = slepicarna_) hen->exitSceneHandler();
    slepicarna_ = nullptr;
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
