#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The walking cactus bush of scene 13 (clip `kaktusak`): it walks slowly into the scene; a tap
// makes it hop (a click of the desert music, card "kaktusak"), after which it walks in again from
// beyond the right edge. Frame 1 is its walking pose, frame 2 its pose after the walk.
class Scene13Kaktusak : public core::entities::Entity {
  public:
    static constexpr double WALK_SECONDS = 8;
    static constexpr double WALK_X = 842;
    static constexpr double WALK_Y = 197.2;
    static constexpr double START_X = 970.6;
    static constexpr double START_Y = 314.3;
    static constexpr int WALK_CHANNEL = 15;

    Scene13Kaktusak();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void walk();
    void tweenStop();
    void buttonHandler();
};

}  // namespace verdigrove::level02::entities
