#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene05Kourostroj.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 5: the machine room. The mutant machine (`Scene05Kourostroj`) fills the room; the scene
// passes the frame events on to it, brings the poppy head the levers set playing back to rest, and
// whenever the room comes to rest ("D05") opens the door and, half a second later, the levers. The
// party cheers ("radost") after taking the chicken the machine made.
class Level04Scene05 : public HouseScene {
  public:
    static constexpr int HOUSE = 5;
    // Seconds from the rest to the levers.
    static constexpr double LEVERS_DELAY = 0.5;
    // The poppy head's rest and the last frame of each of its three segments.
    static constexpr int POPPY_REST = 1;
    static constexpr int POPPY_ENDS[3] = {48, 95, 142};

    Level04Scene05();
    ~Level04Scene05() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene05"; }

    const std::shared_ptr<entities::Scene05Kourostroj>& machine() const { return kourostroj; }

  protected:
    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    void armLeversLater();
    void cancelLeverArming();
    void poppyStep();
    platform::Callback leverArming() const;

    std::shared_ptr<entities::Scene05Kourostroj> kourostroj;
};

}  // namespace verdigrove::level04::scenes
