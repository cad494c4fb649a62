#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

class DisplayObjectContainer : public InteractiveObject {
  public:
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it; adding a child already here moves it to the top.
    std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // A child of another container is an ArgumentError.
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int beginIndex = 0, int endIndex = 0x7fffffff);
    bool contains(const DisplayObject* child) const;
    bool contains(const std::shared_ptr<DisplayObject>& child) const { return contains(child.get()); }
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    int getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
        return getChildIndex(child.get());
    }
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
    void swapChildrenAt(int a, int b);
    // First child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // Every displayed leaf under the stage point, back to front.
    std::vector<std::shared_ptr<DisplayObject>> getObjectsUnderPoint(const Point& stagePoint) const;

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Rectangle localBounds() const override;
    bool hitShapeLocal(const Point& local) const override;
    bool isContainer() const override { return true; }
    void advanceTimelines() override;
    void runFrameActions() override;
    std::string className() const override { return "DisplayObjectContainer"; }

    // The interactive object that takes a pointer at `local` (this object's space): hidden objects,
    // scroll-rect clipping, mouseEnabled and mouseChildren are honoured; alpha is not. Null when
    // nothing here takes it, so objects below get their turn.
    DisplayObject* pointerTarget(const Point& local);

  protected:
    // Children are inserted and removed only through these, so timeline clips can place theirs
    // without the events a script's addChild sends being lost.
    void insertChild(const std::shared_ptr<DisplayObject>& child, size_t index);
    void eraseChild(size_t index);

  private:
    static void collectUnder(const DisplayObject& obj, const Point& stagePoint,
                             std::vector<std::shared_ptr<DisplayObject>>& out);
    size_t indexOrThrow(const DisplayObject* child) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    mutable Rectangle boundsCache_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

// Sends "addedToStage" / "removedFromStage" to the object and every descendant.
void dispatchStageEvent(DisplayObject& object, const char* type);

}  // namespace platform
