#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"
#include "verdigrove/level03/entities/Scene13VyhonokPohyblivy.h"

namespace verdigrove::level03::entities {

// Scene 13's vine puzzle (the clip "vyhonky"): seven swinging shoots, the go button and the main
// shoot's twelve growths, chosen by the poses of shoots 0, 1, 2, 5 and 6. Growths 2-12 each grow one
// of the eleven tendrils for good; growth 1 reaches the lift shoot, whose first growth opens the way
// up to scene 12 (or, with the first child, takes the party up). The lift and all tendrils grown wake
// the summoner (`scenes[13].svolavacState` 1).
//
// The splashes of a growth play on even when the scene is left: they are the sound manager's delayed
// calls. Everything else pending belongs to the puzzle and ends with the scene.
class Scene13Vyhonky : public core::entities::Entity {
  public:
    static constexpr int SHOOTS = 7;
    static constexpr int GROWTHS = 12;
    static constexpr int TENDRILS = 11;
    static constexpr int LIFT_GROWTH = 1;
    // End frames of the growths "vyhonek01_1" … "_12" and of the tendrils "slahoun1" … "11".
    static constexpr std::array<int, GROWTHS> GROWTH_ENDS{184, 81, 81, 81, 81, 80, 87, 110, 99, 87, 81, 85};
    static constexpr std::array<int, TENDRILS> TENDRIL_ENDS{71, 67, 108, 73, 86, 62, 97, 80, 116, 71, 76};
    // The lift shoot stops growing at LIFT_GROWN; later visits show it at LIFT_SHOWN.
    static constexpr int LIFT_GROWN = 184, LIFT_SHOWN = 185;
    // Frames after the lift's first growth: its sound, the climb with the child, the re-arm and the
    // opening of the exit to scene 12.
    static constexpr int LIFT_SOUND_DELAY = 81, GO_UP_DELAY = 75, LIFT_REARM_DELAY = 111, OPEN_12_DELAY = 185;
    static constexpr int SOUND_CHANNEL = 8, LIFT_SOUND_CHANNEL = 10;

    // What growth 2 … 12 grows: its tendril (1 … 11) and, in frames, when the tendril sounds.
    // The puzzle is armed again 30 frames after the sound.
    struct Growth {
        int tendril;
        int soundDelay;
    };
    static constexpr int REARM_AFTER_SOUND = 30;
    static Growth growth(int number);
    // The growth for the poses of shoots 0, 1, 2, 5 and 6 (0 middle, 1 first side, 2 other side).
    static int chooseGrowth(int p0, int p1, int p2, int p5, int p6);
    // The splashes of a growth: (sound 1 … 3, delay in frames), in order; none for another number.
    static std::vector<std::pair<int, int>> splashes(int number);

    Scene13Vyhonky();

    // The shoots' and the go button's visibility.
    void addVyhonkyButtons();
    void removeVyhonkyButtons();
    // The shoots and the go button armed / disarmed (a pending re-arm is cancelled).
    void addAllButtons();
    void removeAllButtons();
    // Re-arms the puzzle after a growth and wakes the summoner when everything has grown.
    void addGoClick();
    void exitSceneHandler() override;

    std::array<std::shared_ptr<Scene13VyhonokPohyblivy>, SHOOTS> vyhonkyPohyblive;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void goHandler();
    void growTendril(int number);
    void growLift();
    void hideAllVyhonekAnimations();
    void playSlahounSound();
    void playWaterSounds(int type);
    void playWaterSound(int index, int delay);
    void vytahSoundDelayHandler();
    void goUpDelayHandler();
    void bambuleDelayHandler();
    // The summoner wakes once the lift and all tendrils have grown; its cocoon moves `delay` frames on.
    void summonerCheck(int delay);
    platform::Value& record() const;
    std::shared_ptr<platform::MovieClip> growthClip(int number) const;
    std::shared_ptr<platform::MovieClip> tendrilClip(int number) const;
};

}  // namespace verdigrove::level03::entities
