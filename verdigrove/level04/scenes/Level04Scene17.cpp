/*
 * Drives house 17. A fresh entry sets up and arrives at the house, creates the box entity and
 * hooks partyFrameHandler to every constructed frame. Each pass lets the box run first. Then, when
 * frameStep allows, it tries the house arrival reaction, the cheer labels and the departure
 * reaction, in that order. removeListeners ends the box before closing the house.
 */
#include "verdigrove/level04/scenes/Level04Scene17.h"

#include "verdigrove/level04/entities/Scene17Krabice.h"

namespace verdigrove::level04::scenes {

Level04Scene17::Level04Scene17() : HouseScene(HOUSE) {}

Level04Scene17::~Level04Scene17() = default;

void Level04Scene17::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    arriveHouse();
    // The box takes its stored state at once; at a figure's rest it opens the door on the first pass.
    krabice = createEntity<entities::Scene17Krabice>();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene17::partyFrameHandler);
}

void Level04Scene17::partyFrameHandler(platform::Event& event) {
    // The box advances on every pass, not only on the passes that frameStep lets through.
    if (krabice) krabice->movieFrameExecutor();
    if (frameStep()) {
        if (houseArrivalReaction()) {
        } else if (atLabel("radostSound")) {
            sounds()->playSound("juchu3", Level04SoundManager::CHEER_CHANNEL, 0, 0);
        } else if (atLabel("radostend")) {
            standAt(houseLabel());
        } else {
            houseDepartureReaction();
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene17::fEnter() {
    movie().stop();
    HouseScene::fEnter();
}

void Level04Scene17::removeListeners() {
    Level04SceneBase::removeListeners();
    if (krabice) krabice->exitSceneHandler();
    krabice = nullptr;
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
