#pragma once

#include <memory>
#include <string>

#include "GameCenterIosExtension/services/ViewController.h"
#include "GameCenterIosExtension/services/ViewControllerClass.h"

namespace GameCenterIosExtension {

// Makes the application's root view controller keep the home indicator visible and defer the
// system gestures on all four screen edges, so that swipes from the edges reach the game. The
// change is made on the root view controller's class, so every instance answers the same way.
class HookViewController {
  public:
    static constexpr unsigned kAllEdges = 15;  // top 1, left 2, bottom 4, right 8

    static void doHooks();
    // Replaces `original` in `cls` by this class's method `hooked`, keeping the old answer in
    // `cls` under the name `hooked`.
    static void hookMehod(const std::string& original, const std::string& hooked,
                          const std::shared_ptr<ViewControllerClass>& cls);

    // The answers this class carries, as methods to copy into other classes.
    static long prefersHomeIndicatorAutoHiddenHooked(ViewController& self);
    static long preferredScreenEdgesDeferringSystemGesturesHooked(ViewController& self);
    static long prefersHomeIndicatorAutoHiddenDefault(ViewController& self);
    static long preferredScreenEdgesDeferringSystemGesturesDefault(ViewController& self);

    // This class as the object runtime sees it, with the four methods above.
    static const std::shared_ptr<ViewControllerClass>& hookClass();
};

}  // namespace GameCenterIosExtension
