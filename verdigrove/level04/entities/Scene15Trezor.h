#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's safe with the idol ("modla") inside, a mop and a bucket beside it. The wheel turned
// unlocks it (`trezor` of the house 1 when the wheel stands at 90), a tap on the door (or the wheel)
// swings the door open (2 at the door's frame 13), knocking over the mop and the bucket if they still
// stand; a tap on the idol puts it into the bar (`modla` 10, the card "modla"). The mop and the bucket
// also fall on their own taps. The idol's tap is armed whatever the door does: the door lies above the
// idol, so while it is closed a touch there finds the door.
class Scene15Trezor : public Scene15Prop {
  public:
    static constexpr int WHEEL_CHANNEL = 10;
    static constexpr int DOOR_CHANNEL = 10;
    static constexpr int IDOL_CHANNEL = 10;
    static constexpr int MOP_CHANNEL = 13;
    static constexpr int BUCKET_CHANNEL = 14;
    // The sub-clips' end frames, and the idol's place once it is taken.
    static constexpr int WHEEL_UNLOCKED = 90;
    static constexpr int DOOR_OPEN = 13;
    static constexpr int MOP_FALLEN = 20;
    static constexpr int BUCKET_OVER = 11;
    static constexpr int IDOL_TAKEN = 26;
    static constexpr int IDOL_GONE = 25;
    // `trezor` of the house.
    static constexpr int LOCKED = 0;
    static constexpr int UNLOCKED = 1;
    static constexpr int OPEN = 2;

    Scene15Trezor();
    ~Scene15Trezor() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void koloHandler();
    void dvereButtonHandler();
    void mopHandler();
    void kyblHandler();
    void modlaHandler();
    void armDoor();
    // The sub-clip has come to `end` on this pass (it stands there, `seen` held another frame).
    bool arrived(const std::shared_ptr<platform::MovieClip>& sub, int seen, int end) const;

    int koloFrame = 1;
    int kyblFrame = 1;
    int mopFrame = 1;
    int dvereFrame = 1;
    int modlaFrame = 1;
};

}  // namespace verdigrove::level04::entities
