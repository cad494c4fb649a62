#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/entities/Scene06Datlovec.h"
#include "verdigrove/level02/entities/Scene06Sberac.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 6 of level 2: the crossroads between scenes 5 and 9, with the picker in its hole and the
// woodpecker (entities Scene06Sberac and Scene06Datlovec).
class Level02Scene06 : public Level02SceneBase {
  public:
    Level02Scene06();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::shared_ptr<entities::Scene06Sberac> sberac;
    std::shared_ptr<entities::Scene06Datlovec> datlovec;

    std::string className() const override { return "Level02Scene06"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void button5ClickHandler();
    void button9ClickHandler();
    // Both exits: the creatures are disarmed before the party walks out by `walk` to `sceneId`.
    void leave(const std::string& exit, const std::string& walk, int sceneId);
    void removeExits();
};

}  // namespace verdigrove::level02::scenes
