#include "platform/system/NativeApplication.h"

#include "platform/core/Log.h"

namespace platform {

NativeApplication& NativeApplication::nativeApplication() {
    // Shared like every dispatcher, so listeners bound to it can hold it.
    static const std::shared_ptr<NativeApplication> application =
        std::make_shared<NativeApplication>(Token{});
    return *application;
}

void NativeApplication::exit(int errorCode) {
    if (exitRequested_) return;
    exitRequested_ = true;
    exitCode_ = errorCode;
    Log::write("NativeApplication: exit(" + std::to_string(errorCode) + ") requested");
}

void NativeApplication::reset() {
    exitRequested_ = false;
    exitCode_ = 0;
    systemIdleMode_ = "normal";
    applicationID_ = "verdigrove";
}

}  // namespace platform
