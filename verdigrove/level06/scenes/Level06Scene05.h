#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 5: the knot puzzle, behind the hub's fourth mouth. Four snakes guard a seed in a cocoon; the
// player ties them into one knot by tapping them in turn. Each tap plays the knot built so far, and the
// knot holds only while that animation (and its tug) runs: the next snake must come before its closing
// label, or the snakes untie and the puzzle starts again at "S04-krizovatka01". Only the knot begun
// with snakes 1 and 4 and completed with 2 and 3 holds when the seed is tapped: the snakes tangle, the
// seed is taken, the lantern gets a step brighter, the place is solved and the card "had6" is given.
// A seed tapped on any other knot makes the free snakes lunge, and the knot comes undone.
//
// The stage is `exitId` of record 0 while the party is here: 0 the puzzle, 1 the tangle with the seed
// waiting, 2 the seed taken. Within the puzzle the knot is `pos` ("1" none, "h1+4+3" …, "vyhra" the
// tangle). The taps are `knots()`, the seed's lunges `lunges()`, and where each label of the timeline
// leads is `reactions()`, tested in their order.
class Level06Scene05 : public Level06SceneBase {
  public:
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int SEED_MUSIC_CHANNEL = 2;
    // Snake N's tap sound plays on channel FIRST_SNAKE_CHANNEL + N - 1.
    static constexpr int FIRST_SNAKE_CHANNEL = 6;
    static constexpr int ATTACK_CHANNEL = 10;
    static constexpr int KNOT_CHANNEL = 11;
    static constexpr int UNTIE_CHANNEL = 14;
    static constexpr int TANGLE_CHANNEL = 15;
    static constexpr int SNAKES = 4;
    static constexpr int PUZZLE_STAGE = 0;
    static constexpr int SEED_STAGE = 1;
    static constexpr int TAKEN_STAGE = 2;
    // Seconds the party waits after the seed before it leaves by itself.
    static constexpr double EXIT_WAIT = 40;
    static constexpr double POLLEN_FADE = 0.7;
    static constexpr double SEED_MUSIC_FADE_IN = 2;
    static constexpr double MUSIC_FADE_OUT = 4;

    // A hot-spot set: the flags of "hb1" … "hb4" and "sb" in that order; a shorter set leaves the rest
    // off. An idle-snake set: per snake 1 … 4, 1 shown, 0 hidden a frame later, -1 left as it is.
    using Spots = std::vector<int>;
    using SnakeShow = std::array<int, SNAKES>;
    static constexpr SnakeShow KEEP_SNAKES = {-1, -1, -1, -1};

    // A tap on snake `snake` in one of the knots `from`: the animation it plays, the knot it makes, the
    // hot spots it enables (none: the set stays withdrawn), its knot sound (2–4, 0 none) and the idle
    // snakes.
    struct Knot {
        std::vector<std::string> from;
        int snake;
        std::string animation;
        std::string to;
        Spots spots;
        int knotSound;
        SnakeShow snakes;
    };
    static const std::vector<Knot>& knots();

    // A seed tapped on one of the knots `from`: the lunge it plays and the idle snakes.
    struct Lunge {
        std::vector<std::string> from;
        std::string animation;
        SnakeShow snakes;
    };
    static const std::vector<Lunge>& lunges();

    // The reactions to the timeline's labels.
    enum class Move {
        PUZZLE,       // the puzzle's idle frame (`fEnter1`)
        LEAVE,        // the walk-out's end: to the hub
        SOLVED,       // the final's end: the light a step up, the place solved, to the hub
        RESTART,      // back to the idle frame (the taps withdrawn first when `withdraw`)
        PLAY,         // on to `next`
        TANGLE,       // the full knot holds: the tangle plays, its sound loops
        SEED,         // the tangle's rest with the seed waiting (`fEnter2`)
        EXIT,         // the seed taken, the party waits (`fExit`)
        POLLEN_OUT,   // the cocoon's pollen fades
        ATTACK,       // a lunge's bite
        LIGHT_UP,     // the shown light a step up
        SNAKES_ONLY,  // only the idle snakes
        WITHDRAW      // the taps withdrawn
    };
    struct Reaction {
        std::string label;
        Move move;
        std::string next = "";
        // Withdraw the taps, show the still party, play the untie sound.
        bool withdraw = false;
        bool show = false;
        bool untie = false;
        SnakeShow snakes = KEEP_SNAKES;
    };
    static const std::vector<Reaction>& reactions();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene05"; }

    // The knot as the taps have tied it.
    const std::string& knot() const { return pos; }
    // The light the scene's lanterns show.
    int light() const { return lSvetlo; }

  protected:
    int lSvetlo = 0;
    std::string pos;
    // The lantern clips whose light is still to be set in this frame.
    int fl = 0;
    int fl2 = 0;
    int flv = 0;
    int flz = 0;
    int fls = 0;

    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event);
    void hVisOne(std::shared_ptr<platform::MovieClip> snake, bool visible);
    void hVis(const SnakeShow& snakes);
    // The puzzle's idle frame, the tangle's rest, the wait after the seed.
    virtual void fEnter1();
    virtual void fEnter2();
    virtual void fExit();
    void addButtons1();
    void removeButtons1();
    void addButtonsH(const Spots& flags);
    void removeButtonsH();
    void uzolSound(int n);
    void sbHandler();
    void h1Handler();
    void h2Handler();
    void h3Handler();
    void h4Handler();
    void button1Handler();
    void exitHandler();

  private:
    void snakeHandler(int snake);
    // True when the party has left the scene.
    bool react(const Reaction& reaction);
    void restart(bool withdraw);
    void setStatikVisible(bool visible);
    void showLight(int& flag, const std::string& lanternPath, const std::string& lightPath);
};

}  // namespace verdigrove::level06::scenes
