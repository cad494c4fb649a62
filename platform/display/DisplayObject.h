#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class Graphics;

// Multipliers and offsets per channel, as the runtime's ColorTransform; brightness and tint tweens
// write it, the renderer applies it.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;
};

// Filters are stored for the renderer, which may approximate them.
struct BitmapFilter {
    enum class Kind { Blur, Glow, DropShadow, ColorMatrix } kind = Kind::Blur;
    double blurX = 4, blurY = 4;
    int quality = 1;
    uint32_t color = 0;
    double alpha = 1, strength = 1, distance = 0, angle = 45;
    std::vector<double> matrix;
};

class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    void setX(double v) {
        x_ = sanitize(v, x_);
        changed();
    }
    double y() const { return y_; }
    void setY(double v) {
        y_ = sanitize(v, y_);
        changed();
    }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) {
        scaleX_ = sanitize(v, scaleX_);
        changed();
    }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) {
        scaleY_ = sanitize(v, scaleY_);
        changed();
    }
    // Degrees, kept in (-180, 180] as the runtime reports it after any set.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = sanitize(v, alpha_); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }

    // Size of the content in the parent's space; the setters rescale.
    virtual double width() const;
    virtual void setWidth(double v);
    virtual double height() const;
    virtual void setHeight(double v);

    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r) {
        scrollRect_ = r;
        changed();
    }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> f) { filters_ = std::move(f); }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
    // A mask clips what this object draws to the mask's shape; the mask itself is not drawn.
    std::shared_ptr<DisplayObject> mask() const { return mask_.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& m) { mask_ = m; }

    // Position, scale and rotation as one matrix; setting it decomposes into the properties.
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    // matrix() followed by the scroll rectangle's offset: maps content coordinates to the parent's.
    Matrix contentMatrix() const;
    // Local bounds as displayed: the scroll rectangle when there is one.
    Rectangle visibleLocalBounds() const;
    // The inverse of contentMatrix(), cached while the display list stands still.
    const Matrix& inverseContentMatrix() const;

    // A child added inside its parent's constructor has no weak link yet: the raw one answers then.
    std::shared_ptr<DisplayObjectContainer> parent() const;
    DisplayObjectContainer* parentRaw() const { return parentRaw_; }
    // The stage when this object is on the display list, else null.
    Stage* stage() const;
    std::shared_ptr<Stage> stageShared() const;
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;

    // Local space to the space of the topmost ancestor (the stage when on the list).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }
    Point globalToLocal(const Point& p) const { return concatenatedMatrix().inverted().transformPoint(p); }
    // Bounds in `targetSpace` (null: the topmost ancestor's space). getRect is the same without strokes;
    // we do not separate them.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }

    // Stage coordinates; the shape test looks at the real drawing of this object and its children,
    // whatever their visibility.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // The last pointer position in this object's space.
    double mouseX() const;
    double mouseY() const;

    // Own content bounds in local space, without children (drawing, text box, bitmap).
    virtual Rectangle contentBounds() const { return {}; }
    // Own content hit at a local point.
    virtual bool hitContent(const Point& local) const { return false; }
    // Bounds of content and descendants in local space.
    virtual Rectangle localBounds() const { return contentBounds(); }
    virtual bool hitShapeLocal(const Point& local) const { return hitContent(local); }
    virtual bool isInteractive() const { return false; }
    virtual bool isContainer() const { return false; }
    virtual Graphics* graphicsOrNull() { return nullptr; }

    // Own content or a descendant changed: this object's and its ancestors' cached bounds are stale.
    void invalidateBounds();

    // Frame-cycle hooks; timeline clips override them.
    virtual void advanceTimelines() {}
    virtual void runFrameActions() {}
    // Places the children of a frame the playhead moved to at step 2 (see Player).
    virtual void constructFrame() {}

    // Internal: the runtime's text form, "[object Sprite]".
    virtual std::string className() const { return "DisplayObject"; }
    std::string toString() const { return "[object " + className() + "]"; }

  protected:
    EventDispatcher* eventParent() const override;

  private:
    friend class DisplayObjectContainer;

    static double sanitize(double v, double old) { return v != v ? old : v; }
    // Own transform changed: drop the cached matrices and the parents' cached bounds.
    void changed();

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    std::string name_;
    std::optional<Rectangle> scrollRect_;
    ColorTransform colorTransform_;
    std::vector<BitmapFilter> filters_;
    std::weak_ptr<DisplayObject> mask_;
    mutable Matrix matrix_;
    mutable Matrix inverse_;
    mutable bool matrixValid_ = false;
    mutable bool inverseValid_ = false;

  protected:
    mutable bool boundsValid_ = false;

  private:
    std::weak_ptr<DisplayObjectContainer> parent_;
    DisplayObjectContainer* parentRaw_ = nullptr;
};

// Checked down-cast: the runtime's type coercion error when the object is of another kind, the
// null-reference error when there is no object.
template <class T, class U>
std::shared_ptr<T> as(const std::shared_ptr<U>& object, const char* what = "") {
    if (!object) throw NullReferenceError(what);
    auto cast = std::dynamic_pointer_cast<T>(object);
    if (!cast) throw TypeError(std::string("Error #1034: Type Coercion failed: ") + what, 1034);
    return cast;
}

// Dereference that fails like the runtime does on none.
template <class T>
T& deref(const std::shared_ptr<T>& object, const char* what = "") {
    if (!object) throw NullReferenceError(what);
    return *object;
}

}  // namespace platform
