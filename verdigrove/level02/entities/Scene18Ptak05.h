#pragma once

#include "verdigrove/level02/entities/Scene18Ptak03.h"

namespace verdigrove::level02::entities {

// The looping bird "ptak05" of scene 18: as `Scene18Ptak03`, buzzing on channel 14, which it shares
// with the scene's nests (a sound started there cuts off the other).
class Scene18Ptak05 : public Scene18Ptak03 {
  public:
    static constexpr int BUZZ_CHANNEL = 14;

    Scene18Ptak05();
};

}  // namespace verdigrove::level02::entities
