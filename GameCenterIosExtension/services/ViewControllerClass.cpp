/*
 * Keeps each class's own methods in a map, and guards every read and change with one lock shared
 * by the whole process.
 */
#include "GameCenterIosExtension/services/ViewControllerClass.h"

#include <mutex>
#include <utility>

namespace GameCenterIosExtension {

namespace {

// One lock for every class: the system may ask a view controller from any thread while the main
// thread changes classes.
std::mutex& runtimeLock() {
    // Allocated once and never destroyed, so the lock stays usable while static objects are being
    // destroyed.
    static std::mutex* lock = new std::mutex;
    return *lock;
}

}  // namespace

ViewControllerClass::ViewControllerClass(std::string name, std::shared_ptr<ViewControllerClass> superclass)
    : name_(std::move(name)), superclass_(std::move(superclass)) {}

std::shared_ptr<ViewControllerClass::Method> ViewControllerClass::instanceMethod(
    const std::string& selector) const {
    std::lock_guard lock(runtimeLock());
    // The class's own map is searched first, so an own method hides an inherited one of the same
    // name.
    for (const ViewControllerClass* c = this; c; c = c->superclass_.get()) {
        auto it = c->methods_.find(selector);
        // The shared Method itself is returned, not a copy, so exchangeImplementations on it
        // changes what the class answers.
        if (it != c->methods_.end()) return it->second;
    }
    return nullptr;
}

bool ViewControllerClass::hasOwnMethod(const std::string& selector) const {
    std::lock_guard lock(runtimeLock());
    return methods_.count(selector) != 0;
}

bool ViewControllerClass::addMethod(const std::string& selector, Implementation implementation,
                                    std::string typeEncoding) {
    std::lock_guard lock(runtimeLock());
    if (methods_.count(selector)) return false;
    methods_[selector] = std::make_shared<Method>(Method{std::move(implementation), std::move(typeEncoding)});
    return true;
}

void ViewControllerClass::replaceMethod(const std::string& selector, Implementation implementation,
                                        std::string typeEncoding) {
    std::lock_guard lock(runtimeLock());
    auto& slot = methods_[selector];
    // A slot made by operator[] starts empty. An existing Method is changed in place, so pointers
    // handed out earlier see the new implementation.
    if (!slot) slot = std::make_shared<Method>();
    slot->implementation = std::move(implementation);
    slot->typeEncoding = std::move(typeEncoding);
}

ViewControllerClass::Implementation ViewControllerClass::implementationOf(const Method& method) {
    std::lock_guard lock(runtimeLock());
    // The implementation is copied out under the lock, so callers such as ViewController::send run
    // it after the lock is released.
    return method.implementation;
}

void ViewControllerClass::exchangeImplementations(Method& a, Method& b) {
    std::lock_guard lock(runtimeLock());
    std::swap(a.implementation, b.implementation);
}

}  // namespace GameCenterIosExtension
