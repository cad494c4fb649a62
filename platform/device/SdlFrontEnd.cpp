/*
 * Ties a Player to one SDL window. The constructor sizes the window and a backing bitmap from the
 * stage, shows the fresh bitmap once, and installs draw as the player's renderer until the
 * destructor clears it. Each draw renders the stage into the bitmap, presents it and calls the
 * optional afterFrame hook.
 */
#include "platform/device/SdlFrontEnd.h"

#include <SDL.h>

#include "platform/display/Stage.h"
#include "platform/render/BitmapData.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Player.h"
#include "platform/runtime/RealTimeDriver.h"

namespace platform {

SdlFrontEnd::SdlFrontEnd(Player& player, Settings settings)
    : player_(player),
      settings_(std::move(settings)),
      window_(settings_.title, player.stage().stageWidth(), player.stage().stageHeight(), settings_.scale),
      mouse_(player.touch(), window_.windowId(), window_.width(), window_.height(), settings_.scale),
      picture_(std::make_shared<BitmapData>(window_.width(), window_.height(), false, settings_.background)) {
    window_.present(*picture_);
    player_.setRenderer([this](Stage& stage) { draw(stage); });
}

SdlFrontEnd::~SdlFrontEnd() {
    // Cleared so the player cannot call draw on a destroyed front end.
    player_.setRenderer(nullptr);
}

void SdlFrontEnd::draw(Stage& stage) {
    Renderer::renderStage(stage, *picture_, settings_.background);
    window_.present(*picture_);
    if (settings_.afterFrame) settings_.afterFrame(stage);
}

bool SdlFrontEnd::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Mouse events go to the touch input and never count as a close.
        if (mouse_.handle(event)) continue;
        const bool closing = event.type == SDL_QUIT ||
                             (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                              event.window.windowID == window_.windowId());
        if (closing) closed_ = true;
    }
    return !closed_;
}

void SdlFrontEnd::run(uint64_t frames, const std::function<bool()>& keepGoing) {
    // pumpEvents runs first and short-circuits, so a closed window ends the run without asking
    // keepGoing.
    RealTimeDriver(player_).run(frames, [&] { return pumpEvents() && (!keepGoing || keepGoing()); });
}

}  // namespace platform
