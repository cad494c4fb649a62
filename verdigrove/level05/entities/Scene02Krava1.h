#pragma once

#include "verdigrove/level05/entities/Scene02KravaSazeni.h"

namespace verdigrove::level05::entities {

// Cow 1 of the first crossroads, a planting cow: its sounds on channel 14 ("02pasou_nejlepsi",
// "02vykadi_nalevo").
class Scene02Krava1 : public Scene02KravaSazeni {
  public:
    Scene02Krava1();
    ~Scene02Krava1() override;
};

}  // namespace verdigrove::level05::entities
