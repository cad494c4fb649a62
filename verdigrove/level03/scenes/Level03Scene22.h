#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene22Snek;
class Scene22Vysatec;
}  // namespace verdigrove::level03::entities

namespace verdigrove::level03::scenes {

// Scene 22: a crossroads between scenes 17 and 23 with two props, the hanging creature "vysatec"
// (pulled by the finger, shaken by popped bubbles) and the snail "snek" that blows the bubbles once it
// has come from scene 23. A hard enough shake drops the beetle "plasicka", which is collected here.
// While the snail is on its way the exits stay off until it has arrived.
class Level03Scene22 : public Level03SceneBase {
  public:
    // The beetle's collect animation ends here.
    static constexpr int PLASICKA_TAKEN_FRAME = 32;
    static constexpr int PLASICKA_CHANNEL = 15;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The exits switched on (the arrival at the crossroads, or the snail's arrival).
    void addTravelButtons();
    // The beetle has fallen: shown and tappable.
    void plasickaDownHandler();

    const std::shared_ptr<entities::Scene22Vysatec>& vysatec() const { return vysatec_; }
    const std::shared_ptr<entities::Scene22Snek>& snek() const { return snek_; }

    // Whether the props may bring the exits back; false while the creature is busy.
    bool isTravelAllowed = false;

    std::string className() const override { return "Level03Scene22"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);

  private:
    void fEnter();
    void button17ClickHandler();
    void button23ClickHandler();
    void plasickaClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    platform::Value& record() const;

    std::shared_ptr<entities::Scene22Vysatec> vysatec_;
    std::shared_ptr<entities::Scene22Snek> snek_;
};

}  // namespace verdigrove::level03::scenes
