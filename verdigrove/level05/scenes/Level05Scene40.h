#pragma once

#include <string>

#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the dead end below 37 with the water insects. The submarine glides in after its
// steering has started and, at the glide's end (at once when it comes from elsewhere than 37), calls
// `fEnter`. While the arm is towed it bobs with the body, and its update follows `isDragging`: the
// finger (with the stretch sound rising with the arm's length on channel 5), the gliding "oko2", the
// finale's "plosticePoint", or else the mouth; "oko2" is kept at the arm's end. The puzzle around it
// only sets `isDragging` (and `dragSound` 1, `lastDragSound` 0 when a drag starts).
class Level05Scene40 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 40;
    // `isDragging`: the arm's target.
    static constexpr int AT_FINGER = 1;
    static constexpr int AT_OKO2 = 2;
    static constexpr int AT_INSECT = 3;
    static constexpr int STRETCH_CHANNEL = 5;
    static constexpr int STRETCH_LOOPS = 10000;

    // The stretch level 1 … 5 of an arm `distance` long: 1 below 650, one more each 50 units.
    static int stretchLevel(double distance);

    Level05Scene40();
    ~Level05Scene40() override;

    int isDragging = 0;
    int dragSound = 0;
    int lastDragSound = 0;

    std::string className() const override { return "Level05Scene40"; }

  protected:
    void tahaniHandler() override;
};

}  // namespace verdigrove::level05::scenes
