#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::entities {
class Scene17Krabice;
}

namespace verdigrove::level04::scenes {

// House 17, the jack-in-the-box. The room is the house pattern with one prop, the box
// (`Scene17Krabice`), which shuts the door while a figure is out and opens it whenever it comes to
// rest (also while the party still walks in). After the chicken is taken from the box the party
// cheers ("radost" … "radostend", the cheer at "radostSound") and rests at "D17" again.
class Level04Scene17 : public HouseScene {
  public:
    static constexpr int HOUSE = 17;

    Level04Scene17();
    ~Level04Scene17() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene17"; }

    const std::shared_ptr<entities::Scene17Krabice>& box() const { return krabice; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;

  private:
    std::shared_ptr<entities::Scene17Krabice> krabice;
};

}  // namespace verdigrove::level04::scenes
