#pragma once

#include <memory>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/DreamBubble.h"

namespace verdigrove::level04::entities {

// The lantern's dream: the lantern walks inside its bubble like a runner in a wheel, towards the
// direction of a finger held round the bubble, and the bubble rolls that way; a pull swings it back
// towards its rest. Turned almost half a turn either way the bubble bursts, the lantern falls, the clip
// plays on to "end" and the lantern comes back.
//
// The roll is a frame of the clip "behani" (10 … 1430): the bubble's angle in degrees is a quarter of
// it, 720 (180°) the rest.
class Scene07LampionBublina : public DreamBubble {
  public:
    static constexpr double REST = 720;
    static constexpr double BURST_BELOW = 10;
    static constexpr double BURST_ABOVE = 1430;
    static constexpr double START_DRIVE = 10;
    static constexpr double DEGREES_PER_FRAME = 0.25;
    // Past this many frames from the rest the pull turns round.
    static constexpr double SWING = 50;
    static constexpr double PUSH = 0.12;
    static constexpr double DRIFT = 0.08;
    static constexpr double BRAKE = 0.02;
    static constexpr double PULL = 0.06;
    static constexpr double DRIVE_SPAN = 30;
    static constexpr double DRIVE_BASE = 4;
    static constexpr int WALK_FRAMES = 10;
    static constexpr int WALK_CHANNEL = 9;
    static constexpr int FALL_CHANNEL = 10;
    // The walking loop's level while walking: three times full scale.
    static constexpr double WALK_VOLUME = 3;
    static constexpr double WALK_FADE = 0.2;
    static constexpr double FALL_FADE = 1;
    static constexpr double FALL_VOLUME = 0.7;

    Scene07LampionBublina();

    void exitSceneHandler() override;

    double velocityFrame = REST;
    double velocity = 0;
    double velocityMax = START_DRIVE;
    double velocityMin = -START_DRIVE;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void init();

  private:
    std::shared_ptr<platform::MovieClip> walker() const { return findClip("behani.telo.otoceni"); }
};

}  // namespace verdigrove::level04::entities
