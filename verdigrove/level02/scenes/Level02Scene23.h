#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/entities/Scene23Skupinka.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 23, the branch with the fifth key, reached by the bee from scene 14 (or a flight film). The
// arrival stops at its set-up point, where the party (`Scene23Skupinka`) waits to be sent after the
// key; the twig's try opens the branch-growing puzzle. The scene has no exits: the party flies back
// to scene 14 once the key is taken. Every entry writes the auto slot.
class Level02Scene23 : public Level02SceneBase {
  public:
    static constexpr int ARROW_LAST = 59;
    // Where the arrival sound is picked up when no flight started it (ms).
    static constexpr int ARRIVAL_SOUND_START = 5400;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // Called by the party.
    void addSipka();
    void removeSipka();
    void removeKeyButtonListener();
    void changeSceneTo();
    std::shared_ptr<entities::Scene23Skupinka> party() const { return skupinka; }

    std::string className() const override { return "Level02Scene23"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void keyButtonHandler();
    void leave();

    std::shared_ptr<entities::Scene23Skupinka> skupinka;
};

}  // namespace verdigrove::level02::scenes
