#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 14, the lock. The party stands at R1 ("14-rozcesti01") or R2 ("14-rozcesti02") and walks
// between them; R3 is a dead end from which it is chased back to R1 (card "zloun"). At R1 the key
// calls the bee to scene 23 (card "vcela" on the way back); with the five keys of the level the
// lock opens ("14-final01") and the party goes on to scene 24. `exitId` of record 0 keeps the
// place (0 R1, 1 R2); `finalAnim` of record 14 is 1 once the lock has been opened.
class Level02Scene14 : public Level02SceneBase {
  public:
    Level02Scene14();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene14"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void fEnter();
    void fEnterR2();
    void button14ClickHandler();
    void button14R2ClickHandler();
    void buttonR2bClickHandler();
    void buttonR1ClickHandler();
    void buttonR3ClickHandler();
    void klicButtonClickHandler();
    void zamokButtonClickHandler();
    void zamokButtonClickHandler2();

    // The hot spots a place may have armed, all removed (and hidden).
    void removeHotSpots();
    // A walk inside the scene from a tapped exit.
    void walkInside(const char* button, const std::string& label, int stepsFade);
    // Leaving for scene 15 by `walk` on the run clip.
    void leaveTo15(const std::string& walk);
    bool allKeysFound() const;
    void awardSceneCard(const std::string& key);

    bool autoKey = false;
};

}  // namespace verdigrove::level02::scenes
