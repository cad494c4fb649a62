#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Vec2.h"

struct cpSpace;

namespace platform {

// The physics world: bodies under one gravity, advanced by fixed steps. The space keeps the bodies
// added to it alive; `clear` (and the destructor) takes every body out and frees what the engine made
// for it, so nothing is left behind whatever the caller still holds.
class Space {
  public:
    explicit Space(Vec2 gravity);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    Vec2 gravity() const;

    // Puts a body with its shape into the world. A body already in this space stays as it is; one in
    // another space, a spent one or one without a shape is an ArgumentError.
    void add(const std::shared_ptr<Body>& body);
    // Takes a body out of the world (it stays where it was and no longer moves). False, and nothing
    // done, for a body that is not in this space: taken out already, cleared, or never added.
    bool remove(const std::shared_ptr<Body>& body);
    bool contains(const std::shared_ptr<Body>& body) const;
    const std::vector<std::shared_ptr<Body>>& bodies() const { return bodies_; }

    // The longest step the engine takes at once: a longer `step` is cut into equal pieces no longer than
    // this, so that a fast body cannot pass a gap narrower than itself between two steps.
    static constexpr double MAX_SUBSTEP = 0.01;
    // A group of touching bodies that has hardly moved for this many seconds sleeps (costs nothing)
    // until something hits it or one of its bodies is moved or taken out.
    static constexpr double SLEEP_TIME = 1.0;

    // Advances the world by `dt` seconds. The engine has one iteration count for both passes: it
    // takes the larger of the two.
    void step(double dt, int velocityIterations, int positionIterations);

    // Every body out of the world and spent.
    void clear();

  private:
    friend class Body;
    cpSpace* space_;
    std::vector<std::shared_ptr<Body>> bodies_;
};

}  // namespace platform
