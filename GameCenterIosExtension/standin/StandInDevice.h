#pragma once

#include <mutex>
#include <string>

#include "GameCenterIosExtension/services/DevicePort.h"

namespace GameCenterIosExtension {

// A device of a set system version ("14.0" unless a test says otherwise).
class StandInDevice : public DevicePort {
  public:
    std::string systemVersion() const override {
        std::lock_guard lock(mutex_);
        return version_;
    }
    void setSystemVersion(std::string version) {
        std::lock_guard lock(mutex_);
        version_ = std::move(version);
    }

  private:
    mutable std::mutex mutex_;
    std::string version_ = "14.0";
};

}  // namespace GameCenterIosExtension
