#pragma once

#include "verdigrove/level05/entities/CellsBush.h"

namespace verdigrove::level05::entities {

// Bush 5 of the second cells maze ("m5"), five stops: its moves depend on bush 6 and on the party in the
// cells 04A, 04C and 04E (its rows). Leaving "stop3" it gives the place back from bush 8: bush 8 hidden,
// bushes 5 and 6 shown.
class Scene12Malinovec5 : public CellsBush {
  public:
    static constexpr int GIVE_BACK = 1;

    Scene12Malinovec5();
    ~Scene12Malinovec5() override;
    static Rules cellsRules();

  protected:
    void effect(int id) override;
};

}  // namespace verdigrove::level05::entities
