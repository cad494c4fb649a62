#pragma once

// Scene 22 on its movie: the creature's and the snail's clips, a pull with the finger, a hold of the
// snail's blower and a finger passed over a flying bubble.
#include <memory>
#include <string>

#include "Level03TestSupport.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/entities/Scene22Snek.h"
#include "verdigrove/level03/entities/Scene22Vysatec.h"
#include "verdigrove/level03/scenes/Level03Scene22.h"

namespace verdigrove::level03::testing {

class Scene22Test : public Level03SceneTest {
  protected:
    std::shared_ptr<scenes::Level03Scene22> scene22() const { return scene<scenes::Level03Scene22>(); }
    std::shared_ptr<entities::Scene22Vysatec> vysatec() const { return scene22()->vysatec(); }
    std::shared_ptr<entities::Scene22Snek> snek() const { return scene22()->snek(); }
    std::shared_ptr<platform::MovieClip> creature() const { return clip("vysatec"); }
    std::shared_ptr<platform::MovieClip> blower() const { return clip("snek.snekBublifuk.bublifuk"); }

    // A frame label of a clip of the scene movie.
    int labelOf(const std::string& path, const std::string& label) const {
        for (const auto& l : clip(path)->currentLabels())
            if (l.name == label) return l.frame;
        ADD_FAILURE() << "no label " << label << " on " << path;
        return 0;
    }
    // Resumed in scene 22 with the records changed by `prepare`, standing with the exits on (unless
    // the snail is on its way).
    void standInScene22(const Prepare& prepare = {}) {
        resume(22, prepare);
        ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("22-rozcesti"); }, 10));
        tick(2);
    }
    // The finger grabs the creature and moves (dx, dy) from the grab point, staying down.
    void pull(double dx, double dy) {
        auto at = centre("vysatec.button");
        touchBegin(at.x, at.y);
        tick();
        touchMove(at.x + dx, at.y + dy);
        tick();
        grabbed_ = {at.x + dx, at.y + dy};
    }
    void letGo() {
        touchEnd(grabbed_.x, grabbed_.y);
        tick();
    }
    // The blower held for `frames` frames, then released.
    void blow(int frames) {
        auto at = centre("snek.snekBublifuk.bublifuk.button");
        touchBegin(at.x, at.y);
        tick(frames);
        touchEnd(at.x, at.y);
        tick();
    }
    // A finger pressed on an empty spot passes over the bubble of `index`, then lifts.
    void sweepOver(size_t index) {
        auto bubble = snek()->blown().at(index);
        auto bounds = bubble->getBounds(&platform::Player::instance().stage());
        touchBegin(480, 80);
        tick();
        touchMove(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        tick();
        touchEnd(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        tick();
    }
    static void arrived(Records& records) { records[23]["snekState"] = 3; }

    platform::Point grabbed_;
};

}  // namespace verdigrove::level03::testing
