/*
 * Resolves a property name on a target to one of three access paths. Those paths are the target's
 * own NumericProperties, an accessor registered with `define`, or a built-in display-object
 * property. The resolver records the chosen path as a Kind plus a pointer. `get` and `set` then
 * switch on that Kind on every call, with no further lookup. Definitions sit in a global list held
 * through shared pointers, so clearing the list leaves already resolved properties usable.
 */
#include "platform/tween/TweenProperty.h"

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/NumericProperties.h"

namespace platform {

namespace {
// The kind field holds a Kind as int because this helper sits outside the class, where the private
// enum cannot be named.
struct BuiltIn {
    std::string_view name;
    int kind;
};
}  // namespace

std::vector<std::shared_ptr<const TweenProperty::Definition>>& TweenProperty::definitions() {
    static std::vector<std::shared_ptr<const Definition>> list;
    return list;
}

void TweenProperty::defineRaw(std::string name, std::function<void*(Object&)> cast,
                              std::function<double(void*)> get, std::function<void(void*, double)> set) {
    definitions().push_back(std::make_shared<const Definition>(
        Definition{std::move(name), std::move(cast), std::move(get), std::move(set)}));
}

void TweenProperty::undefineAll() {
    // Only later lookups are affected; resolved properties still hold their definitions.
    definitions().clear();
}

std::unique_ptr<TweenProperty> TweenProperty::find(Object& target, std::string_view name) {
    // The constructor is private, so `new` is used here instead of `make_unique`.
    std::unique_ptr<TweenProperty> p(new TweenProperty());
    p->name_ = std::string(name);
    if (auto* own = dynamic_cast<NumericProperties*>(&target)) {
        // A name counts as the target's own only if `numericProperty` currently returns a value
        // for it.
        if (own->numericProperty(name)) {
            p->kind_ = Kind::Own;
            p->own_ = own;
            return p;
        }
    }
    auto& defs = definitions();
    // Searching backwards makes later definitions win; a definition whose cast fails, because it
    // was made for another type, is passed over.
    for (auto it = defs.rbegin(); it != defs.rend(); ++it) {
        if ((*it)->name != name) continue;
        if (void* cast = (*it)->cast(target)) {
            p->kind_ = Kind::Defined;
            p->defined_ = cast;
            p->definition_ = *it;
            return p;
        }
    }
    // Built-ins come last, so an own property or definition named "x" takes precedence over the
    // display one.
    if (auto* display = dynamic_cast<DisplayObject*>(&target)) {
        static constexpr BuiltIn kBuiltIns[] = {
            {"x", static_cast<int>(Kind::X)},           {"y", static_cast<int>(Kind::Y)},
            {"scaleX", static_cast<int>(Kind::ScaleX)}, {"scaleY", static_cast<int>(Kind::ScaleY)},
            {"alpha", static_cast<int>(Kind::Alpha)},   {"rotation", static_cast<int>(Kind::Rotation)},
            {"width", static_cast<int>(Kind::Width)},   {"height", static_cast<int>(Kind::Height)},
        };
        for (const auto& b : kBuiltIns) {
            if (b.name == name) {
                p->kind_ = static_cast<Kind>(b.kind);
                p->display_ = display;
                return p;
            }
        }
    }
    // Null when nothing matches, which includes a target that is not a display object and has no
    // matching own or defined property.
    return nullptr;
}

TweenProperty TweenProperty::resolve(Object& target, std::string_view name) {
    auto p = find(target, name);
    if (!p) {
        auto* display = dynamic_cast<DisplayObject*>(&target);
        throw ArgumentError("cannot tween \"" + std::string(name) +
                            "\": " + (display ? display->toString() : std::string("the target")) +
                            " has no such numeric property");
    }
    return std::move(*p);
}

double TweenProperty::get() const {
    switch (kind_) {
        case Kind::X:
            return display_->x();
        case Kind::Y:
            return display_->y();
        case Kind::ScaleX:
            return display_->scaleX();
        case Kind::ScaleY:
            return display_->scaleY();
        case Kind::Alpha:
            return display_->alpha();
        case Kind::Rotation:
            return display_->rotation();
        case Kind::Width:
            return display_->width();
        case Kind::Height:
            return display_->height();
        case Kind::Own:
            // Reads 0 if the property no longer has a value.
            return own_->numericProperty(name_).value_or(0.0);
        case Kind::Defined:
            return definition_->get(defined_);
    }
    // Reached only for a value outside Kind.
    return 0;
}

void TweenProperty::set(double value) const {
    switch (kind_) {
        case Kind::X:
            display_->setX(value);
            break;
        case Kind::Y:
            display_->setY(value);
            break;
        case Kind::ScaleX:
            display_->setScaleX(value);
            break;
        case Kind::ScaleY:
            display_->setScaleY(value);
            break;
        case Kind::Alpha:
            display_->setAlpha(value);
            break;
        case Kind::Rotation:
            display_->setRotation(value);
            break;
        case Kind::Width:
            display_->setWidth(value);
            break;
        case Kind::Height:
            display_->setHeight(value);
            break;
        case Kind::Own:
            own_->setNumericProperty(name_, value);
            break;
        case Kind::Defined:
            definition_->set(defined_, value);
            break;
    }
}

}  // namespace platform
