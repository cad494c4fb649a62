#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/BarItemDrag.h"

namespace platform {
class DisplayObject;
class Tween;
}  // namespace platform

namespace verdigrove::core {
class Level;
class LevelScene;
namespace entities {
class Entity;
}

// A held item used in a scene (level 4's houses, level 5's scenes): the player presses its icon in the
// objectives bar or inventory panel, drags it over the scene and lifts the finger. Over the item's
// target the user's reaction runs; elsewhere the icon glides back to its place in 0.5 s and can be
// dragged again once it is there. One routine for every user (a scene or a scene entity), set up with
// the user's item, target and reaction:
//
//   // in the user's set-up (once) and where the item becomes usable:
//   penizekDrag = InventoryItemDrag::of(*this, {.item = "penizek",
//                                               .targets = [this] { return targets("samanButton"); },
//                                               .onHit = [this] { penizekObjectiveHandler(); }});
//   penizekDrag->arm();
//   // in the user's teardown:
//   penizekDrag->disarm();
//
// During a drag the bar is held open (`inventoryOpen` 4); after the drop it is set to 2 (the reaction's
// own request replaced), or, with `openWhenHome`, left as the reaction set it and set to 2 only when a
// missed icon is home again.
class InventoryItemDrag : public platform::Object {
  public:
    using Targets = std::vector<std::shared_ptr<platform::DisplayObject>>;
    struct Use {
        // The bar's child that moves ("penizek", "vejce", … in level 4; "pecka", "mic", … in level 5).
        std::string item{};
        // The drop targets, asked at the drop; the first one hit counts (the reaction runs once).
        std::function<Targets()> targets{};
        // The reaction to a hit.
        std::function<void()> onHit{};
        // Run as a drag starts (after its home is noted) and right after the finger lifts.
        std::function<void()> onStart{};
        std::function<void()> onDrop{};
        // Run when a missed icon starts its glide home, and when it is home again (the tap re-armed,
        // the bar's state set). The glide is the user's tween: a teardown or a `disarm` during it
        // ends it, and `onHome` never runs.
        std::function<void()> onMiss{};
        std::function<void()> onHome{};
        // The hit is the target's shape under the icon's registration point, not two boxes meeting.
        bool pointTest = false;
        // The icon rides this far above the finger (besides the bar's slide).
        double lift = 0;
        // The drop leaves the bar's state alone; a missed icon sets it to 2 when home.
        bool openWhenHome = false;
    };

    // The drag of a scene's item, or of an entity's of that scene (`of(*this, sceneAs(), …)`). The
    // glide home is the user's tween, so the user's teardown ends it; that teardown also puts an icon
    // left anywhere back home and drops the drag's touch handlers, whether or not the user disarms.
    static std::shared_ptr<InventoryItemDrag> of(core::LevelScene& scene, Use use);
    static std::shared_ptr<InventoryItemDrag> of(core::entities::Entity& entity,
                                                 const std::shared_ptr<core::LevelScene>& scene, Use use);

    // The icon's tap starts a drag (registered once however often it is armed).
    void arm();
    // The user's teardown: the icon's tap and the touch handlers removed, a glide under way stopped and
    // the icon home whenever a drag began.
    void disarm();

    bool dragging() const { return bar_.dragging(); }
    const core::BarItemDrag& bar() const { return bar_; }
    const Use& use() const { return use_; }
    // The touch manager's handlers (public for the user's tests).
    void dragStartHandler();
    void inventoryMoveHandler();
    void useHandler();

  private:
    struct Owner {
        std::function<std::shared_ptr<core::Level>()> level;
        std::function<void(const std::string&, platform::Callback)> aObjectivesClick;
        std::function<void(const std::string&)> rObjectivesClick;
        std::function<std::shared_ptr<platform::Tween>(std::shared_ptr<platform::Object>, double,
                                                       const platform::TweenVars&)>
            tweenTo;
    };
    InventoryItemDrag(Owner owner, Use use);
    void homeHandler();

    Owner owner_;
    Use use_;
    core::BarItemDrag bar_;
    std::shared_ptr<platform::Tween> glide_;
};

}  // namespace verdigrove::core
