#pragma once

#include <array>
#include <memory>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/DreamBubble.h"

namespace verdigrove::level04::entities {

// The poppy head's dream: it stands in a soap bubble of its own and walks left and right after the
// finger while a blower shoots eight bubbles, each in the direction the blower points: six plain ones
// in groups of one, two and three (the next group comes when the last is caught), then the chicken's
// and the villain's. A plain bubble that touches the poppy's bubble sticks, shrinks away and makes
// the poppy's bubble bigger (and the poppy slower); catching the chicken's bubble wins, being touched
// by the villain's loses. The result goes to the house's record (`makovice`: 2 won, 1 lost) before the
// poppy head comes back.
//
// Positions are in the game clip, whose origin is the middle of the stage; speeds per frame.
class Scene07MakoviceBublina : public DreamBubble {
  public:
    static constexpr int SHOTS = 8;
    static constexpr int CHICKEN = 6;
    static constexpr int VILLAIN = 7;
    // Bubble states.
    static constexpr int WAITING = 0;
    static constexpr int FLYING = 1;
    static constexpr int STUCK = 2;
    static constexpr int CAUGHT = 3;
    static constexpr int COUNTED = 4;
    static constexpr int GONE = 5;
    static constexpr int LOST = 1;
    static constexpr int WON = 2;
    static constexpr int BLOW_SHOT_FRAME = 17;
    static constexpr int BLOW_LAST_FRAME = 28;
    // No further shot until the group is caught.
    static constexpr int NEVER = 100000000;
    static constexpr double SHOT_REACH = 70;
    static constexpr double SHOT_SPEED = 10;
    // The factor as the game has it, a little under π / 180.
    static constexpr double SHOT_RADIANS = 0.01745;
    static constexpr double WALL_X = 419;
    static constexpr double WALL_Y = 239;
    static constexpr double WALK_BAND = 440;
    static constexpr double WALK_DEAD_ZONE = 20;
    static constexpr double WALK_STEP = 16;
    static constexpr double GROW = 0.25;
    static constexpr double GROW_LIFT = -33;
    static constexpr double GROW_TIME = 1;
    static constexpr double SHRINK = 0.1;
    static constexpr double SKIN_GONE = 0.2;
    static constexpr double KURE_FADE_STEP = 0.1;
    static constexpr double KURE_FADE_MIN = 0.4;
    static constexpr int VILLAIN_GLIDE_FRAMES = 4;
    static constexpr double VILLAIN_REST_Y = -80;
    static constexpr double VANISH_TIME = 0.2;
    static constexpr int RUN_CHANNEL = 8;
    static constexpr int STICK_CHANNEL = 9;
    static constexpr int BOUNCE_CHANNEL = 10;
    static constexpr int EATEN_CHANNEL = 14;
    static constexpr int VILLAIN_CHANNEL = 15;

    Scene07MakoviceBublina();

    void exitSceneHandler() override;

    int vystrelCounter = 0;
    // The next bubble to shoot (8 once all are out).
    int state = 0;
    std::array<double, SHOTS> velX{};
    std::array<double, SHOTS> velY{};
    std::array<std::shared_ptr<platform::MovieClip>, SHOTS> b{};
    std::array<int, SHOTS> bState{};
    double bubScale = 1;
    double kureFade = 1;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void init();
    void pohyb();
    void vystrel();
    void fukVystrel();
    void bubliny();

  private:
    // The game is over: the result into the house's record, then the poppy head goes back.
    void finish(int result);
    bool standsAtStop() const;
};

}  // namespace verdigrove::level04::entities
