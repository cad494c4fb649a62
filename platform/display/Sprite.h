/*
 * Defines two drawable objects that each own a `Graphics` with themselves as owner, so drawing
 * changes reset their cached bounds. `Sprite` is a container whose own bounds and hit area come
 * from its drawing. `Shape` draws the same way but holds no children and takes no input.
 * `buttonMode` and `useHandCursor` are only stored here.
 */
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
  public:
    Sprite() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Graphics* graphicsOrNull() override { return &graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& local) const override { return graphics_.hitTest(local); }
    std::string className() const override { return "Sprite"; }

  private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

class Shape : public DisplayObject {
  public:
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Graphics* graphicsOrNull() override { return &graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(const Point& local) const override { return graphics_.hitTest(local); }
    std::string className() const override { return "Shape"; }

  private:
    Graphics graphics_;
};

}  // namespace platform
