#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene12Jesterka;
}

namespace verdigrove::level02::scenes {

// Scene 12: the desert between scenes 10 and 13. The first time the party has stood at the
// crossroads for 124 frames the orchestrion flies in ("12-hudba01") and plays its loop on channel 11
// on every visit until the lizard chases it away ("12-hudba02": card `orchestrion`). State in
// scene 12's `orchestrion`: 0 not come, 1 here, 2 chased away.
class Level02Scene12 : public Level02SceneBase {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene12"; }

    std::shared_ptr<entities::Scene12Jesterka> jesterka;

    // Frame events left until the orchestrion flies in; 0 when none is pending.
    int orchestrionCounter() const { return orchestrionCounter_; }

  private:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void fEnter();
    void orchestrionArrives();
    void button10ClickHandler();
    void button13ClickHandler();
    // What both exits do first: no arrival during the walk, the exits and the lizard go.
    void leaving(const std::string& button);
    void dropLizard();
    void showLizard(bool visible);

    int orchestrionCounter_ = 0;
};

}  // namespace verdigrove::level02::scenes
