/*
 * Keeps the registered extensions in a mutex-guarded map by id, each with its initializer, its
 * finalizer and, once load has run the initializer, what that returned. Registering again or
 * unregistering copies the old entry out under the lock. The old finalizer then runs outside the
 * lock, and only if that entry had been initialized. Later loads reuse the stored result instead
 * of running the initializer again.
 */
#include "platform/extension/NativeExtensionRegistry.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

struct Extension {
    NXInitializer initializer = nullptr;
    NXFinalizer finalizer = nullptr;
    bool initialized = false;
    NativeExtensionRegistry::Loaded loaded;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Extension> extensions;
};

// Never destroyed: contexts held by the program's statics are disposed after other statics go.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// The finalizer gets the extension data the initializer produced; an extension that never loaded
// is not finalized.
void finalize(Extension& extension) {
    if (extension.initialized && extension.finalizer) extension.finalizer(extension.loaded.extensionData);
    extension.initialized = false;
}

}  // namespace

void NativeExtensionRegistry::registerExtension(const std::string& extensionID, NXInitializer initializer,
                                                NXFinalizer finalizer) {
    auto& r = registry();
    Extension previous;
    {
        std::lock_guard lock(r.mutex);
        auto& slot = r.extensions[extensionID];
        // Copied out so the old finalizer can run after the lock is released.
        previous = slot;
        slot = Extension{initializer, finalizer, false, {}};
    }
    finalize(previous);
}

void NativeExtensionRegistry::unregisterExtension(const std::string& extensionID) {
    auto& r = registry();
    Extension previous;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.extensions.find(extensionID);
        if (it == r.extensions.end()) return;
        previous = it->second;
        r.extensions.erase(it);
    }
    finalize(previous);
}

bool NativeExtensionRegistry::isRegistered(const std::string& extensionID) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.extensions.count(extensionID) != 0;
}

bool NativeExtensionRegistry::load(const std::string& extensionID, Loaded& loaded) {
    auto& r = registry();
    NXInitializer initializer = nullptr;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.extensions.find(extensionID);
        if (it == r.extensions.end() || !it->second.initializer) return false;
        if (it->second.initialized) {
            loaded = it->second.loaded;
            // An extension whose initializer gave no context initializer keeps failing here
            // without its initializer running again.
            return loaded.contextInitializer != nullptr;
        }
        initializer = it->second.initializer;
    }
    // The initializer runs unlocked: it may well look at the registry itself.
    Loaded fresh;
    initializer(&fresh.extensionData, &fresh.contextInitializer, &fresh.contextFinalizer);
    std::lock_guard lock(r.mutex);
    auto it = r.extensions.find(extensionID);
    // If the id was unregistered, or registered again with another initializer, while this one
    // ran, the fresh result is not stored and load fails.
    if (it == r.extensions.end() || it->second.initializer != initializer) return false;
    it->second.initialized = true;
    it->second.loaded = fresh;
    loaded = fresh;
    return loaded.contextInitializer != nullptr;
}

}  // namespace platform
