/*
 * Implements the prop base: binding to a scene and a clip, the gated per-frame passes, label-based
 * jumps and tests, lookup of children by dotted path, helpers that run through `schedule_` so the
 * scene's teardown ends them, and hot-spot registration with the touch manager. Binding runs as
 * `setScene`, then `enterSceneHandler`, which usually calls `setMovie`, which builds the label
 * table. Each frame the scene calls both executors. A subclass's `movieFrameHandler` usually opens
 * with `frameStep` and ends with the base handler, which records the frame it has seen.
 */
#include "verdigrove/core/entities/Entity.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"

namespace verdigrove::core::entities {

using platform::MovieClip;

namespace {

// Answers null when the parent is null or is not a container, so a path walk stops instead of
// failing.
std::shared_ptr<platform::DisplayObject> childNamed(const std::shared_ptr<platform::DisplayObject>& parent,
                                                    const std::string& name) {
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

}  // namespace

Entity::Entity() = default;

Entity::~Entity() = default;

// ---- Binding ----

void Entity::setScene(const std::shared_ptr<LevelScene>& scene) {
    // Kept weakly. Only an entity that `sharedAs` can find is adopted by the scene, and
    // `enterSceneHandler` runs even for a null scene.
    _scene = scene;
    if (scene) {
        if (auto self = sharedAs<Entity>()) scene->adoptEntity(self);
    }
    enterSceneHandler();
}

void Entity::setMovie(const std::shared_ptr<MovieClip>& movie) {
    _movie = movie;
    // Reset so the first `frameStep` on the new clip compares its frame against 1.
    _prevFrame = 1;
    populateLabelArray();
    movieSetHandler();
}

void Entity::populateLabelArray() {
    _labels = LabelTable::of(_movie);
}

void Entity::enterSceneHandler() {}
void Entity::exitSceneHandler() {}
void Entity::movieSetHandler() {}

// ---- Per-frame driving ----

void Entity::movieFrameExecutor() {
    // Handlers reached through the executors get no event object.
    if (movieFrameExecute) movieFrameHandler(nullptr);
}

void Entity::enterFrameExecutor() {
    if (enterFrameExecute) enterFrameHandler(nullptr);
}

void Entity::movieFrameHandler(platform::Event*) {
    // Records the frame as seen, so the next `frameStep` compares against it.
    _prevFrame = clipRef().currentFrame();
}

void Entity::enterFrameHandler(platform::Event*) {
    // `_updated` is cleared at every frame pass and set again by `updateCheck`.
    _updated = false;
}

void Entity::updateCheck() {
    if (!_updated) _updated = true;
}

bool Entity::frameStep() {
    auto& m = clipRef();
    // A nonzero answer is a pending stop. The pass guard is told of the jump before the clip
    // moves, as in `standAt`.
    if (const int stopAt = _gotoFrameAndStop.take(m); stopAt != 0) {
        _framePass.jumped();
        m.gotoAndStop(stopAt);
    }
    return _framePass.react(m.currentFrame(), _prevFrame, frameCheck);
}

bool Entity::newArrival() const {
    return _framePass.newArrival();
}

void Entity::standAt(const std::string& label) {
    int frame = labelFrame(label);
    // `labelFrame` answers 0 for a label the clip lacks; that becomes error 2109 here.
    if (frame == 0) {
        throw platform::ArgumentError(platform::cat("Error #2109: Frame label ", label, " not found."), 2109);
    }
    standAt(frame);
}

void Entity::standAt(int frame) {
    auto& m = clipRef();
    _framePass.jumped();
    // Example: with "open" on frame 12, the clip stops at 12 and `frameCheck` forces the next
    // `frameStep` to react even if the frame number matches `_prevFrame`.
    m.gotoAndStop(frame);
    frameCheck = true;
}

bool Entity::atLabel(const std::string& label) const {
    return atFrame(labelFrame(label));
}

bool Entity::atFrame(int frame) const {
    // Frame 0 stands for a missing label and never matches, so `atLabel` of an absent label is
    // false, not an error.
    return frame != 0 && clipRef().currentFrame() == frame && _framePass.mayTestLabels(frame);
}

int Entity::labelFrame(const std::string& label) const {
    // Only `setMovie` builds the table, so label calls made before a clip is bound fail here.
    if (!_labels) throw platform::NullReferenceError("entity labels");
    return _labels->frame(label);
}

int Entity::currentFrame() const {
    return clipRef().currentFrame();
}

MovieClip& Entity::clipRef() const {
    return platform::deref(_movie, "entity movie");
}

std::shared_ptr<platform::DisplayObject> Entity::findChild(const std::string& path) const {
    // Example: "door.knob" looks up "door" below the movie, then "knob" below that child. A
    // missing step or a non-container ends the walk with null.
    std::shared_ptr<platform::DisplayObject> object = _movie;
    size_t start = 0;
    while (object) {
        size_t dot = path.find('.', start);
        object = childNamed(object,
                            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return object;
}

std::shared_ptr<platform::DisplayObject> Entity::sceneChild(const std::string& path) const {
    return sceneAs<LevelScene>()->findChild(path);
}

std::shared_ptr<LevelModel> Entity::model() const {
    auto scene = sceneAs<LevelScene>();
    return platform::as<LevelModel>(scene->model(), "model");
}

// ---- Utilities ----

void Entity::disableMouse(const std::shared_ptr<platform::Sprite>& target) {
    if (!target) return;
    // Both flags are turned off, so neither the sprite nor anything inside it takes the mouse.
    target->setMouseChildren(false);
    target->setMouseEnabled(false);
}

void Entity::gas(const std::shared_ptr<MovieClip>& target, int frame) {
    auto clip = platform::as<MovieClip>(target, "gas target");
    // Deferred one frame, because `useFrames` is true with a delay of 1, and run through the
    // schedule so teardown cancels it. The cast picks the `int` overload. Example: `gas(door, 5)`
    // stops `door` at 5 on the next frame.
    schedule_.delayedCall(
        1,
        platform::Callback::bind(clip, static_cast<void (MovieClip::*)(int)>(&MovieClip::gotoAndStop), frame),
        true);
}

void Entity::gap(const std::shared_ptr<MovieClip>& target, int frame) {
    auto clip = platform::as<MovieClip>(target, "gap target");
    // Same as `gas`, but the clip plays from the frame.
    schedule_.delayedCall(
        1,
        platform::Callback::bind(clip, static_cast<void (MovieClip::*)(int)>(&MovieClip::gotoAndPlay), frame),
        true);
}

// ---- What the entity starts ----

void Entity::endScheduled() {
    schedule_.end();
}

std::shared_ptr<platform::Tween> Entity::delayedCall(double delay, platform::Callback function,
                                                     bool useFrames) {
    return schedule_.delayedCall(delay, std::move(function), useFrames);
}

std::shared_ptr<platform::Tween> Entity::tweenTo(std::shared_ptr<platform::Object> target, double duration,
                                                 const platform::TweenVars& vars) {
    return schedule_.to(std::move(target), duration, vars);
}

std::shared_ptr<platform::Tween> Entity::tweenFrom(std::shared_ptr<platform::Object> target, double duration,
                                                   const platform::TweenVars& vars) {
    return schedule_.from(std::move(target), duration, vars);
}

platform::Tweener::Ticket Entity::addTween(std::shared_ptr<platform::Object> target,
                                           const platform::TweenerVars& vars) {
    return schedule_.addTween(std::move(target), vars);
}

bool Entity::awardCard(const std::string& key) {
    auto scene = sceneAs<LevelScene>();
    // A scene whose level is null fails here before any card is considered.
    return CardAward::award(platform::deref(scene->level(), "level"), key);
}

void Entity::listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                    platform::Listener listener, int priority) {
    schedule_.listen(dispatcher, type, std::move(listener), false, priority);
}

void Entity::unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                      const platform::Listener& listener) {
    schedule_.unlisten(dispatcher, type, listener);
}

std::shared_ptr<SceneWatcher> Entity::watch(const std::shared_ptr<MovieClip>& clip) {
    auto watcher = SceneWatcher::create();
    watcher->watch(clip);
    // Holds the watcher weakly, so the schedule does not keep it alive. A watcher already gone at
    // teardown is skipped.
    schedule_.onEnd([weak = std::weak_ptr<SceneWatcher>(watcher)] {
        if (auto w = weak.lock()) w->destroy();
    });
    return watcher;
}

void Entity::onTeardown(std::function<void()> action) {
    schedule_.onEnd(std::move(action));
}

// ---- Hot spots ----

std::shared_ptr<platform::DisplayObject> Entity::resolve(const std::string& name,
                                                         const std::shared_ptr<platform::DisplayObject>& base,
                                                         bool tested) const {
    // Only the first two parts of a dotted name count: "a.b.c" is the child b of the child a.
    size_t dot = name.find('.');
    // Example: "a.b.c" has its dot at 1 and the next at 3, so `second` is "b". "a." has an empty
    // second part and falls through, so the whole name is looked up.
    if (dot != std::string::npos) {
        size_t next = name.find('.', dot + 1);
        std::string second =
            name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
        if (!second.empty()) {
            auto parent = childNamed(base, name.substr(0, dot));
            // A missing first part is null only in tested mode; otherwise it is an error. A
            // missing second part is always null here.
            if (!parent) {
                if (tested) return nullptr;
                throw platform::NullReferenceError(
                    platform::cat("no ", name.substr(0, dot), " for hot spot ", name));
            }
            return childNamed(parent, second);
        }
    }
    // In tested mode, a null base simply yields null through `childNamed`.
    if (!base && !tested) throw platform::NullReferenceError(platform::cat("no movie for hot spot ", name));
    return childNamed(base, name);
}

std::shared_ptr<platform::Sprite> Entity::asSprite(const std::shared_ptr<platform::DisplayObject>& object,
                                                   const std::string& name) {
    // Turns the nulls that untested `resolve` lets through for a missing leaf into an error that
    // names the hot spot.
    if (!object) throw platform::NullReferenceError(platform::cat("hot spot ", name, " not found"));
    return platform::as<platform::Sprite>(object, name.c_str());
}

void Entity::prepare(const std::shared_ptr<platform::Sprite>& target, bool show) {
    if (show) target->setVisible(true);
    // With its children's mouse turned off, touches land on the target itself and not on its inner
    // clips.
    if (target->mouseChildren()) target->setMouseChildren(false);
}

void Entity::resetFocus(const std::shared_ptr<platform::DisplayObject>& target) {
    // Targets off the stage leave focus alone. Otherwise focus moves to the root's game container,
    // or to none when the loader or the root is missing.
    auto* stage = target ? target->stage() : nullptr;
    if (!stage) return;
    auto loader = LevelLoader::instance();
    auto root = loader ? loader->rootApplication : nullptr;
    stage->setFocus(root ? root->gameContainer : nullptr);
}

std::shared_ptr<platform::DisplayObject> Entity::objectivesBar() const {
    // Fails unless the owning scene's level is a `Level`.
    auto level = platform::as<Level>(sceneAs<LevelScene>()->level(), "level");
    return level->objectivesSprite;
}

void Entity::aClick(const std::string& name, platform::Callback handler, int touchOverIconId) {
    // The one registration that accepts a missing target: the prop simply has no such hot spot.
    auto object = resolve(name, _movie, false);
    if (!object) return;
    auto target = asSprite(object, name);
    prepare(target, true);
    auto mm = MouseManager::instance();
    // A new registration is added only when the manager reports that it had nothing to replace.
    if (!mm->replaceClick(target, handler)) mm->aClick(target, std::move(handler), touchOverIconId);
}

void Entity::aDown(const std::string& name, platform::Callback handler, int touchOverIconId) {
    // Unlike `aClick`, a missing leaf is an error through `asSprite`.
    auto target = asSprite(resolve(name, _movie, false), name);
    prepare(target, true);
    auto mm = MouseManager::instance();
    if (!mm->replaceClick(target, handler)) mm->aDown(target, std::move(handler), touchOverIconId);
}

void Entity::aOver(const std::string& name, platform::Callback handler, bool) {
    auto target = asSprite(resolve(name, _movie, false), name);
    prepare(target, true);
    auto mm = MouseManager::instance();
    if (!mm->replaceOver(target, handler)) mm->aOver(target, std::move(handler));
}

void Entity::aOut(const std::string& name, platform::Callback handler) {
    auto target = asSprite(resolve(name, _movie, false), name);
    prepare(target, true);
    auto mm = MouseManager::instance();
    if (!mm->replaceOut(target, handler)) mm->aOut(target, std::move(handler));
}

void Entity::aUp(const std::string& name, platform::Callback handler) {
    auto target = asSprite(resolve(name, _movie, false), name);
    prepare(target, true);
    // There is no replace step, so each call goes straight to the manager.
    MouseManager::instance()->aUp(target, handler);
}

void Entity::rClick(const std::string& name, const platform::Callback& handler, bool visibility) {
    // Tested mode makes removal of an absent hot spot a silent no-op.
    auto object = resolve(name, _movie, true);
    if (!object) return;
    auto target = asSprite(object, name);
    // `visibility` hides the target as its click is removed.
    if (visibility) target->setVisible(false);
    MouseManager::instance()->rClick(target, handler);
    resetFocus(target);
}

void Entity::rDown(const std::string& name, const platform::Callback& handler) {
    auto object = resolve(name, _movie, true);
    if (!object) return;
    MouseManager::instance()->rDown(asSprite(object, name), handler);
    resetFocus(object);
}

void Entity::rOver(const std::string& name, const platform::Callback& handler) {
    auto object = resolve(name, _movie, true);
    if (!object) return;
    MouseManager::instance()->rOver(asSprite(object, name), handler);
    resetFocus(object);
}

void Entity::rOut(const std::string& name, const platform::Callback& handler) {
    auto object = resolve(name, _movie, true);
    if (!object) return;
    MouseManager::instance()->rOut(asSprite(object, name), handler);
    resetFocus(object);
}

void Entity::rUp(const std::string& name, const platform::Callback& handler) {
    auto object = resolve(name, _movie, true);
    if (!object) return;
    MouseManager::instance()->rUp(asSprite(object, name), handler);
    resetFocus(object);
}

void Entity::aObjectivesClick(const std::string& name, platform::Callback handler) {
    auto object = resolve(name, objectivesBar(), false);
    // A missing clip reaches the manager as none, whose registration fails.
    std::shared_ptr<platform::Sprite> target = object ? asSprite(object, name) : nullptr;
    // The bar's own visibility is left alone; only its children's mouse is turned off.
    if (target) prepare(target, false);
    auto mm = MouseManager::instance();
    // Objectives clicks always register with icon id 0.
    if (!mm->replaceClick(target, handler)) mm->aClick(target, std::move(handler), 0);
}

void Entity::rObjectivesClick(const std::string& name, const platform::Callback& handler) {
    try {
        auto object = resolve(name, objectivesBar(), true);
        if (!object) return;
        MouseManager::instance()->rClick(asSprite(object, name), handler);
        resetFocus(object);
    } catch (const std::exception&) {
        // Every error here is dropped: the bar or the scene may already be gone.
    }
}

void Entity::aOver2(platform::Callback handler) {
    auto mm = MouseManager::instance();
    // Registers the movie itself, with no name lookup.
    if (!mm->replaceOver(_movie, handler)) mm->aOver(_movie, std::move(handler));
}

void Entity::aOut2(platform::Callback handler) {
    auto mm = MouseManager::instance();
    if (!mm->replaceOut(_movie, handler)) mm->aOut(_movie, std::move(handler));
}

void Entity::rOver2(const platform::Callback& handler) {
    MouseManager::instance()->rOver(_movie, handler);
    // Removal has already happened, so a movie off the stage is unregistered first and then
    // reported as an error.
    auto* stage = platform::deref(_movie, "entity movie").stage();
    if (!stage) throw platform::NullReferenceError("stage");
    resetFocus(_movie);
}

void Entity::rOut2(const platform::Callback& handler) {
    MouseManager::instance()->rOut(_movie, handler);
    auto* stage = platform::deref(_movie, "entity movie").stage();
    if (!stage) throw platform::NullReferenceError("stage");
    resetFocus(_movie);
}

}  // namespace verdigrove::core::entities
