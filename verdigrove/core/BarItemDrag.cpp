/*
 * Moves one item icon of a level's objectives bar with the finger and judges where it lands. start
 * stores weak references to the icon and its bar; follow, both drop tests and restore read only
 * those, so an icon gone by then makes them do nothing or miss.
 */
#include "verdigrove/core/BarItemDrag.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"

namespace verdigrove::core {

void BarItemDrag::start(const std::shared_ptr<core::Level>& level, const std::string& iconName) {
    if (!level || !level->objectivesSprite) return;
    auto icon = level->objectivesSprite->getChildByName(iconName);
    if (!icon) return;
    // The home is forgotten when another icon is dragged or the rule is EveryDrag; a rule given at
    // construction wins over the level's. Under FirstDrag a second drag of the same icon keeps its
    // home.
    if (icon != icon_.lock() || rule_.value_or(level->barItemHome) == Home::EveryDrag) home_ = {};
    icon_ = icon;
    bar_ = level->objectivesSprite;
    // The home is where the first drag of the visit (or, by the level's rule, this drag) found the
    // icon, in whole units. A coordinate of 0 counts as not yet known.
    if (home_.x == 0) home_.x = std::trunc(icon->x());
    if (home_.y == 0) home_.y = std::trunc(icon->y());
    started_ = true;
    dragging_ = true;
    if (auto app = core::LevelLoader::instance()->rootApplication) {
        if (app->menuHandler) app->menuHandler->hidePanels(true, false);
    }
    // The bar slides in and stays while the finger holds the icon.
    level->inventoryOpen = 4;
}

void BarItemDrag::follow(double lift) {
    auto icon = icon_.lock();
    if (!dragging_ || !icon) return;
    auto bar = bar_.lock();
    icon->setX(core::MouseManager::mMouseX - GRIP_X);
    // The icon is a child of the bar, so the finger's stage y is moved into the bar's space by the
    // bar's y; x is used as it is.
    icon->setY(core::MouseManager::mMouseY - (bar ? bar->y() : 0) - lift);
}

bool BarItemDrag::drop(const std::shared_ptr<platform::DisplayObject>& target) {
    dragging_ = false;
    auto icon = icon_.lock();
    return icon && target && icon->hitTestObject(*target);
}

bool BarItemDrag::dropOnPoint(const std::shared_ptr<platform::DisplayObject>& target) {
    dragging_ = false;
    auto icon = icon_.lock();
    if (!icon || !target) return false;
    auto bar = bar_.lock();
    const int x = static_cast<int>(icon->x());
    // Back to stage units: the bar's y is added, and both coordinates are cut to whole numbers for
    // the point test.
    const int y = static_cast<int>(icon->y() + (bar ? bar->y() : 0));
    return core::MouseManager::hitTestPoint2(target, x, y, true, true);
}

platform::TweenVars BarItemDrag::homeVars() const {
    return platform::TweenVars().x(home_.x).y(home_.y);
}

void BarItemDrag::restore() {
    dragging_ = false;
    auto icon = icon_.lock();
    if (!started_ || !icon) return;
    // Tweens die first so a running home tween cannot move the icon after the jump; clearing
    // started_ makes a second restore do nothing.
    platform::TweenMax::killTweensOf(icon);
    icon->setX(home_.x);
    icon->setY(home_.y);
    started_ = false;
}

}  // namespace verdigrove::core
