#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The ghost where the chase begins, in scene 18 (clip `duch`): at `scenes[18].duchState` 0 it stands
// still and takes a tap once the scene arms it; the tap moves the state to 1 (the ghost waits in scene
// 16 from then on) and plays its animation: at "zvukStart" its sound sets in with the fifth forest
// layer, at "animationEnd" it vanishes. At any other state its clip is hidden.
class Scene18Duch : public core::entities::Entity {
  public:
    Scene18Duch();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();
    // The party stands at the crossroads: the tap target is registered (and shown).
    void addButton();
    // An exit was tapped: the tap target is hidden, its registration kept.
    void removeButton();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level02::entities
