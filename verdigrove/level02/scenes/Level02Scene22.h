#pragma once

#include <string>

#include "verdigrove/level02/scenes/FlightFilmScene.h"

namespace verdigrove::level02::scenes {

// Scene 22: the bee's flight, leading on to scene 23.
class Level02Scene22 : public FlightFilmScene {
  public:
    Level02Scene22() : FlightFilmScene(23) {}
    std::string className() const override { return "Level02Scene22"; }
};

}  // namespace verdigrove::level02::scenes
