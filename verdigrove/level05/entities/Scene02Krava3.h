#pragma once

#include "verdigrove/level05/entities/Scene02KravaZere.h"

namespace verdigrove::level05::entities {

// Cow 3 of the first crossroads, an eating cow: "02zere1" on channel 12 at a tap.
class Scene02Krava3 : public Scene02KravaZere {
  public:
    Scene02Krava3();
    ~Scene02Krava3() override;
};

}  // namespace verdigrove::level05::entities
