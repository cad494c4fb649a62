#include "verdigrove/level05/scenes/Level05Scene41.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level05::scenes {

Level05Scene41::Level05Scene41() : Level05MazeScene(SCENE_ID) {}

Level05Scene41::~Level05Scene41() = default;

void Level05Scene41::beforeDispatch() {
    if (lastTravelIndex == travelIndex) return;
    levelAs()->setPartyFastTraveling(0);
    clip("travel")->gotoAndStop(1);
}

}  // namespace verdigrove::level05::scenes
