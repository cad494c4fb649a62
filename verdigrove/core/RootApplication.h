#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace verdigrove::core {

class MenuHandler;

// What the level, its scenes and the level loader need of the main application object. The shell
// (PomelinIOS) implements it; tests give a small double. Kept apart from the shell so that the level
// framework can be built and tested without the menus, videos and start-up sequence.
class RootApplication : public platform::Sprite {
  public:
    // Containers built by the shell: the level's scene and picker layers go into levelDisplay, its
    // HUD layers into gameContainer, its click blocker into menuContainer.
    std::shared_ptr<platform::Sprite> gameContainer;
    std::shared_ptr<platform::Sprite> levelDisplay;
    std::shared_ptr<platform::Sprite> menuContainer;
    std::shared_ptr<MenuHandler> menuHandler;

    // The URL of a file given relative to the application directory; `obb` is ignored.
    virtual std::string getFileUrl(const std::string& path, const std::string& obb = "both") = 0;

    virtual bool allowMenu() const = 0;
    virtual void setAllowMenu(bool value) = 0;

    // The card album.
    virtual void addCards() = 0;
    virtual void removeCards() = 0;
    virtual void checkCardAchievements() = 0;

    virtual void showLoadingAnimation() = 0;
    virtual void hideLoadingAnimation() = 0;

    // Unloads the running level, if any, and shows the intro screen again.
    virtual void backToMenu() = 0;

    std::string className() const override { return "RootApplication"; }
};

}  // namespace verdigrove::core
