#pragma once

#include <vector>

namespace verdigrove::core {
class LevelScene;
}

namespace verdigrove::level05 {

// What an underwater maze scene does when the finger touches one of its water creatures. Four scenes
// answer: a card for having touched one of their first few creatures in this visit, and a creature
// sound on the one-shot channel 5 (scene 38 also on 6), faded out a moment later. The other maze
// scenes only remember the touch.
class MazeCreatureTouch {
  public:
    // The scene's reaction to creature `index` (clip "b<index+1>", already marked in `priseraOver`,
    // the scene's record of this visit's touches). The card is awarded once per game; the fade-out
    // is the scene's own delayed call, so a scene that is left ends it and it never fades what the
    // next scene plays on the channel.
    static void react(core::LevelScene& scene, int sceneId, const std::vector<bool>& priseraOver, int index);
};

}  // namespace verdigrove::level05
