#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level01::entities {

// The hedgehog of scene 8 (clip `jezek`): every tap on its `button` plays one sound and one segment
// up to the next resting label ("list01" … "list05", "dyne01", "dyne02"); the eighth tap gives the
// card `jezek` and plays the finale back to frame 1. The step reached (0 … 7) is kept in scene 8's
// `jezek`.
class Scene08Jezek : public core::entities::Entity {
  public:
    Scene08Jezek();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    platform::Value& record() const;
};

}  // namespace verdigrove::level01::entities
