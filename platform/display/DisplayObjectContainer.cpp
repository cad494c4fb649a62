/*
 * Manages a container's ordered child list, keeping each child's weak and raw parent links and the
 * bounds caches in step with every insertion and removal. The add and remove methods raise the
 * runtime's index and ancestry errors and dispatch added, removed and stage events around the list
 * change. Pointer picking walks children from the last to the first through pick, which applies
 * visibility, scroll rectangles, masks and cached bounds before testing content, while
 * getObjectsUnderPoint gathers every hit instead. Bounds are cached bottom-up, and timeline steps
 * run over a copy of the children.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

namespace {

// The object that takes the pointer at `p` (the parent's content space) inside `obj`, a
// non-interactive leaf for its parent to stand in for, or null.
DisplayObject* pick(DisplayObject& obj, const Point& p) {
    if (!obj.visible()) return nullptr;
    // p is in the parent's content space; the inverse content matrix takes it to this object's
    // local space.
    const Point local = obj.inverseContentMatrix().transformPoint(p);
    if (obj.scrollRect()) {
        const Rectangle& r = *obj.scrollRect();
        // The scroll rectangle's right and bottom edges are exclusive.
        if (local.x < r.x || local.y < r.y || local.x >= r.right() || local.y >= r.bottom()) return nullptr;
    }
    if (auto mask = obj.mask()) {
        const Point global = obj.localToGlobal(local);
        // The mask may sit anywhere in the list, so its shape is tested at the point in stage
        // coordinates.
        if (!mask->hitTestPoint(global.x, global.y, true)) return nullptr;
    }
    if (obj.isContainer()) {
        const Rectangle b = obj.localBounds();
        // A quick reject on the cached bounds, inclusive on every edge, before searching the
        // children.
        if (local.x < b.x || local.y < b.y || local.x > b.right() || local.y > b.bottom()) return nullptr;
        return static_cast<DisplayObjectContainer&>(obj).pointerTarget(local);
    }
    if (!obj.hitContent(local)) return nullptr;
    // A non-interactive leaf is returned as is; pointerTarget of the container above stands in for
    // it.
    if (!obj.isInteractive()) return &obj;
    return static_cast<InteractiveObject&>(obj).mouseEnabled() ? &obj : nullptr;
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_) {
        // Surviving children are left with no link to the dying container.
        c->parentRaw_ = nullptr;
        c->parent_.reset();
    }
}

DisplayObject* DisplayObjectContainer::pointerTarget(const Point& local) {
    // Last child first, so the topmost child wins. A non-interactive hit, or any hit while
    // mouseChildren is off, becomes this container, which is skipped when not mouse-enabled so
    // lower children still get a chance.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject* t = pick(**it, local);
        if (!t) continue;
        if (!t->isInteractive() || !mouseChildren_) t = this;
        if (t == this && !mouseEnabled()) continue;
        return t;
    }
    // The container's own drawing counts only when no child took the point.
    if (hitContent(local)) return mouseEnabled() ? this : nullptr;
    return nullptr;
}

void dispatchStageEvent(DisplayObject& object, const char* type) {
    Event e(type);
    // Each object in the subtree gets its own new event, the parent before its children.
    object.dispatchCaught(e);
    if (object.isContainer()) {
        // Copy: a listener may change the children.
        auto kids = static_cast<DisplayObjectContainer&>(object).children();
        for (auto& k : kids)
            dispatchStageEvent(*k, type);
    }
}

void DisplayObjectContainer::insertChild(const std::shared_ptr<DisplayObject>& child, size_t index) {
    // An index past the end appends; callers check their own ranges.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    // During the parent's own construction this weak link may be empty (see parent()), so the raw
    // link is what the rest of the code walks.
    child->parent_ = std::static_pointer_cast<DisplayObjectContainer>(sharedSelf());
    child->parentRaw_ = this;
    invalidateBounds();
}

void DisplayObjectContainer::eraseChild(size_t index) {
    auto child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_.reset();
    child->parentRaw_ = nullptr;
    invalidateBounds();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    if (!child) throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    int index = numChildren();
    // Re-adding a current child moves it to the top, and the list is one shorter once it is taken
    // out: with 3 children, one of them this child, the index is 2.
    if (child->parentRaw_ == this) --index;
    return addChildAt(child, index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                                  int index) {
    if (!child) throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    // Walking up from this container: adding itself or any ancestor would make a cycle.
    for (const DisplayObject* a = this; a; a = a->parentRaw_) {
        if (a == child.get())
            throw ArgumentError(
                "Error #2150: An object cannot be added as a child to one of it's children (or children's "
                "children, etc.).",
                2150);
    }
    // A child moving within this container may go to 0..n-1; a new child to 0..n.
    const int limit = numChildren() - (child->parentRaw_ == this ? 1 : 0);
    if (index < 0 || index > limit)
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);

    auto hold = child;
    // Reordering within the same parent fires no events and keeps the links.
    if (child->parentRaw_ == this) {
        size_t from = indexOrThrow(child.get());
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
        children_.insert(children_.begin() + index, child);
        return child;
    }
    // Removing from the old parent first fires that parent's removed events.
    if (auto old = child->parentRaw_) old->removeChild(child.get());
    insertChild(child, static_cast<size_t>(index));
    Event added(Event::ADDED, true);
    // Added fires once the child is linked; added-to-stage only when this container is on the
    // stage.
    child->dispatchCaught(added);
    if (stage()) dispatchStageEvent(*child, Event::ADDED_TO_STAGE);
    return child;
}

size_t DisplayObjectContainer::indexOrThrow(const DisplayObject* child) const {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        throw ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.", 2025);
    return static_cast<size_t>(it - children_.begin());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
    if (!child) throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    if (!child) throw TypeError("Error #2007: Parameter child must be non-null.", 2007);
    return removeChildAt(static_cast<int>(indexOrThrow(child)));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    auto child = children_[static_cast<size_t>(index)];
    Event removed(Event::REMOVED, true);
    child->dispatchCaught(removed);
    // Removal events fire while the child is still in the list and on the stage.
    if (stage()) dispatchStageEvent(*child, Event::REMOVED_FROM_STAGE);
    // A listener may have moved it meanwhile.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If the child is no longer in this list, nothing is erased, and it is still returned.
    if (it != children_.end()) eraseChild(static_cast<size_t>(it - children_.begin()));
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    // endIndex is clamped to the last child and removal runs backwards so lower indices stay
    // valid; with no children, beginIndex 0 passes and the loop runs zero times.
    endIndex = std::min(endIndex, numChildren() - 1);
    if (beginIndex < 0 || beginIndex > std::max(endIndex, 0))
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    for (int i = endIndex; i >= beginIndex; --i)
        removeChildAt(i);
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    // Walks up from child, so a container contains itself and every descendant.
    for (const DisplayObject* o = child; o; o = o->parentRaw_) {
        if (o == this) return true;
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    return children_[static_cast<size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    return static_cast<int>(indexOrThrow(child));
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    size_t from = indexOrThrow(child.get());
    if (index < 0 || index >= numChildren())
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    auto hold = child;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // Moves without events; the index counts in the full list, so 0..n-1.
    children_.insert(children_.begin() + index, hold);
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
    swapChildrenAt(static_cast<int>(indexOrThrow(a.get())), static_cast<int>(indexOrThrow(b.get())));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    std::swap(children_[static_cast<size_t>(a)], children_[static_cast<size_t>(b)]);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    // Only direct children are searched; the first one with the name wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

void DisplayObjectContainer::collectUnder(const DisplayObject& obj, const Point& stagePoint,
                                          std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!obj.visible()) return;
    // Unlike pick, masks, mouseEnabled and cached bounds are ignored, and every hit is kept,
    // parents before their children, in list order.
    const Point local = obj.globalToLocal(stagePoint);
    if (obj.scrollRect() && !obj.scrollRect()->contains(local.x, local.y)) return;
    if (obj.hitContent(local)) out.push_back(const_cast<DisplayObject&>(obj).sharedAs<DisplayObject>());
    if (obj.isContainer()) {
        for (auto& c : static_cast<const DisplayObjectContainer&>(obj).children_)
            collectUnder(*c, stagePoint, out);
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(
    const Point& stagePoint) const {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (auto& c : children_)
        collectUnder(*c, stagePoint, out);
    return out;
}

Rectangle DisplayObjectContainer::localBounds() const {
    // invalidateBounds clears this cache whenever this container or a descendant changes.
    if (boundsValid_) return boundsCache_;
    Rectangle r = contentBounds();
    for (auto& c : children_)
        r = r.unite(c->contentMatrix().transformRect(c->visibleLocalBounds()));
    boundsCache_ = r;
    boundsValid_ = true;
    return r;
}

bool DisplayObjectContainer::hitShapeLocal(const Point& local) const {
    if (hitContent(local)) return true;
    for (auto& c : children_) {
        // Children are tested whatever their visibility, as the shape test of hitTestPoint
        // requires.
        if (c->hitShapeLocal(c->inverseContentMatrix().transformPoint(local))) return true;
    }
    return false;
}

void DisplayObjectContainer::advanceTimelines() {
    // Copy: a timeline step may place or remove children.
    const auto kids = children_;
    // A child added during the loop is stepped only at the next call, and a removed one is still
    // stepped this time.
    for (auto& c : kids)
        c->advanceTimelines();
}

void DisplayObjectContainer::runFrameActions() {
    // Copied for the same reason as in advanceTimelines.
    const auto kids = children_;
    for (auto& c : kids)
        c->runFrameActions();
}

}  // namespace platform
