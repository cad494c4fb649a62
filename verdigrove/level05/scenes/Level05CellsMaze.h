#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/CellsCondition.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level05::scenes {

// What the two scenes of the cells maze share, their differences given as data: the floating clips
// "p1" … "pN" that wander, scatter under a swipe and stay inside a soft border (`Field`, `driftStep`);
// the hop and bounce sounds; the exits switch that only shows and hides; and the frame script — the
// party's hops are walks on the scene's own timeline, a rest point is an idle label, a hop handler picks
// its walk from the rest point and the bush positions (`Hop` rows, first match), a walk's closing label
// stands the party at its rest point or changes the scene (`End` rows), and the "m<k>out<n>" / "in"
// labels inside the walks hide and show the bush clips the walk draws itself (`BushLabel` rows). The
// party's rest point is kept in `exitId` of the shared record, so a game resumed here stands there.
class Level05CellsMaze : public Level05Scene {
  public:
    static constexpr double DEG = 0.01745;
    static constexpr int TABLE_SIZE = 361;
    static constexpr int BED_CHANNEL = 3;
    static constexpr int HOP_CHANNEL = 8;
    static constexpr int BOUNCE_CHANNEL = 9;
    static constexpr int WALK_CHANNEL = 10;
    static constexpr double LOUD = 2;

    // The floating field of a scene.
    struct Field {
        int entitiesLength;
        int borderX;
        int borderY;
        // Clips from this index on stand still while hidden (-1: none does).
        int hiddenFrom = -1;
        // Inside a disc of this radius round the stage's centre the clips are pushed outward (0: none).
        int centreRadius = 0;
        // The first clips show the finger's nearness as their frame (0: none).
        int nearClips = 0;
    };
    // One floating clip's state for a drift step.
    struct Floater {
        double x = 0, y = 0, vx = 0, vy = 0;
        int c1 = 0, c2 = 0, c3 = 0;
        int h = 0;
    };
    struct Rest {
        std::string label;
        int point;
    };
    struct Hop {
        std::string handler;
        int from;
        CellsCondition when;
        std::string walk;
    };
    // A closing label: stand at `rest`, or (rest -1) change to `sceneId` with `exitId`.
    struct End {
        std::string closing;
        int rest;
        int sceneId = 0;
        int exitId = 0;
    };
    struct BushLabel {
        std::string label;
        std::vector<std::string> children;
        bool out;
    };

    static std::vector<double> cosTable();
    static std::vector<double> sinTable();
    // One frame of one clip's drift; `touched`: the finger's last movement crossed the clip.
    static void driftStep(Floater& f, const Field& field, const std::vector<double>& cos,
                          const std::vector<double>& sin, bool touched, double mVel, double mLastMRdeg);

    // The bush labels "m<k>out<n>" and "m<k>in<n>" for n in `numbers`, hiding and showing `children`.
    static void bushLabelRows(std::vector<BushLabel>& rows, int bush, const std::vector<int>& numbers,
                              const std::vector<std::string>& children);

    ~Level05CellsMaze() override;

    virtual const std::vector<Rest>& rests() const = 0;
    virtual const std::vector<Hop>& hops() const = 0;
    virtual const std::vector<End>& ends() const = 0;
    virtual const std::vector<BushLabel>& bushLabels() const = 0;

    // The bushes: withdraw the hops at a tap, offer them again at a rest.
    virtual void addBunkyButtons() = 0;
    virtual void removeBunkyButtons() = 0;
    virtual void addMalinovecButtons() = 0;
    virtual void removeMalinovecButtons() = 0;

    // Shows or hides the exits without touching their touch flags.
    void setTravelButtonsAllowed(bool value) override;
    void setTravelVisible(bool value);

    // A key of the maze's tables: a bush position of the scene's record, the rest point ("exitId").
    virtual double position(const std::string& key) const;
    // The rest point whose idle label the movie stands at, -1 at none.
    int restPoint() const;
    // The walk of a hop handler from the current rest point, null when none applies.
    const Hop* pickHop(const std::string& handler) const;
    const Field& field() const { return field_; }
    int sceneId() const { return sceneId_; }

    bool _travelVisible = false;
    std::vector<std::shared_ptr<platform::MovieClip>> entities;
    std::vector<int> entitiesJustHit;
    std::vector<double> entitiesVelX;
    std::vector<double> entitiesVelY;
    std::vector<int> entitiesCoef1;
    std::vector<int> entitiesCoef2;
    std::vector<int> entitiesCoef3;
    std::vector<double> cos;
    std::vector<double> sin;
    int entitiesLength;
    int borderX;
    int borderY;

  protected:
    Level05CellsMaze(const Field& field, int sceneId);

    void initMath();
    // The bed shared by the two scenes: it runs on from one to the other.
    void startMazeMusic();
    // The listeners of the drift and the frame script.
    void startMaze();
    void enterFrameHandler(platform::Event& event);
    void partyFrameHandler(platform::Event& event);

    // The scene's parts of the two passes.
    virtual void preStep() {}
    virtual void driveBushes() = 0;
    // Labels of the scene's own (the creature, sounds): true when one acted.
    virtual bool reactOther() { return false; }
    virtual void afterDispatch() {}
    virtual void restAt(int point) = 0;

    // Resuming: stands at the rest point `exitId` names, or at `fallback` for a number of no rest point.
    void standAtRestPoint(int point, int fallback);
    const Rest* restOf(int point) const;

    // A hop handler: withdraws every tap, plays the walk, sounds, blinks its own button. Without a walk
    // the rest point's buttons come back, so the party is never left without a way on.
    void hop(const std::string& handler, const std::string& button);
    virtual void hopSound(const std::string& handler);

    void odrazSound();
    void skokSound();

  private:
    bool react();

    Field field_;
    int sceneId_;
};

}  // namespace verdigrove::level05::scenes
