#pragma once

#include "verdigrove/level05/entities/Scene10Planetka.h"

namespace verdigrove::level05::entities {

// Planet 2 of scene 10's far side: the shared pattern with its row of the planets' table.
class Scene10Planetka2 : public Scene10Planetka {
  public:
    Scene10Planetka2();
    ~Scene10Planetka2() override;
};

}  // namespace verdigrove::level05::entities
