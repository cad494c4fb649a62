#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::scenes {

// Scene 11, a dead end off scene 10 where the level's first feather is won: the party picker (the
// party button, or the feather itself while it is there) lets each member try; only the twig's
// first try wins it (card `hrusky`, the objectives bar, a celebration). Two squeaking pears, a
// leaf and a second travel button that plays "11-pirko01".
class Level01Scene11 : public Level01SceneBase {
  public:
    Level01Scene11();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level01Scene11"; }

    // The party picker's set-up: where its group starts and what each member does.
    std::shared_ptr<core::GroupSelectObject> groupSelectObject;

  protected:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void addButtonListeners();
    void removeButtonListeners();

    void panLampionClickHandler(platform::Event& event);
    void panVetevClickHandler(platform::Event& event);
    void panHoubaClickHandler(platform::Event& event);
    void panMakoviceClickHandler(platform::Event& event);
    void panPirkoClickHandler(platform::Event& event);

  private:
    void skupinkaSelectHandler();
    void pirkoClickHandler();
    void gotoPirkoClickHandler();
    void listButtonHandler();
    void hruska01ClickHandler();
    void hruska02ClickHandler();
    void button10ClickHandler();
    // Back to the rest frame; the next tick arms the hot spots there.
    void goToRest();
    void celebrate();
    // An attempt of a member: hot spots off, its animation, its sound on channel 9.
    void attempt(const std::string& label, const std::string& sound);
};

}  // namespace verdigrove::level01::scenes
