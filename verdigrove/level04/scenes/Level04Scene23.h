#pragma once

#include <string>

#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 23, the level's end. No scene change of the town leads here (the level is left from house 1);
// a game that stands here has the level done (`levelDone` of record 0) and nothing more to do.
class Level04Scene23 : public Level04SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;

    std::string className() const override { return "Level04Scene23"; }
};

}  // namespace verdigrove::level04::scenes
