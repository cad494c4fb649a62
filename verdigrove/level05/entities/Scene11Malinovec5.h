#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 5 of the first cells maze ("m5"): rest or "stop"; it cannot leave "stop" into the party standing in
// cell 7.
class Scene11Malinovec5 : public CellsBush {
  public:
    Scene11Malinovec5();
    ~Scene11Malinovec5() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
