#pragma once

#include <string>

namespace platform {

// How a Loader treats what it loads. Kept for the callers' sake: movies are data here, so every
// loaded movie's exported symbols join the one symbol library whatever the context says.
struct LoaderContext {
    bool checkPolicyFile = false;
    bool allowCodeImport = true;
    // "current": the application's own domain.
    std::string applicationDomain = "current";
};

}  // namespace platform
