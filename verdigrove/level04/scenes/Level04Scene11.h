#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level04::entities {
class Scene11Prop;
class Scene11Kastrol1;
class Scene11Kastrol2;
class Scene11Skritek;
class Scene11SkritekPostel;
class Scene11Skrinka;
}  // namespace verdigrove::level04::entities

namespace verdigrove::level04::scenes {

// House 11, the kitchen. The pumpkin (`dyne` of house 9, held at 10) dragged from the bar onto the stove
// or the mother next to it wins the chicken `kure09`: the pumpkin sequence plays as soon as the party
// stands at rest ("D11"; a drop during the stove's scene waits for its end), the chicken shows and
// joins the party, and the party cheers. Before that a tap on the stove plays a short scene. Four
// gnomes hide in the kitchen (the two pots, the chimney, the bed); each prop records its find and asks
// `checkSkritek`, which gives the card "skritci" once all four are found. The cabinet's drawer holds one
// of the level's coins.
//
// The pumpkin's drag is the level's item drag, with house 11's own ways: `isDragging` keeps the rest
// from arming the icon again while a finger holds it, and a hit only marks the pumpkin used (door and
// stove shut, the icon out of the bar) and leaves the sequence to the frame handler.
class Level04Scene11 : public HouseScene {
  public:
    static constexpr int HOUSE = 11;
    static constexpr int STOVE_CHANNEL = 10;
    static constexpr int CHICKEN_CHANNEL = 12;
    // The chicken's clip stands still from this frame on.
    static constexpr int KURE_LAST_FRAME = 27;

    Level04Scene11();
    ~Level04Scene11() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The gnomes' card: given once all four hiding places have been found, and only once.
    void checkSkritek();

    std::string className() const override { return "Level04Scene11"; }

    const std::shared_ptr<core::InventoryItemDrag>& pumpkinDrag() const { return dyneDrag; }
    bool dragging() const { return isDragging; }
    // The pumpkin hit its target; its sequence waits for the rest.
    bool pumpkinWaiting() const { return dyneUsed; }
    const std::shared_ptr<entities::Scene11Kastrol1>& firstPot() const { return kastrol1; }
    const std::shared_ptr<entities::Scene11Kastrol2>& secondPot() const { return kastrol2; }
    const std::shared_ptr<entities::Scene11Skritek>& chimney() const { return skritek; }
    const std::shared_ptr<entities::Scene11SkritekPostel>& bed() const { return skritekPostel; }
    const std::shared_ptr<entities::Scene11Skrinka>& cabinet() const { return skrinka; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    // The label reactions; true when the handler must return at once (the party has left).
    bool reactToLabel();
    void kamnaButtonHandler();
    void dyneUseHit();
    void dyneObjectiveHandler();
    void removeProps();
    // The five props in the order they are made and stepped.
    std::array<std::shared_ptr<entities::Scene11Prop>, 5> props() const;
    bool chickenWon() const;
    int pumpkin() const;

    std::shared_ptr<entities::Scene11Kastrol1> kastrol1;
    std::shared_ptr<entities::Scene11Kastrol2> kastrol2;
    std::shared_ptr<entities::Scene11Skritek> skritek;
    std::shared_ptr<entities::Scene11SkritekPostel> skritekPostel;
    std::shared_ptr<entities::Scene11Skrinka> skrinka;
    std::shared_ptr<core::InventoryItemDrag> dyneDrag;
    bool dyneUsed = false;
    bool isDragging = false;
};

}  // namespace verdigrove::level04::scenes
