#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// Scene 21's pig herd (the clip "prasnitec"). On the first visit it tells its story (the child is
// sucked in) and comes to rest at "prase01", snoring; the scene's landing on the branch plays it on:
// the pigs come back, the acorns fall and the sucking clip "prasnitecNasavani" plays until its frame
// 235 sends the herd back to rest. While the child is held (`kastanState` 1) a tap between
// "buttonStart" and "buttonEnd" arms the jump, which starts at the next frame the sucking clip stands
// in a jump window and hands over to the scene's rescue ("21-skok01"); `inJumpCheck` finishes it.
class Scene21Prasnitec : public core::entities::Entity {
  public:
    static constexpr int SUCKING_REST_FRAME = 235;
    static constexpr int NUTS_END_FRAME = 372;
    static constexpr int STORY_CHANNEL = 8;
    static constexpr int SNORE_CHANNEL = 9;
    static constexpr int ACTION_CHANNEL = 10;
    static constexpr double SNORE_VOLUME = 2;
    static constexpr double HOVER_TIME = 0.5;
    static constexpr double FLASH_IN = 0.2;
    static constexpr double FLASH_OUT = 0.4;

    // The sucking clip's frames on which an armed jump starts: 57-64 and 105-125.
    static bool inJumpWindow(int frame) { return (frame > 56 && frame < 65) || (frame > 104 && frame < 126); }

    void exitSceneHandler() override;
    // The tap target shown or hidden; its registration is left alone.
    void disableButton();
    void enableButton();
    // The rescue is over: the jump clip goes, the sucking and the acorns play on.
    void inJumpCheck();

    // A tap has armed the jump and `inJumpCheck` has not finished it yet.
    bool inJump = false;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void reactToLabel();
    void rest();
    void openTapWindow();
    void closeTapWindow();
    void backToRestCheck();
    void jumpCheck();
    int kastanState() const;
    void buttonHandler();
    void buttonOverHandler();
    void buttonOutHandler();
    void hideButton();
};

}  // namespace verdigrove::level03::entities
