#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// Scene 10's creature (the clip "pidalka", at rest on frame 1): a tap on its "button" plays its
// animation and gives the card "pidalka"; the tap comes back when the clip is at rest again.
class Scene10Pidalka : public core::entities::Entity {
  public:
    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level03::entities
