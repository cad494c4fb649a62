#pragma once

/*
 * The native side of the game-service extension: its entry points, its ten functions and their
 * registration with the player. The launcher calls GameCenterIosExtension::registerExtension() once
 * at start, as the runtime loads the extensions the application packages.
 */

#include <memory>

#include "platform/extension/NativeExtension.h"

#ifdef __cplusplus
extern "C" {
#endif

void GameCenterExtensionInitializer(void** extDataToSet, NXContextInitializer* ctxInitializerToSet,
                                    NXContextFinalizer* ctxFinalizerToSet);
void GameCenterExtensionFinalizer(void* extData);
void GameCenterContextInitializer(void* extData, const uint8_t* ctxType, NXContext ctx,
                                  uint32_t* numFunctionsToSet, const NXNamedFunction** functionsToSet);
void GameCenterContextFinalizer(NXContext ctx);

NXObject GC_isSupported(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject GC_authenticateLocalPlayer(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject GC_getLocalPlayer(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject GC_reportAchievement(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject GC_getAchievements(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject GC_getStoredAchievements(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject QZ_isCloudSupported(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject QZ_iCloudStore(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject QZ_iCloudGetValue(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);
NXObject QZ_iCloudSync(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);

#ifdef __cplusplus
}

namespace GameCenterIosExtension {

class GameCenterHandler;

constexpr const char* EXTENSION_ID = "net.quorseldesign.ANEQuorselIOS";
constexpr const char* CONTEXT_TYPE = "GameCenter";
constexpr uint32_t FUNCTION_COUNT = 10;

// Registers the extension with the player under EXTENSION_ID.
void registerExtension();
// The function table, in registration order.
const NXNamedFunction* functionMap();
// The handler serving a live context; none for a context that was never made or is finalized.
std::shared_ptr<GameCenterHandler> handlerForContext(NXContext ctx);

}  // namespace GameCenterIosExtension
#endif
