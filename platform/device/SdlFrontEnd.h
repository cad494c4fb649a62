#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/SdlMouseTouch.h"
#include "platform/device/SdlWindow.h"

namespace platform {

class BitmapData;
class Player;
class Stage;

// The player on a desktop: a window showing the stage as the renderer draws it at the end of every
// tick, the left mouse button as the device's finger, and the window's close box. While it lives it
// is the player's renderer.
class SdlFrontEnd {
  public:
    struct Settings {
        std::string title;
        double scale = 1;
        uint32_t background = 0xFFFFFFFF;  // 0xAARRGGBB behind the stage, as in snapshots
        // Runs after each picture is shown.
        std::function<void(Stage&)> afterFrame;
    };

    // Opens a window of the stage's size times `scale`; throws platform::Error when it cannot.
    SdlFrontEnd(Player& player, Settings settings);
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Hands the window's waiting events on: the mouse to the player's touch input (delivered at the
    // next tick), a close to closed(). False once the window was closed.
    bool pumpEvents();
    bool closed() const { return closed_; }

    // Ticks the player paced to real time until `frames` ticks ran (0: no limit), the window is
    // closed or `keepGoing` says no; events are pumped before every tick.
    void run(uint64_t frames, const std::function<bool()>& keepGoing = {});

    // The picture of the last tick, as the window shows it.
    const BitmapData& picture() const { return *picture_; }
    SdlWindow& window() { return window_; }
    SdlMouseTouch& mouse() { return mouse_; }

  private:
    void draw(Stage& stage);

    Player& player_;
    Settings settings_;
    SdlWindow window_;
    SdlMouseTouch mouse_;
    std::shared_ptr<BitmapData> picture_;
    bool closed_ = false;
};

}  // namespace platform
