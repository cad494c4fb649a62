#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 19, street V02, reached only from the ant nest. An ant guard keeps the party from going on: a
// tap on the way on (`buttonIn`) or on the guard (`button`) sets it off at once, and it goes off by
// itself 100 frames after the scene was set up; 8 frames after it went off the party runs back to
// the nest. The way back (`buttonMrav`) leads to the nest as well, and stops the guard's count.
class Level04Scene19 : public Level04SceneBase {
  public:
    static constexpr int STREET = 19;
    static constexpr int NEST = 20;
    static constexpr int GUARD_FRAMES = 100;
    // The count after the guard went off or the party left: it never reaches GUARD_FRAMES again.
    static constexpr int COUNT_DONE = 101;
    static constexpr int RUN_BACK_FRAMES = 8;
    static constexpr int STREET_MUSIC_CHANNEL = 6;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene19"; }

    // The guard's frame count of this visit.
    int strazCounter = 0;

  private:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void fEnter();
    void removeHotSpots();
    void buttonMravHandler();
    void buttonMravStrazHandler();
    void guardGoesOff(bool tapped);
    void runBack();
};

}  // namespace verdigrove::level04::scenes
