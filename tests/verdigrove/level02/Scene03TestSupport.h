#pragma once

// Scene 3 of level 2 in the level-2 test world: a game resumed in the maze or arriving from scene 2,
// with helpers that sweep the finger over the maze as a player does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/level02/entities/Scene03PlodAnimation.h"
#include "verdigrove/level02/scenes/Level02Scene03.h"

namespace verdigrove::level02::testing {

class Scene03World : public Level02SceneTest {
  protected:
    using Maze = scenes::Level02Scene03;

    // A game resumed in the maze, at rest with the exit armed.
    std::shared_ptr<Maze> resumed(const Prepare& prepare = {}) {
        resume(3, prepare);
        auto s = scene<Maze>();
        if (s) tickUntil([&] { return s->travelButtonsAllowed(); });
        return s;
    }

    // Takes the creatures out of the seed's way: parked outside the maze, not simulated (as while a
    // hole draws them in). `keep` stays free where it is.
    static void parkCreatures(Maze& s, int keep = -1) {
        for (int i = 0; i < s.entitiesLength; ++i) {
            if (i == keep) continue;
            s.entitiesTrapped[i] = 1;
            s.entities[i]->setX(930);
            s.entities[i]->setY(20 + 20 * i);
        }
    }

    static void ticks(int n) {
        for (int i = 0; i < n; ++i)
            tick();
    }

    // A flick of the seed from its home towards `degrees`: the finger goes down below-left of the
    // seed, slides to a point inside the seed's box but behind its flight, crossing the box's edge
    // fast in one frame, and leaves while the seed flies.
    void flick(double degrees) {
        const auto home = centre("seed.hitClip");
        const double dx = std::cos(degrees * std::numbers::pi / 180);
        const double dy = std::sin(degrees * std::numbers::pi / 180);
        const double lastX = home.x - 16, lastY = home.y + 16;
        const double parkX = home.x - 60, parkY = home.y + 80;
        touchBegin(parkX, parkY);
        ticks(2);
        touchMove(lastX - 22 * dx, lastY - 22 * dy);
        ticks(2);
        touchMove(lastX, lastY);
        ticks(4);
        touchMove(parkX, parkY);
        ticks(2);
        touchEnd(parkX, parkY);
        tick();
    }

    // A flick that lands in a hole, and the frames until the seed is home and grown again.
    bool shoot(Maze& s, double degrees) {
        flick(degrees);
        if (!tickUntil([&] { return s.otvorNasavaSeminko; }, 200)) return false;
        return tickUntil([&] { return !s.otvorNasavaSeminko; }, 200);
    }

    // The shot angles from the seed's home into holes 1, 2 and 4.
    static constexpr double TO_HOLE1 = -64;
    static constexpr double TO_HOLE2 = -32;
    static constexpr double TO_HOLE4 = -22;

    std::shared_ptr<entities::Scene03PlodAnimation> plod() const {
        auto s = scene<Maze>();
        return s ? s->plodAnimation : nullptr;
    }
    int keyShotState() const { return record(3)["keyShotState"].toInt(); }
};

}  // namespace verdigrove::level02::testing
