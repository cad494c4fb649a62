/*
 * Connects the runtime's extension interface to one GameCenterHandler per context. The extension
 * initializer hands out the context initializer and finalizer. The context initializer publishes
 * the ten-entry function table and records a new handler in a locked map keyed by context; the
 * finalizer removes that handler and detaches it from its context. Each native function first
 * looks up its context's handler and answers null when there is none, and those that take
 * arguments check their count and kinds before passing them on.
 */
#include "GameCenterIosExtension/GameCenterExtension.h"

#include <initializer_list>
#include <map>
#include <mutex>

#include "GameCenterIosExtension/GameCenterHandler.h"
#include "platform/extension/NativeExtensionRegistry.h"

using GameCenterIosExtension::GameCenterHandler;

namespace {

const uint8_t* u8(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

// Each context has its own handler, so a context's calls and its pending sign-in stay with it
// when another context is made.
struct Handlers {
    // Every read and write of byContext takes this lock.
    std::mutex mutex;
    // Shared ownership lets a running call or a pending service callback keep using a handler
    // after its entry is erased.
    std::map<NXContext, std::shared_ptr<GameCenterHandler>> byContext;
};

// Never destroyed: contexts held by the program's statics are finalized after other statics go.
Handlers& handlers() {
    // Created on first use and never deleted, so the map is still there when a late context
    // finalizer runs.
    static Handlers* h = new Handlers;
    return *h;
}

// A native function reads its arguments only once their count and kinds are as the function needs.
bool argumentsAre(uint32_t argc, NXObject argv[], std::initializer_list<NXObjectType> kinds) {
    // Arguments beyond the listed kinds are allowed; too few, or a null argv when kinds are
    // listed, fail, and an empty list accepts any call.
    if (argc < kinds.size() || (kinds.size() > 0 && !argv)) return false;
    uint32_t i = 0;
    for (NXObjectType kind : kinds) {
        NXObjectType actual;
        // A type query that fails counts as a mismatch, so an argument is only passed on when its
        // kind is known to match.
        if (NXGetObjectType(argv[i++], &actual) != NX_OK || actual != kind) return false;
    }
    return true;
}

// Entries follow the header's declaration order and none carries function data; the array has
// FUNCTION_COUNT places, the count the context initializer reports.
const NXNamedFunction kFunctionMap[GameCenterIosExtension::FUNCTION_COUNT] = {
    {u8("GC_isSupported"), nullptr, &GC_isSupported},
    {u8("GC_authenticateLocalPlayer"), nullptr, &GC_authenticateLocalPlayer},
    {u8("GC_getLocalPlayer"), nullptr, &GC_getLocalPlayer},
    {u8("GC_reportAchievement"), nullptr, &GC_reportAchievement},
    {u8("GC_getAchievements"), nullptr, &GC_getAchievements},
    {u8("GC_getStoredAchievements"), nullptr, &GC_getStoredAchievements},
    {u8("QZ_isCloudSupported"), nullptr, &QZ_isCloudSupported},
    {u8("QZ_iCloudStore"), nullptr, &QZ_iCloudStore},
    {u8("QZ_iCloudGetValue"), nullptr, &QZ_iCloudGetValue},
    {u8("QZ_iCloudSync"), nullptr, &QZ_iCloudSync},
};

}  // namespace

namespace GameCenterIosExtension {

void registerExtension() {
    platform::NativeExtensionRegistry::registerExtension(EXTENSION_ID, &GameCenterExtensionInitializer,
                                                         &GameCenterExtensionFinalizer);
}

const NXNamedFunction* functionMap() {
    return kFunctionMap;
}

std::shared_ptr<GameCenterHandler> handlerForContext(NXContext ctx) {
    auto& h = handlers();
    std::lock_guard lock(h.mutex);
    auto it = h.byContext.find(ctx);
    // The shared pointer is copied under the lock, so the handler stays alive for the caller even
    // if its context is finalized meanwhile.
    return it == h.byContext.end() ? nullptr : it->second;
}

}  // namespace GameCenterIosExtension

using GameCenterIosExtension::handlerForContext;

extern "C" {

void GameCenterExtensionInitializer(void**, NXContextInitializer* ctxInitializerToSet,
                                    NXContextFinalizer* ctxFinalizerToSet) {
    // Either out pointer may be null, and only the ones given are filled; no extension data is
    // set.
    if (ctxInitializerToSet) *ctxInitializerToSet = &GameCenterContextInitializer;
    if (ctxFinalizerToSet) *ctxFinalizerToSet = &GameCenterContextFinalizer;
}

void GameCenterExtensionFinalizer(void*) {}

void GameCenterContextInitializer(void*, const uint8_t*, NXContext ctx, uint32_t* numFunctionsToSet,
                                  const NXNamedFunction** functionsToSet) {
    // Every context type gets the same functions.
    if (numFunctionsToSet) *numFunctionsToSet = GameCenterIosExtension::FUNCTION_COUNT;
    if (functionsToSet) *functionsToSet = kFunctionMap;
    // The handler, and with it the view-controller hooks, is made before the lock is taken; a
    // context initialized twice has its entry replaced by the new handler.
    auto handler = GameCenterHandler::initWithContext(ctx);
    auto& h = handlers();
    std::lock_guard lock(h.mutex);
    h.byContext[ctx] = std::move(handler);
}

void GameCenterContextFinalizer(NXContext ctx) {
    std::shared_ptr<GameCenterHandler> handler;
    {
        auto& h = handlers();
        std::lock_guard lock(h.mutex);
        auto it = h.byContext.find(ctx);
        // An unknown or already finalized context is ignored.
        if (it == h.byContext.end()) return;
        // The handler is moved out under the map lock and detached only after that lock is
        // released, so the handler's own lock is never taken while the map's is held.
        handler = std::move(it->second);
        h.byContext.erase(it);
    }
    // Answers still on their way from the service find no context and send nothing.
    handler->setContext(nullptr);
}

NXObject GC_isSupported(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    // With no handler the call answers null, the same answer the asynchronous handler calls give.
    return handler ? handler->isSupported() : nullptr;
}

NXObject GC_authenticateLocalPlayer(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    return handler ? handler->authenticateLocalPlayer() : nullptr;
}

NXObject GC_getLocalPlayer(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    return handler ? handler->getLocalPlayer() : nullptr;
}

NXObject GC_reportAchievement(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    auto handler = handlerForContext(ctx);
    // Expected order: identifier string, fraction number, banner boolean; anything else answers
    // null without reaching the handler.
    if (!handler || !argumentsAre(argc, argv, {NX_TYPE_STRING, NX_TYPE_NUMBER, NX_TYPE_BOOLEAN}))
        return nullptr;
    return handler->reportAchievement(argv[0], argv[1], argv[2]);
}

NXObject GC_getAchievements(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    return handler ? handler->getAchievements() : nullptr;
}

NXObject GC_getStoredAchievements(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    auto handler = handlerForContext(ctx);
    if (!handler || !argumentsAre(argc, argv, {NX_TYPE_STRING})) return nullptr;
    return handler->getStoredAchievements(argv[0]);
}

NXObject QZ_isCloudSupported(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    return handler ? handler->isCloudSupported() : nullptr;
}

NXObject QZ_iCloudStore(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    auto handler = handlerForContext(ctx);
    // Key then value, both strings.
    if (!handler || !argumentsAre(argc, argv, {NX_TYPE_STRING, NX_TYPE_STRING})) return nullptr;
    return handler->iCloudStore(argv[0], argv[1]);
}

NXObject QZ_iCloudGetValue(NXContext ctx, void*, uint32_t argc, NXObject argv[]) {
    auto handler = handlerForContext(ctx);
    if (!handler || !argumentsAre(argc, argv, {NX_TYPE_STRING})) return nullptr;
    return handler->iCloudGetValue(argv[0]);
}

NXObject QZ_iCloudSync(NXContext ctx, void*, uint32_t, NXObject[]) {
    auto handler = handlerForContext(ctx);
    return handler ? handler->iCloudSync() : nullptr;
}

}  // extern "C"
