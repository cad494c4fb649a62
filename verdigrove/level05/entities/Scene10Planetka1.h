#pragma once

#include "verdigrove/level05/entities/Scene10Planetka.h"

namespace verdigrove::level05::entities {

// Planet 1 of scene 10's far side: the shared pattern with its row of the planets' table.
class Scene10Planetka1 : public Scene10Planetka {
  public:
    Scene10Planetka1();
    ~Scene10Planetka1() override;
};

}  // namespace verdigrove::level05::entities
