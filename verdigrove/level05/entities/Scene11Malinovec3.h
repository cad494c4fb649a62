#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 3 of the first cells maze ("m3"): it cycles through its three stops, but cannot swing out of "stop1"
// or "stop3" into the party standing in cell 3. A tap while it moves plays it on with the movement sound,
// unless the party stands in cell 3.
class Scene11Malinovec3 : public CellsBush {
  public:
    Scene11Malinovec3();
    ~Scene11Malinovec3() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
