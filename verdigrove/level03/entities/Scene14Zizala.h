#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The worm of scene 14 (the scene's clip `zizala`). Between "tahaniStart" and "tahaniEnd" it is out
// of its hole: a tap sends the carried feather to hook it, and the finger then pulls it. The pull's
// length eases towards the finger's distance from the hole; held beyond full stretch for
// `HOLD_FRAMES` frames in a row it pulls the worm out, which goes into the objectives bar as the
// item `zizala`. Lifting the finger earlier lets the worm snap back and the feather fly home.
// Everything it tweens is its own, so a scene left mid-pull or mid-flight runs none of it on.
class Scene14Zizala : public core::entities::Entity {
  public:
    // The pull's anchor, from "tahani": the hole as the finger sees it.
    static constexpr int ANCHOR_X = 223;
    static constexpr int ANCHOR_Y = 140;
    static constexpr double EASE = 0.25;
    static constexpr int MAX_STRETCH = 240;
    static constexpr int HOLD_FRAMES = 26;
    // The stretch's frames of "tahani" per unit of length, the last of them, and the one the worm
    // reaches once out.
    static constexpr double FRAME_PER_UNIT = 0.633;
    static constexpr int STRETCH_FRAMES = 150;
    static constexpr int OUT_FRAME = 220;
    // Frames of one tension step of the sound.
    static constexpr int STEP_FRAMES = 30;
    static constexpr int STEPS = 5;
    // Where the carried feather rests, in the worm clip.
    static constexpr double FEATHER_X = 266;
    static constexpr double FEATHER_Y = 156;
    static constexpr double FEATHER_ROTATION = 14;
    // Seconds: the feather's flights, the worm's snap back and its way out.
    static constexpr double FLIGHT = 0.6;
    static constexpr double SNAP_BACK = 0.3;
    static constexpr double TURN = 0.5;
    static constexpr double COMING_OUT = 1.5;
    static constexpr double HOME_DELAY = 0.3;
    // The bar shows the worm this many frames after it is out.
    static constexpr int BAR_DELAY = 25;
    static constexpr int BAR_OPEN = 50;

    static constexpr int CRAWL_CHANNEL = 8;
    static constexpr int TENSION_CHANNEL = 10;
    static constexpr int FEATHER_CHANNEL = 11;
    static constexpr int CHEER_CHANNEL = 15;

    // The tension step (1-5) of a stretch frame.
    static int tensionStep(int frame);
    // The stretch frame (1-150) of an eased length.
    static int stretchFrame(int movingDistance);

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    int tahaniTime = 0;
    int distance = 0;
    int rotation = 0;
    int lastDistance = 0;
    int movingDistance = 0;
    int tahaniSound = 0;
    int lastTahaniSound = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void buttonHandler();
    void initDrag();
    void animateZizala();
    void pullOut();
    void mouseUpHandler();
    void takeZizalaHandler();
    void wormBack();
    void featherBackAfterRelease();
    void featherHome();
    void featherHomeAfterTake();
    bool taken() const;
    void setExitsAllowed(bool allowed) const;
    void showSceneFeather(bool shown) const;
};

}  // namespace verdigrove::level03::entities
