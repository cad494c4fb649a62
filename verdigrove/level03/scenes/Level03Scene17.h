#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene17Skakavec;
}

namespace verdigrove::level03::scenes {

// Scene 17, a meadow with three crossroads, six exits (four to scene 16, one each to 18 and 22), the
// grasshopper behind its leaves and its burrow. When the grasshopper jumps into the burrow the party
// follows it; inside, the player pokes it and pushes on until the party comes out at crossroads 3
// (card "skakavec"). While the party is here `scenes[0].exitId` holds its place: 0-2 the crossroads,
// 3 inside the burrow, so that a level restored here stands where it stood.
class Level03Scene17 : public Level03SceneBase {
  public:
    static constexpr int SONG_CHANNEL = 7;
    static constexpr int HOP_CHANNEL = 8;
    static constexpr int CUE_CHANNEL = 9;
    static constexpr int BURROW_CHANNEL = 10;
    static constexpr int SCRATCH_CHANNEL = 15;
    static constexpr int JUMP_CHANNEL = 18;
    // The place code in `exitId` while the party is inside the burrow.
    static constexpr int INSIDE_BURROW = 3;
    // Frames of the burrow grasshopper's body `telo`: its chewing loop ends on 118, a poke plays
    // 119-180.
    static constexpr int TELO_LOOP_END = 118;
    static constexpr int TELO_POKE = 119;
    static constexpr int TELO_POKE_END = 180;

    // A departure: the walk on the run clip, the scene it leads to and the exit id given there.
    struct Departure {
        std::string walk;
        int sceneId = 0;
        int exitId = 0;
    };

    Level03Scene17();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene17"; }

    // The grasshopper's jump into the burrow has ended: the party follows from the crossroads it
    // stands at; the exits go off either way.
    void gotoNora();

    // The walk out by `exit` ("button16a" …) from crossroads `place` (0-2); an unknown exit has none.
    static Departure departure(const std::string& exit, int place);

    std::shared_ptr<entities::Scene17Skakavec> skakavec;

  private:
    void setUp();
    void arrive();
    void enterBurrow();
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    void reactToLabels();
    void followTelo();
    void fEnter1();
    void fEnter2();
    void fEnter3();
    void armCrossroads(int place);
    void leaveBy(const std::string& exit);
    void button16aClickHandler();
    void button16aaClickHandler();
    void button16bClickHandler();
    void button16bbClickHandler();
    void button18ClickHandler();
    void button22ClickHandler();
    void skakavecNoraHandler();
    void skakavecNoraVetevHandler();
    void removeExits();
    void setLeavesVisible(bool shown);
    // The crossroads the scene clip stands at (0-2), or -1.
    int place() const;

    // The body frame last followed: one reaction per frame shown, however often passes re-enter.
    int teloFrame_ = 0;
};

}  // namespace verdigrove::level03::scenes
