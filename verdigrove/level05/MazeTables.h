#pragma once

#include <array>
#include <vector>

namespace verdigrove::level05 {

// The underwater maze (scenes 28–30 and 32–42) as data: what each scene is made of, how the
// submarine glides in by the scene it came from, where each of its exits leads and how it glides
// off, and the exits that turn the submarine back while it tows its arm. `Level05MazeScene` runs
// these rows; a scene's class adds only what its own puzzle needs.
//
// The grid the exits draw (every exit leads to the grid neighbour in its direction and has its
// reverse there; 19 and 31 lie outside the steered scenes):
//
//          19
//     41   29   28   30   31
//          32   33   34   35
//          36   37   38   39
//               40   42
class MazeTables {
  public:
    // Direction indexes, clockwise from the top-left with left last.
    enum Direction { TOP_LEFT, TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, DIRECTIONS };

    // How the submarine bobs: the body and the arm's anchor, the body alone, or the body and the
    // anchor only while the arm is towed (scene 40).
    enum class Bobbing { Full, BodyOnly, ArmWhileTowing };

    struct CreatureLoop {
        const char* sound;
        int channel;
    };

    struct Scene {
        int id;
        // The creature clips "b1" … "b<creatures>".
        int creatures;
        // The arm and its eye are hidden while the arm has not been won.
        bool hidesArmUntilWon;
        // Started on arrival in this order, faded out on leaving by ascending channel.
        std::vector<CreatureLoop> loops;
        Bobbing bobbing;
        // The arm follows the mouth every frame while towed.
        bool placesArm;
        // Units added to the mouth's y before it is mapped into the scene.
        int mouthOffset;
        // The bottom band splits once, at this x (inclusive, to the left the bottom); 0: three columns.
        int bottomSplit;
        // The steering writes the edge distance of every finger evaluation to the console.
        bool logsDistance;
        // The glide in ends with the scene's `fEnter`, which is called at once when there is none.
        bool entersAfterGlide;
        // The glide in is made after the bobbing and the steering have started.
        bool glidesAfterSteering;
    };

    // The pose the submarine glides in from (to its pose in the movie), by the scene it came from.
    struct Arrival {
        int scene;
        int from;
        double x, y, rotation;
        // Nominal; the scene plays it at twice the speed.
        double duration;
    };

    // An exit: the direction it is steered by, the scene it leads to and the glide off the stage.
    struct Exit {
        int scene;
        int direction;
        int target;
        double time;
        double x, y, rotation;
    };

    // An exit that, while the arm is towed, lunges the submarine towards it (2 s) and springs it
    // back (4 s, upright) instead of leaving.
    struct TurnBack {
        int scene;
        int target;
        double lungeX, lungeY, lungeRotation;
        double backX, backY;
    };

    static constexpr double TIME_SCALE = 2;
    static constexpr double LUNGE_TIME = 2;
    static constexpr double SPRING_BACK_TIME = 4;
    // The record whose `tahani` says whether the arm is towed (1).
    static constexpr int ARM_RECORD = 41;
    static constexpr int TOWED = 1;

    static const std::vector<Scene>& scenes();
    static const std::vector<Arrival>& arrivals();
    static const std::vector<Exit>& exits();
    static const std::vector<TurnBack>& turnBacks();

    // The row of a maze scene; an id outside the maze is a RangeError.
    static const Scene& scene(int id);
    // The first arrival row of the scene for the previous scene, null when none matches.
    static const Arrival* arrivalFrom(int sceneId, double previousSceneId);
    static const Exit* exitAt(int sceneId, int direction);
    static const Exit* exitTo(int sceneId, int target);
    static const TurnBack* turnBackTo(int sceneId, int target);
    // One flag per direction: 1 where the scene has an exit.
    static std::array<int, DIRECTIONS> travelScenes(int sceneId);
};

}  // namespace verdigrove::level05
