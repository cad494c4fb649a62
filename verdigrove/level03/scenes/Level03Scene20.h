#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene20Pavouk;
}

namespace verdigrove::level03::scenes {

// Scene 20: the crossroads between scenes 16 and 21, with two spots ("20-rozcesti01" and
// "20-rozcesti02"). The way to scene 21 needs the hanging spider turned into a bridge (its loose leg
// dropped on "hotspot": `useSpider`, "20-brouk01", card `pavoukVisi`) and then the beetle on the
// bridge given the item `plasicka` from the bar while the timeline is between "broukButton" and
// "broukButtonend" (the trumpeting "20-troubeni", card `brouk`). Until then `button21` only replays
// the beetle ("20-brouk02").
class Level03Scene20 : public Level03SceneBase {
  public:
    static constexpr int TRY_CHANNEL = 10;
    static constexpr int TRUMPET_CHANNEL = 11;
    static constexpr int SCARE_CHANNEL = 18;
    // The failed try replayed from one second in.
    static constexpr int SECOND_TRY_START_MS = 1000;

    Level03Scene20();
    ~Level03Scene20() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The spider's loose leg let go at (x, y) of the scene movie: true when it lies on the far side,
    // which starts the crossing and awards the card.
    bool useSpider(int x, int y);

    std::string className() const override { return "Level03Scene20"; }

    const std::shared_ptr<entities::Scene20Pavouk>& spider() const { return pavouk; }
    bool draggingPlasicka() const { return draggingPlasicka_; }
    const core::BarItemDrag& itemDrag() const { return drag_; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);

  private:
    void arrive();
    void reactToLabel();
    void fEnter();
    bool atFirstSpot() const;
    // Both exits' taps off (hidden), the exits disallowed, the spider untouchable: the party goes.
    void leaveSpot(const std::string& button);
    void button16ClickHandler();
    void button21ClickHandler();
    void broukPlasickaHandler();
    void plasickaDragStartHandler();
    void inventoryMoveHandler();
    void plasickaUseHandler();
    void plasickaHomeHandler();
    void endItemDrag();

    std::shared_ptr<entities::Scene20Pavouk> pavouk;
    bool draggingPlasicka_ = false;
    // Unlike the level's other drags, the beetle's notes its home at every drag start.
    core::BarItemDrag drag_{core::BarItemDrag::Home::EveryDrag};
};

}  // namespace verdigrove::level03::scenes
