#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene21Prasnitec;
}

namespace verdigrove::level03::scenes {

// Scene 21: the crossroads with the pig herd, between scenes 20 and 25, with two standing spots
// ("21-rozcesti01", `exitId` 0; "21-rozcesti02", `exitId` 1). From the second spot the party jumps
// onto the branch (`vetevButton`, armed while the herd rests), whose landing sets the herd going; a
// well-timed tap on the herd (Scene21Prasnitec) makes the party jump onto a pig and free the third
// child: `kastanState` 2, the children counter, the celebration (19 s, ended by the level) and the
// card "prasnitec".
class Level03Scene21 : public Level03SceneBase {
  public:
    static constexpr int BRANCH_CHANNEL = 15;
    static constexpr int CHILD_CHANNEL = 14;
    static constexpr int CELEBRATION_CHANNEL = 5;
    static constexpr int CHEER_CHANNEL = 18;
    static constexpr int BED_CHANNEL = 3;
    // The silent second layer that the herd fades up while the acorns are sucked.
    static constexpr int SUCKING_BED_CHANNEL = 4;
    static constexpr double CELEBRATION_SECONDS = 19;

    Level03Scene21();
    ~Level03Scene21() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene21"; }

    // The herd at rest: arms the branch when the party stands at the second spot.
    void allowVetevButton();
    // The scene's frame of the rescue jump, which the herd starts.
    void playRescue();

    std::shared_ptr<entities::Scene21Prasnitec> prasnitec;

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void setUp();
    void chooseWalkIn();
    void reactToLabel();
    void stopAtSecondSpot();
    void celebrate();
    void fEnter();
    void fEnterB();
    void armVetev();
    void disarm(std::initializer_list<const char*> names);
    void button20ClickHandler();
    void button25ClickHandler();
    void button21aClickHandler();
    void button21bClickHandler();
    void vetevButtonHandler();
    bool atFirstSpot() const;
    // The first steps of every walk away from a spot.
    void startWalk(const std::string& button);
};

}  // namespace verdigrove::level03::scenes
