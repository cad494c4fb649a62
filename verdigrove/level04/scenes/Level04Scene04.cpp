/*
 * Runs house 4 around the bonsai-stand entity, created on each full entry and released at
 * teardown. On every constructed frame the stand's frame executor runs before the scene's own
 * arrival and departure checks, and the departure is checked only when the arrival did not react.
 */
#include "verdigrove/level04/scenes/Level04Scene04.h"

#include "verdigrove/level04/entities/Scene04Bonzaie.h"

namespace verdigrove::level04::scenes {

Level04Scene04::Level04Scene04() : HouseScene(4) {}

Level04Scene04::~Level04Scene04() = default;

void Level04Scene04::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    bonzaie = createEntity<entities::Scene04Bonzaie>();
    arriveHouse();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene04::partyFrameHandler);
}

void Level04Scene04::partyFrameHandler(platform::Event& event) {
    if (bonzaie) bonzaie->movieFrameExecutor();
    if (frameStep()) {
        if (!houseArrivalReaction()) houseDepartureReaction();
    }
    sceneFrameHandler(&event);
}

void Level04Scene04::removeListeners() {
    Level04SceneBase::removeListeners();
    if (bonzaie) {
        bonzaie->exitSceneHandler();
        bonzaie = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
