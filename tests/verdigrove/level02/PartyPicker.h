#pragma once

// The level's party picker in the scene tests: opened by a tap on a scene's hot spot, then a tap on
// one member button ("l", "v", "h", "m", "p").
#include <gtest/gtest.h>

#include <string>

#include "Level02TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace verdigrove::level02::testing {

class PartyPickerTest : public Level02SceneTest {
  protected:
    bool pickerOpen() const { return level_->skupinkaVyber && level_->skupinkaVyber->parent(); }
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    // Opens the picker with a tap on `opener` and taps the member's button (two frames: the touch and
    // its release).
    void choose(const std::string& opener, const std::string& member) {
        tapOn(opener);
        advance(0.5);
        ASSERT_TRUE(pickerOpen()) << "the picker opens on " << opener;
        auto button = level_->skupinkaVyber->getChildByName(member);
        ASSERT_TRUE(button) << member;
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
};

}  // namespace verdigrove::level02::testing
