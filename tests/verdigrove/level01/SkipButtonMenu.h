#pragma once

// A menu double for the scenes that show or hide the shell's skip button: the test menu has no menu
// movie, so it keeps the button's state itself.
#include <memory>

#include "../core/LevelTestSupport.h"

namespace verdigrove::level01::testing {

class SkipButtonMenu : public core::testing::RecordingMenu {
  public:
    void displaySkipButton() override {
        ++shown;
        visible = true;
    }
    void hideSkipButton() override {
        ++hidden;
        visible = false;
    }

    // Puts a fresh one in place of the shell's menu.
    static std::shared_ptr<SkipButtonMenu> install(core::PomelinIOS& root) {
        auto menu = std::make_shared<SkipButtonMenu>();
        root.menuHandler = menu;
        return menu;
    }

    int shown = 0;
    int hidden = 0;
    bool visible = false;
};

}  // namespace verdigrove::level01::testing
