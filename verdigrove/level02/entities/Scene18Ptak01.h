#pragma once

#include "verdigrove/level02/entities/ForestBird.h"

namespace verdigrove::level02::entities {

// The bird "ptak01" of scene 18: two taps play its animation, the first to its pause on frame 36, the
// second on to frame 86 and back to frame 1; each tap buzzes on channel 11.
class Scene18Ptak01 : public ForestBird {
  public:
    static constexpr int BUZZ_CHANNEL = 11;
    static constexpr int PAUSE_FRAME = 36;
    static constexpr int LAST_FRAME = 86;

    Scene18Ptak01();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler() override;
};

}  // namespace verdigrove::level02::entities
