#pragma once

#include <string>

#include "verdigrove/level02/scenes/FlightFilmScene.h"

namespace verdigrove::level02::scenes {

// Scene 21: the bee's flight, leading on to scene 22.
class Level02Scene21 : public FlightFilmScene {
  public:
    Level02Scene21() : FlightFilmScene(22) {}
    std::string className() const override { return "Level02Scene21"; }
};

}  // namespace verdigrove::level02::scenes
