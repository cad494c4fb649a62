#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene09Nosic.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 9, the kitchen. A cook stirs his cauldron, four diners eat, the eater (`jedlik`) sleeps and
// chicken 6 sits in a cage; the porter (Scene09Nosic) carries pumpkins through the room by himself.
// A tap on the cage only tries for the chicken. A tap on the pepper flies the party's feather up: the
// finger steers it inside `allowPirko` and quick changes of direction shake pepper heaps from it,
// which make the diners, the party and the chicken cough and the cook curse. Pepper on the eater
// wakes him: in his wake-up the cage can be tapped from "kucharAnim2" to "takeKureEnd" for the
// chicken (a tap before "takeKureStart" takes it there), and when he sleeps again the card "jedlik"
// is his.
//
// Everything the house schedules (the take's counter and cheer, the wake-up, the feather's flights
// home, the heaps' falls) is its own, so it ends when the house is left.
class Level04Scene09 : public HouseScene {
  public:
    static constexpr int HOUSE = 9;
    static constexpr int STIR_CHANNEL = 4;
    static constexpr int SNORE_CHANNEL = 5;
    static constexpr int WAKE_CHANNEL = 7;
    static constexpr int CYMBAL_CHANNEL = 8;
    static constexpr int CAGE_CHANNEL = 9;
    static constexpr int STEPS_CHANNEL = 10;
    static constexpr int SHOUT_CHANNEL = 11;
    static constexpr int FLIGHT_CHANNEL = 12;
    static constexpr int HEAP_CHANNEL = 13;
    static constexpr int COUGH_CHANNEL = 14;
    static constexpr int CURSE_CHANNEL = 15;
    // The feather's steered point is its clip's position this far to the right.
    static constexpr int PIRKO_OFFSET = 55;
    // One frame brings the feather this part of the way to the finger; at an edge it slides by at
    // most this much per axis.
    static constexpr int PIRKO_DIVISOR = 5;
    static constexpr double PIRKO_SLIDE = 5;
    // A heap needs a movement above this and a change of velocity above that.
    static constexpr int SHAKE_MOVE = 4;
    static constexpr int SHAKE_CHANGE = 2;
    // Frames between two heaps: the cool-down is set to this and must go below 0.
    static constexpr int SHAKE_COOL_DOWN = 4;
    static constexpr int HEAPS = 10;
    // A heap acts in its frames 4–33 and is put away at 36; it falls to y 440 in 1.2 s.
    static constexpr int HEAP_FIRST_ACTIVE = 4;
    static constexpr int HEAP_LAST_ACTIVE = 33;
    static constexpr int HEAP_END = 36;
    static constexpr double HEAP_FLOOR = 440;
    static constexpr double HEAP_FALL = 1.2;
    // Where the feather flies home to, and how long it takes (seconds after the player's end, frames
    // after the eater's wake-up).
    static constexpr double PIRKO_HOME_X = 273;
    static constexpr double PIRKO_HOME_Y = 358;
    static constexpr double PIRKO_BACK_TIME = 0.5;
    static constexpr int PIRKO_WAKE_FRAMES = 41;
    static constexpr double WAKE_DELAY = 0.7;
    // The take: the bar's chicken counter after 1.3 s, the party's cheer 85 frames later.
    static constexpr double COUNTER_DELAY = 1.3;
    static constexpr int CHEER_FRAMES = 85;
    // The bowls rest at 23; the eater's body snores at its frame 2.
    static constexpr int MISKY_REST = 23;
    static constexpr int SNORE_FRAME = 2;

    struct PirkoPoint {
        int x;
        int y;
        bool operator==(const PirkoPoint&) const = default;
    };
    // One frame of steering from the point (ox, oy) toward the finger at (mx, my): a fifth of the
    // way when that lands `inside`, else each axis alone by at most 5 along the area's edge.
    static PirkoPoint pirkoStep(int ox, int oy, double mx, double my,
                                const std::function<bool(int, int)>& inside);
    // This frame's movement (dx, dy) after the last one shakes a heap from the feather.
    static bool isShake(int dx, int dy, int lastVelX, int lastVelY, int sypeCounter);

    Level04Scene09();
    ~Level04Scene09() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene09"; }

    std::shared_ptr<entities::Scene09Nosic> nosic;
    int sypaniIndex = 0;
    // Kept from one game to the next, as the kitchen always has: a new game's first frames may count
    // as a change of direction.
    int lastVelX = 0;
    int lastVelY = 0;
    int pirkoPeprX = 0;
    int pirkoPeprY = 0;
    bool jedlikTriggered = false;
    bool pirkoSype = false;
    bool kureTakenProgress = false;
    bool isPirkoMoving = false;
    int pirkoSypeCounter = 0;

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void enterFrameHandler(platform::Event& event);
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    bool chickenTaken() const;
    bool reactToLabel();
    void backToIdle();
    void restProps();
    void kureButtonHandler();
    void kureTakeNowHandler();
    void kureTakeHandler();
    void kureCounterHandler();
    void cheerHandler();
    void takeKureStart();
    void peprButtonHandler();
    void peprBackButtonHandler();
    void initPirko();
    void pirkoMoveHandler();
    void dropHeap(double x, double y);
    void peprCheck(int peprIndex);
    void wakeJedlik();
    void pirkoHomeAfterGame();
    void pirkoHomeAfterWake();

    // The tick whose steering has run: a jump runs this house's frame pass again within a tick.
    uint64_t steeredTick_ = 0;
};

}  // namespace verdigrove::level04::scenes
