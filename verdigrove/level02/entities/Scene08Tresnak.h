#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {
class PomelinIOS;
}

namespace verdigrove::level02::entities {

// The creature of scene 8 (clip `tresnak`): a tap plays its intermezzo with two soundtrack sounds
// on channels 19 and 20, the level's beds faded out, the exits locked and the shell's skip button
// shown; at "musicIn" the beds return and the button goes; at "animationEnd" it rests on frame 1
// again, the card `tresnak` is given (once) and `tresnak2` is set. The skip button jumps to
// "musicIn".
class Scene08Tresnak : public core::entities::Entity {
  public:
    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void skipButtonHandler();
    void removeButtons();

    // Between the tap and "musicIn" (the skip button is shown).
    bool beforeMusicIn() const { return beforeMusicIn_; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void showSkipButton(bool visible);
    static core::PomelinIOS& shell();

    bool beforeMusicIn_ = false;
};

}  // namespace verdigrove::level02::entities
