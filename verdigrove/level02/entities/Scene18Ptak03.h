#pragma once

#include <string>

#include "verdigrove/level02/entities/ForestBird.h"

namespace verdigrove::level02::entities {

// A bird of scenes 17 and 18 that plays in a loop: it waits at its clip's "stop" for a tap (a buzz on
// its channel) and starts again from frame 1 at "end".
class Scene18Ptak03 : public ForestBird {
  public:
    static constexpr int BUZZ_CHANNEL = 12;

    explicit Scene18Ptak03(std::string movieName = "ptak03");

  protected:
    Scene18Ptak03(std::string movieName, int channel);

    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler() override;

  private:
    int channel_;
};

}  // namespace verdigrove::level02::entities
