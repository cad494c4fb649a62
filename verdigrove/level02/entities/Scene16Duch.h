#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The ghost while it waits in scene 16 (clip `duch`), after it was chased out of scene 18
// (`scenes[18].duchState` 1): it stands still with the fifth forest layer up and takes a tap once the
// party stands at the crossroads; the tap sends it on to scene 17 (state 2). At any other state its
// clip is hidden.
class Scene16Duch : public core::entities::Entity {
  public:
    Scene16Duch();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();
    // The scene arms and disarms the tap target as the party comes to rest and leaves.
    void enableButton();
    void disableButton();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void showButton(bool visible);
};

}  // namespace verdigrove::level02::entities
