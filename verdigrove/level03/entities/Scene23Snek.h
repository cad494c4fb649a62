#pragma once

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The snail of scene 23 (the scene clip `snek`). Its clip stands on the frame of its fullness
// (`snekFrame` of the scene-23 record, one more per caught drop); past `FULL_FRAME` it drives away
// (`snekState` 1), hands over the card "snekHru" and holds the scene's exits off until its
// "animationEnd". Each caught drop opens its eye (`oko`) for a while.
class Scene23Snek : public core::entities::Entity {
  public:
    static constexpr int FULL_FRAME = 68;
    static constexpr int EYE_OPEN = 35;
    static constexpr int EYE_CLOSED = 1;
    static constexpr int EYE_OPEN_FRAMES = 75;
    static constexpr int DEPARTURE_CHANNEL = 12;
    // The departure is played twice as loud as a full channel.
    static constexpr double DEPARTURE_VOLUME = 2;
    static constexpr double FADE_OUT = 0.5;

    // The departure: the mask's second frame, the clip played, the exits off, the card.
    void playHandler();
    // Shows the fullness of `snekFrame` (the eye opening when `play`), or leaves when it is past full.
    void gotoFrameHandler(bool play = true);

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    platform::Value& record() const;
    void showMask(int frame) const;
};

}  // namespace verdigrove::level03::entities
