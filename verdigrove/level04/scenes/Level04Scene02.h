#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::entities {
class Scene02Slepicarna;
}

namespace verdigrove::level04::scenes {

// House 2, the hen house. Everything inside it (the lamp, the hens, the egg, the coin, the chicken on
// the rope, the music) is the hen-house entity; the scene keeps the house pattern with its door inside
// the hen-house clip ("slepicarna.dvereButton"), shows the party standing in the hen house at rest and
// plays the party's joy ("radost") when the hatched chicken joins it. The door stays open during the
// joy: a tap on it walks the party out at once.
class Level04Scene02 : public HouseScene {
  public:
    static constexpr int JOY_CHANNEL = 18;

    // One of the party's cheers, by two draws: the first above 0.7 gives "juchu2", else the second
    // above 0.35 "juchu3", else "juchu4".
    static std::string joySound();

    Level04Scene02();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;
    // The party's joy: the scene plays "radost" and the party standing in the hen house is hidden.
    void radost();

    const std::shared_ptr<entities::Scene02Slepicarna>& slepicarna() const { return slepicarna_; }

    std::string className() const override { return "Level04Scene02"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void enterFrameHandler(platform::Event& event);
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    void showParty(bool shown);

    std::shared_ptr<entities::Scene02Slepicarna> slepicarna_;
};

}  // namespace verdigrove::level04::scenes
