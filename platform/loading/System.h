#pragma once

namespace platform {

// The runtime's System: the garbage-collection hints. Objects here are freed when their last owner
// lets go, so there is nothing to collect and the hints do nothing.
class System {
  public:
    static void pauseForGCIfCollectionImminent(double imminence = 0.75) {}
    static void gc() {}
};

}  // namespace platform
