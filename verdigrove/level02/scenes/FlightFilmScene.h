#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scenes 20, 21 and 22: the bee's flight as three short films in a chain ending in scene 23. Each
// plays its film and changes to the next scene at "animationEnd"; the flight sound started by the
// first of them runs on through the others. No exits, no hot spots.
class FlightFilmScene : public Level02SceneBase {
  public:
    static constexpr int FLIGHT_CHANNEL = 2;
    static constexpr int FLIGHT_START_MS = 5400;

    explicit FlightFilmScene(int nextSceneId) : nextSceneId_(nextSceneId) {}

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    int nextSceneId() const { return nextSceneId_; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    int nextSceneId_;
};

}  // namespace verdigrove::level02::scenes
