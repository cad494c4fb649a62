#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06ShooterScene.h"

namespace verdigrove::level06::scenes {

// Scene 8: the last fight and the boss. Twenty monsters move at the lantern along the scene's timeline:
// a horde of nineteen and the boss "z18", whose seventeen eyes are its hit points. Every charge needs a
// touch on the lantern "l2"; a shot aims at the monster clip itself, the boss is hit from 110 away. A
// monster unhit at its collision label ("c" + N) is a loss, and the fight replays from the last
// checkpoint, `exitId` of record 0 saved to the auto slot: 1 the horde beaten (the seed leads on to the
// boss alone), 2 the boss beaten before its attack (the seed after the boss), 3 the exit reached. The exit
// (a tap, or 26 s) gives the card "chlupatice6"; at "end" the lantern is a step brighter, the place is
// solved and the party goes back to the hub.
class Level06Scene08 : public Level06ShooterScene {
  public:
    static constexpr int MONSTERS = 20;
    static constexpr int BOSS = 18;
    static constexpr int BOSS_EYES = 17;
    static constexpr int FIGHT_FRAME = 3;
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int SEED_MUSIC_CHANNEL = 2;
    static constexpr int HORDE_CHANNEL = 14;
    static constexpr int MOUTH_CHANNEL = 11;
    static constexpr int STARTLE_CHANNEL = 18;
    static constexpr int BOSS_BODY_REST = 600;
    // Seconds the exit waits for a tap.
    static constexpr double EXIT_WAIT = 26;
    // The checkpoints (`exitId`).
    enum Checkpoint { FIGHT, HORDE_BEATEN, BOSS_BEATEN, EXIT };

    static Rules shooterRules();

    Level06Scene08();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene08"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void fExit();
    void hordaCheck();
    void seminkoButtonHandler();
    void seminko2ButtonHandler();
    void exitHandler();
    void resetMonsters() override;
    void monsterDead(int monster) override;
    void toughKilled(int monster) override;
    void fadeCovered() override;

  private:
    // True when the party has left the scene.
    bool reactToLabel();
    void hideMonsters(bool keepBoss);
    void checkpoint(int exitId);
    int exitId() const;
};

}  // namespace verdigrove::level06::scenes
