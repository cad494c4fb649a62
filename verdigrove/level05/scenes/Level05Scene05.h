#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05::scenes {

// The dead end "slepa01" beside the circus clearing (scene 4, its only neighbour), where a gunner
// stands by his cannon. The party rests at the crossroads ("slepa01-krizovatka", exit id 0 while it
// is here) or at the cannon ("slepa01-krizovatka02", exit id 1). A tap on the gunner plays his story
// about a helmet (the gunner's clip hides while the scene timeline draws him); the helmet dragged
// out of the panel onto him ("strelecButton") is put on, and he climbs into the cannon (scene 5's
// `delostrelec` 1, the helmet 20). Pulling the cannon with him inside fires him: card
// "delostrelec", and when his flight ends (his clip's last frame) the party is moved to scene 4
// with exit id 1, once, where the clearing shows his landing. The gunner's clip keeps his frames as
// numbers, not labels: see the constants below.
class Level05Scene05 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 5;
    static constexpr int LANTERNS = 7;
    static constexpr int HELMET_RECORD = 31;
    static constexpr int STORY_CHANNEL = 8;
    static constexpr int CANNON_CHANNEL = 10;
    static constexpr int JUMP_CHANNEL = 11;
    static constexpr int CLIMB_CHANNEL = 12;
    static constexpr int FLIGHT_CHANNEL = 13;
    static constexpr int MUSIC_CHANNEL = 3;
    static constexpr int MUSIC_LOOPS = 10000000;
    // The footsteps of the walk to the cannon fade out after this many frames.
    static constexpr int WALK_STEPS = 16;
    // The gunner's clip: the helmet put on at the crossroads and at the cannon (each with its three
    // sound frames), sitting in the cannon, the flight.
    static constexpr int HELMET_AT_CROSSROADS = 2;
    static constexpr int HELMET_AT_CROSSROADS_END = 181;
    static constexpr int HELMET_AT_CANNON = 182;
    static constexpr int HELMET_AT_CANNON_END = 374;
    static constexpr int IN_CANNON = 375;
    static constexpr int SHOT = 376;
    static constexpr int FLIGHT_SOUND = 404;
    static constexpr int LANDED = 430;
    static constexpr const char* CROSSROADS = "slepa01-krizovatka";
    static constexpr const char* AT_CANNON = "slepa01-krizovatka02";

    Level05Scene05();
    ~Level05Scene05() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene05"; }

    // The helmet's drag out of the panel (null outside the visit).
    const std::shared_ptr<core::InventoryItemDrag>& helmetDrag() const { return prilbaDrag; }
    // The helmet was given during this visit.
    bool itemUsed = false;
    // A tap on the cannon made at the crossroads, repeated when the walk there ends.
    bool gotoDelo = false;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();
    virtual void fEnter2();

    void button4Handler();
    void gotoDeloHandler();
    void deloButtonHandler();
    void strelecButtonHandler();
    void prilbaObjectiveHandler();

  private:
    // The gunner's frame table, acted on once per frame he shows.
    void stepGunner();
    bool atCrossroads() const;
    bool helmetHeld() const;
    bool gunnerReady() const;
    void armGunner();
    // The exit's tap and the gunner's: nothing of the cannon answers on the way out.
    void removeExits() override;
    void leaving() override;

    std::shared_ptr<core::InventoryItemDrag> prilbaDrag;
    // The gunner's frame last acted on (his resting and landing frames act once however long he
    // stays there).
    int gunnerFrame_ = 0;
};

}  // namespace verdigrove::level05::scenes
