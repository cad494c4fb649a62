#pragma once

#include <string>

#include "platform/geom/Point.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// Scene 7's trampoline creature (the clip "trampolin"). Tapped, it plays its animation and asks for a
// seed; while the party holds the dandelion, its icon can be dragged out of the objectives bar and
// dropped on the creature ("button"): the icon leaves the bar and, at the creature's idle frame,
// `scenes[7].pampeliskaUsed` is set and the scene's launch "trampolin01" starts. A miss flies the
// icon home; a tap on the icon without a drag shows the help bubble.
class Scene07Trampolin : public core::entities::Entity {
  public:
    static constexpr int IDLE_FRAME = 1;
    static constexpr int LAST_FRAME = 112;
    static constexpr int HELP_LAST_FRAME = 95;
    // A drop closer than this to where the drag began (in x and in y) was a tap.
    static constexpr double TAP_DISTANCE = 20;
    static constexpr int VOICE_CHANNEL = 10;
    static constexpr double VOICE_VOLUME = 2.5;

    // The creature's tap targets: its own "button" and the scene's "buttonTrampolin".
    void enableButtons();
    void disableButtons();
    void exitSceneHandler() override;

    // The icon drag of this visit.
    const core::BarItemDrag& drag() const { return drag_; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    // The party carries the dandelion (taken in scene 4, not yet given).
    bool itemHeld() const;
    void armTaps();
    void disarmTaps();
    void deliver();

    void buttonHandler();
    void buttonOverHandler();
    void buttonOutHandler();
    void pampeliskaDragStartHandler();
    void inventoryMoveHandler();
    void pampeliskaUseHandler();
    void pampeliskaObjectiveHandler();
    void iconHomeHandler();

    void setExitsAllowed(bool value);
    void playVoice(const std::string& sound);

    bool usedItem = false;
    platform::Point startDragPoint;
    core::BarItemDrag drag_;
};

}  // namespace verdigrove::level03::entities
