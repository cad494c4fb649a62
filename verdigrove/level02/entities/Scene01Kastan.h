#pragma once

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The storyteller of scene 1 (clip `kastan`, tap area `button`). It comes in and waits; tapped, it
// tells its story (the beds cross-fade to the nature bed meanwhile), lets the party travel and
// leaves for good. Its progress is scene 1's `kastanState`: 0 not arrived, 1 waiting, 2 telling,
// 3 gone.
class Scene01Kastan : public core::entities::Entity {
  public:
    Scene01Kastan();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The tap area shown or hidden (nothing when the clip has none).
    void enableButton();
    void disableButton();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    platform::Value& state() const;
    void setSceneTravelButtonsAllowed(bool value) const;
    void setButtonVisible(bool value) const;
};

}  // namespace verdigrove::level02::entities
