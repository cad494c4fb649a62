#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/Scene11Prop.h"

namespace verdigrove::level04::entities {

// The kitchen's cabinet (the scene clip "skrinka"), whose drawer "suplik" holds one of the level's
// coins ("suplik.mince"). A tap opens the drawer (to "stop"; the coin is seen, `mince` 1), the next
// takes the coin into the bar (`mince` 10) and leaves the drawer open, later taps shut it (to "end",
// back to frame 1) and open it again. `skrinka` keeps the drawer open (1) or shut (0) between visits.
// The level's coin bookkeeping runs whenever the cabinet binds its clip, so a coin no longer offered
// (`mince` 20) is never shown.
class Scene11Skrinka : public Scene11Prop {
  public:
    static constexpr int DRAWER_CHANNEL = 12;
    static constexpr int COIN_CHANNEL = 11;
    // The coin's take ends on this frame of its clip.
    static constexpr int COIN_TAKEN_FRAME = 26;

    Scene11Skrinka();

    void removeButton() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
    void minceTakeHandler();

  private:
    std::shared_ptr<platform::MovieClip> coin() const;
    bool coinInside() const;
};

}  // namespace verdigrove::level04::entities
