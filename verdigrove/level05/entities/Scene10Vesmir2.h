#pragma once

#include <memory>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

class Scene10Planetka1;
class Scene10Planetka2;
class Scene10Planetka3;
class Scene10Planetka4;
class Scene10Planetka5;
class Scene10Planetka6;

// Open space on scene 10's far side ("vesmir2"), the six planets' container: hidden while the growth
// stands, it plays its reveal when the growth bursts, showing the planets as its timeline passes
// "p13", "p2", "p4", "p5" and "p6", and stands at "end" on later visits. It makes the planets and runs
// their frame passes.
class Scene10Vesmir2 : public core::entities::Entity {
  public:
    Scene10Vesmir2();
    ~Scene10Vesmir2() override;

    std::shared_ptr<Scene10Planetka1> planetka1;
    std::shared_ptr<Scene10Planetka2> planetka2;
    std::shared_ptr<Scene10Planetka3> planetka3;
    std::shared_ptr<Scene10Planetka4> planetka4;
    std::shared_ptr<Scene10Planetka5> planetka5;
    std::shared_ptr<Scene10Planetka6> planetka6;

    void show();
    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void sunDeaf();
};

}  // namespace verdigrove::level05::entities
