#pragma once

#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The moon of scene 25 (`moon.moonClip`): it lands, holds the scene's timeline until its own tap
// area is tapped, then lets both play on.
class Scene25Moon : public core::entities::Entity {
  public:
    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level02::entities
