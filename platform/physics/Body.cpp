#include "platform/physics/Body.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <numbers>

#include "platform/core/Error.h"
#include "platform/physics/Space.h"

namespace platform {

namespace {

// A dynamic body without its shape yet: a unit disc, so the engine never meets a zero mass.
constexpr double SHAPELESS_MASS = 1;
constexpr double SHAPELESS_MOMENT = 0.5;

cpVect toCp(Vec2 v) {
    return cpv(v.x, v.y);
}

Vec2 fromCp(cpVect v) {
    return {v.x, v.y};
}

bool positiveSize(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

Body::Body(BodyType type) : type_(type) {
    body_ = type == BodyType::STATIC ? cpBodyNewStatic() : cpBodyNew(SHAPELESS_MASS, SHAPELESS_MOMENT);
}

Body::~Body() {
    release();
}

void Body::checkShapeless() const {
    if (spent()) throw ArgumentError("the body was cleared from its space");
    if (shape_) throw ArgumentError("a body has one shape");
}

void Body::addBox(double width, double height) {
    checkShapeless();
    if (!positiveSize(width) || !positiveSize(height)) throw ArgumentError("a box needs a size above 0");
    shape_ = cpBoxShapeNew(body_, width, height, 0);
    if (type_ == BodyType::DYNAMIC) {
        const double mass = width * height * DENSITY;
        cpBodySetMass(body_, mass);
        cpBodySetMoment(body_, cpMomentForBox(mass, width, height));
    }
    cpShapeSetFriction(shape_, FRICTION);
    cpShapeSetElasticity(shape_, ELASTICITY);
}

void Body::addCircle(double radius) {
    checkShapeless();
    if (!positiveSize(radius)) throw ArgumentError("a circle needs a radius above 0");
    shape_ = cpCircleShapeNew(body_, radius, cpvzero);
    if (type_ == BodyType::DYNAMIC) {
        const double mass = std::numbers::pi * radius * radius * DENSITY;
        cpBodySetMass(body_, mass);
        cpBodySetMoment(body_, cpMomentForCircle(mass, 0, radius, cpvzero));
    }
    cpShapeSetFriction(shape_, FRICTION);
    cpShapeSetElasticity(shape_, ELASTICITY);
}

Vec2 Body::position() const {
    return body_ ? fromCp(cpBodyGetPosition(body_)) : lastPosition_;
}

void Body::setPosition(Vec2 position) {
    if (!body_) return;
    cpBodySetPosition(body_, toCp(position));
    reindex();
}

double Body::rotation() const {
    return body_ ? cpBodyGetAngle(body_) : lastRotation_;
}

void Body::setRotation(double radians) {
    if (!body_) return;
    cpBodySetAngle(body_, radians);
    reindex();
}

Vec2 Body::velocity() const {
    return body_ ? fromCp(cpBodyGetVelocity(body_)) : Vec2{};
}

// The engine files a static shape by where it stood when it entered the world: a moved static body
// must be filed again, or the others collide with its old place; what rests on it wakes.
void Body::reindex() {
    if (!space_ || type_ != BodyType::STATIC) return;
    cpSpaceReindexShapesForBody(space_->space_, body_);
    cpBodyActivateStatic(body_, nullptr);
}

void Body::release() {
    if (!body_) return;
    lastPosition_ = fromCp(cpBodyGetPosition(body_));
    lastRotation_ = cpBodyGetAngle(body_);
    if (shape_) cpShapeFree(shape_);
    cpBodyFree(body_);
    shape_ = nullptr;
    body_ = nullptr;
}

}  // namespace platform
