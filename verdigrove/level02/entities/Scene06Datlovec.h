#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The woodpecker of scene 6 (clip `datlovec`): it pecks in an idle loop; each tap makes it eat the
// next of three meals (worm, insect, giant beetle: scene 6's `datlovec` 0, 1, 2), the first and the
// third giving the cards `datlovec` and `parazit`. A meal resumes the loop on frame 1 or 81.
class Scene06Datlovec : public core::entities::Entity {
  public:
    // The clip's places: where the loop pecks, and where a meal taken early in the loop is eaten.
    static constexpr double REST_X = 332;
    static constexpr double REST_Y = 439;
    static constexpr double EARLY_X = 242;
    static constexpr double EARLY_Y = 482;
    // A tap in the middle of a turn waits this many frames before the meal starts.
    static constexpr int TURN_DELAY = 9;

    Scene06Datlovec();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

    int lastFrame = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void playDatlovec();
    void positionDatlovec();
    void positionBackDatlovec();
    // The end of a meal: the tap comes back and the next meal is `next`.
    void mealEnd(int next);
};

}  // namespace verdigrove::level02::entities
