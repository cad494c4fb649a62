#pragma once

#include <array>
#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The grasshopper of scene 17, hiding behind one of three leaves ("list01" … "list03", A … C in its
// clip's labels). It hops to another leaf on a timer and when the finger passes over its leaf. A leaf
// dragged stretches; pulled fast (the finger moving more than 5 units a frame) it tears off, flies
// away and grows back when its regrowth clip reaches frame 175. With its own leaf torn and no other
// leaf left, the grasshopper jumps into its burrow and hands over to the scene (`gotoNora`).
class Scene17Skakavec : public core::entities::Entity {
  public:
    static constexpr int LEAVES = 3;
    static constexpr int HOP_CHANNEL = 8;
    static constexpr int TEAR_CHANNEL = 10;
    // Frames to the next timed hop after a hop or a refused tear.
    static constexpr int HOP_PAUSE = 100;
    static constexpr int REGROWN_FRAME = 175;
    // The finger speed (units a frame) above which a dragged leaf tears.
    static constexpr double TEAR_SPEED = 5;
    // A leaf's anchor (its stem) relative to its position.
    static constexpr int ANCHOR_X = 321;
    static constexpr int ANCHOR_Y = 319;
    static constexpr double FLIGHT_TIME = 5;
    static constexpr double SPRING_TIME = 0.2;

    Scene17Skakavec();

    // Where a hop from leaf `from` (1-3) goes with the leaves that are out, `r` being the uniform draw
    // that picks one of two free leaves (below 0.5 the lower number): 0 when both others are out.
    static int destination(int from, const std::array<bool, LEAVES>& out, double r);
    // The hop's label from one leaf to another (1-3), or into the burrow with `to` 0.
    static std::string hopLabel(int from, int to);

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // The leaves' touch-over and touch-down handlers off (the scene leaves or the burrow is over).
    void removeListListeners();

    // The leaf it sits behind (1-3); -1 once it is in its burrow.
    int behindList = 0;
    // Frames to the next timed hop.
    int skokCounter = 0;
    // Torn off and not grown back yet, by leaf number - 1.
    std::array<bool, LEAVES> listOut{};

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void skok(bool dragOutCheck);
    void hopTo(int to);
    void registerLeaf(int leaf);
    void tear(int leaf);
    void listBack();
    void upHandler();
    void moveHandler();
    void grab(int leaf);
    void overLeaf(int leaf);
    void list01DownHandler();
    void list02DownHandler();
    void list03DownHandler();
    void list01OverHandler();
    void list02OverHandler();
    void list03OverHandler();
    static std::string leafName(int leaf);
    static int nextPause();

    // The leaf dragged last (1-3), kept after the drag.
    int isDraggingIndex = 0;
    int dragDistance = 0;
    int dragStartDistance = 0;
    // The leaf being dragged, "" when none.
    std::string isDragging;
    // Each leaf as placed in the movie.
    std::array<double, LEAVES> rotations{};
    std::array<double, LEAVES> xs{};
    std::array<double, LEAVES> ys{};
    std::array<double, LEAVES> scales{};
};

}  // namespace verdigrove::level03::entities
