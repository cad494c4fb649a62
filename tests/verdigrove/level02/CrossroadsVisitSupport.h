#pragma once

// What the tests of level 2's scenes 1, 2, 4 and 5 add to the level's scene fixture: the party's
// standing frames, shown clips, and a game left to the menu and continued from the auto slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Level02TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LabelTable.h"

namespace verdigrove::level02::testing {

class CrossroadsVisitTest : public Level02SceneTest {
  protected:
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    // A label's frame in a clip's own timeline (0 when absent).
    static int labelIn(const std::shared_ptr<platform::MovieClip>& clip, const std::string& label) {
        return core::LabelTable::of(clip)->frame(label);
    }
    bool travelAllowed() const { return level_->currentScene->travelButtonsAllowed(); }
    // The touch begin (a tap fires on it) and the frame that delivers it; `lift` ends the touch.
    void touchOn(const std::string& path) {
        touched_ = centre(path);
        touchBegin(touched_.x, touched_.y);
        tick();
    }
    void lift() {
        touchEnd(touched_.x, touched_.y);
        tick();
    }

    // Back to the menu, then the game continued from the auto slot as the intro screen does it.
    std::shared_ptr<VisitLevel02> resumeFromAutoSlot() {
        auto slot = core::DataSaver::instance()->loadData("slotAuto");
        root->backToMenu();
        level_.reset();
        tick(5);
        auto world = core::WorldModel::instance();
        world->levels.at(0) = slot["levels"][size_t{0}];
        world->levels.at(2) = slot["levels"][size_t{2}];
        level_ = startLevel02<VisitLevel02>();
        if (!level_) ADD_FAILURE() << "level 2 did not start from the auto slot";
        return level_;
    }

    platform::Point touched_;
};

}  // namespace verdigrove::level02::testing
