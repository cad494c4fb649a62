#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 9: the outro. The party arrives before the monster and waits at "fEnter"; a tap on either of
// its two areas starts the ending animation with the menu withdrawn, and at "end" the shell's outro
// film starts, which moves the party on to the epilogue (scene 10) when it ends or is skipped. The scene
// itself never changes the scene; a later entry stands at the waiting frame at once.
class Level06Scene09 : public Level06SceneBase {
  public:
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int TAP_CHANNEL = 12;
    // The film starts this many frames after "end", the timeline plays on behind it after FILM_RESUME.
    static constexpr int FILM_DELAY = 1;
    static constexpr int FILM_RESUME = 8;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene09"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    // The waiting frame: the visit marked, the monster's tap areas armed.
    void fEnter();
    void buttonHandler();

  private:
    void playOutro();
    void playOn();
};

}  // namespace verdigrove::level06::scenes
