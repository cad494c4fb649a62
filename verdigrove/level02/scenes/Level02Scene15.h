#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 15, a crossroads to scenes 1, 14 and 16 with twelve hopping creatures (`hopik1` …
// `hopik12`). A swipe across a resting creature flings it; it flies under gravity, bounces back from
// the screen sides and lands on the ground outlines `hard01` and `hard02`. The first creature to drop
// into the funnel's mouth while the party stands there is swallowed (card `hopik`), and the funnel
// animation spits out five more and the swallowed one. `scenes[15].trychtyr` keeps the funnel used.
class Level02Scene15 : public Level02SceneBase {
  public:
    static constexpr int HOPIK_COUNT = 12;

    Level02Scene15();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene15"; }

    // Sends the creature `index` (0 … 11) off at this speed, as a swipe does (stage units per frame,
    // y downwards), with its sound. The swipe and the benchmark use it.
    void fling(size_t index, int vx, int vy);
    bool inFlight(size_t index) const { return index < hopiks_.size() && hopiks_[index].inFlight; }

  private:
    struct Hopik {
        std::shared_ptr<platform::MovieClip> clip;
        bool inFlight = false;
        // May land on the second ground outline (else it falls through it).
        bool mayLandOnSlope = false;
        // Its horizontal scale at set-up: the way it faces; the negated value faces the other way.
        double startScale = 1;
        int vx = 0;
        int vy = 0;
    };
    enum class Surface { None, Ground, Slope };

    void partyFrameHandler(platform::Event& event);
    void hopiksEnterFramehandler(platform::Event& event);
    void fEnter();
    void createHopiks();
    void showFunnel();
    void flusHopiks(int flus);
    void step(size_t index, bool& swipeUsed);
    Surface probe(const Hopik& hopik, int& py) const;
    void bounceFromSide(Hopik& hopik);
    void land(Hopik& hopik, Surface surface, int py);
    void catchInFunnel(size_t index);
    void pose(Hopik& hopik, int frame);
    void button1ClickHandler();
    void button14ClickHandler();
    void button16ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk, int sceneId);
    void removeExits();

    std::vector<Hopik> hopiks_;
    std::shared_ptr<platform::DisplayObject> ground_;
    std::shared_ptr<platform::DisplayObject> slope_;
    size_t inTrychtyrIndex_ = 0;
    bool allowHit_ = false;
    // The catch gave the card: the funnel animation announces it at its end.
    bool cardToAnnounce_ = false;
};

}  // namespace verdigrove::level02::scenes
