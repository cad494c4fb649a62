#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The climber of scene 27, the clip "zelvak1". Its tongue pokes out in the idle loop ("buttonStart" …
// "buttonEnd"); tapped then, the climber waits at "horolezec-jazyk" and the tongue follows the finger:
// the head turns towards it, the tongue's length follows the distance, the body takes one of 60 poses
// by the finger's x and each band of length has its own sound. Two frames in a row beyond 240 units
// pull the scene's big creature ("zelvak3") out: card "zelvak", record 27's `zelvak` 1, later the
// seed. Record 27's `zelvak` 2 (settled) shows the creature out at once and the seed while not taken.
class Scene27Zelvak : public core::entities::Entity {
  public:
    static constexpr int RECORD = 27;
    static constexpr int SEED_INVENTORY_RECORD = 6;
    static constexpr int OUT = 1;
    static constexpr int SETTLED = 2;
    static constexpr int SEED_TAKEN = 10;
    static constexpr int BIG_SETTLED_FRAME = 2097;
    static constexpr int SEED_LAST_TAKE_FRAME = 34;
    static constexpr int SEED_GONE_FRAME = 35;
    // The head's reference point, from the head's position.
    static constexpr int HEAD_OFFSET_X = 624;
    static constexpr int HEAD_OFFSET_Y = -9;
    static constexpr int REACH = 240;
    static constexpr int FRAMES_BEYOND_REACH = 2;
    static constexpr int TONGUE_CHANNEL = 9;
    static constexpr int CREATURE_CHANNEL = 10;
    static constexpr int FALL_CHANNEL = 8;
    static constexpr int QUAKE_CHANNEL = 11;
    static constexpr int SEED_CHANNEL = 15;
    static constexpr int BAND_LOOPS = 100000;
    static constexpr int TONGUE_BACK_MS = 4300;
    static constexpr const char* TONGUE_SOUND = "27vyplazne_zatahne_jazyk";
    static constexpr const char* CARD = "zelvak";

    // The drag's arithmetic, one frame's worth.
    // The finger's x taken to the body's scale: capped at 60 on the right, -58 in the left zone.
    static int fingerX(double mouseX);
    static bool leftZone(int x) { return x <= -59; }
    // The body's pose (1 … 60) for a finger x from `fingerX`.
    static int pose(int x) { return int(x * 0.5 + 30); }
    // The stretch band 1 … 6 of a length 1 … 240.
    static int band(int length);
    // The head's rotation a fifth of the way towards `rot` (clamped to ±60), truncated.
    static int smoothRotation(int current, int rot);

    Scene27Zelvak();
    ~Scene27Zelvak() override;

    void exitSceneHandler() override;

    int hlavaRotation = 0;
    int dragCounter = 0;
    int tahaniSound = 0;
    int lastTahaniSound = 0;
    bool tahaniVlevo = false;

    // The handlers, public for the tests that drive them.
    virtual void buttonHandler();
    virtual void upHandler();
    virtual void peckaHandler();

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    platform::Value& record(int index) const;
    void setTravel(bool allowed) const;
    void endDrag();
    void comeOut();
};

}  // namespace verdigrove::level05::entities
