#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06ShooterScene.h"

namespace verdigrove::level06::scenes {

// Scene 7: the second fight, among the mushrooms. Every playing clip is a child of the mushrooms clip
// ("houby"), whose own timeline brings the seven monsters out one after the other and gives each a
// deadline; the fight starts by itself at frame 3 and every charge needs a touch on the lantern. Monster
// 1 takes two hits, monster 7 (the big mushroom, hidden until it comes out) five. A monster still unhit
// at its deadline is a loss that sends the party back to scene 6; the scene's "end" leads on to scene 8.
class Level06Scene07 : public Level06ShooterScene {
  public:
    static constexpr int MONSTERS = 7;
    static constexpr int SESTA = 1;
    static constexpr int VELKA = 7;
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int NEXT_CHANNEL = 14;
    static constexpr int FIGHT_FRAME = 3;
    static constexpr int VELKA_BODY_REST = 32;

    // When monster N comes out on the mushrooms' timeline, and its deadline, at N - 1.
    static const std::vector<int>& comeOutFrames();
    static const std::vector<int>& deadlines();
    static Rules shooterRules();

    Level06Scene07();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene07"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void comeOut() override;
    void fadeCovered() override;
    void resetMonsters() override;
    void logHit(int monster) override;
};

}  // namespace verdigrove::level06::scenes
