#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Space.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/DreamBubble.h"

namespace verdigrove::level04::entities {

// The mushroom's dream: thirty soap bubbles of random sizes fall into a funnel of two leaning planks,
// the mushroom drops onto them, and the player pops bubbles until the mushroom sinks through the gap at
// the bottom, which is narrower than any bubble; then the finale plays and the mushroom comes back.
// The world runs on the physics kit, one fixed step per frame; the clips follow their bodies.
//
// World and clip coordinates: a clip stands at its body's place minus (480, 300); the bubbles also
// move with the background clip "pozadi" (at its rest, y 160, they share the mushroom's frame).
class Scene07HoubaBublina : public DreamBubble {
  public:
    static constexpr int BUBBLES = 30;
    static constexpr int MUSHROOM = 31;
    static constexpr double GRAVITY = 600;
    static constexpr double STEP = 0.04;
    static constexpr int ITERATIONS = 10;
    // The planks: 600 × 90, leaning by π/4 − 0.025 towards each other; their upper faces end about
    // 43 apart at y 459.
    static constexpr double PLANK_WIDTH = 600;
    static constexpr double PLANK_HEIGHT = 90;
    static constexpr double PLANK_ANGLE = 0.7603981633974483;
    static constexpr double PLANK1_X = 205;
    static constexpr double PLANK2_X = 745;
    static constexpr double PLANK_Y = 285;
    // A bubble's radius is (r × 0.8 + 0.5) × 50 for a draw r: 25 to 65.
    static constexpr double RADIUS_SPAN = 0.8;
    static constexpr double RADIUS_BASE = 0.5;
    static constexpr double RADIUS_UNIT = 50;
    // Bubbles start at x 200 … 800, y −50 … −150; the mushroom (36 across) above the middle.
    static constexpr double DROP_X_SPAN = 600;
    static constexpr double DROP_X = 200;
    static constexpr double DROP_Y_SPAN = -100;
    static constexpr double DROP_Y = -50;
    static constexpr double MUSHROOM_RADIUS = 18;
    static constexpr double MUSHROOM_SIZE = 36;
    static constexpr double MUSHROOM_X = 480;
    static constexpr double MUSHROOM_Y = -300;
    static constexpr double ORIGIN_X = 480;
    static constexpr double ORIGIN_Y = 300;
    static constexpr double BACKGROUND_REST_Y = 160;
    // The mushroom clip below this y has fallen through: the finale.
    static constexpr double FINALE_Y = 160;
    static constexpr int POPPED_FRAME = 6;
    // Frames between the bubble's start and its world.
    static constexpr int INIT_DELAY = 5;
    static constexpr int BUBBLE_TOUCH_ICON = 1;
    static constexpr int RELEASE_CHANNEL = 6;
    static constexpr int FALL_CHANNEL = 7;
    static constexpr int POP_CHANNEL = 8;
    // Pop voice k (1 … 5) plays on channel 8 + k.
    static constexpr int VOICES = 5;
    static constexpr int VOICE_CHANNEL_BASE = 8;

    Scene07HoubaBublina();

    void exitSceneHandler() override;

    // The world (null before `init` and after the teardown); entry i of `bodies` is bubble i (1 … 30)
    // or the mushroom (31); a bubble's `bodiesAnimating` entry is 1 while its pop plays.
    std::shared_ptr<platform::Space> space;
    std::vector<std::shared_ptr<platform::Body>> bodies;
    std::vector<int> bodiesAnimating;
    std::shared_ptr<platform::Body> floor1;
    std::shared_ptr<platform::Body> floor2;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void init();
    void bubbleHandler();

  private:
    std::shared_ptr<platform::Body> plank(double x, double angle) const;
    // The bubble a touched clip's name ("b1" … "b30") stands for; 0 for any other name.
    static int bubbleIndex(const std::string& name);

    std::vector<std::shared_ptr<platform::MovieClip>> bubbleClips_;
    std::shared_ptr<platform::MovieClip> houba_;
    std::shared_ptr<platform::DisplayObject> pozadi_;
};

}  // namespace verdigrove::level04::entities
