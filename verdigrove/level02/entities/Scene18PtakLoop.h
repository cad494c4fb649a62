#pragma once

#include <string>

#include "verdigrove/level02/entities/ForestBird.h"

namespace verdigrove::level02::entities {

// A bird of scenes 16-18 that waits on its clip's frame 1: a tap plays it with a buzz on channel 15;
// on frame `animationLength` it is back on 1, tappable again, and the buzz fades away.
// Scene 16 makes its two: `createEntity<entities::Scene18PtakLoop>("ptak01", 13)` and ("ptak02", 14).
class Scene18PtakLoop : public ForestBird {
  public:
    static constexpr int BUZZ_CHANNEL = 15;

    Scene18PtakLoop(std::string movieName, int animationLength);

    int animationLength() const { return animationLength_; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler() override;

  private:
    int animationLength_;
};

}  // namespace verdigrove::level02::entities
