#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/assets/BlankCircle.h"
#include "verdigrove/level01/StrandField.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 1, where a new game begins: seven seeds to open one by one, then the closing sequence that
// hands over to the film "introB" (or, skipped, straight to scene 6). The scene has no exits.
// Its 63 hair strands follow the finger with the strand update of level 1, run here on the scene's
// own copy of the state and with touch circles instead of a fixed reach.
class Level01Scene01 : public Level01SceneBase, public StrandField {
  public:
    // The scene timeline's frame where the closing sequence starts.
    static constexpr int CLOSING_FRAME = 8;
    static constexpr int SEEDS = 7;
    static constexpr int STRANDS = 63;

    Level01Scene01();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void skipButtonHandler() override;
    void removeListeners() override;
    // A tap on one of the seeds' hot spots `s1Button` … `s7Button`.
    void seedCLickHandler();

    std::string className() const override { return "Level01Scene01"; }

    int nextMusicChannel = 0;
    int lastChannelRozsviceni = 8;
    core::assets::BlankCircle BlankCircle;
    std::vector<std::shared_ptr<platform::Sprite>> blankCircles;

  protected:
    void frameHandler(platform::Event& event);
    void loopMusic();
    void returnStrand(size_t i) override;

  private:
    void createChloupky();
    void enterFramehandler(platform::Event& event);
    void updateStrand(size_t i);
    void skipToScene06();
};

}  // namespace verdigrove::level01::scenes
