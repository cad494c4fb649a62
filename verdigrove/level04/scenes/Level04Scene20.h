#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 20, the crossroads in the ant nest, between the two streets (V01: scene 18, V02: scene 19) and
// the dark tunnel (scene 21). A cork closes the tunnel: the finger pulls `spunt` down, and once it
// has gone more than 20 units below where it touched the cork pops; the tunnel's exit opens when the
// cork's animation reaches its frame 33, for good (`spuntOut` of record 20 true; later visits show the
// cork pulled out, frame 34). The streets' music "18podklad" on channel 6 runs on from the streets.
class Level04Scene20 : public Level04SceneBase {
  public:
    static constexpr int V01 = 18;
    static constexpr int V02 = 19;
    static constexpr int NEST = 20;
    static constexpr int TUNNEL = 21;
    static constexpr int CORK_OPEN = 33;
    static constexpr int CORK_PULLED = 34;
    static constexpr int PULL = 20;
    static constexpr int STREET_MUSIC_CHANNEL = 6;

    // The finger at `y` has pulled the cork out from a touch at `startY` (both in stage units, y down):
    // more than PULL units below the touch's whole-unit position.
    static bool corkPops(double startY, double y);

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene20"; }

  private:
    bool spuntOut() const;
    void partyFrameHandler(platform::Event& event);
    bool reactToLabel();
    void watchCork();
    void fEnter();
    void leaveNest(const std::string& tapped, bool street);
    void buttonV01Handler();
    void buttonV02Handler();
    void buttonMravHandler();
    void spuntButtonDownHandler();
    void spuntMoveHandler();
    void spuntUpHandler();
    void armAllExits();

    int spuntStartY = 0;
    // The cork's frame seen on the last pass (its frames act once each).
    int corkFrame_ = 0;
};

}  // namespace verdigrove::level04::scenes
