#pragma once

#include <string>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level06::entities {

// The pollen of the jelly monsters' place: nineteen clips "p1" … "p19" that start at random frames and
// fade in one after another, and fade out when the scene is left. No scene binds it yet; the scene
// keeps a field for it.
class Scene03Pyl : public core::entities::Entity {
  public:
    static constexpr int POLLEN_CLIPS = 19;
    static constexpr double FADE_TIME = 0.3;

    Scene03Pyl();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    virtual void initPyl();

  protected:
    void movieSetHandler() override;

  private:
    std::vector<std::vector<int>> _states;
};

}  // namespace verdigrove::level06::entities
