#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The runtime's System: memory figures are settings of the runner, not readings of this machine,
// so runs stay reproducible. The collector calls are accepted and counted.
class System {
  public:
    static uint32_t totalMemory;
    static double totalMemoryNumber;
    static double freeMemory;
    static double privateMemory;
    static std::string vmVersion;
    static bool useCodePage;

    static void pauseForGCIfCollectionImminent(double imminence = 0.75);
    static void gc();
    // How often each was called since the last resetDefaults().
    static int gcPauseRequests;
    static int gcRequests;

    static void resetDefaults();
};

}  // namespace platform
