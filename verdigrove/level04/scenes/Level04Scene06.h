#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 6: the collector. Twelve pictures hang on the wall (`sbirka`): a finger swings one about its
// hook and on release it springs back, creaking when swung far. Picture 8 hides a coin, which falls
// when the picture swings past +30 or -55 degrees and is then picked up into the bar. The collector
// keeps chicken 4 in a frame: a tap on him or on the frame plays his story; the bonsai hat dragged
// from the bar onto him trades it for the chicken and the card "sberatel".
class Level04Scene06 : public HouseScene {
  public:
    static constexpr int HOUSE = 6;
    // The wall's place on the stage: a picture's hook seen by the finger.
    static constexpr int HOOK_OFFSET_X = 475;
    static constexpr int HOOK_OFFSET_Y = 301;
    static constexpr int PICTURES = 12;
    // Picture 8 drops its coin when swung beyond these (strictly).
    static constexpr double COIN_ABOVE = 30;
    static constexpr double COIN_BELOW = -55;
    // A release beyond 45 degrees creaks; beyond 90 with the other creak.
    static constexpr double CREAK_RELEASE = 45;
    static constexpr double LOUD_CREAK_RELEASE = 90;
    // The chance of a creak on each move of a swing, and its loudness.
    static constexpr double CREAK_CHANCE = 0.04;
    static constexpr double CREAK_VOLUME = 0.5;
    static constexpr double SPRING_BACK = 1.0;
    // The coin clip: lying on the floor at 68-70; its pick-up `body` is put away at 27.
    static constexpr int COIN_LANDED = 68;
    static constexpr int COIN_SETTLING = 69;
    static constexpr int COIN_RESTING = 70;
    static constexpr int COIN_PICKED = 26;
    static constexpr int COIN_GONE = 27;
    static constexpr int CHICKEN_STOP = 27;

    static constexpr int STORY_CHANNEL = 10;
    static constexpr int CHICKEN_CHANNEL = 11;
    static constexpr int COIN_CHANNEL = 12;
    static constexpr int CREAK_CHANNEL = 13;
    static constexpr int CREAK2_CHANNEL = 14;
    static constexpr int COIN_FALL_CHANNEL = 15;
    static constexpr int CHEER_CHANNEL = 18;

    // Picture 8 at this rotation drops its coin (when it still holds it).
    static bool coinFalls(double rotation);
    // The creak a release at this rotation plays: its channel, or 0 for none.
    static int releaseCreakChannel(double rotation);

    Level04Scene06();
    ~Level04Scene06() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene06"; }

    // The picture being swung (null between swings).
    std::shared_ptr<platform::DisplayObject> swung() const { return sbirkaDragTarget; }
    // The bonsai hat's drag from the bar onto the collector.
    const std::shared_ptr<core::InventoryItemDrag>& hatDrag() const { return bonzaiDrag; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void enterFrameHandler(platform::Event& event);
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    void initSbirka();
    void sbirkaDragStartHandler();
    void sbirkaMoveHandler();
    void sbirkaUpHandler();
    void bonzaiObjectiveHandler();
    void sberatelButtonHandler();
    void minceTakeHandler();
    void tradeComplete();
    void closeCollector();
    void stopSwinging();
    std::shared_ptr<platform::MovieClip> coin() const;
    platform::Value& coinKey() const;
    int bonzai() const;

    std::shared_ptr<core::InventoryItemDrag> bonzaiDrag;
    std::shared_ptr<platform::DisplayObject> sbirkaDragTarget;
    int sbirkaDragRotation = 0;
    std::string sbirkaDragName;
};

}  // namespace verdigrove::level04::scenes
