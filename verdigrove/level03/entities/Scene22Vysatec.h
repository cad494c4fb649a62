#pragma once

#include <memory>
#include <string>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::scenes {
class Level03Scene22;
}

namespace verdigrove::level03::entities {

// Scene 22's hanging creature (the clip "vysatec"): the finger pulls it (sideways swings the body
// "telo", down stretches it over the poses 2-36, far down jolts the beetle "plasickaEnter" to the
// branch's edge); released it slides back, or snaps back from a far pull. Popped bubbles shake it:
// a small shake above scale 1.8, a big one from 5; the second big shake with the beetle on the edge
// drops it (the scene shows it on the ground) and gives the card "vysatec".
class Scene22Vysatec : public core::entities::Entity {
  public:
    static constexpr int TELO_REST = 50;
    static constexpr int TELO_LAST = 100;
    // The stretched poses of a pull; the last one jolts the beetle.
    static constexpr int POSE_FIRST = 2;
    static constexpr int POSE_LAST = 36;
    // A release from a pose up to this one slides back, a farther one snaps back.
    static constexpr int SLIDE_LAST_POSE = 29;
    static constexpr int PLASICKA_EDGE = 22;
    static constexpr int HLAVA_REST = 50;
    static constexpr int HLAVA_WOBBLE1 = 102, HLAVA_WOBBLE1_END = 114;
    static constexpr int HLAVA_WOBBLE2 = 115, HLAVA_WOBBLE2_END = 128;
    static constexpr int HLAVA_JERK = 15;
    static constexpr double SMALL_SHAKE_SCALE = 1.8;
    static constexpr double BIG_SHAKE_SCALE = 5;
    static constexpr int SHAKE_CHANNEL = 12;
    static constexpr int PLASICKA_CHANNEL = 13;
    static constexpr int CRY_CHANNEL = 14;
    static constexpr int POP_CHANNEL = 10;

    // The body's frame for a finger `dx` stage units beside the grab point.
    static int teloFrameFor(double dx);
    // The pose for a finger `dy` below the grab point (before the beetle's jolt caps it).
    static int poseFor(double dy);

    // A popped bubble of `scale` hits the creature (the position is not read).
    void snekHandler(int bubbleX, int bubbleY, double scale);
    // Before the walk-out: no more grabs.
    void removeButtons();
    void exitSceneHandler() override;

    // The finger's place (stage units, truncated) at the grab; 0 when idle.
    int startDragX = 0;
    int startDragY = 0;
    bool isAnimating = false;
    bool isDragging = false;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void buttonDownHandler();
    void mouseMoveHandler();
    void mouseUpHandler();
    void vysatecBack();
    void vysatecBack2();
    void pull();
    void release();
    void endPullByBubble();
    void shake(const std::string& label, const std::string& sound);
    void cry(const std::string& first, const std::string& second);
    void playIdle();
    void stopListening();
    void armButton();
    void showBody(bool shown);
    void stepHead();
    void setExits(bool allowed);
    void setBlowerShown(bool shown);
    int snailState() const;
    platform::Value& record() const;
    std::shared_ptr<scenes::Level03Scene22> owner() const;
    // Runs a handler's body; an error ends it with `prefix` and the trace on the debug console.
    void guarded(const char* prefix, void (Scene22Vysatec::*body)());

    int moveFrame = 1;
    int teloFrame = TELO_REST;
    int lastTeloFrame = TELO_REST;
    int lastFrameDifference = 0;
    bool animatePlasicka = false;
    bool animateHlava = false;
};

}  // namespace verdigrove::level03::entities
