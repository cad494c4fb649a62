/*
 * A RootApplication made of three bare sprites, with levelDisplay inside gameContainer. Every hook
 * is a no-op, file URLs are the path unchanged, and the menu always counts as allowed, whatever
 * setAllowMenu is given.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "verdigrove/core/RootApplication.h"

namespace verdigrove::bench {

// The shell as a benchmark needs it: its containers, and nothing that shows or plays.
class BenchRoot : public core::RootApplication {
  public:
    BenchRoot() {
        gameContainer = std::make_shared<platform::Sprite>();
        levelDisplay = std::make_shared<platform::Sprite>();
        menuContainer = std::make_shared<platform::Sprite>();
        gameContainer->addChild(levelDisplay);
    }
    std::string getFileUrl(const std::string& path, const std::string& = "both") override { return path; }
    bool allowMenu() const override { return true; }
    void setAllowMenu(bool) override {}
    void addCards() override {}
    void removeCards() override {}
    void checkCardAchievements() override {}
    void showLoadingAnimation() override {}
    void hideLoadingAnimation() override {}
    void backToMenu() override {}
};

}  // namespace verdigrove::bench
