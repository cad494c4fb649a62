#pragma once

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level04/entities/Scene11Prop.h"

namespace verdigrove::level04::entities {

// The kitchen's second pot (the scene clip "kastrol02"), whose gnome the player pulls up: from a touch
// on the pot its clip follows the finger's rise, one frame a unit up to frame 60; past 20 the gnome
// climbs out (a sound), past 60 the find is recorded (`kastrol2` = 1, checked with the card at the
// lift). When the finger lifts the pot sinks back to frame 1 in 0.2 s; a new touch stops that and
// pulls from the frame shown.
//
// The touch on the pot is registered once: the rest at frame 1 arms it again with the same handler,
// which takes the place of the registration there (a second one would start the drag twice a touch).
// The sink back is the prop's own tween, so it ends with the scene.
class Scene11Kastrol2 : public Scene11Prop {
  public:
    static constexpr int SOUND_CHANNEL = 15;
    // The highest frame, and the rise past which the find counts.
    static constexpr int TOP_FRAME = 60;
    // The rise past which the gnome climbs out.
    static constexpr int CLIMB_OUT = 20;
    // A lift above this frame plays the gnome's slide back.
    static constexpr int SLIDE_BACK_ABOVE = 50;
    static constexpr double SINK_TIME = 0.2;

    Scene11Kastrol2();

    void exitSceneHandler() override;
    void removeButton() override;

    // The rise of the previous move (1 … 60); kept from one drag to the next.
    int lastRise() const { return lastDiffY; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
    void moveHandler();
    void upHandler();

  private:
    // The shell's menu back on (as the pot leaves it whenever its hot spot goes).
    static void allowMenu();

    platform::Point startDragPoint;
    bool startDragPointSet = false;
    int lastDiffY = 0;
};

}  // namespace verdigrove::level04::entities
