#pragma once

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The snail of scene 2 (clip `snek`: the snail `snekButton`, the hanging fruit `plodButton`, the
// fallen fruit `smallPlodButton`). A tap on the fruit drops it; a tap on the snail (or the fallen
// fruit) then sends it to eat the fruit, which gives the card "snek" and opens the climb to scene
// 3. Its progress is scene 2's `snekState`: 0 fruit hanging, 1 fruit down, 2 crawling, 3 eaten.
class Scene02Snek : public core::entities::Entity {
  public:
    Scene02Snek();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // Every hot spot of the snail and its fruit unregistered.
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void snekButtonHandler();
    void plodButtonHandler();
    void plodButtonOverHandler();
    void plodButtonOutHandler();
    // The snail and the hanging fruit take taps (snail inside, fruit up).
    void armResting();
    void removeFallenFruit();
    void setExit4Visible(bool value) const;
    platform::Value& state() const;
};

}  // namespace verdigrove::level02::entities
