#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 19: level 2's closing film. Input stays blocked while it plays its sound cues over the
// finale music; at its end level 2 is done and the loader starts level 3.
class Level02Scene19 : public Level02SceneBase {
  public:
    static constexpr int MUSIC_CHANNEL = 4;
    // Where the finale music resumes when the level starts in this scene.
    static constexpr int RESUME_MUSIC_MS = 14000;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene19"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void loadNextLevel();
};

}  // namespace verdigrove::level02::scenes
