#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 4: the seven snake-flowers between the party and the seed. A tap flips a flower and pulls one
// or two others the opposite way; a tap on the seed sends it along the row, and it stops at the first of
// flowers 1–6 that is up. With 1–6 all down the seed passes: the finale, the card "hadak6", the lantern
// a step up, the place solved and the party back in the hub. The flower states (`h1` … `h7` of record
// 4, 0 or 1) change only when a flower comes to rest.
//
// Each flower clip: frame 1 the rest of state 0, 2–25 the change to state 1 (25 its rest), 26–50 the
// change back, 51–89 a refusal. Flowers 2, 4 and 5 are up in state 0, the others in state 1; a tap
// raises flowers 1–6 and lowers flower 7, a pull moves a flower only from the rest its own tap gives it.
// The hot spots come back 5 frames after the last flower of a move comes to rest.
class Level06Scene04 : public Level06SceneBase {
  public:
    static constexpr int FLOWERS = 7;
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int FINALE_CHANNEL = 2;
    static constexpr int SOUND_CHANNEL = 8;
    // A flower's rests and runs on its own timeline.
    static constexpr int REST_0 = 1;
    static constexpr int REST_1 = 25;
    static constexpr int TO_1 = 2;
    static constexpr int TO_0 = 26;
    static constexpr int BACK_TO_0 = 50;
    static constexpr int REFUSAL = 51;
    static constexpr int REFUSAL_END = 89;
    // The frames after the last rest before the hot spots return.
    static constexpr int REARM_FRAMES = 5;
    static constexpr double CARD_DELAY = 0.3;
    static constexpr double POLLEN_FADE = 0.7;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene04"; }

    // The rest frame that flower `n`'s own tap gives it: a pull moves it only from there, and a tap
    // there is refused.
    static int tappedRest(int n);
    // Flower `n` is up in `state` (0 or 1).
    static bool upInState(int n, int state);

    int light() const { return lSvetlo; }
    // Flower `n` (1–7) is playing a change.
    bool moving(int n) const { return isMoving.at(size_t(n)) != 0; }

  protected:
    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event);
    // The crossroads: the timeline stopped, the place visited, the hot spots.
    void fEnter();
    void addButtons();
    void removeButtons();
    void hadakFramehandler();
    // Moves flower `isDragging` in `direction`, then pulls the flowers coupled to it.
    void moveHadak();
    // Pulls flower `index` when it rests where its own tap put it.
    void changeHadak(int index);
    void isMovingHandler();
    void h1DownHandler();
    void h2DownHandler();
    void h3DownHandler();
    void h4DownHandler();
    void h5DownHandler();
    void h6DownHandler();
    void h7DownHandler();
    void button1Handler();
    void seminkoHandler();
    // 0.3 s into the finale: its sound and the card.
    void cardHandler();

  private:
    // The first label of the frame's reactions; true when the party has left the scene.
    bool reactToLabel();
    void flowerTap(int n);
    void startFinale();
    int flowerState(int n) const;
    void showLight(const std::string& path);

    int lSvetlo = 0;
    int isDragging = 0;
    std::array<int, FLOWERS + 1> isMoving{};
    std::string direction;
};

}  // namespace verdigrove::level06::scenes
