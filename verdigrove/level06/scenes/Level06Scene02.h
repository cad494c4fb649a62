#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 2: the crossroads of four junctions, behind the hub's first mouth. At a junction a tap on a
// party member starts its walk and arms the second choices; a second tap during the walk picks where it
// goes (`nextPath`); the walk's end decides the follow-up, and the follow-up's end moves the party to
// another junction, back to this one, into the junction's closing, out to the hub, or, with the seed at
// junction 4, into the success sequence: the victory wait (card "strazce6"), the lantern a step
// brighter and the place solved.
//
// The stage reached is `exitId` of record 0 (0–3 junctions 1–4, 4 the victory wait), so a save made
// here resumes at it. Which walk a tap starts, which follow-up a choice decides and where each
// animation's end leads are the tables below; the scene looks every label up in its movie's table, and
// a label the movie lacks is written to the console and leaves the timeline where it is.
class Level06Scene02 : public Level06SceneBase {
  public:
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int VICTORY_CHANNEL = 2;
    static constexpr int TUNE_CHANNEL = 3;
    static constexpr int ARRIVAL_CHANNEL = 6;
    static constexpr int VILLAIN_CHANNEL = 7;
    static constexpr int FLIGHT_CHANNEL = 8;
    static constexpr int CASE_CHANNEL = 9;
    static constexpr int CATCH_CHANNEL = 10;
    static constexpr int OPEN_CHANNEL = 11;
    static constexpr int STARTLE_CHANNEL = 18;
    static constexpr int JUNCTIONS = 4;
    static constexpr int VICTORY_STAGE = 4;
    // Seconds the victory waits for a tap on the exit.
    static constexpr double VICTORY_WAIT = 26;
    static constexpr double MUSIC_CHANGE = 4;

    // Positions of a hot-spot set (the argument of `addButtons`): 0 arms nothing, 1 the first tap, 2
    // the second choice, 3 the standing lantern.
    enum Spot { KOKON, MAKOVICE, KASTAN, SEMINKO, ZOUZEL, HOUBA, STRAZCE, EXIT, BEGIN, SPOTS };
    using ButtonSet = std::array<int, SPOTS>;
    // The second choices (`nextPath`).
    enum Path {
        NO_PATH,
        COCOON_PATH,
        MAKOVICE_PATH,
        KASTAN_PATH,
        SEED_PATH,
        ZOUZEL_PATH,
        HOUBA_PATH,
        GUARDIAN_PATH,
        EXIT_PATH,
        BEGIN_PATH
    };

    // A member's walk, started by a first tap on a hot spot at a junction (1–4), and the second choices
    // it arms.
    struct Walk {
        const char* hotSpot;
        int junction;
        const char* label;
        ButtonSet followUps;
    };
    static const std::vector<Walk>& walks();

    // What a walk's end decides, by the decision's name and the junction: the follow-up of each second
    // choice, else the stay (with the standing lantern's rest frame and its tap at junctions 2–4).
    struct Decision {
        const char* name;
        int junction;
        std::vector<std::pair<int, const char*>> paths;
        const char* stay;
        const char* stayLine;
        int standingFrame;
        ButtonSet standingSet;
    };
    static const std::vector<Decision>& decisions();

    // The reactions to the timeline's labels, in the order they are tested.
    enum class Move {
        JUNCTION_SET_UP,
        VICTORY_WAIT,
        VICTORY_TUNE,
        ARRIVED,
        WINDOW_CLOSED,
        LANTERN_OUT,
        TO_JUNCTION,
        BACK_TO_JUNCTION_1,
        CLOSING,
        LEAVE,
        WIN,
        DECIDE,
        CUE,
        WITHDRAW,
        SOLVED
    };
    struct Reaction {
        std::string label;
        Move move;
        int junction = 0;
        // The decision's name, or the cue's sound.
        std::string name = "";
        int channel = 0;
    };
    static const std::vector<Reaction>& reactions();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene02"; }

  protected:
    // The lanterns' light; the second choice tapped during the walk (a `Path`).
    int lSvetlo = 0;
    int nextPath = NO_PATH;

    void travelButtonFrameHandler(platform::Event& event) override;
    // A junction's set-up (1–4): the exit allowed, the stage saved, the lantern placed, the hot spots.
    virtual void setUpJunction(int junction);
    void fEnter1();
    void fEnter2();
    void fEnter3();
    void fEnter4();
    void fExit();
    void exitHandler();
    void addButtons(const ButtonSet& buttonIndices);
    void removeButtons();
    void positionLkokon(int index);
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);

    // First taps.
    void kokonHandler();
    void makoviceHandler();
    void kastanHandler();
    void seminkoHandler();
    void zouzelHandler();
    void houbaHandler();
    void strazceHandler();
    void button1Handler();
    // Second choices.
    void kokon2Handler();
    void makovice2Handler();
    void kastan2Handler();
    void seminko2Handler();
    void zouzel2Handler();
    void houba2Handler();
    void strazce2Handler();
    void button12Handler();
    void beginButtonHandler();
    void beginButtonOverHandler();
    void beginButtonOutHandler();
    // The standing lantern.
    void kokonStatikHandler();
    void makoviceStatikHandler();
    void kastanStatikHandler();

    void decideNextPath(const std::string& kokonName);
    void kokonNextPath();
    void makoviceNextPath();
    void kastanNextPath();
    void seminkoNextPath();
    void zouzelNextPath();
    void houbaNextPath();
    void changeMusic();

  private:
    // The junction of the stage (1–4; the victory wait counts as none).
    int junction() const;
    // Plays or stops the scene clip at a label; a label the movie lacks is logged and nothing moves.
    bool playLabel(const std::string& label);
    bool jumpTo(const std::string& label, bool play);
    bool stopAtLabel(const std::string& label);
    void react(const Reaction& reaction);
    void memberHandler(const std::string& hotSpot);
    void secondChoice(int path);
    void standingHandler();
    void decide(const std::string& name);
    void showLight(const std::string& path);
    void hideClip(const std::string& name);
    void arm(const std::string& first, const std::string& second, int value, platform::Callback tap,
             platform::Callback choice, platform::Callback standing);

    // The reactions whose label the movie has, by frame, in the order they are tested.
    std::vector<std::pair<int, size_t>> reactionFrames_;
};

}  // namespace verdigrove::level06::scenes
