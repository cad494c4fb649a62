#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06ShooterScene.h"

namespace verdigrove::level06::scenes {

// Scene 6: the first fight of the shooting place, behind the hub's fifth mouth. The party rests at a
// crossroads ("05-rozcesti"): the exit leads back to the hub, the start button down the path
// ("05-cesta01") where five small monsters and a crab of three eyes come at the lantern. The first charge
// comes by itself; the lantern can be touched from "allowNabi" on. A shot aims at the monster's body; a
// hit monster stops and its body dies. A monster at its attack frame is a loss: the fade resets the fight
// and the party stands at the crossroads again. The path's end is the win: on to scene 7.
class Level06Scene06 : public Level06ShooterScene {
  public:
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int NEXT_CHANNEL = 14;
    static constexpr int CRAB = 6;
    static constexpr int FIRST_CHARGE = 4;

    static Rules shooterRules();

    Level06Scene06();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene06"; }

  protected:
    // The crossroads: the exit and the start armed, the place visited.
    void fEnter();
    void addButtons();
    void removeButtons();
    void startHandler();
    void button1Handler();
    void partyFrameHandler(platform::Event& event);
    void fadeCovered() override;
    void logShot(int targetIndex) override;

  private:
    // The first label of the frame's reactions.
    void reactToLabel();
};

}  // namespace verdigrove::level06::scenes
