#pragma once

#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// Scene 10's glutton (the clip "zrout"): a tap on the leaf or the bee sends the bee on its flight
// (a halt at "list2", then past the glutton at "gotoZrout"); a tap on the glutton ("kousnuti.button")
// plays its snap "kousnuti". A snap on its frames 2 to 49 when the bee passes catches it: the gulp,
// eight shakes of the leaf and the card "zrout"; otherwise the bee halts at "zrout-nic" and flies
// back to the start. No state outlives the visit but the card.
class Scene10Zrout : public core::entities::Entity {
  public:
    // The snap catches the bee while its clip stands on these frames.
    static constexpr int CATCH_FIRST = 2;
    static constexpr int CATCH_LAST = 49;
    // The snap's last frame; it is reset to rest (frame 1) there.
    static constexpr int SNAP_END = 73;
    static constexpr int BEE_CHANNEL = 8;
    static constexpr int LEAF_CHANNEL = 9;
    static constexpr int GLUTTON_CHANNEL = 10;

    // A snap on `snapFrame` when the bee passes catches it.
    static bool catches(int snapFrame) { return snapFrame >= CATCH_FIRST && snapFrame <= CATCH_LAST; }

    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonPlayHandler();
    void kousnutiHandler();
    void armBee(const char* leaf, const char* bee);
    void armSnap();
    void disarmSnap();
    void fadeBee(double seconds);
    void shake(int loops = 0);
    void backToRest(double beeFade);
};

}  // namespace verdigrove::level03::entities
