#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 3 of the second cells maze ("m3"): it leaves "stop" only while bush 2 rests and the party is not in
// cell 03.
class Scene12Malinovec3 : public CellsBush {
  public:
    Scene12Malinovec3();
    ~Scene12Malinovec3() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
