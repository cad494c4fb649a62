#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene04Prop.h"

namespace verdigrove::level04::entities {

// The bees that settle on house 4's stand (the stand clip's "vcely"); no tap. Coming into view they
// give the card "ulBonsai", and their hum takes over from the sound of their arrival. Their pollen
// run ("sber01") plays once and stays at its last frame. State: house 4's `vcely`, 0 arriving,
// 1 settled.
class Scene04Vcely : public Scene04Prop {
  public:
    // The arrival's sound (started by the stand) and the hum.
    static constexpr int ARRIVAL_CHANNEL = 13;
    static constexpr int HUM_CHANNEL = 14;
    // The frame on which the pollen run stops.
    static constexpr int SBER_LAST_FRAME = 345;
    static constexpr int ARRIVING = 0;
    static constexpr int SETTLED = 1;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
};

}  // namespace verdigrove::level04::entities
