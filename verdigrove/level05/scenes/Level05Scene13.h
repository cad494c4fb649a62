#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/tween/Tween.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The chase maze "blud", entered from scene 10 ("nador") and left back to it by its one exit. The sun
// lies at the maze's start; touched, it follows the finger through the corridors and slides along
// their walls. 37 frames later the caterpillar wakes in its burrow and its head travels a network of
// 177 points (the movie's markers "n0" … "n176"), choosing at each fork by the region ("path.p1" …
// "path.p33") that holds the sun; its five segments follow the head. A head that touches the sun
// carries it home and the game starts again; a sun that reaches the end ("n176") is won (scene
// record 13 `slunce` 10, the panel's sun, the card "cervpac"); a caterpillar that reaches the end
// first plays its attack on the scene timeline and crawls home.
//
// The network's links home and its forward moves are tables (`links`, `routes`), not code.
class Level05Scene13 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 13;
    static constexpr int LANTERNS = 26;
    static constexpr int NODES = 177;
    static constexpr int REGIONS = 33;
    static constexpr int HOME = 68;
    static constexpr int END_NODE = 176;
    // Frames from the touch on the sun until the caterpillar wakes.
    static constexpr int WAKE_DELAY = 37;
    // The burrow: awake (the chase figure takes over) at HANDOVER, parked after it; asleep again
    // from SLEEP on, back at frame 1 after ASLEEP.
    static constexpr int HANDOVER = 85;
    static constexpr int SLEEP = 228;
    static constexpr int ASLEEP = 275;
    // The vanishing sun parks on its last frame.
    static constexpr int MIZENI_LAST = 35;
    // Seconds per point forward and home; the sun's flights.
    static constexpr double FORWARD_TIME = 0.45;
    static constexpr double HOME_TIME = 0.15;
    static constexpr double FLIGHT_TIME = 0.5;
    static constexpr double CATCH_DELAY = 0.1;
    static constexpr double MAZE_END_DELAY = 0.4;
    // Where a reset puts the sun.
    static constexpr double SUN_X = 210;
    static constexpr double SUN_Y = 335;
    // The drag: the finger's reach, the largest step per pass on each axis, the sun's scales.
    static constexpr int REACH = 149;
    static constexpr int MAX_MOVE = 4;
    static constexpr double MIN_SCALE = 0.6;
    // Channels: the beds, the sun's loops and the effects.
    static constexpr int BED_CHANNEL = 7;
    static constexpr int CATERPILLAR_CHANNEL = 8;
    static constexpr int CATCH_CHANNEL = 9;
    static constexpr int RESET_CHANNEL = 10;
    static constexpr int MOVING_CHANNEL = 12;
    static constexpr int STANDING_CHANNEL = 13;
    static constexpr int EFFECT_CHANNEL = 14;

    // A node of the network: its marker's position, its neighbour one step nearer home (-1 at home)
    // and whether the way home is cut into a new leg after it.
    struct Node {
        double x = 0;
        double y = 0;
        int previous = -1;
        bool segment = false;
    };
    // What a forward move asks of the state before it.
    struct Condition {
        enum class Last { Any, Is, IsNot };
        enum class Region { Any, Is, Either, Within, Outside, Above, BelowOrHome };
        Last last = Last::Any;
        int lastPath = 0;
        Region region = Region::Any;
        int a = 0;
        int b = 0;
        bool holds(int lastPathNow, int regionNow) const;
    };
    // A forward move: from state `state` when `when` holds, through `points` to state `next`.
    enum class Then { Nothing, CatchSoon, MazeEnd };
    struct Route {
        int state;
        Condition when;
        std::vector<int> points;
        int lastPath;
        int next;
        double timeFactor = 1;
        // Seconds for the whole move instead of FORWARD_TIME a point (0: none).
        double time = 0;
        Then then = Then::Nothing;
    };

    // The nodes whose neighbour home is not the node before them, and those that end a leg of
    // the way home.
    static const std::vector<std::pair<int, int>>& links();
    static const std::vector<int>& segmentNodes();
    static const std::vector<Route>& routes();

    Level05Scene13();
    ~Level05Scene13() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene13"; }

    // ---- State (public for the tests) ----
    int slunceX = 0;
    int slunceY = 0;
    int startCervCounter = 0;
    bool isMoving = false;
    int lastPath = 0;
    int currentPath = 0;
    int sluncePath = 0;
    double goTime = 0;
    std::vector<Node> bezierPoints;
    std::vector<Node> nodes;
    std::shared_ptr<platform::Tween> cervTween;
    bool cervChytil = false;
    bool cervFast = false;
    bool vyhra = false;
    int foundSegment = 0;
    double goTimeMultiplier = 0;
    bool enterFrameTahani = false;
    // The legs of the way home under way (all made at once, each waiting for its turn).
    std::vector<std::shared_ptr<platform::Tween>> backTweens;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    void fEnter();
    void button10ClickHandler();
    void getSluncePath();

    void showCerv();
    void hideCerv();
    void beginPohyb();
    void cervPohyb();
    void decideNextPath();
    void cervBackPath();
    void chytiHandler();
    void resetGame();

    void beginSlunceHandler();
    void slunceTahani();
    // The point of `bezierPoints` that `progress` (0 … 1) has reached; the lower one on a boundary.
    int findSegment(double progress) const;

  private:
    void buildNodes();
    void moveHead(double time, std::vector<Node> points);
    void caughtHandler();
    void mazeEndHandler();
    void zajede();
    void winSlunce();
    void slunceStoredHandler();
    bool wall(double x, double y) const;
    void armSlunce();
};

}  // namespace verdigrove::level05::scenes
