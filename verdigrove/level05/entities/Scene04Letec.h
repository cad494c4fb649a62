#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Point.h"
#include "verdigrove/core/entities/Entity.h"

namespace platform {
class Tween;
}

namespace verdigrove::level05::entities {

// The flier of the circus clearing (scene 4): a small flier with a rotor, dragged by the finger inside
// the flight area "hit". Let go (or run into the area's edge) it glides or stops, levels, and a moment
// later flies by itself along a curve through the way points "n0" … "n10" to one of four resting
// places, chosen only by where it is then. The record's "letec" keeps the place (written as the flight
// starts); every landing counts as the act for the card "zouzele".
class Scene04Letec : public core::entities::Entity {
  public:
    static constexpr int NODES = 11;
    static constexpr int ROTOR_CHANNEL = 11;
    static constexpr int LANDING_CHANNEL = 12;
    static constexpr const char* ROTOR_SOUND = "04vrtulnicek2";
    static constexpr const char* LANDING_SOUND = "04vrtulnicek3";
    static constexpr double ROTOR_FADE_IN = 1;
    static constexpr double ROTOR_FADE_OUT = 0.5;
    static constexpr double ROTOR_TOP = 20;
    static constexpr double ROTOR_STEP = 0.5;
    // A resting flier rises this much under the finger.
    static constexpr double LIFT = 10;
    static constexpr double GLIDE = 0.87;
    static constexpr double TILT_DECAY = 0.92;
    // After a lift of the finger / a stop at the edge: the levelling, then the flight.
    static constexpr double LEVEL_TIME = 0.3;
    static constexpr double LEVEL_TIME_EDGE = 0.1;
    static constexpr double FLIGHT_DELAY = 0.4;
    static constexpr double FLIGHT_DELAY_EDGE = 0.15;
    // The flight's start on its path, where it has one.
    static constexpr double HEAD_START = 0.2;
    // Closer than this to n3, the flier is put there at once.
    static constexpr int NEAR_N3 = 51;

    // One automatic flight: the nodes it passes (the last is its end), its time, the rotation at its
    // end (none: unchanged), its start on the path and the place stored.
    struct Flight {
        char region;
        std::vector<int> path;
        double duration;
        std::optional<double> rotation;
        double headStart;
        int place;
    };
    // The flight from a point (case A before its distance test).
    static Flight flightFrom(double x, double y);

    Scene04Letec();
    ~Scene04Letec() override;

    void exitSceneHandler() override;
    void enableButton();
    void disableButton();

    bool dragged() const { return startDragPoint.has_value(); }
    bool onGround() const { return onGround_; }
    double vrtuleVel() const { return vrtuleVel_; }
    const std::vector<platform::Point>& nodes() const { return nodes_; }
    const std::shared_ptr<platform::Tween>& flight() const { return flight_; }
    // The flier itself (the container's child "letec").
    std::shared_ptr<platform::MovieClip> flier() const;
    int computeNodeDistance(const platform::Point& node) const;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void enterFrameHandler(platform::Event* event) override;
    virtual void dragStartHandler();
    virtual void dragUpHandler();
    virtual void dragBack(bool imm);
    virtual void choosePath();
    virtual void letComplete();

  private:
    bool inArea(double x, double y) const;

    std::vector<platform::Point> nodes_;
    std::optional<platform::Point> startDragPoint;
    platform::Point startDragOffset;
    double toX = 0;
    double toY = 0;
    bool onGround_ = true;
    int onGroundRotation = 0;
    bool lastImm = false;
    double vrtuleVel_ = 0;
    std::shared_ptr<platform::Tween> choosePathCall_;
    std::shared_ptr<platform::Tween> flight_;
};

}  // namespace verdigrove::level05::entities
