#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the tongue creature's scene west of 29, whose tentacle becomes the submarine's
// tow arm. Its bottom band has no bottom-left: left of x 350 (inclusive) is bottom, without an exit;
// the glide in from 29 or 32 ends with `fEnter` (called at once otherwise). Before a steering touch
// leaves in a new direction the party's fast travel is reset and the arrow stands on its first frame.
class Level05Scene41 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 41;

    Level05Scene41();
    ~Level05Scene41() override;

    std::string className() const override { return "Level05Scene41"; }

  protected:
    void beforeDispatch() override;
};

}  // namespace verdigrove::level05::scenes
