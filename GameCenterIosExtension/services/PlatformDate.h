#pragma once

namespace GameCenterIosExtension {

// A moment as the device services give it: seconds since 1970-01-01 00:00:00 UTC.
struct PlatformDate {
    double timeIntervalSince1970 = 0;
};

}  // namespace GameCenterIosExtension
