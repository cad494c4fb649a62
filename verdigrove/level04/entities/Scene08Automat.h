#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04 {
class Level04;
}

namespace verdigrove::level04::scenes {
class Level04Scene08;
}

namespace verdigrove::level04::entities {

// The coin machine of house 8 (the scene clip `automat`). It takes three coins, one at a time: the coin
// lying on its floor (`minceZem`, tapped at `minceButton`) or a coin of the bar ("mince.mince01" …
// "mince.mince03") dragged onto `automatButton`. Each coin plays the machine on to its next stop: a
// light rain ("state1"), a heavier one ("state2"), and the long sequence that lets the water out and
// releases chicken 12 ("scenegoto": the room stands at "D08-rozcesti02" one frame later, `kure12` 1)
// and stops at "state3". The chicken hidden in the machine (`kureSchovane`) peeks out while a finger is
// over it.
//
// State: house 8's `automat` (0 … 3 here, 4 once the party left with the chicken: the machine is gone)
// and `mince` (the floor coin: 1 lying there, 20 inserted or withdrawn); the other coin places' `mince`
// (10 carried; the first carried one among houses 2, 6, 11, 13 becomes 20 when a bar coin goes in).
class Scene08Automat : public core::entities::Entity {
  public:
    static constexpr int HOUSE = 8;
    // Child frames the machine watches.
    static constexpr int MINCE_ZEM_END = 64;
    static constexpr int MINCE_INV_END = 57;
    static constexpr int DEST1_END = 19;
    static constexpr int DEST2_END = 29;
    static constexpr int HUSTY_END = 10;
    static constexpr int HUSTY_LOOP = 5;
    static constexpr int KURE_OUT = 4;
    static constexpr int KURE_BACK = 25;
    // The machine stages: its last stage that takes a coin, the chicken's release, and gone.
    static constexpr int LAST_COIN_STAGE = 2;
    static constexpr int RELEASED = 3;
    static constexpr int GONE = 4;
    static constexpr int COIN_ICONS = 3;

    static constexpr int RAIN1_CHANNEL = 11;
    static constexpr int RAIN2_CHANNEL = 12;
    static constexpr int RAIN3_CHANNEL = 13;
    static constexpr int SEQUENCE_CHANNEL = 14;
    static constexpr int COIN_CHANNEL = 15;
    static constexpr int RAIN_LOOPS = 10000000;

    Scene08Automat();
    ~Scene08Automat() override;

    void enterSceneHandler() override;
    // The party leaves: a coin in flight goes home, and a coin put in whose stop the machine never
    // reached is given back to the bar.
    void exitSceneHandler() override;
    // The bar's coins no longer start a drag, and a drag's touch handlers are gone (the party leaves).
    void removeInventoryButtons();

    // The icon "mince0N" of the bar that goes when a bar coin is inserted while `held` coins are carried:
    // the one that ends the row, so the bar keeps one icon per coin; "" when more coins are carried
    // than the bar has icons (the row stays full).
    static std::string spentIcon(int held);

    int itemX = 0;
    int itemY = 0;
    bool minceZemClicked = false;
    bool minceInventoryClicked = false;
    // The bar coin being dragged ("mince01" …), "" when none.
    std::string isDraggingMince;
    // The hidden chicken: 0 idle, 1 a finger over it, 2 the finger gone while it is out.
    int kureSchovaneOver = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

    void initAutomat(bool gotoThere = false);
    void minceZemHandler();
    void minceDragStartHandler();
    void inventoryMinceMoveHandler();
    void minceUseHandler();
    void minceObjectiveHandler();
    void kureSchovaneOverHandler();
    void kureSchovaneOutHandler();

  private:
    bool reactToLabel();
    void watchChildren();
    void settleCoin();
    void settleFloorCoin();
    void armHiddenChicken();
    void disarmHiddenChicken();
    void armCoinIcons();
    void coinHome();
    void releaseChicken();
    void hideParty();
    std::shared_ptr<platform::DisplayObject> coinIcon(const std::string& name) const;
    std::shared_ptr<scenes::Level04Scene08> house() const;
    std::shared_ptr<Level04> level04() const;
    platform::Value& record(int index) const;
    int stage() const;
};

}  // namespace verdigrove::level04::entities
