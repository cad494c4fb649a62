#pragma once

#include "platform/physics/BodyType.h"
#include "platform/physics/Vec2.h"

struct cpBody;
struct cpShape;

namespace platform {

class Space;

// A rigid body of the physics kit with one shape: a box centred on the body or a circle round its
// centre. Made on its own, given its shape and placed, then added to a Space. Every body gets the same
// material (some friction, a little bounce, one density), chosen so that a pile of them comes to rest.
//
// A body that a space has cleared is spent: it keeps the place and angle it had and ignores what it
// is told; it can join no space again.
class Body {
  public:
    // The material of every shape. Friction and bounce combine by multiplication in a contact.
    static constexpr double FRICTION = 0.8;
    static constexpr double ELASTICITY = 0.1;
    // Mass per square unit of a dynamic body's shape.
    static constexpr double DENSITY = 0.001;

    explicit Body(BodyType type);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    BodyType type() const { return type_; }

    // The body's one shape (a second is an ArgumentError, as is a size not above 0).
    void addBox(double width, double height);
    void addCircle(double radius);
    bool hasShape() const { return shape_ != nullptr; }

    Vec2 position() const;
    void setPosition(Vec2 position);
    void setxy(double x, double y) { setPosition({x, y}); }
    // Radians, clockwise on the stage (y down).
    double rotation() const;
    void setRotation(double radians);
    Vec2 velocity() const;

    // The space the body is in, or null.
    Space* space() const { return space_; }
    bool spent() const { return body_ == nullptr; }

  private:
    friend class Space;
    // Frees the chipmunk body and shape, keeping the last place and angle.
    void release();
    void checkShapeless() const;
    void reindex();

    BodyType type_;
    cpBody* body_ = nullptr;
    cpShape* shape_ = nullptr;
    Space* space_ = nullptr;
    Vec2 lastPosition_;
    double lastRotation_ = 0;
};

}  // namespace platform
