#pragma once

#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level01::entities {

// The fly on the leaf of scene 8 (clip `muska`): each of two taps on the leaf (`listButton`) plays
// one segment; the step reached is kept in scene 8's `muskaStateId` (0 rest, 1 at frame 90, 2 at
// frame 252 for good).
class Scene08Muska : public core::entities::Entity {
  public:
    static constexpr int FIRST_STOP = 90;
    static constexpr int LAST_STOP = 252;

    Scene08Muska();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void listButtonHandler();
    platform::Value& record() const;
};

}  // namespace verdigrove::level01::entities
