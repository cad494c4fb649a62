#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class ForestBird;
class Scene18Duch;
class Scene18Hnizdo;
class Scene18Ptak01;
class Scene18Ptak03;
class Scene18Ptak04;
class Scene18Ptak05;
class Scene18PtakLoop;
}  // namespace verdigrove::level02::entities

namespace verdigrove::level02::scenes {

// Scene 18, a dead end off scene 16 with five birds, two nests and the ghost where its chase begins.
// It starts or keeps the forest ambience and leaves it playing for scene 16.
class Level02Scene18 : public Level02SceneBase {
  public:
    Level02Scene18();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene18"; }

    std::shared_ptr<entities::Scene18Ptak01> ptak01;
    std::shared_ptr<entities::Scene18PtakLoop> ptak02;
    std::shared_ptr<entities::Scene18Ptak03> ptak03;
    std::shared_ptr<entities::Scene18Ptak04> ptak04;
    std::shared_ptr<entities::Scene18Ptak05> ptak05;
    std::shared_ptr<entities::Scene18Duch> duch;
    std::shared_ptr<entities::Scene18Hnizdo> s18hnizdo01, s18hnizdo02;

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void removeEntityButtons();
    void button16ClickHandler();
    // The birds and nests that are set up, in the scene's order.
    std::vector<std::shared_ptr<entities::ForestBird>> birds() const;
};

}  // namespace verdigrove::level02::scenes
