#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 8 of the second cells maze ("m8"): the combined bush that takes the place of bushes 5 and 6.
// Shown while it stands at "stop" or moves; at its rest on frame 1 it hides itself and gives the place
// back to bushes 5 and 6 (shown, their taps armed). Bush 6 starts it (`playPohyb`); the party in cell
// 04B blocks its first move.
class Scene12Malinovec8 : public CellsBush {
  public:
    Scene12Malinovec8();
    ~Scene12Malinovec8() override;
    static Rules cellsRules();

    void playPohyb();

  protected:
    void movieSetHandler() override;
    void restAtStart() override;
};

}  // namespace verdigrove::level05::entities
