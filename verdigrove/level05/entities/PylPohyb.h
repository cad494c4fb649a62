#pragma once

#include <string>
#include <utility>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The drifting pollen of a level-5 scene: bound to the scene movie's "pyl", it starts each listed
// child playing at its own frame (and stops that child's inner clip "p"), so that the pollen drifts
// out of step. The scene sets `pyl` before the movie:
//
//   pylPohyb = createEntity<PylPohyb>();     // scene set: nothing happens yet
//   pylPohyb->pyl = {{"p1_1", 200}, {"p1_2", 49}};
//   pylPohyb->setMovie(clip("pyl"));
class PylPohyb : public core::entities::Entity {
  public:
    PylPohyb();
    ~PylPohyb() override;

    void exitSceneHandler() override;

    // Child name of "pyl" and the frame it starts on.
    std::vector<std::pair<std::string, int>> pyl;

  protected:
    void movieSetHandler() override;

  private:
    void initPyl();

    std::vector<int> _states;
};

}  // namespace verdigrove::level05::entities
