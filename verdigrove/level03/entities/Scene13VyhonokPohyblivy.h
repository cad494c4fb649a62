#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

class Scene13Vyhonky;

// One of the seven shoots of scene 13's vine puzzle (`vyhonky.vyhonek02` … `vyhonek08`): a tap swings
// it to its next pose (middle, first side, middle, other side, round again); the pose it comes to rest
// in is stored as `scenes[13].vyhonek<index>State` (0 middle, 1 first side, 2 other side).
class Scene13VyhonokPohyblivy : public core::entities::Entity {
  public:
    static constexpr int MIDDLE = 0, FIRST_SIDE = 1, OTHER_SIDE = 2;
    static constexpr int TAP_CHANNEL = 9;

    // Shoot number 0 … 6; set by the puzzle before the scene.
    int index = 0;
    // The shoot's clip inside "vyhonky" ("vyhonek02" for shoot 0).
    std::string movieName;

    // The shoot's tap sound: "scene13slahoun" and its index, shoot 0 sharing shoot 5's.
    static std::string tapSound(int index);
    // Its state key in `scenes[13]`.
    static std::string stateKey(int index);

    void addButton();
    void removeButton();
    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    // At rest in a pose: stored, stopped, its button armed and the puzzle's buttons shown.
    void rest(int state);
    std::shared_ptr<Scene13Vyhonky> puzzle() const;
};

}  // namespace verdigrove::level03::entities
