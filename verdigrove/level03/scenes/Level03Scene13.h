#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/entities/Scene13Vyhonky.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 13 of level 3: the vine clearing under scene 12, with the vine puzzle (Scene13Vyhonky), the
// summoner in its cocoon and the exits to 12 (once the lift has grown), 14 and 15. The crab chase of
// scenes 24 and 12 lands the party here.
//
// Summoner (`scenes[13].svolavacState`): 0 asleep, 1 the puzzle solved (the cocoon can be tapped),
// 3 tapped (the summoning plays), 2 summoned: the lights are out, the walks use the run clip of "runs"
// and scenes 12, 14 and 15 show their dark backgrounds.
//
// Music: four looped layers on channels 4-7, mixed by the puzzle's go taps (`clicks` modulo 9) until
// the summoner wakes; after the summoning a dark bed (12) and a lights loop (14), which follow the
// party into scenes 14 and 15 at half volume, panned, and end on the way up to scene 12.
class Level03Scene13 : public Level03SceneBase {
  public:
    static constexpr int LAYER_CHANNELS = 4;
    static constexpr int FIRST_LAYER = 4;
    static constexpr int DARK_CHANNEL = 12, DRAGONFLY_CHANNEL = 13, LIGHTS_CHANNEL = 14, DUSK_CHANNEL = 15;
    static constexpr int MIX_ROWS = 9;
    // The cocoon: it waits to be tapped at ARMED, opens from OPENING and ends at LAST.
    static constexpr int BAMBULE_WAKING = 18, BAMBULE_ARMING = 19, BAMBULE_ARMED = 20, BAMBULE_OPENING = 21,
                         BAMBULE_LAST = 452;
    static constexpr int SUMMONED = 2, SUMMONING = 3, SOLVED = 1;

    // The volume of layers 1-4 for a tap count.
    static std::array<double, LAYER_CHANNELS> mix(int clicks);

    Level03Scene13();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;
    void enterMusicHandler() override;
    void initSvolavacMusic();
    // One use of the puzzle's go button.
    void clicksHandler();
    // The lift has grown without the child: the way up opens.
    void allowTo12WithoutKastan();

    // The vine puzzle, from the set-up to the teardown.
    std::shared_ptr<entities::Scene13Vyhonky> vyhonky;

    std::string className() const override { return "Level03Scene13"; }

  private:
    void setUp();
    void arrive();
    void initNormalMusic();
    void partyFrameHandler(platform::Event& event);
    void reactToLabel(const std::string& label);
    void fEnter();
    void fEnter2();
    void kastanHandler();
    void svolavacButtonHandler();
    void button12ClickHandler();
    void button14ClickHandler();
    void button15ClickHandler();
    void leave(const std::string& exit, const std::string& walk, int sceneId);
    // The party takes the child up the lift from `label`.
    void climbWithChild(const std::string& label);
    void armExits(bool withWayUp, bool setUpList = true);
    void removeTaps();
    void stepBambule();
    void endMusic();
    platform::Value& record() const { return sceneRecord(13); }
    int summoner() const;
    bool childWithParty() const;
};

}  // namespace verdigrove::level03::scenes
