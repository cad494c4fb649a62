#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level03::scenes {

// Scene 4: the dead end off scene 3 with the dandelion. Dragging its stalk sideways bends it with the
// finger's x; a fast swing tears one of its 19 seeds off, which flies out of the picture. The bare
// seed head, tapped, is the item `pampeliska` of the objectives bar. The seeds gone and the head
// taken are kept in the scene's record ("p1" … "p19", `pampeliskaTaken`).
class Level03Scene04 : public Level03SceneBase {
  public:
    static constexpr int SEEDS = 19;
    // The dandelion's poses: frames 2-100 follow the finger's x, 50 is the rest.
    static constexpr int FIRST_POSE = 2, LAST_POSE = 100, REST_POSE = 50;
    static constexpr double BEND_CENTRE_X = 410;
    static constexpr double BEND_PER_UNIT = 0.125;
    // A seed leaves when the bend step jumps by more than this between two moves.
    static constexpr int SWING = 8;
    static constexpr double SEED_FLIGHT = 5;
    static constexpr int CREAK_CHANNEL = 10;
    static constexpr int FLIGHT_CHANNEL = 11;

    Level03Scene04();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene04"; }

    // The bend step of a finger at stage x (truncated toward zero) and the dandelion's frame for it.
    static int bendStep(double fingerX);
    static int poseFrame(int bendStep);

    // A seed still on the ball: its clip and its number 1 … 19.
    using Seed = std::pair<std::shared_ptr<platform::MovieClip>, int>;
    // A seed's flight: the four points of its curve (the last outside the picture) and which of the
    // seeds left on the ball flies.
    struct Flight {
        std::vector<platform::Point> points;
        size_t seed = 0;
    };
    // The flight from seven draws of `random` (uniform in [0, 1)), for a ball of `seedsLeft` seeds.
    static Flight flightPath(const std::function<double()>& random, size_t seedsLeft);

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button3ClickHandler();
    void pampeliskaClickHandler();
    void dragStartHandler();
    void dragStopHandler();
    void dragMoveHandler();
    void setUpBall();
    void armHead();
    // One seed, drawn at random, leaves the ball along a random curve.
    void blowSeed();
    void seedLandedHandler();
    void flightSoundEndHandler();
    // Seed N wherever it lies now: on the ball or, in flight, in the scene movie.
    std::shared_ptr<platform::MovieClip> seedClip(int n) const;

    bool isDragging = false;
    // The bend step of the previous move, kept across drags.
    int lastRotation = 0;
    std::vector<Seed> padavky;
};

}  // namespace verdigrove::level03::scenes
