/*
 * Changes the methods of the root view controller's class while the program runs, so that the
 * system reads a visible home indicator and deferred gestures on all edges. doHooks checks the
 * system version, finds the key window's root view controller through OSServices, and then calls
 * hookMehod once for each method. hookMehod copies an answer from the class that hookClass builds
 * into the target class, and keeps the target's old answer under the hooked name. Because the
 * class is changed, every instance answers the new way, whether it exists now or later.
 */
#include "GameCenterIosExtension/HookViewController.h"

#include <cstdlib>

#include "GameCenterIosExtension/services/OSServices.h"
#include "platform/core/Log.h"

namespace GameCenterIosExtension {

namespace {

// The leading number of a version text ("11.2.1" reads 11.2), 0 when there is none.
double floatValue(const std::string& text) {
    // strtod skips leading spaces and stops at the second dot. When it reads no digits at all, end
    // stays at begin and the text counts as 0, so an unreadable version fails the 11.0 check in
    // doHooks.
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return end == begin ? 0.0 : value;
}

}  // namespace

const std::shared_ptr<ViewControllerClass>& HookViewController::hookClass() {
    // This runs once, on the first call, and is never freed, so the returned reference stays valid
    // for the life of the program. The type encodings are passed through as given.
    static const std::shared_ptr<ViewControllerClass>* cls = [] {
        auto* c = new std::shared_ptr<ViewControllerClass>(
            std::make_shared<ViewControllerClass>("HookViewController"));
        (*c)->addMethod("prefersHomeIndicatorAutoHiddenHooked", &prefersHomeIndicatorAutoHiddenHooked,
                        "B16@0:8");
        (*c)->addMethod("preferredScreenEdgesDeferringSystemGesturesHooked",
                        &preferredScreenEdgesDeferringSystemGesturesHooked, "Q16@0:8");
        (*c)->addMethod("prefersHomeIndicatorAutoHiddenDefault", &prefersHomeIndicatorAutoHiddenDefault,
                        "B16@0:8");
        (*c)->addMethod("preferredScreenEdgesDeferringSystemGesturesDefault",
                        &preferredScreenEdgesDeferringSystemGesturesDefault, "Q16@0:8");
        return c;
    }();
    return *cls;
}

void HookViewController::doHooks() {
    platform::Log::write("[hook] doHooks");
    auto& services = OSServices::instance();
    auto device = services.device();
    // With no device, or with a version below 11, every class stays as it is. "10.3.3" reads as
    // 10.3 and returns here; "14.0" goes on.
    if (!device || floatValue(device->systemVersion()) < 11.0) return;

    auto windows = services.viewControllers();
    auto root = windows ? windows->keyWindowRootViewController() : nullptr;
    platform::Log::write("[hook] rootViewController " + (root ? root->description() : std::string("(null)")));
    if (!root) return;

    const auto& cls = root->objectClass();
    platform::Log::write("[hook] vcClass " + cls->name());
    hookMehod("prefersHomeIndicatorAutoHidden", "prefersHomeIndicatorAutoHiddenHooked", cls);
    hookMehod("preferredScreenEdgesDeferringSystemGestures",
              "preferredScreenEdgesDeferringSystemGesturesHooked", cls);
    // The home-indicator answer is read when the system next asks; the edges need a nudge.
    root->setNeedsUpdateOfScreenEdgesDeferringSystemGestures();
}

void HookViewController::hookMehod(const std::string& original, const std::string& hooked,
                                   const std::shared_ptr<ViewControllerClass>& cls) {
    platform::Log::write("[hook] hookMehod in class: " + cls->name());
    // instanceMethod also finds inherited methods. When `original` exists only in a superclass,
    // the steps below give `cls` its own copy and leave the superclass untouched.
    auto originalMethod = cls->instanceMethod(original);
    auto hookedMethod = hookClass()->instanceMethod(hooked);

    ViewControllerClass::Implementation originalImplementation;
    std::string originalTypes;
    if (originalMethod) {
        originalImplementation = ViewControllerClass::implementationOf(*originalMethod);
        originalTypes = originalMethod->typeEncoding;
    }
    // This succeeds only when `cls` has no own method named `hooked`. In that case replaceMethod
    // sets `original` in `cls`, or adds it, with this class's answer.
    const bool didAddMethod = cls->addMethod(hooked, originalImplementation, originalTypes);
    if (didAddMethod) {
        cls->replaceMethod(original, ViewControllerClass::implementationOf(*hookedMethod),
                           hookedMethod->typeEncoding);
    } else if (originalMethod) {
        // The class was changed before: both methods already carry the new answer.
        ViewControllerClass::exchangeImplementations(*originalMethod, *hookedMethod);
    }
    platform::Log::write(std::string("[hook] didAddMethod: ") + (didAddMethod ? "1" : "0"));
}

long HookViewController::prefersHomeIndicatorAutoHiddenHooked(ViewController&) {
    platform::Log::write("[hook] prefersHomeIndicatorAutoHidden");
    // Returning 0 makes ViewController::prefersHomeIndicatorAutoHidden answer false, because it
    // tests the result against zero.
    return 0;
}

long HookViewController::preferredScreenEdgesDeferringSystemGesturesHooked(ViewController&) {
    platform::Log::write("[hook] preferredScreenEdgesDeferringSystemGestures");
    return kAllEdges;
}

long HookViewController::prefersHomeIndicatorAutoHiddenDefault(ViewController&) {
    return 1;
}

long HookViewController::preferredScreenEdgesDeferringSystemGesturesDefault(ViewController&) {
    return 0;
}

}  // namespace GameCenterIosExtension
