#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The frog pond of scene 12 (the scene movie's "zaba"). Each tap on the pond plays one jump to the
// next rest ("jump2", "jump3", "jump4", "animationEnd"), where one more frog sits outside; then each
// frog croaks when tapped, and once all four have been tapped (over any number of visits) they dance
// to "tanecEnd", which gives the card `zaby` the first time. Scene 12's `zabaState` (0-4, only grows)
// and `zabaClicked1` … `zabaClicked4` keep the pond's progress.
class Scene12Zaba : public core::entities::Entity {
  public:
    static constexpr int FROG_COUNT = 4;
    // A frog's croak runs from frame 1; on this frame it is put back.
    static constexpr int FROG_LAST_FRAME = 10;
    static constexpr int WATER_CHANNEL = 11;
    static constexpr int POND_CHANNEL = 12;
    static constexpr int DANCE_CHANNEL = 11;
    // The channel of the first frog's croak; frogs 2-4 use the next ones.
    static constexpr int FIRST_FROG_CHANNEL = 12;
    static constexpr int WATER_START_MS = 500;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    // The first label of the step's frame that has a reaction acts.
    void reactToLabel();
    void buttonHandler();
    void button1Handler();
    void button2Handler();
    void button3Handler();
    void button4Handler();
    // One frog tapped (1-4): it croaks, counts, and may start the dance.
    void frogTapped(int frog);
    void checkTanec();
    // The pond rests at a jump's label: the state it stands for, stopped, the pond tappable again.
    void restAtJump(int state);
    void armFrogs();
    platform::Value& record() const;
};

}  // namespace verdigrove::level03::entities
