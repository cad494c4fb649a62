/*
 * Steps an insect clip through its flinch using the finger state the scene keeps for it: `over`
 * starts the flinch, `out` marks the finger gone and sets the record key, and `step` holds or
 * releases the clip on its fixed frames.
 */
#include "verdigrove/level05/MazeInsectFlinch.h"

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"

namespace verdigrove::level05 {

void MazeInsectFlinch::over(platform::MovieClip& insect, int& finger) {
    finger = OVER;
    insect.gotoAndPlay(FLINCH_FRAME);
}

void MazeInsectFlinch::out(int& finger, platform::Value& key) {
    finger = LEFT;
    key = 1;
}

void MazeInsectFlinch::step(platform::MovieClip& insect, int& finger) {
    const int frame = insect.currentFrame();
    // With the finger still over it, the insect stops on `HOLD_FRAME`; `step` keeps stopping it
    // there until `out` sets `LEFT`.
    if (frame == HOLD_FRAME) {
        if (finger == LEFT)
            insect.gotoAndPlay(GO_ON_FRAME);
        else
            insect.stop();
    } else if (frame == LAST_FRAME) {
        // Only after the finger has left does the insect return to idle; otherwise it replays from
        // `REST_FRAME`.
        if (finger == LEFT) {
            finger = IDLE;
            insect.gotoAndStop(REST_FRAME);
        } else {
            insect.gotoAndPlay(REST_FRAME);
        }
    }
}

}  // namespace verdigrove::level05
