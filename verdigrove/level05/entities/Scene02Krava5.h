#pragma once

#include "verdigrove/level05/entities/Scene02KravaZere.h"

namespace verdigrove::level05::entities {

// Cow 5 of the first crossroads, an eating cow: "02zere1" on channel 8 at a tap.
class Scene02Krava5 : public Scene02KravaZere {
  public:
    Scene02Krava5();
    ~Scene02Krava5() override;
};

}  // namespace verdigrove::level05::entities
