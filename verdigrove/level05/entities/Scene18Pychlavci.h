#pragma once

#include "verdigrove/level05/entities/PychlavciBase.h"

namespace verdigrove::level05::entities {

// The band of the crossroads "roz07" (scene 18) on the clip "pychlavci": one standing place, four
// paths to flee along (A returns by B, C by D and back), the walk to the cyclops stops at its end.
class Scene18Pychlavci : public PychlavciBase {
  public:
    static const Data& scene18Data();

    Scene18Pychlavci();
    ~Scene18Pychlavci() override;

  protected:
    void armScene() override;
};

}  // namespace verdigrove::level05::entities
