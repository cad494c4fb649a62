#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The scarecrow of scene 16 (clip `strasilka`): asleep on its first frame, it wakes and walks forward
// one pose per tap ("stop1", "stop2", "stop3"); at "stop3" a tap plays its rattle `chrest` and gives
// the card `strasilka`. The pose reached is kept in `scenes[16].strasilka` (0 … 3), written when the
// clip comes to rest there, so a visit left during a walk comes back at the previous pose.
class Scene16Strasilka : public core::entities::Entity {
  public:
    Scene16Strasilka();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void buttonChrestHandler();
    // Rests on the pose `stage` (1 … 3) and moves the saved stage up to it from the one before.
    void restAt(int stage);
    platform::Value& record() const;
};

}  // namespace verdigrove::level02::entities
