#pragma once

#include <string>

#include "verdigrove/level02/entities/ForestBird.h"

namespace verdigrove::level02::entities {

// A nest of scenes 17 and 18 that waits on its clip's frame 1: a tap plays the hatching, with its
// sound at "vylihnuti", a random buzz half a second later and the egg's puff at "vyprdnuti", all on
// channel 14; on frame `animationLength` it waits on 1 again. The late buzz ends with the scene.
class Scene18Hnizdo : public ForestBird {
  public:
    static constexpr int SOUND_CHANNEL = 14;
    static constexpr double BUZZ_DELAY = 0.5;

    Scene18Hnizdo(std::string movieName, int animationLength);

    int animationLength() const { return animationLength_; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler() override;

  private:
    void playBuzz(const std::string& name);

    int animationLength_;
};

}  // namespace verdigrove::level02::entities
