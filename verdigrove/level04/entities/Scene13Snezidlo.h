#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The snow maker of house 13 (the scene clip `snezidlo`): it fills the hill with snow in two fillings,
// each started by a tap on its `button` and begun when its device (the inner clip `snezidlo`, looping
// while idle) next passes its frame 19. The snow level (`snezidlo` of record 13: 0, 1 after the first
// filling, 2 after the second) chooses the house's sledge ride. While a filling runs the house's door
// and sledge are closed and the music layers on channels 4 and 5 are swapped; the second filling gives
// the card "doplnovac".
class Scene13Snezidlo : public core::entities::Entity {
  public:
    static constexpr int SNOW_CHANNEL = 10;
    static constexpr int SNOW_BED_CHANNEL = 4;
    static constexpr int MACHINE_BED_CHANNEL = 5;
    static constexpr double MUSIC_SWAP = 1;
    // The device's frame where a filling begins; the snowfall's held frame.
    static constexpr int DEVICE_START = 19;
    static constexpr int SNOWFALL_HELD = 48;

    // Show / hide the hot spot (its registration stays).
    void enableButton();
    void disableButton();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // A filling runs: the house keeps its door closed when the party comes to rest.
    bool lockedDoor = false;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void restAt(const std::string& label);
    void restAtFirst();
    void restAtSecond();
    void musicBack();
    void startFilling();
    platform::Value& house() const;

    bool buttonClicked = false;
};

}  // namespace verdigrove::level04::entities
