/*
 * Chains an item icon's tap, the touch manager's move and end events and a glide home into one
 * drag cycle. arm registers the tap; dragStartHandler swaps it for move and end handlers;
 * useHandler tests the targets and either runs the hit reaction or tweens the icon home;
 * homeHandler re-arms. The owner's calls go through lambdas that hold weak pointers, so once the
 * scene or entity is gone they do nothing, and the owner's teardown calls disarm.
 */
#include "verdigrove/core/InventoryItemDrag.h"

#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {

namespace {

// The bar after the drop: in, a while, then out.
constexpr int OPEN_AND_CLOSE = 2;

}  // namespace

std::shared_ptr<InventoryItemDrag> InventoryItemDrag::of(core::LevelScene& scene, Use use) {
    // Held weakly so the drag never keeps its scene alive; once the scene is gone, level and
    // tweenTo return null and the tap calls do nothing.
    std::weak_ptr<core::LevelScene> owner = scene.sharedAs<core::LevelScene>();
    Owner o{
        [owner] {
            auto s = owner.lock();
            return s ? s->level() : nullptr;
        },
        [owner](const std::string& name, platform::Callback handler) {
            if (auto s = owner.lock()) s->aObjectivesClick(name, std::move(handler));
        },
        [owner](const std::string& name) {
            if (auto s = owner.lock()) s->rObjectivesClick(name);
        },
        [owner](std::shared_ptr<platform::Object> target, double duration, const platform::TweenVars& vars) {
            auto s = owner.lock();
            return s ? s->tweenTo(std::move(target), duration, vars) : nullptr;
        }};
    // Built with new because the constructor is private, which make_shared cannot reach.
    auto drag = std::shared_ptr<InventoryItemDrag>(new InventoryItemDrag(std::move(o), std::move(use)));
    // The teardown hook holds the drag weakly, so it neither keeps the drag alive nor disarms one
    // that is already gone.
    scene.onTeardown([weak = std::weak_ptr<InventoryItemDrag>(drag)] {
        if (auto d = weak.lock()) d->disarm();
    });
    return drag;
}

std::shared_ptr<InventoryItemDrag> InventoryItemDrag::of(core::entities::Entity& entity,
                                                         const std::shared_ptr<core::LevelScene>& scene,
                                                         Use use) {
    std::weak_ptr<core::entities::Entity> owner = entity.sharedAs<core::entities::Entity>();
    // The level is read from the scene, while the tap and the glide go through the entity, so the
    // entity's teardown is what ends the glide.
    std::weak_ptr<core::LevelScene> home = scene;
    Owner o{
        [home] {
            auto s = home.lock();
            return s ? s->level() : nullptr;
        },
        [owner](const std::string& name, platform::Callback handler) {
            if (auto e = owner.lock()) e->aObjectivesClick(name, std::move(handler));
        },
        [owner](const std::string& name) {
            if (auto e = owner.lock()) e->rObjectivesClick(name);
        },
        [owner](std::shared_ptr<platform::Object> target, double duration, const platform::TweenVars& vars) {
            auto e = owner.lock();
            return e ? e->tweenTo(std::move(target), duration, vars) : nullptr;
        }};
    auto drag = std::shared_ptr<InventoryItemDrag>(new InventoryItemDrag(std::move(o), std::move(use)));
    entity.onTeardown([weak = std::weak_ptr<InventoryItemDrag>(drag)] {
        if (auto d = weak.lock()) d->disarm();
    });
    return drag;
}

InventoryItemDrag::InventoryItemDrag(Owner owner, Use use) : owner_(std::move(owner)), use_(std::move(use)) {}

void InventoryItemDrag::arm() {
    // Replaced, not added: a user may arm again from a reaction that runs twice.
    owner_.rObjectivesClick(use_.item);
    owner_.aObjectivesClick(use_.item, platform::callback(this, &InventoryItemDrag::dragStartHandler));
}

void InventoryItemDrag::disarm() {
    owner_.rObjectivesClick(use_.item);
    auto mouse = core::MouseManager::instance();
    // The touch handlers are dropped too, for a teardown that comes in the middle of a drag.
    mouse->rEnd(platform::callback(this, &InventoryItemDrag::useHandler));
    mouse->rMove(platform::callback(this, &InventoryItemDrag::inventoryMoveHandler));
    // Killing the glide keeps its onComplete, homeHandler, from re-arming the tap after teardown.
    if (glide_) glide_->kill();
    glide_ = nullptr;
    bar_.restore();
}

void InventoryItemDrag::dragStartHandler() {
    // No tap on the icon for the whole drag and its way home.
    owner_.rObjectivesClick(use_.item);
    auto mouse = core::MouseManager::instance();
    mouse->aEnd(platform::callback(this, &InventoryItemDrag::useHandler));
    mouse->aMove(platform::callback(this, &InventoryItemDrag::inventoryMoveHandler));
    // Its home noted (whole units), the menu's panels shut, the bar held open (4).
    bar_.start(owner_.level(), use_.item);
    if (use_.onStart) use_.onStart();
}

void InventoryItemDrag::inventoryMoveHandler() {
    bar_.follow(use_.lift);
}

void InventoryItemDrag::useHandler() {
    auto mouse = core::MouseManager::instance();
    mouse->rEnd(platform::callback(this, &InventoryItemDrag::useHandler));
    mouse->rMove(platform::callback(this, &InventoryItemDrag::inventoryMoveHandler));
    if (use_.onDrop) use_.onDrop();
    bool hit = false;
    // Targets are asked for only now, at the drop; without a targets function the list is empty
    // and every drop misses.
    for (const auto& target : use_.targets ? use_.targets() : Targets{}) {
        hit = use_.pointTest ? bar_.dropOnPoint(target) : bar_.drop(target);
        if (hit) break;
    }
    // A miss still ends the bar's drag, with a drop on no target.
    if (!hit) bar_.drop(nullptr);
    if (hit) {
        // After a hit the icon's tap stays removed until the user calls arm again.
        if (use_.onHit) use_.onHit();
    } else if (auto icon = bar_.icon()) {
        glide_ = owner_.tweenTo(
            icon, core::BarItemDrag::HOME_TIME,
            bar_.homeVars().onComplete(platform::callback(this, &InventoryItemDrag::homeHandler)));
        if (use_.onMiss) use_.onMiss();
    }
    // The reaction's own request for the bar gives way to the usual open-and-close.
    if (!use_.openWhenHome) {
        // This overwrites whatever onHit or onMiss just set on the level.
        if (auto level = owner_.level()) level->inventoryOpen = OPEN_AND_CLOSE;
    }
}

void InventoryItemDrag::homeHandler() {
    glide_ = nullptr;
    // The tap is re-armed only once the icon is home, so a glide cannot be grabbed halfway.
    arm();
    if (use_.openWhenHome) {
        if (auto level = owner_.level()) level->inventoryOpen = OPEN_AND_CLOSE;
    }
    if (use_.onHome) use_.onHome();
}

}  // namespace verdigrove::core
