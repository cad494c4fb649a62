#pragma once

#include "verdigrove/level05/entities/Scene02KravaZere.h"

namespace verdigrove::level05::entities {

// Cow 6 of the first crossroads, an eating cow: "02zere3" on channel 9 at a tap.
class Scene02Krava6 : public Scene02KravaZere {
  public:
    Scene02Krava6();
    ~Scene02Krava6() override;
};

}  // namespace verdigrove::level05::entities
