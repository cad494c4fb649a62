#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The jumping thorn bush of scene 13 (clip `bodlinovecSkakaci`): a tap plays its short animation
// with two sounds and counts as a click of the desert music; it takes taps again once it is over.
class Scene13BodlinovecSkakaci : public core::entities::Entity {
  public:
    static constexpr int CHANNEL = 13;

    Scene13BodlinovecSkakaci();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level02::entities
