#pragma once

#include "verdigrove/level05/entities/Scene02KravaZere.h"

namespace verdigrove::level05::entities {

// Cow 7 of the first crossroads, an eating cow: "02zere3" on channel 13 at a tap.
class Scene02Krava7 : public Scene02KravaZere {
  public:
    Scene02Krava7();
    ~Scene02Krava7() override;
};

}  // namespace verdigrove::level05::entities
