#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The shots of scene 3's maze and the key they carry: the scene movie's clip `plodAnimation`. A
// shot named after its hole plays on the clip; shots A, B and D fired while the key rests at the
// right place carry it on (place 0 → 1 → 2 → 3). At place 3 a tap takes the key (key 1 of the
// level) and the scene cheers; the shot that brings the key there awards the card "bunky".
class Scene03PlodAnimation : public verdigrove::core::entities::Entity {
  public:
    Scene03PlodAnimation();

    // Plays the shot `animation` ("A01" … "D04"); `pressure` (the blocked holes) changes nothing.
    void playAnimation(const std::string& animation, int pressure);
    void removeKlicListener();
    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    // The key's part in a shot: "1" for the rest frame, else the shot's letter.
    void checkKlicVisibility(const std::string& otvor);
    // Shows the resting place `place` (0 … 3) alone.
    void showPlace(int place);
    void hidePlaces();
    void reactToFrame();
    // At a shot's end: the key shown at its new place when the shot brought it to `place`.
    void shotEnd(int place);
    void shotStart(char letter, const char* sound);
    void keySound(const char* sound);
    void klicButtonHandler();
    void takeKey();
    int keyShotState() const;
    void setKeyShotState(int value);
    bool klicVisible() const;
};

}  // namespace verdigrove::level02::entities
