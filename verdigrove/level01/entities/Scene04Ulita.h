#pragma once

#include <limits>
#include <string>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level01::entities {

// The snail shell of scene 4 (clip `ulitaBonus`, with the turning `shell` and its tap area
// `button`). While the level's second feather is inside, a finger moving over the shell makes it
// wobble and a tap hands over to the scene, which blows the feather out. After that the shell is a
// little creature: each tap plays its next action, and when it has walked away it gives the card
// `ulita`. Its progress is kept in scene 4's `ulita` (0, 1 at "ulitovec-akce01", 2 gone).
class Scene04Ulita : public core::entities::Entity {
  public:
    // The wobble swings by at most this many degrees either way.
    static constexpr int MAX_AMPLITUDE = 15;

    Scene04Ulita();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The tap area registered again (after the feather has come out).
    void addButton();
    // The tap area shown or hidden.
    void enableButton();
    void disableButton();

    // The wobble's amplitude for a finger moving at `velocity` in direction `degrees` over a shell
    // turned to `rotation`.
    static int wobbleAmplitude(double velocity, double degrees, double rotation);

    double shellInitialRotation = std::numeric_limits<double>::quiet_NaN();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void shellOverHandler();
    void buttonHandler();

  private:
    platform::Value& state() const;
    void setSceneTravelButtonsAllowed(bool value) const;
};

}  // namespace verdigrove::level01::entities
