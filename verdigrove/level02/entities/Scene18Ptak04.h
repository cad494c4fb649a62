#pragma once

#include "verdigrove/level02/entities/ForestBird.h"

namespace verdigrove::level02::entities {

// The bird "ptak04" of scene 18: it plays in a loop with two pauses ("stop1", "stop2"), showing only
// the button of the pause it waits at; a tap hides both, buzzes on channel 13 and plays on.
class Scene18Ptak04 : public ForestBird {
  public:
    static constexpr int BUZZ_CHANNEL = 13;

    Scene18Ptak04();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler() override;

  private:
    // Waits at a pause with only `shown` of the two buttons.
    void pauseAt(const char* shown, const char* hidden);
};

}  // namespace verdigrove::level02::entities
