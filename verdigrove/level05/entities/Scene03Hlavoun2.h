#pragma once

#include "verdigrove/level05/entities/Scene03Hlavoun.h"

namespace verdigrove::level05::entities {

// The second head of scene 3 ("hlavoun2"): "03nafoukne_mensi" on channel 9; the card waits for "hlavoun1".
class Scene03Hlavoun2 : public Scene03Hlavoun {
  public:
    static constexpr int CHANNEL = 9;

    Scene03Hlavoun2();
    ~Scene03Hlavoun2() override;
};

}  // namespace verdigrove::level05::entities
