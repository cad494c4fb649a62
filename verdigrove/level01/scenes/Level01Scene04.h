#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level01/scenes/Level01SceneBase.h"

namespace verdigrove::level01::entities {
class Scene04Ulita;
}

namespace verdigrove::level01::scenes {

// Scene 4, between scenes 8, 5 and 3. The feather that flew off in scene 5 falls into the hollow
// here; the party picker lets each member try its luck at the hollow, the lantern pulls out a snail
// shell, and blowing the shell brings the level's second feather out. Two of the attempts give
// cards, the shell a third.
class Level01Scene04 : public Level01SceneBase {
  public:
    Level01Scene04();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    // The shell was tapped while the feather is still inside: it is blown and the feather comes out.
    void shellBlowHandler();

    std::string className() const override { return "Level01Scene04"; }

    std::shared_ptr<entities::Scene04Ulita> ulita;
    std::shared_ptr<core::GroupSelectObject> groupSelectObject;

  protected:
    void partyFrameHandler(platform::Event& event);
    void fEnterFrom8To5();
    void fEnterFrom5To8();
    void fEnterTo3();
    void fPirkoInHole();
    void addPartyClickListeners();
    void removePartyClickListeners();

  private:
    void buttonFrom8To5ClickHandler();
    void buttonFrom8To8ClickHandler();
    void button5From5To8ClickHandler();
    void button8From5To8ClickHandler();
    void button3ClickHandler();
    void button8ClickHandler();
    void skupinkaSelectHandler();
    void panLampionButtonClickHandler(platform::Event& event);
    void panVetevButtonClickHandler(platform::Event& event);
    void panHoubaButtonClickHandler(platform::Event& event);
    void panPirkoButtonClickHandler(platform::Event& event);
    void panMakoviceButtonClickHandler(platform::Event& event);

    // The path exits (`button5`, `button8`) or the hollow's (`button3`, `button8b`), armed.
    void armExits(const char* first, platform::Callback firstHandler, const char* second,
                  platform::Callback secondHandler, bool wakeUp);
    // Both exits of a pair unregistered and hidden, the walk-out started from `tapped`.
    void leave(const char* first, const char* second, const char* tapped, const std::string& walk,
               bool atHollow);
    // What every attempt at the hollow does first.
    void startAttempt();
    void stopAtPirko01();
    void celebrate();
    std::shared_ptr<platform::Sprite> ulitaBonus() const;
};

}  // namespace verdigrove::level01::scenes
