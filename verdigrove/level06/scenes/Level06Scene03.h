#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::entities {
class Scene03Pyl;
}

namespace verdigrove::level06::scenes {

// Scene 3: the jelly monsters. The party goes from stand to stand: three stages (the last two with the
// crab and the slime) and five seed stands in front of the small monsters `zouzel1` … `zouzel5`, round
// which the seed hops. The monster `zouzel2` holds a juggling game: taps launch four jumpers from below
// that bounce a bubble; a bubble that falls into the target while the party stands at seed stand 2 wins
// the seed (the finale, the card "krab6", a step of the lantern's light, the place solved).
//
// `scenes`[3].`exitId` keeps the stand last reached (0-2 the stages, 6/4/3/5/7 seed stands 1-5, 8 the
// solved end state); a game resumed here stands there again, a walk in from the hub goes to the stand's
// part of the place.
class Level06Scene03 : public Level06SceneBase {
  public:
    static constexpr int RECORD = 3;
    static constexpr int END_STATE_FRAME = 3282;
    static constexpr int SOLVED_EXIT = 8;
    static constexpr int JUGGLING_STAND_EXIT = 4;
    static constexpr int FIRST_MUSIC_CHANNEL = 1;
    static constexpr int SMALL_MONSTERS_CHANNEL = 2;
    static constexpr int LAST_PART_CHANNEL = 3;
    static constexpr int SEED_MUSIC_CHANNEL = 4;
    static constexpr int EFFECT_CHANNEL = 8;
    static constexpr int SEED_CHANNEL = 9;
    static constexpr int PUFF_CHANNEL = 10;
    static constexpr double EXIT_DELAY = 26;

    // The juggling, in `zouzel2`'s coordinates (the stage's middle is its origin).
    static constexpr double STAGE_CENTRE_X = 480;
    static constexpr double STAGE_CENTRE_Y = 300;
    static constexpr int LAUNCH_COOLDOWN = 25;
    static constexpr double LAUNCH_Y = 320;
    static constexpr double LAUNCH_SPEED = -31;
    static constexpr double JUMPER_REST_Y = 380;
    static constexpr int HIT_DISTANCE = 74;
    static constexpr double HIT_MAX_RISE = -10;
    static constexpr double HIT_DAMPING = 0.45;
    static constexpr double HIT_PUSH = 10;
    static constexpr int HIT_PAUSE = 10;
    static constexpr double WALL_X = 440;
    static constexpr double WALL_BOUNCE = -0.9;
    static constexpr double LOSS_Y = 260;
    static constexpr double BUBBLE_GRAVITY = 0.25;
    static constexpr double TARGET_X = -80;
    static constexpr double TARGET_Y = 150;
    static constexpr int TARGET_DISTANCE = 70;
    static constexpr double BUBBLE_START_X = -43;
    static constexpr double BUBBLE_START_Y = -148;
    static constexpr double START_VEL_X = 2;
    static constexpr double START_VEL_Y = -5;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level06Scene03"; }

  protected:
    void initPyl();
    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event);
    void initPinkani();
    void pinkFrameHandler();
    void pinkClickHandler();
    // The ends of the burst and of the win's flight (tweens of the scene, ended with it).
    virtual void finishZ2();
    virtual void finishVyhra();
    void backRozcesti(int index);
    void fExit();
    // The stand entry routines (each stand's label, run twice when a jump stops on it).
    virtual void fEnter1();
    void fEnter2();
    void fEnter3();
    void fEnter4_1();
    void fEnter4_2();
    void fEnter4_3();
    void fEnter4_4();
    void fEnter4_5();
    void addButtons1();
    void removeButtons1();
    void addButtons2();
    void removeButtons2();
    void addButtons3();
    void removeButtons3();
    void addButtons4(int index);
    void removeButtons4();
    void seminko1Handler();
    void ruka2Handler();
    void zloSeminko2Handler();
    void noha2Handler();
    void telo2Handler();
    void seminko3Handler();
    void hlen3Handler();
    void seminkoOverHandler();
    void zouzel1Handler();
    void zouzel2Handler();
    void zouzel3Handler();
    void zouzel4Handler();
    void zouzel5Handler();
    void button1Handler();
    void exitHandler();

    int lSvetlo = 0;
    int pinkaniInited = 0;
    int zubatecIndex = 0;
    int zubatecAllow = 0;
    int zubatecClicked = 0;
    bool pylInited = false;
    std::vector<double> zubatecVelsY;
    std::vector<double> zubatecHits;
    // Kept for the pollen, which no visit binds yet.
    std::shared_ptr<entities::Scene03Pyl> pyl;
    std::shared_ptr<platform::MovieClip> zouzel2klip;
    double velX = std::numeric_limits<double>::quiet_NaN();
    double velY = std::numeric_limits<double>::quiet_NaN();
    double rotationSpeed = std::numeric_limits<double>::quiet_NaN();

  private:
    // The first label of the frame's reactions.
    void reactToLabel();
    platform::Value& place() const;
    int storedExit() const;
    // The seed stand (1-5) an `exitId` names, 0 for none.
    static int seedStand(int exitId);
    void enterStand(int exitId);
    void enterSeedStand(int stand, int exitId);
    void playFrom(const std::string& label);
    void monsterHandler(int index);
    // The bubble at its start, the burst and win clips and jumpers 1 and 2 at their places.
    void placeJugglingHome();
    void loseBubble(platform::MovieClip& bubble);
    void winBubble(platform::MovieClip& bubble);
    void showLight(const std::string& path);
    bool zouzel2Upkeep();
    // The leave from a seed stand has asked for the hub once.
    bool leaving = false;
};

}  // namespace verdigrove::level06::scenes
