#pragma once

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/level04/entities/Scene04Prop.h"

namespace verdigrove::level04::entities {

// The lantern of house 4's finished stand (the stand clip's "lampion"). A tap sends it off: until the
// large bonsai has grown it is lost on its first flight ("prvni-odlet") and comes back, showing the
// next of three lantern variants on the way; afterwards its second flight ("druhy-odlet") brings a
// dwarf into the garden ("trpaslik"). A tap sends the dwarf flying; from "trpaslikBonzai" on he offers
// the hat (`bonzai` of house 4): one tap and he holds it out (his frame 21), a second and the hat goes
// into the bar. The house's door is shut while the second flight and the dwarf's flight play.
//
// State: house 4's `lampion`, 0 first run, 1 waiting at "button", 2 the dwarf waits at "trpaslik",
// 3 the dwarf is back ("end"); the hat's `bonzai`, 0 not offered, 1 offered, 10 held, 20 used.
//
// The dwarf's one-frame jumps and his walk-off after the hat is taken are delayed calls of the prop,
// so leaving the house while one is pending ends it with the scene.
class Scene04Lampion : public Scene04Prop {
  public:
    static constexpr int DWARF_CHANNEL = 5;
    static constexpr int LANTERN_CHANNEL = 7;
    // Each variant's own timeline ends here.
    static constexpr int VARIANT_LAST_FRAME = 629;
    static constexpr int VARIANTS = 3;
    // The dwarf's timeline: he holds out the hat, waits for the taking tap, stands in his last pose.
    static constexpr int DWARF_OFFER_FRAME = 21;
    static constexpr int DWARF_WAIT_FRAME = 22;
    static constexpr int DWARF_LAST_FRAME = 71;
    // Seconds from taking the hat to the dwarf's walk-off.
    static constexpr double DWARF_LEAVE_DELAY = 1;

    static constexpr int WAITING = ARMED;
    static constexpr int DWARF_WAITING = 2;
    static constexpr int DWARF_BACK = 3;

    static constexpr int HAT_NOT_OFFERED = 0;
    static constexpr int HAT_OFFERED = 1;
    static constexpr int HAT_HELD = 10;

    void exitSceneHandler() override;

    // The variant the next pass over "chooseLampion" shows (1-3).
    int nextVariant() const { return lampionIndex; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
    void trpaslikButtonHandler();
    void takeBonzaiHandler();

  private:
    void reactToLabel();
    void chooseLampion();
    void armLantern();
    // The dwarf's tap with one of its two handlers (each removes the tap before the other is armed).
    void armDwarf(void (Scene04Lampion::*handler)());
    void dwarfPlayFrom(int frame);
    void dwarfStopAt(int frame);
    void dwarfPlay();
    void allowDvere();
    void disallowDvere();
    platform::Value& hat() const;

    int lampionIndex = 1;
};

}  // namespace verdigrove::level04::entities
