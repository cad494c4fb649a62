#pragma once

#include <string>

namespace platform {

// Device facts the game reads; settings of the runner rather than readings of this machine.
class Capabilities {
  public:
    static std::string os;
    static int screenResolutionX;
    static int screenResolutionY;
    static std::string manufacturer;
    static std::string version;
    static double screenDPI;
    static std::string language;
    static std::string playerType;
    static bool isDebugger;
    static std::string touchscreenType;
    static double pixelAspectRatio;

    static void resetDefaults();
};

class Multitouch {
  public:
    static constexpr const char* NONE = "none";
    static constexpr const char* TOUCH_POINT = "touchPoint";
    static constexpr const char* GESTURE = "gesture";

    // "touchPoint": fingers produce touch events (and mouse events for the primary one when
    // mapTouchToMouse is on); "none": they produce mouse events only.
    static std::string inputMode;
    static bool mapTouchToMouse;
    static int maxTouchPoints;
    static bool supportsTouchEvents() { return true; }

    static void resetDefaults();
};

}  // namespace platform
