/*
 * Runs house 15, the junk shop. A full entry builds the house, creates the shop entity before the
 * party arrives and subscribes two handlers. The frame-constructed handler drives the shop's clip
 * and reacts to the party timeline's labels. The enter-frame handler drives only the two balloons.
 * At rest, fEnter offers the cork while the shop is sealed, and pulling the cork plays
 * "D15-veci01". Teardown removes the cork tap, ends the shop entity and closes the house.
 */
#include "verdigrove/level04/scenes/Level04Scene15.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene15Balon.h"
#include "verdigrove/level04/entities/Scene15BalonO.h"

namespace verdigrove::level04::scenes {

Level04Scene15::Level04Scene15() : HouseScene(HOUSE) {}

Level04Scene15::~Level04Scene15() = default;

bool Level04Scene15::sealed() const {
    // Only SEALED counts as sealed; any other value, OPENED among them, means the cork is no
    // longer offered.
    return sceneRecord(HOUSE)["vetesnictvi"].toInt() == SEALED;
}

// ---- Entry ----

void Level04Scene15::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // A move to the next frame keeps the running house as it is; only a full entry builds it.
    if (moveToNextFrame) return;
    setUpHouse();
    // The shop shows its state before the party walks in.
    vetesnictvi = createEntity<entities::Scene15Vetesnictvi>();
    arriveHouse();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene15::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene15::enterFrameHandler);
}

// ---- Frames ----

void Level04Scene15::enterFrameHandler(platform::Event&) {
    // Balloon drag runs on "enterFrame", apart from the shop's per-frame clip work in
    // partyFrameHandler.
    if (!vetesnictvi) return;
    if (vetesnictvi->balon) vetesnictvi->balon->enterFrameExecutor();
    if (vetesnictvi->balonO) vetesnictvi->balonO->enterFrameExecutor();
}

void Level04Scene15::partyFrameHandler(platform::Event& event) {
    if (vetesnictvi) vetesnictvi->movieFrameExecutor();
    if (frameStep()) {
        // Arrival labels are handled by the house; the empty branch keeps the label checks below
        // from running on such a frame.
        if (houseArrivalReaction()) {
        } else if (atLabel("vetesnictvi")) {
            // The shop's label starts its clip and fades the clock channel over CLOCK_FADE.
            if (vetesnictvi) vetesnictvi->movie()->play();
            sounds()->fadeTo(CLOCK_FADE, CLOCK_CHANNEL, 1, 0);
        } else if (atLabel("D15-veci01end")) {
            // "D15-veci01end" and "radostend" both put the party back at rest on the house label,
            // the only frame where allowDvere opens the door.
            standAt(houseLabel());
        } else if (atLabel("radostSound")) {
            sounds()->playSound("juchu2", Level04SoundManager::CHEER_CHANNEL, 0, 0);
        } else if (atLabel("radostend")) {
            standAt(houseLabel());
        } else {
            houseDepartureReaction();
        }
    }
    sceneFrameHandler(&event);
}

// ---- The rest and the door ----

void Level04Scene15::fEnter() {
    movie().stop();
    allowDvere();
    // The cork tap is offered only while the shop is sealed.
    if (sealed()) aClick("spuntButton", &Level04Scene15::spuntButtonHandler, 1);
}

void Level04Scene15::allowDvere() {
    // Anywhere off the house label's frame the call does nothing, so a prop releasing the door
    // during "radost" leaves it shut.
    if (currentFrame() != labelFrame(houseLabel())) return;
    HouseScene::allowDvere();
}

void Level04Scene15::radost() {
    disallowDvere();
    gotoF("radost", true);
}

void Level04Scene15::spuntButtonHandler() {
    disallowDvere();
    // The cork's tap is removed before the opening animation starts, so it cannot be pulled twice.
    rClick("spuntButton", platform::Callback{}, true);
    gotoF("D15-veci01", true);
    sounds()->playSound("15odspuntovat", CORK_CHANNEL, 0, 0);
}

void Level04Scene15::dvereButtonHandler() {
    rClick("spuntButton", platform::Callback{}, true);
    leaveHouse();
}

void Level04Scene15::removeListeners() {
    Level04SceneBase::removeListeners();
    rClick("spuntButton", platform::Callback{}, true);
    // The shop is ended and then set to null, so both frame handlers' null checks skip it after
    // teardown.
    if (vetesnictvi) {
        vetesnictvi->exitSceneHandler();
        vetesnictvi = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
