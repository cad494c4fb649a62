#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level05/MazeTables.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace platform {
class MovieClip;
class Tween;
}  // namespace platform

namespace verdigrove::level05 {
class VodaPrisery;
}

namespace verdigrove::level05::scenes {

// A scene of the underwater maze (28–30, 32–42): the party's submarine "ponorka" (its body
// "ponorka.telo", the mouth "ponorka.telo.pusa"), the tow arm "tahadlo" with its eye "oko", the
// steering arrow "travel" and the creatures "b1" … "bN". The scene's row of `MazeTables` says what
// differs; this class runs it:
//
// - set-up: the movie stopped, the creatures handed to their watcher, the glide in chosen by the
//   scene the party came from, the arm and eye hidden until the arm is won (where the row says so),
//   the bobbing, the steering, the scene visited, the submarine's bed and the creature loops;
// - steering: a touch that comes down within 100 units of an edge, in a direction with an exit,
//   glides the submarine off and changes the scene at the glide's end; a finger held near such an
//   edge shows the arrow there;
// - the arm: while it is towed (`tahani` of record 41 is 1) it reaches from its anchor to the mouth
//   every frame and the eye sits at its end; three exits of 28 and 33 and two of 37 then lunge the
//   submarine at them and spring it back instead of leaving;
// - teardown: every listener and tween of the submarine ended, the creature loops faded out, the
//   watcher destroyed; each step runs also after a set-up that stopped half-way.
//
// Scenes with puzzles of their own fill in hooks, all empty here:
// - `beforeSetUpStep(n)`: called before each set-up step n = 2 … 11 (2 stop, 3 creatures, 4 glide in,
//   5 the arm's visibility, 6 the glide's speed, 7 bobbing, 8 steering, 9 visited, 10 music,
//   11 frame listener); scene 41 writes its console lines here ("prd 1" at 2, "prd 2" at 4, "prd 3"
//   at 5). Scene 40, whose row glides in after the steering, sees 4 after 8.
// - `fEnter()`: where the row says `entersAfterGlide` (40, 41) the glide in completes with it, and
//   it is called at once (inside step 4) when there is no glide.
// - `towArmStep()`: step 5; by default hides "tahadlo" and "oko" while the arm is not won where the
//   row says so. Scene 41 replaces it by its tongue creature's rule.
// - `ownSetUp()`: the scene's own set-up, after the steering (and scene 40's glide in), before the
//   scene is marked visited (40's insects, 42's insects and seed).
// - `beforeDispatch()` / `afterDispatch()`: around the exit a steering touch takes (scene 41 resets
//   the party's fast travel and the arrow before; scene 40 removes its puzzle's taps after).
// - `removeOwnListeners()`: in the teardown after the steering is removed (40's and 42's taps and
//   over/out handlers, 41's drag handlers and the menu back on).
// - `killOwnTweens()`: in the teardown after the submarine's tweens (41: "tahadlo.oko", "jazylka").
// - `tahaniHandler()`: the arm's update; scene 40 aims it at the finger, "oko2" or "plosticePoint".
// Everything a hook starts through the scene's helpers (`tweenTo`, `delayedCall`, `listen`, …) ends
// with the scene.
class Level05MazeScene : public Level05Scene {
  public:
    static constexpr int EDGE = 100;
    static constexpr double STAGE_WIDTH = 960;
    static constexpr double STAGE_HEIGHT = 600;
    static constexpr double TOP_BAND = 160;
    static constexpr double BOTTOM_BAND = 440;
    static constexpr double LEFT_COLUMN = 200;
    static constexpr double RIGHT_COLUMN = 760;
    static constexpr double ARM_LENGTH = 500;
    static constexpr double BOB_TIME = 2;
    static constexpr double BODY_UP = -30;
    static constexpr double BODY_DOWN = -6;
    static constexpr double ARM_BOB = 24;
    static constexpr double LOOP_FADE = 2;
    static constexpr int STRETCH_LOOPS = 10000;

    // How the arm reaches from its anchor to a target.
    struct ArmPose {
        double rotation;
        double scaleY;
        double distance;
    };

    explicit Level05MazeScene(int sceneId);
    ~Level05MazeScene() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    // Only stores the flag: the maze has no exit buttons, the flag switches the steering.
    void setTravelButtonsAllowed(bool value) override;
    // The creature `index` was touched in this frame: remembered for the visit, and the scene's card
    // and sound where it has them.
    virtual void priseraOverHandler(int index);

    int sceneId() const { return sceneId_; }
    const MazeTables::Scene& design() const { return design_; }

    // The shortest distance to the stage's edges, each truncated to an integer (960 at most; below 0
    // beyond an edge).
    static int edgeDistance(double x, double y);
    // The direction index of a finger position; `bottomSplit` > 0 splits the bottom band once there.
    static int direction(double x, double y, int bottomSplit = 0);
    // The arrow's rotation for a direction (its artwork points left at 0).
    static double arrowRotation(int direction);
    static ArmPose armPose(platform::Point anchor, platform::Point target);

    // The scene's creature watcher, from the set-up to the teardown.
    std::shared_ptr<VodaPrisery> vodaPrisery;
    // The submarine's current glide (in, off, or null).
    std::shared_ptr<platform::Tween> ponorkaTween;
    // The exit flags by direction, set with the steering.
    std::array<int, MazeTables::DIRECTIONS> travelScenes{};
    int travelIndex = 0;
    int lastTravelIndex = 0;
    // Creatures touched in this visit, by index.
    std::vector<bool> priseraOver;
    // The stretch level (1 … 5) of the latest pull of the arm or the tentacle, and the level whose loop
    // was started last (0: none).
    int dragSound = 0;
    int lastDragSound = 0;

    std::string className() const override { return "Level05MazeScene"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);

    // ---- Hooks of the puzzle scenes (see the class comment) ----
    virtual void beforeSetUpStep(int step);
    virtual void fEnter();
    virtual void towArmStep();
    virtual void ownSetUp();
    virtual void beforeDispatch();
    virtual void afterDispatch();
    virtual void removeOwnListeners();
    virtual void killOwnTweens();

    // ---- The submarine ----
    // One 4-second bobbing cycle; its last tween starts the next.
    void ponorkaPluje();
    // The arm and the eye placed at the mouth for this frame.
    virtual void tahaniHandler();
    // The mouth point in the scene: the mouth's position within the body, `offset` lower, mapped
    // through the mouth clip's own transform.
    platform::Point mouthPoint(int offset) const;
    // The eye at `target` turned like the submarine, the arm aimed and stretched to it.
    ArmPose placeArm(platform::Point target);
    // The eye alone at `target`, turned like the submarine.
    void placeEye(platform::Point target);
    // The arm is won and not yet given away.
    bool towing() const;
    // A pull stretched to `level`: its loop "40natahovani<level>" on `channel`, louder with the level,
    // started only when the level changes.
    void stretchLoop(int level, int channel);

    // ---- Steering ----
    void addTravel();
    void removeTravel();
    void beginTravelHandler();
    void endTravelHandler();
    void enterFrameHandler(platform::Event& event);
    void updateTravelButton(bool click = false);
    void goAndTravelHandler();

    // ---- Departures ----
    // The exit to `target`: the glide off and the scene change at its end, or, while the arm is
    // towed and the exit turns back, the lunge and the spring-back.
    void departTo(int target);

  private:
    void watchCreatures();
    void arrive();
    void departed(int target);
    void springBackHandler();
    std::shared_ptr<platform::MovieClip> ponorka() const;

    int sceneId_;
    const MazeTables::Scene& design_;
};

}  // namespace verdigrove::level05::scenes
