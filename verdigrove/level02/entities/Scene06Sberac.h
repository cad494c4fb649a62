#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The picker of scene 6 (clip `sberac`): a tap on it or its hole plays it out to bite off the leaf
// and back to rest on "sberac02", where it waits for the next tap; its first rest gives the card
// `sberac`. It keeps nothing between visits.
class Scene06Sberac : public core::entities::Entity {
  public:
    // The leaf clip `list` is held on this frame of its own timeline.
    static constexpr int LEAF_FRAME = 130;

    Scene06Sberac();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void addButtons();
};

}  // namespace verdigrove::level02::entities
