#pragma once

#include <string>

#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 29, where level 2 begins: a still frame under the opening film. Every entry writes level 2's
// first chapter checkpoint and the auto slot, and three frames later the shell plays the film, whose
// end (or skip) takes the party to scene 1.
class Level02Scene29 : public Level02SceneBase {
  public:
    // Frames between the checkpoint and the film.
    static constexpr int FILM_DELAY = 3;
    static constexpr int CHAPTER_SLOT = 1;

    void enterSceneHandler(bool moveToNextFrame = false) override;

    std::string className() const override { return "Level02Scene29"; }

  private:
    void playHouby();
};

}  // namespace verdigrove::level02::scenes
