#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/extension/NativeExtension.h"
#include "platform/values/Value.h"

namespace platform {

// The script side of one context of a native extension. Calls run the extension's named functions
// at once on the calling (main) thread and return their result as a Value (null when the function
// returned none). What the extension reports later arrives as "status" StatusEvents, at the start
// of a later tick, in the order sent; a listener's error is logged and the next event still comes.
class ExtensionContext : public EventDispatcher {
    struct Key {};

  public:
    // Null when no extension of that id is registered or it offers no contexts.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionID,
                                                                    const std::string& contextType);

    ExtensionContext(Key, std::string extensionID, std::string contextType);
    ~ExtensionContext() override;

    // `call("name", a, b)`: each argument becomes a Value. Throws ArgumentError for a name the
    // extension does not offer and Error once the context is disposed.
    template <class... A>
    Value call(const std::string& functionName, A&&... args) {
        return callWith(functionName, std::vector<Value>{Value(std::forward<A>(args))...});
    }
    Value callWith(const std::string& functionName, const std::vector<Value>& args);

    // Finalizes the extension's side of the context; later events for it are dropped. Idempotent.
    void dispose();
    bool isDisposed() const { return disposed_; }

    const std::string& extensionID() const { return extensionID_; }
    const std::string& contextType() const { return contextType_; }
    NXContext handle() const { return handleOf(id_); }

    // The live context behind a handle, on the main thread; null once disposed.
    static std::shared_ptr<ExtensionContext> find(NXContext handle);
    // Any thread: the handle names a context that is not disposed.
    static bool isLive(NXContext handle);

    static NXContext handleOf(std::uint64_t id) {
        return reinterpret_cast<NXContext>(static_cast<std::uintptr_t>(id));
    }
    static std::uint64_t idOf(NXContext handle) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
    }

  private:
    struct NamedFunction {
        NXFunction function;
        void* data;
    };

    std::string extensionID_;
    std::string contextType_;
    std::uint64_t id_;
    std::map<std::string, NamedFunction> functions_;
    NXContextFinalizer finalizer_ = nullptr;
    bool disposed_ = false;
};

}  // namespace platform
