#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's spring: a tap makes it jump (its clip from frame 1 to "end", then back at frame 1,
// tappable again). While its head is up (frames 13 to 20) every balloon near its tip bursts.
class Scene15Pruzina : public Scene15Prop {
  public:
    static constexpr int SOUND_CHANNEL = 15;
    static constexpr int HEAD_UP_FIRST = 13;
    static constexpr int HEAD_UP_LAST = 20;
    // The tip, in the shop's units: (TIP_X, TIP_Y + the head's `y`).
    static constexpr double TIP_X = -40;
    static constexpr double TIP_Y = 125;

    Scene15Pruzina();
    ~Scene15Pruzina() override;

    // Tests the tip against the blue balloon, then the orange one.
    void balonCheck();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level04::entities
