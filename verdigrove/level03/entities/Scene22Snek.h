#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/Scene22Bubble.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::scenes {
class Level03Scene22;
}

namespace verdigrove::level03::entities {

// Scene 22's snail (the clip "snek"), come from scene 23 (record 23's `snekState` 1 or 2 on its way,
// 3 arrived). Holding the blower ("snekBublifuk.bublifuk") grows a bubble one frame per frame up to
// frame 44; the release blows it off on a random curve for 10 s. A bubble can be popped by the finger
// passing over it from 0.5 s on; each pop tells the hanging creature the bubble's scale.
class Scene22Snek : public core::entities::Entity {
  public:
    static constexpr int BLOWER_FULL = 44;
    static constexpr int BLOWER_LAST = 53;
    static constexpr int SMALL_BLOW_FROM = 46;
    static constexpr int LATE_BLOW_FRAME = 22;
    static constexpr double MAX_SCALE = 6;
    static constexpr double HIT_SCALE = 3;
    static constexpr double START_X = -20, START_Y = -15;
    static constexpr double FLIGHT_SECONDS = 10;
    static constexpr double ARM_DELAY = 0.5;
    static constexpr int REMOVE_FRAMES = 5;
    static constexpr int SQUEEZE_CHANNEL = 8;
    static constexpr int BLOW_CHANNEL = 9;
    static constexpr int POP_CHANNEL = 10;
    static constexpr int ARRIVAL_CHANNEL = 15;

    // A bubble's scale for the blower's frame.
    static double scaleFor(int blowerFrame) { return blowerFrame / double(BLOWER_FULL) * MAX_SCALE; }
    // The index of a stored bubble from a touched object's name ("0", "1", …); anything else none.
    std::optional<size_t> bubbleIndex(const std::string& name) const;

    Scene22Snek();

    void addButton();
    void removeButton();
    // Before the walk-out: no more blowing or popping.
    void removeButtons();
    void removeBubbleButtons();
    void exitSceneHandler() override;

    // The bubbles blown this visit (entries stay after a pop).
    const std::vector<std::shared_ptr<platform::MovieClip>>& blown() const { return bubbles; }
    int bubblesIndex = 0;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void overHandler();
    void outHandler();

  private:
    void buttonDownHandler();
    void mouseUpHandler();
    void bubbleOverHandler();
    void armBubble(size_t index);
    void bubbleRemoveHandler(size_t index);
    void removeBubbleListeners();
    void fly(const std::shared_ptr<platform::MovieClip>& bubble);
    void armBlower();
    std::shared_ptr<platform::MovieClip> blower() const;
    std::shared_ptr<platform::Sprite> blowerButton() const;
    std::shared_ptr<scenes::Level03Scene22> owner() const;
    int snailState() const;

    core::assets::Scene22Bubble Scene22Bubble;
    std::vector<std::shared_ptr<platform::MovieClip>> bubbles;
    int holdTime = 1;
    bool holdDown = false;
};

}  // namespace verdigrove::level03::entities
