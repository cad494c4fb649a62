#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene11Prop.h"

namespace verdigrove::level04::entities {

// The gnome in the kitchen's chimney (the scene clip "skritek"). A touch moving onto it or a tap makes
// it duck (to "stop", where it is hidden); every such touch records the find (`skritek` = 1) and checks
// the card. Ducked by a touch over it, or by the first tap of a visit, it waits at "stop" until a touch
// leaves it or lifts anywhere, then comes out ("end", back to frame 1). From its first return to frame 1
// on, a tap makes it duck and come out again without waiting.
class Scene11Skritek : public Scene11Prop {
  public:
    static constexpr int SOUND_CHANNEL = 13;

    Scene11Skritek();

    void removeButton() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
    void buttonClickHandler();

  private:
    bool isClicked = false;
};

}  // namespace verdigrove::level04::entities
