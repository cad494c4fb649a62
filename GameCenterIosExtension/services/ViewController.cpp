/*
 * Gives a view controller its class and name, and answers messages by looking up the class's
 * method of the moment.
 */
#include "GameCenterIosExtension/services/ViewController.h"

#include <utility>

#include "platform/core/Error.h"

namespace GameCenterIosExtension {

ViewController::ViewController(std::shared_ptr<ViewControllerClass> objectClass, std::string name)
    : class_(std::move(objectClass)), name_(std::move(name)) {}

std::string ViewController::description() const {
    return "<" + (class_ ? class_->name() : std::string("?")) + ": " + name_ + ">";
}

// The lookup runs through the superclass chain. A missing class, a missing method or an empty
// implementation all throw instead of answering.
long ViewController::send(const std::string& selector) {
    auto method = class_ ? class_->instanceMethod(selector) : nullptr;
    auto implementation = method ? ViewControllerClass::implementationOf(*method) : nullptr;
    if (!implementation)
        throw platform::Error("unrecognized selector " + selector + " sent to " + description());
    return implementation(*this);
}

}  // namespace GameCenterIosExtension
