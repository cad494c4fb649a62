#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 2 of the first cells maze ("m2"): held at rest while bush 1 stands at "stop3"; from "stop1" it goes
// home by the stretch after "stop3" while bush 1 rests or stands at "stop2", or the party stands in cell 1.
class Scene11Malinovec2 : public CellsBush {
  public:
    Scene11Malinovec2();
    ~Scene11Malinovec2() override;
    static Rules cellsRules();
};

}  // namespace verdigrove::level05::entities
