#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's sunshade, with the house's chicken (`kure10`) under it. The first tap opens it and the
// chicken comes out: the door is shut, the chicken counts at its clip's frame 32 and a second later it
// is carried off and the party cheers (the house's `radost`). Every later tap closes the sunshade to
// "stop" or opens it again to "D15-slunecnik" (`slunecnik` of the house 2 or 1).
class Scene15Slunecnik : public Scene15Prop {
  public:
    static constexpr int SOUND_CHANNEL = 14;
    static constexpr int CLOSED = 0;
    static constexpr int OPEN = 1;
    static constexpr int STOPPED = 2;
    // The chicken clip's frame where the chicken counts, and its `body`'s last frame.
    static constexpr int CHICKEN_COUNTED = 32;
    static constexpr int BODY_GONE = 27;
    // From the count to the cheer (seconds).
    static constexpr double CHEER_DELAY = 1.0;

    Scene15Slunecnik();
    ~Scene15Slunecnik() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void reactToLabel();
    void followChicken();
    void chickenCarriedOff();

    int kurePrevFrame = 0;
};

}  // namespace verdigrove::level04::entities
