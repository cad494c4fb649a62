#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Point.h"
#include "platform/tween/TweenVars.h"

namespace platform {
class DisplayObject;
}

namespace verdigrove::core {
class Level;
}

namespace verdigrove::core {

// An item icon dragged out of a level's objectives bar and dropped on something in the scene (level 3's
// trampoline, fisherman and spiders; the users of levels 4 and 5 go through core::InventoryItemDrag,
// which also keeps the touch registrations). The scene or entity that offers the drag owns one, keeps
// its own touch registrations and calls, in order:
//
//   drag.start(level, "zizala");            // tap on the icon: home noted, panels shut, bar open
//   drag.follow();                          // every touch move: the icon under the finger
//   if (drag.drop(clip("rybarButton"))) …   // touch end: the icon's box against the target's
//   else tweenTo(drag.icon(), 0.5, drag.homeVars().onComplete(…));
//   drag.restore();                         // teardown: the icon home whenever a drag started
class BarItemDrag {
  public:
    // The finger holds the icon this far right of its left edge.
    static constexpr double GRIP_X = 55;
    static constexpr double HOME_TIME = 0.5;

    // When the icon's home is noted; each level chooses (`Level::barItemHome`), and a drag whose own
    // rule differs from its level's fixes it at construction (level 3's crab and beetle drags).
    enum class Home {
        // At the first drag of a visit, then kept; a coordinate of 0 counts as not yet known and is
        // read again at each drag. An icon dragged again before it is back keeps its home.
        FirstDrag,
        // At every drag start: a bar whose row is laid out again between two drags of one visit (an
        // item arriving or leaving) sends a missed icon to its new place.
        EveryDrag,
    };

    // A drag of the bar child `iconName` begins: its place (whole units) is noted as its home by the
    // level's rule (`Home`), the menu's panels close without bringing the menu symbol back, and the
    // bar slides in and stays open. Nothing happens without a bar or without that child.
    BarItemDrag() = default;
    explicit BarItemDrag(Home rule) : rule_(rule) {}

    void start(const std::shared_ptr<core::Level>& level, const std::string& iconName);
    // The icon under the finger: x at the finger less GRIP_X, y at the finger less the bar's slide and
    // less `lift`.
    void follow(double lift = 0);
    // The finger lifts: true when the icon's bounding box meets the target's. The drag is over either
    // way; a missing icon or target is a miss.
    bool drop(const std::shared_ptr<platform::DisplayObject>& target);
    // The same, but true when the target's shape lies under the icon's registration point (its place
    // in whole stage units), tested even while the touch manager's hit tests are off.
    bool dropOnPoint(const std::shared_ptr<platform::DisplayObject>& target);
    // Tween properties that take the icon home.
    platform::TweenVars homeVars() const;
    // At teardown: the icon back home at once when a drag started during this visit (wherever it was
    // left, also at a home of 0), its tweens killed; nothing otherwise.
    void restore();

    // A drag began in this visit (the home is known).
    bool started() const { return started_; }
    // The finger holds the icon now.
    bool dragging() const { return dragging_; }
    platform::Point home() const { return home_; }
    // The icon of the drag that began last; null before.
    std::shared_ptr<platform::DisplayObject> icon() const { return icon_.lock(); }

  private:
    std::optional<Home> rule_;
    std::weak_ptr<platform::DisplayObject> icon_;
    std::weak_ptr<platform::DisplayObject> bar_;
    platform::Point home_;
    bool started_ = false;
    bool dragging_ = false;
};

}  // namespace verdigrove::core
