#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/Cur.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The pear creature of scene 23 (the scene clip `hrusak`). Tapped, it flies in, drinks from a leaf
// and circles over the scene ("out1" … "out6", looping at "letend"). A finger held down near it makes
// it sing (card "hrusak") and drip: a drop falls out of its body on most frames, with gravity, and a
// drop reaching the snail's mouth while the snail is there is caught (`snekFrame` + 1). Each drop
// empties the body (`telo`) by a frame; empty, it flies home at the next flight segment and can be
// called again. `hrusakState`: 0 idle, 1 arriving, 2 airborne, 3 held, 4 empty.
class Scene23Hrusak : public core::entities::Entity {
  public:
    static constexpr int IDLE = 0, ARRIVING = 1, AIRBORNE = 2, HELD = 3, EMPTY = 4;
    // The body's frames: full and empty.
    static constexpr int BODY_FULL = 78, BODY_EMPTY = 2;
    static constexpr double BODY_REFILL = 0.2;
    // The finger's sensor point from the creature clip's place, and its reach.
    static constexpr int SENSOR_X = 421, SENSOR_Y = 255;
    static constexpr int SENSOR_SHIFT = 90;
    static constexpr double REACH = 140;
    // Without its creature clip, the finger is this far away.
    static constexpr double NO_DISTANCE = 1000;
    // Where a drop leaves the creature clip, and where it shows in `maskCur.blank` from there.
    static constexpr double NOSE_X = 134, NOSE_Y = 106;
    static constexpr int DROP_SHIFT_X = -480 + 58, DROP_SHIFT_Y = -300 + 94;
    // A drop falls on 90 % of the held frames.
    static constexpr double DROP_CHANCE_ABOVE = 0.1;
    static constexpr int DROP_SPEED = 2;
    // Drops below this are out of view.
    static constexpr double BOTTOM = 400;
    // The snail's mouth in `blank`: its zone and the catch line.
    static constexpr double MOUTH_LEFT = -180, MOUTH_RIGHT = -90;
    static constexpr double MOUTH_TOP = 120, MOUTH_BOTTOM = 220;
    static constexpr int CATCH_LINE = 150;
    // The leaf it drinks from stays drained on this frame.
    static constexpr int LEAF_DRAINED = 300;

    static constexpr int BUZZ_CHANNEL = 8;
    static constexpr int FLIGHT_CHANNEL = 9;
    static constexpr int DRINK_CHANNEL = 10;
    static constexpr int SONG_CHANNEL = 11;
    static constexpr int LOOPS = 1000;

    Scene23Hrusak();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The finger holds the creature this frame.
    bool over = false;
    // The sensor's extra x offset by flight segment: 0 or `SENSOR_SHIFT`.
    int moveSensorX = 0;
    // The drop clip's class.
    core::assets::Cur Cur;
    // The drops of this visit in spawn order, and their fall speeds (same index); spent ones stay,
    // hidden.
    std::vector<std::shared_ptr<platform::MovieClip>> curs;
    std::vector<int> velocities;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void buttonHandler();
    void hrusakOverHandler();
    void hrusakOutHandler();
    platform::Value& record() const;
    int state() const;
    void setState(int state) const;
    // Taps on the tree and the leaf (once, however often they are armed).
    void armTaps();
    // The creature hidden with its body refilling.
    void hideAndRefill();
    void showCreature(bool shown) const;
    void startSong() const;
    // On the frame of `label`, also inside a nested pass (the per-frame motion's tests).
    bool onLabel(const std::string& label) const;
    bool atFlightSegment() const;
    void spawnDrop(const std::shared_ptr<platform::MovieClip>& creature);
    // One frame of the drop at `index`: its fall, its catch or its end below the view.
    void moveDrop(size_t index);
    void removeDrop(const std::shared_ptr<platform::MovieClip>& drop) const;
};

}  // namespace verdigrove::level03::entities
