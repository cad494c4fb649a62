#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 1 of the second cells maze ("m1"): it opens the hop from cell 01 to 02A at rest and to 02B at "stop",
// and cannot swing into the party in 02A (from rest) or 02B (from "stop").
class Scene12Malinovec1 : public CellsBush {
  public:
    Scene12Malinovec1();
    ~Scene12Malinovec1() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
