/*
 * Creates extension contexts, runs their named native functions and keeps a process-wide table
 * from numeric context id to context, so native code can name a context by handle. The handle is
 * the id itself cast to a pointer. The table holds weak pointers, so lookups from other threads
 * never keep a context alive. createExtensionContext registers the context before the extension's
 * initializer runs, and dispose removes it before the finalizer runs.
 */
#include "platform/extension/ExtensionContext.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/extension/NativeExtensionRegistry.h"
#include "platform/extension/NativeValueStore.h"
#include "platform/extension/StatusEventQueue.h"

namespace platform {

namespace {

// Guarded by its mutex because isLive may be asked from any thread.
struct LiveContexts {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, std::weak_ptr<ExtensionContext>> contexts;
};

// Never destroyed: native threads may ask about a context while the program's statics go away.
LiveContexts& live() {
    static LiveContexts* l = new LiveContexts;
    return *l;
}

// Starts at 1, so no context gets id 0 and no handle is the null pointer.
std::atomic<std::uint64_t> nextContextID{1};

}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionID,
                                                                           const std::string& contextType) {
    NativeExtensionRegistry::Loaded loaded;
    if (!NativeExtensionRegistry::load(extensionID, loaded)) return nullptr;

    auto context = std::make_shared<ExtensionContext>(Key{}, extensionID, contextType);
    {
        auto& l = live();
        std::lock_guard lock(l.mutex);
        // Registered before the initializer runs, so status events it sends through this handle
        // already pass isLive.
        l.contexts[context->id_] = context;
    }
    StatusEventQueue::instance().attach();

    uint32_t count = 0;
    const NXNamedFunction* table = nullptr;
    loaded.contextInitializer(loaded.extensionData, reinterpret_cast<const uint8_t*>(contextType.c_str()),
                              context->handle(), &count, &table);
    // A null table or a count of zero leaves the context with no functions. Entries lacking a name
    // or a function are skipped, and a later entry with the same name replaces an earlier one.
    for (uint32_t i = 0; table && i < count; ++i) {
        if (!table[i].name || !table[i].function) continue;
        context->functions_[reinterpret_cast<const char*>(table[i].name)] =
            NamedFunction{table[i].function, table[i].functionData};
    }
    context->finalizer_ = loaded.contextFinalizer;
    return context;
}

ExtensionContext::ExtensionContext(Key, std::string extensionID, std::string contextType)
    : extensionID_(std::move(extensionID)),
      contextType_(std::move(contextType)),
      id_(nextContextID.fetch_add(1)) {}

ExtensionContext::~ExtensionContext() {
    dispose();
}

Value ExtensionContext::callWith(const std::string& functionName, const std::vector<Value>& args) {
    if (disposed_) throw Error("The extension context " + extensionID_ + " has been disposed.");
    auto it = functions_.find(functionName);
    if (it == functions_.end())
        throw ArgumentError(
            "Error #3500: The extension context does not have a method with the name " + functionName + ".",
            3500);
    // Copied out of the map so the call keeps its target even if the function disposes the context
    // and dispose clears functions_.
    const NamedFunction function = it->second;
    StatusEventQueue::instance().attach();

    // Opens this call's value frame: the arguments and everything the function makes live until
    // the return, after the result has been converted.
    NativeValueStore::Scope scope;
    std::vector<NXObject> argv;
    argv.reserve(args.size());
    for (const auto& arg : args) {
        NXObject object = nullptr;
        NativeValueStore::fromValue(arg, &object);
        argv.push_back(object);
    }
    NXObject result = function.function(handle(), function.data, static_cast<uint32_t>(argv.size()),
                                        argv.empty() ? nullptr : argv.data());
    Value out = Value::null();
    // A null result, or one that is not a live value of this call, reads as null.
    if (result && NativeValueStore::toValue(result, out) != NX_OK) out = Value::null();
    return out;
}

void ExtensionContext::dispose() {
    // disposed_ is set first, so a finalizer that calls back into dispose returns at once.
    if (disposed_) return;
    disposed_ = true;
    {
        auto& l = live();
        std::lock_guard lock(l.mutex);
        l.contexts.erase(id_);
    }
    functions_.clear();
    if (finalizer_) finalizer_(handle());
    finalizer_ = nullptr;
}

std::shared_ptr<ExtensionContext> ExtensionContext::find(NXContext handle) {
    auto& l = live();
    std::lock_guard lock(l.mutex);
    auto it = l.contexts.find(idOf(handle));
    // lock() yields null once the last owner is gone, even before the destructor erases the entry.
    return it == l.contexts.end() ? nullptr : it->second.lock();
}

bool ExtensionContext::isLive(NXContext handle) {
    auto& l = live();
    std::lock_guard lock(l.mutex);
    auto it = l.contexts.find(idOf(handle));
    return it != l.contexts.end() && !it->second.expired();
}

}  // namespace platform
