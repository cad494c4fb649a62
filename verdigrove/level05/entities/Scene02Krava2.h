#pragma once

#include "verdigrove/level05/entities/Scene02KravaSazeni.h"

namespace verdigrove::level05::entities {

// Cow 2 of the first crossroads, a planting cow: its sounds on channel 15 ("02pasou_druhy_nejlepsi",
// "02vykadi_napravo").
class Scene02Krava2 : public Scene02KravaSazeni {
  public:
    Scene02Krava2();
    ~Scene02Krava2() override;
};

}  // namespace verdigrove::level05::entities
