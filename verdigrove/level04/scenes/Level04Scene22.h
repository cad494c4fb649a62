#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 22, the town square: the hub from which every house (scenes 1 … 17, exits `button1` …
// `button17`) and the street (scene 18, `button18`) is entered. The party walks in by the exit id it
// came back by ("Mesto-D01" … "Mesto-D17" from a house, "Mesto-mrav01" from the street or the tunnel)
// and the exits are armed at the walk's end; a tap leaves at once, as the next scene plays its own
// arrival (only the street's exit flashes). The town's bed "podklad_mesto" on channel 0 is started
// only when the channel is free, so it runs on across the square and the houses' doors.
class Level04Scene22 : public Level04SceneBase {
  public:
    static constexpr int STREET = 18;
    static constexpr int EXITS = 18;
    static constexpr double BED_FADE = 0.5;
    static constexpr double LEAVE_FADE = 0.3;
    static constexpr int FIRST_FADED_CHANNEL = 10;
    static constexpr int LAST_FADED_CHANNEL = 14;

    // The walk in for an exit id ("Mesto-D07" for 7, "Mesto-mrav01" for 18); "" for any other id.
    static std::string arrivalLabel(int exitId);

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene22"; }

    // The scene id chosen by the last tap on an exit (0 until one).
    int gotoScene = 0;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void buttonHandler(int exit);
    void removeHouseListeners();
    void loadHouse();
};

}  // namespace verdigrove::level04::scenes
