#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The moth hidden in the junk shop. The first balloon that bursts lets it out where it burst
// (`triggerMoura`, in the shop's units): it glides to its place, buzzes and gives the card "muraL4".
// It flies to "stop1", "stop2", "stop3" in turn (`mura` of the house 2, 3, 4), each tap sending it on
// (from "stop3" round again); 1 while it flies out.
class Scene15Mura : public Scene15Prop {
  public:
    static constexpr int BUZZ_CHANNEL = 13;
    static constexpr int BUZZ_LOOPS = 10;
    static constexpr double BUZZ_FADE = 0.1;
    static constexpr int HIDDEN = 0;
    static constexpr int FLYING = 1;
    // Where the moth glides to when it comes out, and how long it takes (seconds).
    static constexpr double HOME_X = -37;
    static constexpr double HOME_Y = -47;
    static constexpr double GLIDE = 0.3;

    Scene15Mura();
    ~Scene15Mura() override;

    void triggerMoura(int x, int y);

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void buzz();
};

}  // namespace verdigrove::level04::entities
