#pragma once

#include <string>

#include "verdigrove/level02/scenes/FlightFilmScene.h"

namespace verdigrove::level02::scenes {

// Scene 20: the bee's flight, leading on to scene 21.
class Level02Scene20 : public FlightFilmScene {
  public:
    Level02Scene20() : FlightFilmScene(21) {}
    std::string className() const override { return "Level02Scene20"; }
};

}  // namespace verdigrove::level02::scenes
