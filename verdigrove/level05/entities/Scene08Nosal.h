#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The long-nosed creature of the crossroads "roz04" (scene 8), rocking a baby: its clip loops from
// frame 1 to "gotoStart" with the rocking sound on channel 8, and every few loops it sings the lullaby
// or hushes (a random choice). A tap (armed by the scene once the party rests) turns the exits off and
// starts the story at the end of the current loop: the baby cries, the creature runs off and back, the
// baby falls asleep. At "end" record 8's `nosal5` becomes 1, the scene tests the card "nosal5", and
// the tap and the exits come back.
class Scene08Nosal : public core::entities::Entity {
  public:
    static constexpr int ROCKING_CHANNEL = 8;
    static constexpr int CRYING_CHANNEL = 9;
    static constexpr int STEPS_CHANNEL = 10;
    static constexpr int VOICE_CHANNEL = 11;
    static constexpr double ROCKING_FADE_IN = 0.5;
    static constexpr int ROCKING_LOOPS = 1000000;
    static constexpr double FADE = 0.1;
    static constexpr int CRYING_LOOPS = 3;
    // Loops until the next song: at binding, after a lullaby, after a hush.
    static constexpr int FIRST_SONG = 2;
    static constexpr int AFTER_LULLABY = 10;
    static constexpr int AFTER_HUSH = 3;
    // A draw above this sings the lullaby, else the creature hushes.
    static constexpr double LULLABY_ABOVE = 0.5;

    Scene08Nosal();
    ~Scene08Nosal() override;

    void exitSceneHandler() override;
    void addButton();
    void removeButton();

    bool buttonClicked = false;
    int loopCounterSound = 0;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    void songChoice();
    void storyEnd();
};

}  // namespace verdigrove::level05::entities
