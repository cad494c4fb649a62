/*
 * Holds the device settings the game reads as plain statics. Each `resetDefaults` writes back the
 * same values its initialisers set, so a change to one default has to be made in both places.
 */
#include "platform/input/Capabilities.h"

namespace platform {

std::string Capabilities::os = "Linux";
int Capabilities::screenResolutionX = 1024;
int Capabilities::screenResolutionY = 768;
std::string Capabilities::manufacturer = "Verdigrove Linux";
std::string Capabilities::version = "LNX 1,0,0,0";
double Capabilities::screenDPI = 132;
std::string Capabilities::language = "en";
std::string Capabilities::playerType = "Desktop";
bool Capabilities::isDebugger = false;
std::string Capabilities::touchscreenType = "finger";
double Capabilities::pixelAspectRatio = 1;

// Restores every Capabilities field, so runs or tests that change settings don't affect the next
// one.
void Capabilities::resetDefaults() {
    os = "Linux";
    screenResolutionX = 1024;
    screenResolutionY = 768;
    manufacturer = "Verdigrove Linux";
    version = "LNX 1,0,0,0";
    screenDPI = 132;
    language = "en";
    playerType = "Desktop";
    isDebugger = false;
    touchscreenType = "finger";
    pixelAspectRatio = 1;
}

// NONE is the default: fingers give mouse events only until inputMode is switched to touchPoint.
std::string Multitouch::inputMode = Multitouch::NONE;
bool Multitouch::mapTouchToMouse = true;
int Multitouch::maxTouchPoints = 5;

// Resets the Multitouch statics separately from Capabilities, so each class must be reset on its
// own.
void Multitouch::resetDefaults() {
    inputMode = NONE;
    mapTouchToMouse = true;
    maxTouchPoints = 5;
}

}  // namespace platform
