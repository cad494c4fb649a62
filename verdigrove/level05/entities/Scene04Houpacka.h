#pragma once

#include <optional>

#include "platform/geom/Point.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The seesaw of the circus clearing (scene 4). Held, it tilts with the finger's sideways distance
// from the press (frames REST ± SWING); its creak swells while it moves and dies away while it is
// held still. Let go, it swings out around its rest, and the act counts for the card "zouzele".
class Scene04Houpacka : public core::entities::Entity {
  public:
    static constexpr int REST = 480;
    static constexpr int SWING = 240;
    static constexpr int CHANNEL = 8;
    static constexpr const char* SOUND = "04houpacka";
    static constexpr double SWING_TIME = 3;
    static constexpr double FADE = 0.3;
    static constexpr double VOLUME_STEP = 0.2;

    Scene04Houpacka();
    ~Scene04Houpacka() override;

    void exitSceneHandler() override;
    void enableButton();
    void disableButton();

    // The frame shown for a finger `offset` units right of the press.
    static int frameFor(double offset);

    bool held() const { return startDragPoint.has_value(); }
    double dragVolume() const { return dragVolume_; }
    int lastFrame() const { return lastFrame_; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void enterFrameHandler(platform::Event* event) override;
    virtual void buttonHandler();
    virtual void upHandler();

  private:
    std::optional<platform::Point> startDragPoint;
    double dragVolume_ = 0;
    int lastFrame_ = 0;
};

}  // namespace verdigrove::level05::entities
