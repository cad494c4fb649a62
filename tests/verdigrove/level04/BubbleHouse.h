#pragma once

// A stand-in for the drunkards' house that runs one dream bubble, for the bubbles' tests and
// benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieBuilder.h"
#include "verdigrove/level04/entities/DreamBubble.h"
#include "verdigrove/level04/entities/DreamBubbleHost.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::testing {

// The house's part for a bubble: it drives the game (frame executor after its own frame, the enter
// executor on "enterFrame" while `driving`), takes the member back and tears the game down with itself.
class BubbleHouse : public scenes::Level04SceneBase, public entities::DreamBubbleHost {
  public:
    struct Back {
        std::string character;
        bool finished;
        friend bool operator==(const Back&, const Back&) = default;
    };

    void enterSceneHandler(bool moveToNextFrame = false) override {
        LevelScene::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        gotoFrameStop(labelFrame("D07"));
        listen(platform::Event::FRAME_CONSTRUCTED, &BubbleHouse::frameHandler);
        listen(platform::Event::ENTER_FRAME, &BubbleHouse::enterFrameHandler);
    }
    template <class G>
    std::shared_ptr<G> start() {
        auto made = createEntity<G>();
        game = made;
        return made;
    }
    void back(const std::string& character, bool finished) override {
        backs.push_back({character, finished});
        drop();
    }
    void removeListeners() override {
        LevelScene::removeListeners();
        drop();
    }
    std::string className() const override { return "BubbleHouse"; }

    // The house movie: "D07" stopped on frame 2, the game clip (its symbol already built, named after
    // the clip) on frames 2 and 3 with its origin on the middle of the stage.
    static void placeGame(platform::MovieBuilder& b, const std::string& clip) {
        b.timeline().frames(3).label("D07", 2).stop(2);
        b.timeline().place(clip, clip).frames(2, 3).at(480, 300);
    }

    std::shared_ptr<entities::DreamBubble> game;
    std::vector<Back> backs;
    bool driving = true;

  private:
    void drop() {
        if (!game) return;
        game->exitSceneHandler();
        game = nullptr;
    }
    void frameHandler(platform::Event& event) {
        frameStep();
        if (game) game->movieFrameExecutor();
        sceneFrameHandler(&event);
    }
    void enterFrameHandler(platform::Event&) {
        if (game && driving) game->enterFrameExecutor();
    }
};

}  // namespace verdigrove::level04::testing
