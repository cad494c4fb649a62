#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The nose creature of scene 16 (clip `nosal`): each tap plays its short animation with its sound;
// the end of the first complete one gives the card `nosal`. It keeps no state between visits.
class Scene16Nosal : public core::entities::Entity {
  public:
    Scene16Nosal();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level02::entities
