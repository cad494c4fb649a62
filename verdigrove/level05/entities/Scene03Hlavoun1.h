#pragma once

#include "verdigrove/level05/entities/Scene03Hlavoun.h"

namespace verdigrove::level05::entities {

// The first head of scene 3 ("hlavoun1"): "03nafoukne_druha" on channel 8; the card waits for "hlavoun2".
class Scene03Hlavoun1 : public Scene03Hlavoun {
  public:
    static constexpr int CHANNEL = 8;

    Scene03Hlavoun1();
    ~Scene03Hlavoun1() override;
};

}  // namespace verdigrove::level05::entities
