#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::entities {
class Scene04Bonzaie;
}

namespace verdigrove::level04::scenes {

// House 4: the bonsai stand (`Scene04Bonzaie`, the scene movie's "bonzaie") with its six small trees;
// grown, they start the stand's animation, which brings the bees, two rockets, a large bonsai,
// fruiting bodies and a lantern into the garden, each a prop of its own, and gives the card
// "zahradnik". The stand and its props open and shut the door through `allowDvere` and
// `disallowDvere` while they play.
class Level04Scene04 : public HouseScene {
  public:
    Level04Scene04();
    ~Level04Scene04() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene04"; }

    // The stand, from the set-up to the teardown.
    const std::shared_ptr<entities::Scene04Bonzaie>& stand() const { return bonzaie; }

  protected:
    void partyFrameHandler(platform::Event& event) override;

  private:
    std::shared_ptr<entities::Scene04Bonzaie> bonzaie;
};

}  // namespace verdigrove::level04::scenes
