#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The porter of house 9 (the scene clip's "nosic"): he walks through the kitchen again and again and
// throws down a pumpkin on every trip. A press on him between "clickStart" and "clickEnd" (`dyne` of
// the house 0 → 1) makes the next pumpkin land and stay (its frame 22) while he waits at "end"; a tap
// on that pumpkin takes it into the bar (`dyne` 10) and he goes on walking. Without the press the
// pumpkin falls away (its frames 23–50) and he starts another trip.
//
// The one-frame jumps and the pumpkin's fade are the prop's own, so they end with the house.
class Scene09Nosic : public verdigrove::core::entities::Entity {
  public:
    static constexpr int HOUSE = 9;
    static constexpr int TAPPED = 1;
    static constexpr int HELD = 10;
    // The pumpkin's clip: it lies on the ground at 22; the fall away runs from 23 to 50.
    static constexpr int PUMPKIN_LANDED = 22;
    static constexpr int PUMPKIN_FALLS = 23;
    static constexpr int PUMPKIN_GONE = 50;
    static constexpr int THROW_CHANNEL = 10;
    static constexpr int PUMPKIN_CHANNEL = 11;
    static constexpr double TAKE_FADE = 1.0;
    static constexpr double EXIT_FADE = 0.3;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void dyneClickHandler();
    void dyneTakeHandler();

  private:
    void reactToLabel();
    void watchPumpkin();
    void pumpkinTaken();
    platform::Value& dyne() const;

    // The pumpkin clip's frame as seen on the previous pass (0: not yet seen).
    int dyneFrame = 0;
    // The press area registered at the last "clickStart": the porter's timeline makes a new one on
    // every trip, so the one of the trip before is let go when the next is registered.
    std::weak_ptr<platform::Sprite> pressArea_;
};

}  // namespace verdigrove::level04::entities
