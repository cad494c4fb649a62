/*
 * Memory figures and the version are plain static settings. gc and pauseForGCIfCollectionImminent
 * only count how often they are called.
 */
#include "platform/system/System.h"

namespace platform {

uint32_t System::totalMemory = 64u * 1024 * 1024;
double System::totalMemoryNumber = 64.0 * 1024 * 1024;
double System::freeMemory = 16.0 * 1024 * 1024;
double System::privateMemory = 96.0 * 1024 * 1024;
std::string System::vmVersion = "1.0.0";
bool System::useCodePage = false;
int System::gcPauseRequests = 0;
int System::gcRequests = 0;

void System::pauseForGCIfCollectionImminent(double) {
    ++gcPauseRequests;
}

void System::gc() {
    ++gcRequests;
}

// Must list the same values as the definitions above, so tests that call it start from the
// program's initial state.
void System::resetDefaults() {
    totalMemory = 64u * 1024 * 1024;
    totalMemoryNumber = 64.0 * 1024 * 1024;
    freeMemory = 16.0 * 1024 * 1024;
    privateMemory = 96.0 * 1024 * 1024;
    vmVersion = "1.0.0";
    useCodePage = false;
    gcPauseRequests = 0;
    gcRequests = 0;
}

}  // namespace platform
