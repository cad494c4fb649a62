#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::entities {
class Scene03PlodAnimation;
}

namespace verdigrove::level02::scenes {

// Scene 3, the maze seen from above, a side scene of scene 2. Nine creatures drift through it and
// the finger's sweeps push them; three of them can be swept into the four holes, where they stay
// until the finger passes over them. The seed, once swept free, rolls under a weak pull downwards;
// a free hole that takes it fires its shot (`Scene03PlodAnimation`), which may carry the level's
// first key on towards the party. The simulation runs on "enterFrame", the timeline's labels on
// "frameConstructed".
class Level02Scene03 : public Level02SceneBase {
  public:
    static constexpr int CREATURES = 9;
    static constexpr int HOLES = 4;
    // Where the seed waits, stuck, and comes back to after each shot.
    static constexpr double SEED_HOME_X = 232.8;
    static constexpr double SEED_HOME_Y = 239.4;

    Level02Scene03();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // Arms the key hot spot of the key's current resting place (0 … 2), after disarming all three.
    void addKlicButtonListener();
    void removeKlicButtonListener();
    // Disarms the exit.
    void removeTravel();
    // The cheer after the key is taken.
    void juchuHandler();

    std::string className() const override { return "Level02Scene03"; }

    std::shared_ptr<entities::Scene03PlodAnimation> plodAnimation;

    // The maze's state: the seed, and per creature (index 0 … 8 = entity01 … entity09).
    std::shared_ptr<platform::MovieClip> seed;
    bool seedFreed = false;
    double seedVelX = 0;
    double seedVelY = 0;
    double seedRotationRad = 0;
    int seedJustHit = 0;
    std::vector<std::shared_ptr<platform::MovieClip>> entities;
    std::vector<int> entitiesJustHit;
    // 0 free, 1 being drawn into a hole, 2 seated in a hole, 3 expelled and drifting out.
    std::vector<int> entitiesTrapped;
    std::vector<int> entitiesRadius;
    std::vector<int> entitiesRadiusWall;
    std::vector<double> entitiesSpeed;
    std::vector<double> entitiesVelX;
    std::vector<double> entitiesVelY;
    std::vector<double> entitiesCoef1;
    std::vector<double> entitiesCoef2;
    std::vector<double> entitiesCoef3;
    std::vector<double> entitiesSoftOffsetX;
    int entitiesLength = 0;
    // Hole 1 … 4 holds a creature (index 0 … 3).
    std::array<bool, HOLES> otvorTrapped{};
    // Holes holding a creature: each makes the draw-ins quicker.
    int otvorTrappedTotal = 0;
    double trapSpeed1 = 0.02;
    double trapSpeed2 = 0.01;
    // A hole is drawing the seed in; no other takes it until the seed has grown back.
    bool otvorNasavaSeminko = false;

  protected:
    void partyFrameHandler(platform::Event& event);
    void bludisteEnterFramehandler(platform::Event& event);

  private:
    void fEnter();
    void klicButtonHandler();
    void button2ClickHandler();
    void restoreTrapped();

    void initMath();
    void create();
    void sopouchFrameHandler();
    void seedFrameHandler();
    void entityStep(int i);
    void freeEntityStep(int i);
    void catchEntity(int i, int hole);
    void bounceEntity(int index, int hitHard);
    void bounceSeed();
    void trapEntity(const std::string& name, int index);
    // The finger slid over the seated creature `index` (the one whose handler was registered).
    void entitiesFreeHandler(int index);
    void playAnimation(const std::string& name);
    void seedGrown();

    // Whether a hard or soft area holds the point (whole units).
    bool hits(const std::shared_ptr<platform::Sprite>& area, double x, double y) const;
    static std::string trappedKey(int index);

    std::shared_ptr<platform::Sprite> hard;
    std::shared_ptr<platform::Sprite> soft;
    std::array<std::shared_ptr<platform::MovieClip>, HOLES> otvor{};
    std::array<std::shared_ptr<platform::MovieClip>, HOLES> sopouch{};
    std::array<double, 361> cos{};
    std::array<double, 361> sin{};
};

}  // namespace verdigrove::level02::scenes
