#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// One of the six toy helicopters of house 16 (the scene clips "v1" … "v6", each with a tap and
// touch-over target `button`). Its clip rests on frame 1; a tap starts it, at "buttonStart" it is in
// the air (`leti`) and a finger passing over it sends it to its landing ("buttonEnd"), which ends at
// "gotoStart" back on frame 1. When all six fly at once the card "vrtulnik" is won. The six share the
// house's helicopter loop on channel 3: half volume when one is started, silent when none flies.
//
// A landing forced by the house (`disableButtons`, the revival) counts the helicopter as down at
// once, as the finger's landing does: otherwise a helicopter sent down by force still counted as
// flying, so a later check could give the card while helicopters stood on the floor, and the loop
// never fell silent.
class Scene16Vrtulnik : public core::entities::Entity {
  public:
    static constexpr int LOOP_CHANNEL = 3;
    static constexpr double RISE_VOLUME = 0.5;
    static constexpr double RISE_TIME = 0.7;
    static constexpr double SILENCE_TIME = 0.5;

    Scene16Vrtulnik();
    explicit Scene16Vrtulnik(std::string name);
    ~Scene16Vrtulnik() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The button shown (the rest), or hidden with a flying helicopter sent to its landing.
    void enableButtons();
    void disableButtons();

    bool flying() const { return leti; }

    // The helicopter is in the air.
    bool leti = false;
    // Its clip in the scene movie, set before the scene.
    std::string movieName;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void overHandler();
    void allCheck();
};

}  // namespace verdigrove::level04::entities
