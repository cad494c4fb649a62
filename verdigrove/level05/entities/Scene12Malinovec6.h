#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 6 of the second cells maze ("m6"), rest or "stop". Tapped at "stop" while bush 5 stands at
// "stop3" it hands over to bush 8 (the swap): bush 8 shown and set going, bushes 5 and 6 hidden with
// their keys kept; bush 8's rest at frame 1 gives them back.
class Scene12Malinovec6 : public CellsBush {
  public:
    Scene12Malinovec6();
    ~Scene12Malinovec6() override;
    static Rules cellsRules();

  protected:
    void buttonHandler() override;

  private:
    void swap();
};

}  // namespace verdigrove::level05::entities
