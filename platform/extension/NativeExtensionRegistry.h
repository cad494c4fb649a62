#pragma once

#include <string>

#include "platform/extension/NativeExtension.h"

namespace platform {

// The native extensions linked into the program, by extension id: what the runtime learnt from the
// application's descriptor. The launcher registers each extension once; an extension's initializer
// runs when the first context of it is created, its finalizer when it is unregistered.
class NativeExtensionRegistry {
  public:
    // Registering an id again replaces it (finalizing the earlier one if it was initialized).
    static void registerExtension(const std::string& extensionID, NXInitializer initializer,
                                  NXFinalizer finalizer);
    static void unregisterExtension(const std::string& extensionID);
    static bool isRegistered(const std::string& extensionID);

    struct Loaded {
        void* extensionData = nullptr;
        NXContextInitializer contextInitializer = nullptr;
        NXContextFinalizer contextFinalizer = nullptr;
    };
    // Initializes the extension on first use. False when no such extension is registered or its
    // initializer gave no context initializer.
    static bool load(const std::string& extensionID, Loaded& loaded);
};

}  // namespace platform
