#pragma once

#include <string>

namespace GameCenterIosExtension {

// An error handed over by a device service.
struct ServiceError {
    std::string localizedDescription;
};

}  // namespace GameCenterIosExtension
