#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 1 of the first cells maze ("m1"): it swings between "stop1" and "stop2" while bush 2 rests, is held at
// "stop1" while bush 2 stands at "stop2", and cannot swing out of "stop1" or "stop3" into the party standing
// in cell 1.
class Scene11Malinovec1 : public CellsBush {
  public:
    Scene11Malinovec1();
    ~Scene11Malinovec1() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
