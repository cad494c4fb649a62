#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// Scene 21, the dark tunnel maze below the ant nest. The party goes from stop to stop: each stop
// offers its passage buttons, a tap plays the passage's walk on the scene's own timeline until the
// next stop. Passages named with a number are side ways: most hold a larva that frightens the party
// back (the first fright gives the card "larva"); "G-02" loops from G back to E. On the walk "E-H"
// the party finds the coin (`penizek` of record 21 held). At the far end the lantern is tugged once
// at each of three final stops; the third tug plays the end, which finds the lantern
// (`lampionLost` of record 18 = 20) and takes the party to the square by exit id 18.
//
// The stop where the party stands is kept in `exitId` of record 0, so a game resumed here stands
// there again (the final stops all resume at the first).
class Level04Scene21 : public Level04SceneBase {
  public:
    static constexpr int TUNNEL = 21;
    static constexpr int STREET = 18;
    static constexpr int SQUARE = 22;
    static constexpr int FINAL_STOP = 12;
    static constexpr int LANTERN_WIGGLE_END = 22;
    static constexpr double TAP_TOLERANCE = 3;
    static constexpr double TUG_SPEED = -5;
    static constexpr double PREDMET_DELAY = 1;
    static constexpr int STEPS_CHANNEL = 9;
    static constexpr int DARK_CHANNEL = 5;

    struct Stop {
        const char* label;
        std::vector<const char*> buttons;
    };
    struct Passage {
        const char* button;
        int from;             // the stop's index
        const char* walk;     // null: the timeline plays on from the stop
        int steps;            // the loop count of "21chozeni" on channel 9; -1: no footsteps at the tap
        const char* arrival;  // the stop label the walk brings the party to (the movie's layout)
    };
    // The stops by index (the value kept in `exitId`); 12 stands for the three final stops.
    static const std::array<Stop, 13>& stops();
    static const std::vector<Passage>& passages();
    // The stop label a resumed game stands at for an exit id ("" for none of 0 … 12).
    static std::string resumeLabel(int exitId);
    // A touch on the lantern released within 3 units of where it began, on both axes, is a tap.
    static bool isTap(double dx, double dy);
    // The finger moved up faster than 5 units in a frame.
    static bool isTug(double velY);

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene21"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void reactToLabel();
    void zachrasteni();
    void addCard();
    void fEnterStop(int index);
    void fEnterFinalStop();
    void passageHandler(size_t passage);
    void lampionButtonHandler();
    void lampionUpHandler();
    void lampionMoveHandler();
    void removeLampionDrag();
    void predmetSound();
    bool atFinalStop() const;
    void standAtStart(const std::string& why);

    int dragX = 0;
    int dragY = 0;
};

}  // namespace verdigrove::level04::scenes
