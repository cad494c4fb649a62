#pragma once

#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 5, the crossroads of scenes 4, 6 and 7, where the level map hangs from a branch. Pulled up
// by the finger it follows one frame per unit; past 100 units it tears off and flies away, and once
// its flight ends the map is found. Let go earlier, it springs back.
class Level02Scene05 : public Level02SceneBase {
  public:
    // The map follows the finger up to this pull; one unit more tears it off.
    static constexpr int MAX_PULL = 100;
    // The map clip's frame where its flight ends, and where it then rests.
    static constexpr int FLIGHT_END = 170;
    static constexpr int GONE = 171;

    Level02Scene05();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene05"; }

    // The map frame shown for a finger at `fingerY` after a grab at `startY`: the upward pull,
    // truncated, at least 1 (a pull past MAX_PULL tears the map off instead).
    static int pullFrame(double startY, double fingerY);

    // The finger position at the grab of the current drag.
    std::optional<platform::Point> startDragPoint;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button4ClickHandler();
    void button6ClickHandler();
    void button7ClickHandler();
    void leave(const char* tapped, const std::string& walk, int sceneId);
    void mapkaDownHandler();
    void mapkaMoveHandler();
    void mapkaUpHandler();
    void backMapka();
    void tearOff();
    void playFlightSound();
    void stopDragging();
};

}  // namespace verdigrove::level02::scenes
