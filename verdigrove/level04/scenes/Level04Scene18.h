#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 18, street V01, off the square. The party stands at "V01" beside the lantern, a static ant
// and a coin. The coin's animation loses the lantern (`lampionLost` of record 18 goes 0 → 1, card
// "mravenec"); from then on the square is closed and the way into the ant nest open. The tunnel's
// end sets 20 (the lantern found again): the street is as at 0 without the coin.
//
// | exit        | lantern 0 or 20                   | lantern lost (1)            |
// |-------------|-----------------------------------|-----------------------------|
// | button22    | "V01-z-V01-do-Mest" → square, 18   | not offered                 |
// | buttonV01   | "V01-z-V01-do-Mrav1", back at V01 | "V01-z-V01-do-Mrav2" → nest |
// | buttonV02   | "V01-z-V01-do-V02", back at V01   | "V01-z-V01-do-V02b", back   |
class Level04Scene18 : public Level04SceneBase {
  public:
    static constexpr int SQUARE = 22;
    static constexpr int NEST = 20;
    static constexpr int STREET = 18;
    static constexpr int LOST = 1;
    static constexpr int FOUND = 20;
    static constexpr int LEAVES = 9;
    static constexpr int STREET_MUSIC_CHANNEL = 6;
    static constexpr int RUN_CHANNEL = 15;
    // The three ant runs: their channel, the frames that start their sound and those that fade it.
    struct AntRun {
        const char* clip;
        int channel;
        std::array<int, 2> starts;
        std::array<int, 2> ends;
    };
    static constexpr std::array<AntRun, 3> ANT_RUNS{{{"sber1", 11, {2, 60}, {23, 83}},
                                                     {"sber2", 12, {32, 179}, {52, 204}},
                                                     {"sber3", 13, {70, 146}, {100, 168}}}};
    static constexpr double ANT_RUN_VOLUME = 3;

    // The lantern is lost (the coin taken and the lantern not yet found again).
    static bool lanternLost(int lampionLost);

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene18"; }

  private:
    void partyFrameHandler(platform::Event& event);
    bool reactToLabel();
    void antRunCues();
    void fEnter();
    void leaveRest(const std::string& tapped);
    void button22Handler();
    void buttonV01Handler();
    void buttonV02Handler();
    void penizekButtonHandler();
    void playAt(const std::string& label);
    void cue(const std::string& sound, int channel, double volume = 1);
    void hide(const std::string& name);
    void show(const std::string& name);
    int lampionLost() const;
    void startStreetMusic();

    // The frame each ant run showed on the last pass (its cues act once per frame shown).
    std::array<int, 3> antRunFrames_{};
};

}  // namespace verdigrove::level04::scenes
