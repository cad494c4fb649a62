#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene08Automat.h"
#include "verdigrove/level04/entities/Scene08Cap.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 8: the vending machine. The machine (`Scene08Automat`) takes three coins; after the third it
// lets its water out and chicken 12 comes within reach as the clip `body`, which a tap takes (the party
// cheers in "radost1"). The room rests by the machine's stage (house 8's `automat`, `restLabel()`): "D08"
// before the water is out, "D08-rozcesti02" once the chicken is out, "D08-rozcesti03" once the party has left
// with it (stage 4: the machine is gone and the stork, `Scene08Cap`, stands in the water). Each rest has its
// walks in and out ("D08-prichod", "-prichodB", "-prichodC"; "D08-odchod", "-odchodB", "-odchodC").
class Level04Scene08 : public HouseScene {
  public:
    static constexpr int HOUSE = 8;
    static constexpr int SQUARE = 22;
    // The chicken's take ends on this frame of `body`.
    static constexpr int BODY_END = 35;
    static constexpr int CHICKEN_CHANNEL = 10;

    Level04Scene08();
    ~Level04Scene08() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The door opens only while the party rests: the machine asks for it at the end of each of its
    // animations, also while the party walks in or cheers, when a tap would walk it out from there.
    void allowDvere() override;
    // The chicken the machine let out shows and takes a tap.
    void bodyVisible();

    // The rest of the machine's stage: where a resumed game stands.
    std::string restLabel() const override;
    // The rest label of where the room stands ("" while it does not rest).
    std::string currentRest() const;

    const std::shared_ptr<entities::Scene08Automat>& machine() const { return automat; }
    const std::shared_ptr<entities::Scene08Cap>& stork() const { return cap; }

    std::string className() const override { return "Level04Scene08"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void enterFrameHandler(platform::Event& event);
    void fEnter() override;
    void dvereButtonHandler() override;
    std::string arrivalLabel() const override;
    std::string departureLabel() const override;

  private:
    bool reactToLabel();
    void bodyHandler();
    int stage() const;
    int chicken() const;

    std::shared_ptr<entities::Scene08Automat> automat;
    std::shared_ptr<entities::Scene08Cap> cap;
};

}  // namespace verdigrove::level04::scenes
