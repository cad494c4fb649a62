/*
 * Keeps a display-list node's position, scale and rotation as separate properties and combines
 * them lazily into a cached matrix and its inverse; changed() drops both and marks ancestors'
 * cached bounds stale. Parents are linked by a weak and a raw pointer, and the raw chain drives
 * root, stage, concatenatedMatrix and event bubbling. Bounds, sizes, hit tests and mouse
 * coordinates come from mapping local bounds or points through these matrices.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace platform {

namespace {
int nextInstanceNumber = 1;
constexpr double kDegToRad = std::numbers::pi / 180.0;
}  // namespace

// Each object gets a distinct default name from a counter shared by all instances.
DisplayObject::DisplayObject() : name_("instance" + std::to_string(nextInstanceNumber++)) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double degrees) {
    // NaN is the only value unequal to itself, so a NaN rotation is ignored.
    if (degrees != degrees) return;
    // fmod keeps the sign: 370 gives 10, 190 gives -170, and -540 gives -180 and then 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    changed();
}

Matrix DisplayObject::matrix() const {
    if (!matrixValid_) {
        if (rotation_ == 0) {
            matrix_ = Matrix(scaleX_, 0, 0, scaleY_, x_, y_);
        } else {
            const double r = rotation_ * kDegToRad, c = std::cos(r), s = std::sin(r);
            // At 90 degrees with scaleX 2, c is 0 and s is 1, so a is 0 and b is 2: the local x
            // axis points along the parent's y axis.
            matrix_ = Matrix(c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x_, y_);
        }
        matrixValid_ = true;
    }
    return matrix_;
}

void DisplayObject::setMatrix(const Matrix& m) {
    // Skew is not kept: the game's clips only scale, rotate and move.
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    const double det = m.a * m.d - m.b * m.c;
    // A negative determinant is a mirror, put on scaleY so the rotation from the first column
    // stays right: Matrix(-1, 0, 0, 1) gives scaleX 1, scaleY -1 and rotation 180, which rebuilds
    // the same matrix.
    scaleY_ = (det < 0 ? -1 : 1) * std::hypot(m.c, m.d);
    setRotation(std::atan2(m.b, m.a) / kDegToRad);
    changed();
}

void DisplayObject::changed() {
    matrixValid_ = inverseValid_ = false;
    if (parentRaw_) parentRaw_->invalidateBounds();
}

void DisplayObject::invalidateBounds() {
    // Cached bounds are computed bottom-up, so a stale object never has a valid ancestor: stop at the
    // first one already stale.
    for (DisplayObject* o = this; o && o->boundsValid_; o = o->parentRaw_)
        o->boundsValid_ = false;
}

const Matrix& DisplayObject::inverseContentMatrix() const {
    if (!inverseValid_) {
        inverse_ = contentMatrix().inverted();
        inverseValid_ = true;
    }
    return inverse_;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
    if (auto p = parent_.lock()) return p;
    return parentRaw_ ? parentRaw_->sharedAs<DisplayObjectContainer>() : nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parentRaw_)
        o = o->parentRaw_;
    return o;
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

std::shared_ptr<Stage> DisplayObject::stageShared() const {
    Stage* s = stage();
    return s ? s->sharedAs<Stage>() : nullptr;
}

EventDispatcher* DisplayObject::eventParent() const {
    return parentRaw_;
}

Matrix DisplayObject::contentMatrix() const {
    Matrix m = matrix();
    // The scroll offset is the right-hand factor, applied first, so content at the scroll
    // rectangle's corner lands at the object's position.
    if (scrollRect_) m = m * Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y);
    return m;
}

Rectangle DisplayObject::visibleLocalBounds() const {
    return scrollRect_ ? *scrollRect_ : localBounds();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = contentMatrix();
    for (const DisplayObject* p = parentRaw_; p; p = p->parentRaw_)
        m = p->contentMatrix() * m;
    return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rectangle local = visibleLocalBounds();
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace) toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    return toTarget.transformRect(local);
}

double DisplayObject::width() const {
    return contentMatrix().transformRect(visibleLocalBounds()).width;
}

double DisplayObject::height() const {
    return contentMatrix().transformRect(visibleLocalBounds()).height;
}

void DisplayObject::setWidth(double v) {
    const double w = visibleLocalBounds().width;
    // A zero-size content or NaN request is ignored; width 50 on content 25 wide sets scaleX 2,
    // whatever the rotation.
    if (w <= 0 || v != v) return;
    setScaleX(v / w);
}

void DisplayObject::setHeight(double v) {
    const double h = visibleLocalBounds().height;
    if (h <= 0 || v != v) return;
    setScaleY(v / h);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(x, y);
    return hitShapeLocal(globalToLocal({x, y}));
}

// Compares stage-space bounding boxes only; an object whose box has zero width and zero height
// meets nothing.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rectangle a = getBounds(nullptr), b = other.getBounds(nullptr);
    // Touching boxes count, so a flat line (zero height) still meets what it crosses.
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom() &&
           (a.width > 0 || a.height > 0) && (b.width > 0 || b.height > 0);
}

double DisplayObject::mouseX() const {
    return globalToLocal(Player::instance().pointer()).x;
}

double DisplayObject::mouseY() const {
    return globalToLocal(Player::instance().pointer()).y;
}

}  // namespace platform
