#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 1: the hub of six mouths. Mouths 1 to 5 lead to the five places (scenes 2 to 6): an unsolved
// place's mouth opens for a moment and lets the party in when the open mouth ("pusaButton") is tapped,
// a solved one turns the party back. The sixth mouth turns back too until all five places are solved;
// then it leads to the final (scene 9). While a monster swims past the mouths a tap waits for it and
// its mouth opens once it has passed. The first arrival writes the level's chapter save.
//
// The idle loop runs from "vchod-rozcesti01" to "vchod-rozcesti01end" and goes on one frame past its
// label, so the mouths are set up once per arrival.
class Level06Scene01 : public Level06SceneBase {
  public:
    static constexpr int CHAPTER_SLOT = 7;
    static constexpr int MOUTHS = 6;
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int MONSTER_CHANNEL = 8;
    static constexpr int WALL_CHANNEL = 9;
    static constexpr int MOUTH_CHANNEL = 10;
    static constexpr int WALK_IN_CHANNEL = 11;
    static constexpr int ENTER_CHANNEL = 15;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene01"; }

    // The mouth tapped while a monster passed (1 … 6), 0 none.
    int queuedMouth() const { return nextButton; }
    // A mouth may be entered (no monster passing).
    bool mouthsOpen() const { return travelMode; }

  protected:
    // A tap on mouth N (the exits "button1" … "button6"); `blink` false when a queued tap is taken up.
    void button1Handler(bool blink = true);
    void button2Handler(bool blink = true);
    void button3Handler(bool blink = true);
    void button4Handler(bool blink = true);
    void button5Handler(bool blink = true);
    void button6Handler(bool blink = true);
    // A tap on the open mouth during approach N.
    void pusa1Handler();
    void pusa2Handler();
    void pusa3Handler();
    void pusa4Handler();
    void pusa5Handler();
    void pusa6Handler();
    // Takes up the mouth tapped while a monster passed.
    void checkNext();
    void addButtons();
    void removeButtons();
    // The idle loop's label: the mouths set up, the hub visited.
    virtual void fEnter();
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);

  private:
    // The first label of the frame's reactions.
    void reactToLabel();
    void mouthHandler(int mouth, bool blink);
    void pusaHandler(int mouth);
    void playFrom(const std::string& label);
    void playFromFrame(int frame);
    bool placeSolved(int mouth) const;
    bool allPlacesSolved() const;
    void showLight(const std::string& path);

    int lSvetlo = 0;
    bool travelMode = false;
    int nextButton = 0;
};

}  // namespace verdigrove::level06::scenes
