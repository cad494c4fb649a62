#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;
class DisplayObject;
class NumericProperties;

// How a tween reads and writes one named numeric property of its target. Resolved once per tween;
// the tween keeps its target alive, so the pointers inside stay valid.
//
// Lookup order: the target's own NumericProperties, then accessors defined for its type with
// `define`, then the display-object properties x, y, scaleX, scaleY, alpha, rotation, width, height.
class TweenProperty {
  public:
    // Throws ArgumentError when the target has no numeric property of that name.
    static TweenProperty resolve(Object& target, std::string_view name);
    // Null when there is none.
    static std::unique_ptr<TweenProperty> find(Object& target, std::string_view name);

    // Property accessors for a type that cannot implement NumericProperties itself (a class of
    // another library). Later definitions for the same type and name win.
    template <class T>
    static void define(std::string name, std::function<double(T&)> get, std::function<void(T&, double)> set) {
        defineRaw(
            std::move(name), [](Object& o) -> void* { return dynamic_cast<T*>(&o); },
            [get](void* o) { return get(*static_cast<T*>(o)); },
            [set](void* o, double v) { set(*static_cast<T*>(o), v); });
    }
    static void undefineAll();

    const std::string& name() const { return name_; }
    double get() const;
    void set(double value) const;

  private:
    enum class Kind { X, Y, ScaleX, ScaleY, Alpha, Rotation, Width, Height, Own, Defined };
    struct Definition {
        std::string name;
        std::function<void*(Object&)> cast;
        std::function<double(void*)> get;
        std::function<void(void*, double)> set;
    };

    static void defineRaw(std::string name, std::function<void*(Object&)> cast,
                          std::function<double(void*)> get, std::function<void(void*, double)> set);
    static std::vector<std::shared_ptr<const Definition>>& definitions();

    TweenProperty() = default;

    Kind kind_ = Kind::X;
    std::string name_;
    DisplayObject* display_ = nullptr;
    NumericProperties* own_ = nullptr;
    void* defined_ = nullptr;
    std::shared_ptr<const Definition> definition_;
};

}  // namespace platform
