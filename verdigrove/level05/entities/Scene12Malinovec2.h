#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 2 of the second cells maze ("m2"): it leaves rest only while bush 3 stands at "stop" and the party is
// not in cell 03; bushes 2 and 3 lock each other.
class Scene12Malinovec2 : public CellsBush {
  public:
    Scene12Malinovec2();
    ~Scene12Malinovec2() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
