#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 4 of the first cells maze ("m4"): rest or "stop"; it cannot leave rest into the party standing in
// cell 6.
class Scene11Malinovec4 : public CellsBush {
  public:
    Scene11Malinovec4();
    ~Scene11Malinovec4() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
