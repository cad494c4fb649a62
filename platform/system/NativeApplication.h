#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

// The application object of the device runtime. exit() does not end the process from inside a
// frame: it records the request, and the runner ends with that code after the current tick.
class NativeApplication : public EventDispatcher {
  public:
    static NativeApplication& nativeApplication();
    static NativeApplication& instance() { return nativeApplication(); }

    // The first request wins, as the runtime would already be gone after it.
    void exit(int errorCode = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // "normal" or "keepAwake"; a setting with no effect here.
    const std::string& systemIdleMode() const { return systemIdleMode_; }
    void setSystemIdleMode(const std::string& mode) { systemIdleMode_ = mode; }
    const std::string& applicationID() const { return applicationID_; }
    void setApplicationID(const std::string& id) { applicationID_ = id; }
    const std::string& runtimeVersion() const { return runtimeVersion_; }

    // Forgets an exit request and the settings; for tests and a runner that starts again.
    void reset();

  private:
    struct Token {};

  public:
    explicit NativeApplication(Token) {}

  private:
    bool exitRequested_ = false;
    int exitCode_ = 0;
    std::string systemIdleMode_ = "normal";
    std::string applicationID_ = "verdigrove";
    std::string runtimeVersion_ = "1.0";
};

}  // namespace platform
