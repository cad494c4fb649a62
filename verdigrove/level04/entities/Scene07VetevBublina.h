#pragma once

#include <array>
#include <memory>

#include "platform/geom/Point.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/DreamBubble.h"

namespace verdigrove::level04::entities {

// The branch's dream: the branch drifts down inside an elliptic bubble, steered left and right by a
// finger held on the screen; the wall knocks it back towards the middle and sets it spinning; five
// funnels along the bottom blow it back up, each blow ageing that funnel by a stage, and the fourth
// blow turns a funnel evil. Falling onto an evil funnel the branch is eaten, the clip plays on to
// "end" and the branch comes back.
//
// Speeds are in units per frame of the bubble clip, whose origin is the middle of the stage; the wall
// is the ellipse of points whose distances to the foci (−150, 154) and (150, 154) add up to 832.
class Scene07VetevBublina : public DreamBubble {
  public:
    static constexpr int FUNNELS = 5;
    static constexpr double GRAVITY = 0.1;
    static constexpr double MAX_FALL = 5;
    static constexpr double STEER = 0.005;
    static constexpr double GLIDE = 0.95;
    static constexpr double MAX_SPEED = 6;
    static constexpr double STAGE_MIDDLE = 480;
    static constexpr double BAND = 360;
    // Below this y a falling branch meets the funnels.
    static constexpr double FUNNEL_ZONE = 40;
    static constexpr double FOCUS_X = 150;
    static constexpr double FOCUS_Y = 154;
    static constexpr double WALL = 832;
    // Frames of a knock-back after the wall, and its sideways speed.
    static constexpr int KNOCK_FRAMES = 25;
    static constexpr int KNOCK_SPEED = 6;
    static constexpr double KNOCK_DROP = 2;
    static constexpr double WALL_SPIN = 16;
    static constexpr double START_SPIN = 4;
    static constexpr double BLOW_SPEED = -7.5;
    static constexpr double BLOW_TIME = 0.3;
    static constexpr double BLOW_SCALE = 1.1;
    // A funnel's stages end at these frames; the last is the evil one, which shows from EVIL_SHOWS on.
    static constexpr int STAGE1 = 23;
    static constexpr int STAGE2 = 45;
    static constexpr int STAGE3 = 68;
    static constexpr int EVIL = 87;
    static constexpr int EVIL_SHOWS = 75;
    static constexpr int BLOW_CHANNEL = 10;
    static constexpr int EVIL_SHOWS_CHANNEL = 11;
    static constexpr int ALL_EVIL_CHANNEL = 12;

    // A funnel: the open x range of the branch above it, and the heights past which a falling branch is
    // eaten (the funnel evil) or blown.
    struct Funnel {
        double left;
        double right;
        double eatenBelow;
        double blownBelow;
    };
    static const std::array<Funnel, FUNNELS>& funnels();

    Scene07VetevBublina();

    double velX = 0;
    double velY = 0;
    double vetevRotation = 0;
    platform::Point focal1;
    platform::Point focal2;
    platform::Point vetevPoint;
    int hitWall = 0;
    int hitVelX = 0;
    // The frame each funnel clip showed on the previous pass (entries 1 … 5).
    std::array<int, FUNNELS + 1> fukarFrame{};
    bool ended = false;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void init();
    void deinit();
    void odrazenieCheck();
    void allZloCheck();

  private:
    std::shared_ptr<platform::MovieClip> funnel(int k) const;
    void followFunnel(int k);
};

}  // namespace verdigrove::level04::entities
