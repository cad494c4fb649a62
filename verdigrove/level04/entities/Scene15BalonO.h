#pragma once

#include "verdigrove/level04/entities/Scene15Balon.h"

namespace verdigrove::level04::entities {

// The junk shop's orange balloon: the blue balloon's rules with its own key (`balonO`) and burst sound.
class Scene15BalonO : public Scene15Balon {
  public:
    Scene15BalonO();
    ~Scene15BalonO() override;
};

}  // namespace verdigrove::level04::entities
