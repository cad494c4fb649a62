#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene10Vesmir1;
class Scene10Vesmir2;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The space crossroads "nador", with exits to "roz02" (scene 3), the chase maze (13), "roz05" (14) and
// "roz06" (15). Its two sides are record 10's `nador`. On the near side (0) the party hangs in the
// growth's beams and the exits are dead: the six stuck planets are pulled free (Scene10Vesmir1), then
// the five party members are dragged away from the growth and let spring back against it; a pull of
// HIT_DISTANCE or more takes the member's damage off the growth's hit points, and at 0 it bursts (1, the
// big bang). On the far side (2) the exits work and the freed planets drift (Scene10Vesmir2 with
// Scene10Planetka1 … 6): their taps play a melody over four music layers that the scene mixes, planet 3
// gives a seed, and all six at their goals give the card "vesmir".
class Level05Scene10 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 10;
    static constexpr int LANTERNS = 30;
    static constexpr int SIGNS = 4;
    static constexpr int NEAR = 0;
    static constexpr int BANG = 1;
    static constexpr int FAR = 2;
    static constexpr int BEAM_FRAMES = 5;
    // The pull: the finger's distance less GRIP, held in 1 … MAX_PULL; a hit from HIT_DISTANCE on.
    static constexpr double GRIP = 80;
    static constexpr int MAX_PULL = 300;
    static constexpr int HIT_DISTANCE = 200;
    static constexpr double JUDGE_DELAY = 0.35;
    static constexpr int STRAIN_CHANNEL = 15;
    static constexpr int FALL_CHANNEL = 8;
    static constexpr int BANG_CHANNEL = 9;
    static constexpr const char* NEAR_REST = "nador-krizovatka01";
    static constexpr const char* FAR_REST = "nador-krizovatka02";
    static constexpr const char* BANG_LABEL = "nador-velky-tresk01";

    // A party member held by the beams: its window of `dragRotation` (values below `lowest` become
    // `low`; above `highest` up to `wrap` − 1 become `highest`; from `wrap` on `low`), its rest angle
    // after a release and the damage of a counted hit.
    struct Member {
        const char* name;
        int lowest;
        int highest;
        int wrap;
        int low;
        int rest;
        int damage;
        int window(int rotation) const {
            if (rotation > highest && rotation < wrap) return highest;
            if (rotation >= wrap || rotation < lowest) return low;
            return rotation;
        }
    };
    static const std::vector<Member>& members();
    // The melody: the fades (channel, volume, seconds) of each value of `musicClicks`; a value
    // without a row raises channel 3.
    struct Fade {
        int channel;
        double volume;
        double time;
    };
    static const std::vector<std::pair<int, std::vector<Fade>>>& melody();
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene10();
    ~Level05Scene10() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene10"; }

    // For the planets.
    void travelCheck();
    void checkCard();
    void clicks();
    void addPlanetkyButtons();
    void removePlanetkyButtons();

    std::shared_ptr<entities::Scene10Vesmir1> vesmir1;
    std::shared_ptr<entities::Scene10Vesmir2> vesmir2;
    std::string isDragging;
    std::string lastDrag;
    int dragDistance = 0;
    int dragRotation = 0;
    int dragSound = 0;
    int lastDragSound = 0;

    // The drag's handlers, public for the tests.
    void dragStart(const std::string& member);
    void dragUpHandler();
    void checkDamage();

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void moveHandler(platform::Event& event);
    virtual void fEnter1();
    virtual void fEnter2();
    void backPostavicky();

    void button3Handler();
    void button13Handler();
    void button14Handler();
    void button15Handler();
    void lampionDragStartHandler();
    void pirkoDragStartHandler();
    void houbaDragStartHandler();
    void vetevDragStartHandler();
    void makoviceDragStartHandler();

  private:
    void walkIn();
    void removeExits() override;
    void leaving() override;
    void measure(const std::string& member);
    void bigBang();
    const Member* member(const std::string& name) const;
    platform::Value& nadorRecord() const;
};

}  // namespace verdigrove::level05::scenes
