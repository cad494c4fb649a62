#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene08Tresnak;
}

namespace verdigrove::level02::scenes {

// Scene 8: a dead end off scene 7 (one exit back) with the creature `tresnak`, whose intermezzo the
// shell's skip button can cut short.
class Level02Scene08 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;
    void skipButtonHandler() override;

    std::string className() const override { return "Level02Scene08"; }

    std::shared_ptr<entities::Scene08Tresnak> tresnak;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button7ClickHandler();
};

}  // namespace verdigrove::level02::scenes
