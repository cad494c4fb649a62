#pragma once

#include <memory>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05::entities {

// The eye of the circus clearing (scene 4), rolling along the clearing: its movie's frames 1 … PLACES
// are its places, MIDDLE the middle. Quick sideways swipes push it (the act for the card "zouzele");
// left alone it is pulled back to the middle, braked there and comes to rest. The ball of scene 9,
// dragged from the panel onto "hitUse", fades in beside it; the eye rolls to the middle, jumps onto
// the ball ("zPrava" or "zLeva") and hands over the submarine. From then on it rolls on its ball.
class Scene04Bulva : public core::entities::Entity {
  public:
    static constexpr int PLACES = 999;
    static constexpr int MIDDLE = 545;
    static constexpr double TOP_PUSH = 20;
    static constexpr double PUSH_SHARE = 1 / 1.5;
    static constexpr double TOP_PULL = 13;
    static constexpr int NEAR = 50;
    static constexpr double BRAKE = 0.93;
    static constexpr double BOUNCE = -0.8;
    // Close to the middle the eye is nudged toward a ball on its way, and jumps from within JUMP_REACH.
    static constexpr double NUDGE = 10;
    static constexpr int JUMP_REACH = 10;
    static constexpr double BALL_SEEN = 0.5;
    static constexpr double BALL_FADE = 0.5;
    static constexpr double BALL_RIGHT_X = -69;
    static constexpr double BALL_RIGHT_Y = 222;
    static constexpr double WALKING = 2;
    static constexpr double VOLUME_STEP = 0.1;
    // The roll on its ball after the jump.
    static constexpr int AFTER_LEFT = 440;
    static constexpr int AFTER_RIGHT = 648;
    static constexpr double AFTER_SPEED = 10;
    static constexpr int ROLL_CHANNEL = 7;
    static constexpr int JUMP_CHANNEL = 6;
    static constexpr const char* ROLL_SOUND = "04chodi_po_mici";
    static constexpr const char* JUMP_SOUND = "04preskok_z_oka_na_mic";
    static constexpr const char* TAKE_SOUND = "04vezmeme_oko";
    static constexpr double JUMP_FADE = 0.2;
    static constexpr double TAKE_DELAY = 1;

    // One roll step without a push: the speed and place after it, and whether the jump starts.
    struct Roll {
        double inFrame;
        double velFrame;
        bool jump;
    };
    static Roll roll(double inFrame, double velFrame, int micUsed, bool ballSeen);
    // The speed after a push of the finger's sideways movement.
    static double push(double velFrame, double fingerVelX);

    Scene04Bulva();
    ~Scene04Bulva() override;

    void exitSceneHandler() override;
    void enableButton() {}
    void disableButton() {}

    // Pushes are taken while true (the circus show clears it).
    bool enabled = true;

    double inFrame() const { return inFrame_; }
    double velFrame() const { return velFrame_; }
    int micUsed() const { return micUsed_; }
    double dragVolume() const { return dragVolume_; }
    const std::shared_ptr<core::InventoryItemDrag>& micDrag() const { return micDrag_; }
    // Puts the eye at a place with a speed (tests and benchmarks).
    void placeAt(double inFrame, double velFrame);

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void enterFrameHandler(platform::Event* event) override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void micObjectiveHandler();
    virtual void preskokHandler();

  private:
    void landed(int inFrame, double velFrame);
    void step(std::shared_ptr<platform::MovieClip> cycle);
    void enableCirkus();
    void takeSoundHandler();

    double inFrame_ = MIDDLE;
    double velFrame_ = 0;
    double dragVolume_ = 0;
    int micUsed_ = 0;
    std::shared_ptr<core::InventoryItemDrag> micDrag_;
};

}  // namespace verdigrove::level05::entities
