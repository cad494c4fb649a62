#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The lizard of scene 12 (clip `jesterka`): it idles from "start" to "gotostart" with a warning on
// frames 8 and 34; a tap rattles it, or, while the orchestrion is in the scene, starts the scene's
// chase "12-hudba02" (scene 12 ends it and gives the card).
class Scene12Jesterka : public core::entities::Entity {
  public:
    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void chaseSound();
    void silenceOrchestrion();
};

}  // namespace verdigrove::level02::entities
