#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The hop crossroads ("roz09"). Every arrival, departure and hop plays on the scene's own timeline and
// ends at "roz09-krizovatka", where the four exits (the cyclops, "roz08", the story creature and the
// climber) and the six hops between the points A … H answer; the insect "hmyzule" plays once when the
// finger passes over it. Departures block input, hops leave the HUD usable. The footsteps and two
// jump sounds follow cue labels of the timeline.
class Level05Scene24 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 24;
    static constexpr int LANTERNS = 5;
    static constexpr int JUMP_CHANNEL = 18;
    static constexpr int INSECT_LAST = 132;
    static constexpr const char* REST_LABEL = "roz09-krizovatka";
    static constexpr const char* JUMP_DOWN = "skujek_seskakujeme";
    static constexpr const char* JUMP_OVER = "skujek_preskakujeme";

    static const std::vector<std::pair<std::string, int>>& pollen();

    // Walk-ins by the scene the party came from, and how many frames the footsteps run on.
    struct EntryCase {
        int from;
        const char* walk;
        int stepsOut;
    };
    static const std::vector<EntryCase>& entries();
    // Exits and hops: the button, the walk, the footsteps' delay, the jump sound (or none), the scene
    // left to (0 for a hop) and its exit id, and whether the swarm stays (the G hop).
    struct Move {
        const char* button;
        const char* walk;
        int stepsDelay;
        const char* sound;
        int to;
        int exitId;
        bool keepSwarm;
    };
    static const std::vector<Move>& moves();
    // Footstep cues: label, stop after (frames; -1 none, 0 at once), and whether they start them.
    struct StepCue {
        std::string label;
        int stopAfter;
        bool start;
    };
    static const std::vector<StepCue>& stepCues();
    // The jump cue's sound ("skok1" … "skok18").
    static const char* jumpSound(int cue);

    Level05Scene24();
    ~Level05Scene24() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene24"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void addButtons();
    void removeButtons();
    void hmyzuleOverHandler();
    void button17Handler();
    void button21Handler();
    void button26Handler();
    void button27Handler();
    void buttonAHandler();
    void buttonCHandler();
    void buttonEHandler();
    void buttonFHandler();
    void buttonGHandler();
    void buttonHHandler();

  private:
    void go(const std::string& button);
    bool cueReaction();
};

}  // namespace verdigrove::level05::scenes
