#pragma once

namespace platform {
class MovieClip;
class Value;
}  // namespace platform

namespace verdigrove::level05 {

// The small water insects of the maze's dead ends (scenes 40 and 42, "plostice1" … ): an insect
// flinches when the finger comes over its "button" (from frame 2), holds on frame 4 while the finger
// stays, plays on from frame 5 once the finger has left and rests on frame 1 again after its last
// frame, 18; with the finger on it again by then it flinches once more from the start. The scene keeps
// each insect's finger state and calls these from its over and out handlers and its frame pass.
class MazeInsectFlinch {
  public:
    // Finger states.
    static constexpr int IDLE = 0;
    static constexpr int OVER = 1;
    static constexpr int LEFT = 2;
    // The insect's frames.
    static constexpr int REST_FRAME = 1;
    static constexpr int FLINCH_FRAME = 2;
    static constexpr int HOLD_FRAME = 4;
    static constexpr int GO_ON_FRAME = 5;
    static constexpr int LAST_FRAME = 18;

    // The finger came over the insect.
    static void over(platform::MovieClip& insect, int& finger);
    // The finger left it, or a touch ended anywhere (the touch manager then runs every out handler, so
    // one tap marks every insect of the scene): the insect's key in its scene's record becomes 1.
    static void out(int& finger, platform::Value& key);
    // One constructed frame of the insect.
    static void step(platform::MovieClip& insect, int& finger);
};

}  // namespace verdigrove::level05
