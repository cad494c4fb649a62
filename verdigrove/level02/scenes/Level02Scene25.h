#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/entities/Scene25Moon.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 25, the poppy head's wish: two taps on the swing send the party to the moon (card
// "mesic"), a tap on the moon lets it fall back, and it returns to the genie of scene 24. Every
// visit replays the whole story, the card taken back on entry and awarded again at the moon.
class Level02Scene25 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    const std::shared_ptr<entities::Scene25Moon>& moon() const { return _moon; }

    std::string className() const override { return "Level02Scene25"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void buttonHandler();
    void showLeaves(bool visible);

    std::shared_ptr<entities::Scene25Moon> _moon;
};

}  // namespace verdigrove::level02::scenes
