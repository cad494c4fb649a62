/*
 * On entry, unless only moving to the next frame, marks the level done in the scene's record and
 * stops the timeline.
 */
#include "verdigrove/level04/scenes/Level04Scene23.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level04::scenes {

void Level04Scene23::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    sceneRecord()["levelDone"] = true;
    movie().stop();
}

}  // namespace verdigrove::level04::scenes
