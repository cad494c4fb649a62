#pragma once

#include <string>

namespace GameCenterIosExtension {

// The device itself.
class DevicePort {
  public:
    virtual ~DevicePort() = default;

    // The system version text, such as "12.4.1".
    virtual std::string systemVersion() const = 0;
};

}  // namespace GameCenterIosExtension
