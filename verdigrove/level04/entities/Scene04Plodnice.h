#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene04Prop.h"

namespace verdigrove::level04::entities {

// The fruiting bodies of house 4's finished stand (the stand clip's "plodnice"): a flower that opens
// on every tap and closes again ("zatazeni"), back at "button" for the next tap. Its state is house
// 4's `plodnice`: 0 first run, 1 armed.
class Scene04Plodnice : public Scene04Prop {
  public:
    static constexpr int SOUND_CHANNEL = 7;
    // Faded with the flower's own channel when the house is left.
    static constexpr int SPARE_CHANNEL = 3;

    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
};

}  // namespace verdigrove::level04::entities
