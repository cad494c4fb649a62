#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::entities {
class Scene08Muska;
class Scene08Jezek;
}  // namespace verdigrove::level01::entities

namespace verdigrove::level01::scenes {

// Scene 8, the crossroads: exits to scenes 10, 7, 4 (two paths) and 6, armed while the movie waits
// on "08-start". Two twigs (half of the card `vetvicka`, with scene 10), the creature `soukac` (its
// card comes on the visit after it fell), two loose leaves, the fly and the hedgehog.
class Level01Scene08 : public Level01SceneBase {
  public:
    Level01Scene08();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene08"; }

    std::shared_ptr<entities::Scene08Muska> muska;
    std::shared_ptr<entities::Scene08Jezek> jezek;

  protected:
    void partyFrameHandler(platform::Event& event);
    void sceneFrameHandler(platform::Event* event = nullptr) override;
    void addSceneButtonListeners();
    void removeSceneButtonListeners();
    void vetevCheck();

  private:
    void button10ClickHandler();
    void button7ClickHandler();
    void button4ClickHandler();
    void button4bClickHandler();
    void button6ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk);
    void vetev01ButtonClickHandler();
    void vetev02ButtonClickHandler();
    void bend(int twig);
    void soukacButtonClickHandler();
    void listClipButtonHandler();
    void listClip2ButtonHandler();
    void flowerSounds(const std::string& twig, int channel, std::initializer_list<int> fadeIn,
                      std::initializer_list<int> fadeOut);
};

}  // namespace verdigrove::level01::scenes
