#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene11Prop.h"

namespace verdigrove::level04::entities {

// The gnome asleep in the kitchen's bed (the scene clip "skritekPostel"). The first touch that leaves
// the bed, or lifts anywhere in the kitchen, wakes it: the find is recorded (`skritekPostel` = 1) and
// the card checked. Awake it waits in one pose after another ("Skrit03", "stop1", "stop2", "stop3";
// "gotoSkrit03" goes round again) and each touch on it bounces it on to the next, with the pose's
// sound. A later visit finds it awake at "Skrit03".
class Scene11SkritekPostel : public Scene11Prop {
  public:
    static constexpr int SOUND_CHANNEL = 14;

    Scene11SkritekPostel();

    void removeButton() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonOutHandler();
    void buttonOverHandler();

  private:
    void armBounce();
};

}  // namespace verdigrove::level04::entities
