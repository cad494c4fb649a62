#include "platform/physics/Space.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace platform {

Space::Space(Vec2 gravity) : space_(cpSpaceNew()) {
    cpSpaceSetGravity(space_, cpv(gravity.x, gravity.y));
    cpSpaceSetSleepTimeThreshold(space_, SLEEP_TIME);
}

Space::~Space() {
    clear();
    cpSpaceFree(space_);
}

Vec2 Space::gravity() const {
    const cpVect g = cpSpaceGetGravity(space_);
    return {g.x, g.y};
}

void Space::add(const std::shared_ptr<Body>& body) {
    if (!body) throw ArgumentError("no body to add");
    if (body->space_ == this) return;
    if (body->space_) throw ArgumentError("the body is in another space");
    if (body->spent()) throw ArgumentError("the body was cleared from its space");
    if (!body->hasShape()) throw ArgumentError("a body enters the world with its shape");
    // The body first: a static shape is filed where its body stands when the shape enters.
    cpSpaceAddBody(space_, body->body_);
    cpSpaceAddShape(space_, body->shape_);
    body->space_ = this;
    bodies_.push_back(body);
}

bool Space::contains(const std::shared_ptr<Body>& body) const {
    return body && body->space_ == this;
}

// The engine aborts (or, built without its checks, corrupts its lists) on taking out a body it does
// not hold, so a second removal must stop here.
bool Space::remove(const std::shared_ptr<Body>& body) {
    if (!contains(body)) return false;
    cpSpaceRemoveShape(space_, body->shape_);
    cpSpaceRemoveBody(space_, body->body_);
    body->space_ = nullptr;
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), body));
    return true;
}

void Space::step(double dt, int velocityIterations, int positionIterations) {
    if (!std::isfinite(dt) || dt <= 0) return;
    cpSpaceSetIterations(space_, std::max({velocityIterations, positionIterations, 1}));
    const int pieces = int(std::ceil(dt / MAX_SUBSTEP));
    for (int i = 0; i < pieces; ++i)
        cpSpaceStep(space_, dt / pieces);
}

void Space::clear() {
    // The engine frees neither bodies nor shapes with its world: each is taken out and freed here.
    auto bodies = std::move(bodies_);
    bodies_.clear();
    for (const auto& body : bodies) {
        cpSpaceRemoveShape(space_, body->shape_);
        cpSpaceRemoveBody(space_, body->body_);
        body->space_ = nullptr;
        body->release();
    }
}

}  // namespace platform
