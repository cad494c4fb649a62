#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 9: a dead-end glade off scene 10. The first mayfly hatches when tapped; from the next visit
// on a swarm of fourteen mayflies shows, the card `jepice` is given and the swarm's music plays.
class Level01Scene09 : public Level01SceneBase {
  public:
    Level01Scene09();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene09"; }

    // The first mayfly hatched during this visit.
    bool firstJepiceClicked = false;

  protected:
    void partyFrameHandler(platform::Event& event);
    void sceneFrameHandler(platform::Event* event = nullptr) override;
    void fEnter();
    void enterOtherJepice();
    void invisibleOtherJepice();

  private:
    void button10ClickHandler();
    void jepiceButtonHandler();
    void vyletiJepiceSound();
    void jepice2ClickHandler();
    void jepice5ClickHandler();
    void jepice15ClickHandler();
    void jepice3OverHandler();
    void jepice10OverHandler();
    void jepice11OverHandler();
    void jepice12OverHandler();
    void jepice4OverHandler();
    void jepice6OverHandler();
    void jepice7OverHandler();
    void jepice8OverHandler();
    void jepice9OverHandler();
    void jepice13OverHandler();
    void jepice14OverHandler();
    void oneTime(int mayfly);
    void repeatable(int mayfly);

    using Handler = void (Level01Scene09::*)();
    // The tap or finger-over handler of mayfly 2 … 15.
    static Handler handlerOf(int mayfly);
};

}  // namespace verdigrove::level01::scenes
