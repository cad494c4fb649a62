#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/events/SceneWatcherEvent.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::entities {
class Scene10Pavouk;
}

namespace verdigrove::level01::scenes {

// Scene 10, a crossing to scenes 8, 9 and 11 whose exits are armed while the movie waits on
// "10-start". Four twigs (with scene 8's two they give the card `vetvicka`), flowers and a
// bumblebee with their sounds, and the spider.
class Level01Scene10 : public Level01SceneBase {
  public:
    Level01Scene10();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene10"; }

    std::shared_ptr<entities::Scene10Pavouk> pavouk;

  protected:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void vetevCheck();
    void swVetevStopHandler(core::events::SceneWatcherEvent& event);

  private:
    void button8ClickHandler();
    void button9ClickHandler();
    void button11ClickHandler();
    void leaveBy(const std::string& handler, const std::string& button, const std::string& walk);
    void vetev01ButtonClickHandler();
    void vetev02ButtonClickHandler();
    void vetev03ButtonClickHandler();
    void vetev04ButtonClickHandler();
    // Twigs 1, 2 and 4: one bend each.
    void bendOnce(int twig);
    // A watcher that stops the twig at the end of its bend (and, for twig 3, at its next label).
    void watchBend(const std::string& twig, bool atLabel);
    void flowerSounds(int twig, int channel, std::initializer_list<int> fadeIn,
                      std::initializer_list<int> fadeOut);
};

}  // namespace verdigrove::level01::scenes
