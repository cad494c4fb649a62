#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class ForestBird;
class Scene17Duch;
class Scene18Hnizdo;
class Scene18Ptak03;
class Scene18PtakLoop;
}  // namespace verdigrove::level02::entities

namespace verdigrove::level02::scenes {

// Scene 17, a dead end off scene 16 among birds and nests, where the ghost's chase ends: its eggs
// hatch and a key lies in a nest (the level's fourth key). It keeps the forest ambience playing.
class Level02Scene17 : public Level02SceneBase {
  public:
    Level02Scene17();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;
    // The party cheers the key (called by the ghost a second after the key was taken).
    void juchuHandler();

    std::string className() const override { return "Level02Scene17"; }

    std::shared_ptr<entities::Scene18PtakLoop> ptak01, ptak02, ptak04, ptak05, ptak06;
    std::shared_ptr<entities::Scene18Ptak03> ptak03, ptak07;
    std::shared_ptr<entities::Scene17Duch> duch;
    std::shared_ptr<entities::Scene18Hnizdo> hnizdo01, hnizdo02;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void removeEntityButtons();
    void button16ClickHandler();
    // The birds that stay out of sight while the party walks.
    void showWalkHiddenBirds(bool visible);
    // The seven birds that are set up, in the scene's order.
    std::vector<std::shared_ptr<entities::ForestBird>> birds() const;
};

}  // namespace verdigrove::level02::scenes
