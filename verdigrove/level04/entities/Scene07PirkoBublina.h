#pragma once

#include <array>
#include <memory>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/DreamBubble.h"

namespace verdigrove::level04::entities {

// The feather's dream: the feather floats in a soap bubble after the finger, with a lag, while plain
// bubbles (nine clips, reused in turn) and later evil blobs (nine more) rise from below. The feather's
// bubble pushes plain bubbles aside, plain bubbles push each other and so do blobs. A blob touching the
// feather's bubble, or a plain bubble while on the screen, bursts the feather's bubble; after 1,251
// game frames without a burst the feather falls in its unbroken bubble. Either way the feather comes
// back, done.
//
// Positions are in the game clip, whose origin is the middle of the stage; speeds per frame, rising.
class Scene07PirkoBublina : public DreamBubble {
  public:
    static constexpr int SLOTS = 9;
    static constexpr int GAME_FRAMES = 1250;
    static constexpr int PLAYING = 0;
    static constexpr int BURST = 1;
    static constexpr int TIME_UP = 2;
    static constexpr double FEATHER_RADIUS = 33;
    static constexpr double FEATHER_LAG = 10;
    static constexpr double FEATHER_BAND = 300;
    static constexpr double HALF_WIDTH = 480;
    static constexpr double HALF_HEIGHT = 300;
    // Bubbles and blobs: radius 15 … 49, x −300 … 300, speed 100 / radius.
    static constexpr double RADIUS_SPAN = 35;
    static constexpr double RADIUS_BASE = 15;
    static constexpr double SPAWN_X_SPAN = 600;
    static constexpr double RISE = 100;
    static constexpr double BUBBLE_PARKED = 150;
    static constexpr double BLOB_PARKED = 300;
    // A blob spawned this close to the next bubble's x moves over by SHIFT.
    static constexpr double SHIFT = 50;
    static constexpr double SHIFT_EARLY = 100;
    // A blob touches plain bubbles harmlessly outside this band of heights.
    static constexpr double BLOB_HARMLESS_BELOW = 280;
    static constexpr int SOUND_PAUSE = 25;
    static constexpr int CONTACT_SOUNDS = 4;
    static constexpr int CONTACT_CHANNEL_BASE = 10;
    static constexpr int FALL_CHANNEL = 9;
    static constexpr int BURST_CHANNEL = 15;
    static constexpr int BURST_LET_FRAME = 65;
    static constexpr int BURST_BUBBLE_FRAME = 6;

    // Where a blob spawned at x goes when it is nearer than `distance` to a bubble at `bubbleX`: from
    // below zero it moves right by 50, then, tested afresh, from above zero left by 50.
    static double shiftBlob(double x, double bubbleX, double distance);

    Scene07PirkoBublina();

    std::array<std::shared_ptr<platform::MovieClip>, SLOTS> b{};
    std::array<std::shared_ptr<platform::MovieClip>, SLOTS> z{};
    std::array<int, SLOTS> bRadius{};
    std::array<int, SLOTS> zRadius{};
    std::array<double, SLOTS> bVel{};
    std::array<double, SLOTS> zVel{};
    int bCounter = 0;
    int zCounter = 0;
    int timeCounter = 0;
    int bIndex = 0;
    int zIndex = 0;
    int state = PLAYING;
    int allowSound = 0;
    // One more than the bubble whose touch sounded last (0: none yet); it does not sound twice in a row.
    int lastSound = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;
    void init();
    void deinit();
    void pirkoPohyb();
    void bublinySpawn();
    void bublinyPohyb();

  private:
    void spawnBubble();
    void spawnBlob(double distance);
    void burst();
    void trace(const std::string& line) const;
};

}  // namespace verdigrove::level04::entities
