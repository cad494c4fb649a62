#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's blue balloon (the orange one, Scene15BalonO, is the same balloon with its own key and
// sound). Its body `telo` is dragged within a disc of radius 100 about (10, 50) of the shop, like a
// balloon on a string, with the door shut meanwhile; once let go it rises one unit a frame until the
// shop's ceiling `hit` stops it. The spring's tip bursts it (`pruzinaCheck`): the first burst lets the
// moth out; a burst balloon is hidden for good (its key of the house 1).
class Scene15Balon : public Scene15Prop {
  public:
    static constexpr int SOUND_CHANNEL = 15;
    static constexpr int WHOLE = 0;
    static constexpr int BURST = 1;
    // The body's last frame of the burst.
    static constexpr int BURST_END = 5;
    // The finger in the shop's units: (finger - (FINGER_X, FINGER_Y)) * FINGER_SCALE.
    static constexpr double FINGER_X = 448;
    static constexpr double FINGER_Y = 208;
    static constexpr double FINGER_SCALE = 0.65919;
    // The string's anchor and length.
    static constexpr double ANCHOR_X = 10;
    static constexpr double ANCHOR_Y = 50;
    static constexpr double STRING = 100;
    // The ceiling is tested at (x + CEILING_X, y + CEILING_Y) of the stage for the balloon at (x, y).
    static constexpr int CEILING_X = 448;
    static constexpr int CEILING_Y = 208 - 54;
    // The spring's tip bursts a balloon nearer than this on both axes.
    static constexpr double BURST_REACH = 25;

    Scene15Balon();
    ~Scene15Balon() override;

    // The balloon's place in the shop for a finger at (fingerX, fingerY) of the stage.
    static platform::Point dragPosition(double fingerX, double fingerY);
    // The spring's tip at (x, y) of the shop: bursts the balloon when it is near.
    void pruzinaCheck(int x, int y);
    void exitSceneHandler() override;

    bool isDragging = false;
    bool firstDrag = false;
    bool pruzinaHit = false;

  protected:
    // The orange balloon: its key of the house and its burst sound.
    Scene15Balon(std::string key, std::string burstSound);

    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    void teloDownHandler();
    void balonMoveHandler();
    void balonUpHandler();

    std::string key_;
    std::string burstSound_;
};

}  // namespace verdigrove::level04::entities
