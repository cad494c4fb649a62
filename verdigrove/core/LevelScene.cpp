/*
 * Base behaviour for one scene of a level: it binds to a level and its model, takes its movie from
 * the loader's two movies, and on entry steps that movie to frame 2, builds the label table and
 * puts the movie on show. Each frame, frameStep applies queued stop or play jumps and returns the
 * frame-pass tracker's verdict. Calls, tweens, listeners, watchers and entities started through
 * the scene are held by its schedule and entity list, so endScheduled and destroy can end them.
 * Exits, run-clip walks and hot spots go through the touch manager singleton.
 */
#include "verdigrove/core/LevelScene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/display/Stage.h"
#include "platform/input/Capabilities.h"
#include "platform/loading/Loader.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {

using platform::cat;
using platform::MovieClip;

namespace {

void log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The runtime's int(): truncation toward zero, with NaN and infinities giving 0.
int sceneToInt(double value) {
    return platform::Value(value).toInt();
}

// Gives null both for a missing loader and for content that is not a movie clip.
std::shared_ptr<MovieClip> contentOf(const std::shared_ptr<platform::Loader>& loader) {
    return loader ? std::dynamic_pointer_cast<MovieClip>(loader->content()) : nullptr;
}

// Null when there is no level loader yet or it has no scene loader, so callers must check.
std::shared_ptr<LevelLoaderIOS> worker() {
    auto loader = LevelLoader::instance();
    return loader ? loader->verdigroveLoader : nullptr;
}

// A named child, as a property lookup on a timeline clip finds a named instance.
std::shared_ptr<platform::DisplayObject> childNamed(const std::shared_ptr<platform::DisplayObject>& parent,
                                                    const std::string& name) {
    // A parent that is not a container has no named children, so the lookup yields null rather
    // than throwing.
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

}  // namespace

// The exit list starts empty rather than null, because removeTravelButtons and forEachExit throw
// on a null list. Touch-point input mode is set globally each time a scene is made.
LevelScene::LevelScene() : _travelButtons(std::make_shared<ExitList>()) {
    platform::Multitouch::inputMode = platform::Multitouch::TOUCH_POINT;
}

LevelScene::~LevelScene() = default;

// ---- Binding ----

void LevelScene::setLevel(const std::shared_ptr<Level>& level) {
    // The model is taken from the level once, here; a model swapped on the level later is not
    // seen. The frame history restarts so frame comparisons begin fresh.
    if (!level) throw platform::NullReferenceError("scene level");
    _level = level;
    _model = level->model;
    _prevFrame = 0;
}

std::shared_ptr<MovieClip> LevelScene::scene() const {
    // Once entered, a scene keeps to its own movie: the loader's newest movie may already be the
    // next scene's while this one is being left.
    if (bound_) return _movie;
    // Before entry the current movie is chosen by swflUse: true gives swfl2, false gives swfl;
    // scenePrevious takes the other one of the pair.
    auto w = worker();
    if (!w) return nullptr;
    return contentOf(w->swflUse ? w->swfl2 : w->swfl);
}

std::shared_ptr<MovieClip> LevelScene::scenePrevious() const {
    auto w = worker();
    if (!w) return nullptr;
    return contentOf(w->swflUse ? w->swfl : w->swfl2);
}

MovieClip& LevelScene::movie() const {
    auto m = scene();
    // Unlike scene(), this never yields null, so callers can use the movie without their own
    // check.
    if (!m) throw platform::NullReferenceError("scene movie");
    return *m;
}

// ---- Entry ----

void LevelScene::enterSceneHandler(bool moveToNextFrame) {
    // With false it returns at once, so the call from nextFrameHandler registers no second
    // listener and steps no further.
    if (!moveToNextFrame) return;
    try {
        addEventListener(platform::Event::FRAME_CONSTRUCTED,
                         platform::listener(this, &LevelScene::nextFrameHandler), false, 0, true);
        auto m = scene();
        if (!m) throw platform::NullReferenceError("scene movie");
        // Bound first: the step to frame 2 runs a nested frame, in which phase two may already come.
        _movie = m;
        bound_ = true;
        m->nextFrame();
    } catch (const std::exception& e) {
        // Errors are logged and not rethrown, so a failed entry leaves the scene unentered but the
        // caller running.
        log(cat("enterSceneHandler ERROR:", platform::errorMessage(e)));
    }
}

// Runs on every constructed frame until the movie stands on frame 2; then it unregisters itself,
// so the second phase runs once.
void LevelScene::nextFrameHandler(platform::Event&) {
    try {
        auto& m = movie();
        log(cat("nextFrameHandler scene.currentFrame:", m.currentFrame()));
        if (m.currentFrame() != 2) return;
        removeEventListener(platform::Event::FRAME_CONSTRUCTED,
                            platform::listener(this, &LevelScene::nextFrameHandler));
        // The label table must exist before anything goes by labels: standAt, gotoF, atLabel and
        // labelFrame throw while it is null.
        populateLabelArray();
        platform::deref(level(), "level").unblockButtons();
        enterSceneHandler(false);
        changeVisibility();
    } catch (const std::exception& e) {
        log(cat("scene::nextFrameHandler ERROR:", platform::errorMessage(e)));
    }
}

void LevelScene::populateLabelArray() {
    // After entry scene() is the bound movie, so the labels always belong to this scene's own
    // movie.
    _labels = LabelTable::of(scene());
}

void LevelScene::populateRunArray() {
    // Without a run clip _run stays null, and every later runLabelFrame call (gotoRun,
    // speedupAnimation) throws.
    auto run = runClip();
    if (!run) return;
    _run = LabelTable::of(run);
    // The run clip is stopped and hidden until gotoRun shows it for a walk.
    run->stop();
    run->setVisible(false);
}

void LevelScene::changeVisibility() {
    // The loading screens go first; a missing movie then throws after they are already hidden.
    platform::deref(level(), "level").hideLoadingScreens();
    auto m = scene();
    if (!m) throw platform::NullReferenceError("scene movie");
    addChild(m);
    m->setVisible(true);
    setVisible(true);
}

void LevelScene::bCache(const platform::Value&) {}

void LevelScene::sceneFrameHandler(platform::Event*) {
    // This frame is what frameStep passes as the previous frame when it asks the tracker whether
    // to react.
    _prevFrame = movie().currentFrame();
}

// ---- Per-frame idiom ----

bool LevelScene::frameStep() {
    auto& m = movie();
    // Both are taken before either is made: the stop's own jump must not drop the play.
    const int stopAt = _gotoFrameAndStop.take(m);
    const int playFrom = _gotoFrameAndPlay.take(m);
    if (stopAt != 0) {
        // Each jump is reported so the tracker can tell a jump from the movie playing on.
        _framePass.jumped();
        m.gotoAndStop(stopAt);
    }
    if (playFrom != 0) {
        _framePass.jumped();
        m.gotoAndPlay(playFrom);
    }
    return _framePass.react(m.currentFrame(), _prevFrame, frameCheck);
}

bool LevelScene::newArrival() const {
    return _framePass.newArrival();
}

void LevelScene::standAt(const std::string& label) {
    int frame = labelFrame(label);
    // A label frame of 0 means the label is unknown; the message mirrors the runtime's error 2109.
    if (frame == 0) {
        throw platform::ArgumentError(cat("Error #2109: Frame label ", label, " not found in scene scene."),
                                      2109);
    }
    _framePass.jumped();
    movie().gotoAndStop(frame);
    // Set after the jump, so the next frameStep passes it to the tracker as a request to check the
    // frame.
    frameCheck = true;
}

bool LevelScene::atLabel(const std::string& label) const {
    // True only when the movie stands on the label's frame and the tracker allows label tests on
    // that frame.
    return standsAt(label) && _framePass.mayTestLabels(currentFrame());
}

bool LevelScene::standsAt(const std::string& label) const {
    int frame = labelFrame(label);
    // An unknown label gives 0, which no real frame number equals, so it never matches.
    return frame != 0 && movie().currentFrame() == frame;
}

int LevelScene::labelFrame(const std::string& label) const {
    if (!_labels) throw platform::NullReferenceError("scene labels");
    return _labels->frame(label);
}

int LevelScene::runLabelFrame(const std::string& label) const {
    if (!_run) throw platform::NullReferenceError("run labels");
    return _run->frame(label);
}

int LevelScene::currentFrame() const {
    return movie().currentFrame();
}

std::shared_ptr<platform::DisplayObject> LevelScene::findChild(const std::string& path) const {
    // Walks a dotted path from the scene movie: "a.b" finds child a, then its child b. A missing
    // step, or no movie, gives null.
    std::shared_ptr<platform::DisplayObject> object = scene();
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

platform::Value& LevelScene::sceneRecord(int index) const {
    auto& model = platform::deref(_model, "model");
    // Valid indexes run from 0, the level-wide record, to the model's scene count minus one;
    // others throw error 1125 as the runtime would. The returned reference points into the model's
    // vector and must not outlive a resize of it.
    if (index < 0 || static_cast<size_t>(index) >= model.scenes.size()) {
        throw platform::RangeError(
            cat("Error #1125: The index ", index, " is out of range ", model.scenes.size()), 1125);
    }
    return model.scenes[static_cast<size_t>(index)];
}

// ---- Teardown ----

void LevelScene::destroy(bool listeners, bool destroyAll) {
    try {
        log(cat("SCENE destroy listeners:", listeners, " scene name:", this));
        if (listeners) removeListeners();
        // A scene disposes of its own movie once it has one; before its entry it goes by the
        // loader's two movies.
        auto m = bound_ ? _movie : (destroyAll ? scene() : scenePrevious());
        stopMovieClips(m);
        removeAllChildren(m);
        // A null movie throws here; the resets below are then skipped and only logged, but
        // endScheduled below still runs.
        platform::deref(m, "scene movie").stop();
        m->setVisible(false);
        removeChild(m);

        _model.reset();
        _level.reset();
        _labels.reset();
        _prevFrame = 0;
        _run.reset();
        _gotoRunFrame.clear();
        // NaN is the no-fade state; gotoRun makes no footsteps for it or for 0.
        _runFade = std::numeric_limits<double>::quiet_NaN();
        _runFunction = nullptr;
        _gotoFrame.clear();
        _gotoFrameAndStop = 0;
        _gotoFrameAndPlay = 0;
        frameCheck = false;
        // The exit list becomes null, so exit operations on a destroyed scene throw
        // NullReferenceError.
        _travelButtons.reset();
        _travelButtonsAllowed = false;
        _travelButtonsInited = false;
        _travelButtonSet.reset();
        _travelButtonOver.clear();
        _updated = false;
        overTravelMenuDisabled = false;
        runTween.reset();
        travelButtonTween1.reset();
        travelButtonTween2.reset();
        partyTravelingLabel.clear();
        loadedImages.clear();
        _movie.reset();
    } catch (const std::exception& e) {
        log(cat("SCENE destroy nulling error:", platform::errorMessage(e)));
    }
    // Whatever the scene class left running after its own clean-up, and whatever `listeners` said:
    // a destroyed scene acts no more.
    endScheduled();
    // Entities are dropped only after endScheduled has ended what each of them started.
    entities_.clear();
    // The walks still running belong to other objects now; the kit holds them to their end.
    walkTweens_.clear();
}

void LevelScene::removeListeners() {
    log("scene removeListeners");
    // Each step runs whatever the one before did, so the scene set of the touch manager is always
    // emptied; the first error then goes on to the caller as before.
    std::exception_ptr failure;
    try {
        removeTravelButtons();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        LeafManager::instance()->destroy();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    MouseManager::instance()->deleteListeners();
    endScheduled();
    if (failure) std::rethrow_exception(failure);
}

void LevelScene::stopMovieClips(const std::shared_ptr<platform::DisplayObject>& object) {
    // Only movie clips are stopped and searched; children of other containers are not reached.
    auto clip = std::dynamic_pointer_cast<MovieClip>(object);
    if (!clip) return;
    clip->stop();
    for (int i = clip->numChildren() - 1; i >= 0; --i) {
        // The count is read again each time, so a list that shrank during the walk gives no
        // out-of-range index.
        if (i < clip->numChildren()) stopMovieClips(clip->getChildAt(i));
    }
}

void LevelScene::removeAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    try {
        auto& c = platform::deref(container, "container");
        // The index moves on after a removal too, so the child that slides into the freed place is
        // passed over; the whole movie leaves the scene right after and is unloaded.
        for (int i = 0; i < c.numChildren(); ++i) {
            auto child = c.getChildAt(i);
            if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                // Nested containers are emptied recursively but kept; only leaf objects are
                // removed.
                removeAllChildren(inner);
            } else {
                c.removeChildAt(i);
            }
        }
    } catch (const std::exception& e) {
        log(cat("removeAllChildren error:", platform::errorMessage(e)));
    }
}

void LevelScene::disableGraphics(const std::vector<std::shared_ptr<platform::DisplayObject>>& graphics) {
    auto loader = LevelLoader::instance();
    // Acts only at "low" quality; otherwise every graphic is left as it is.
    if (!loader || loader->quality != "low") return;
    // Runs from the last graphic to the first; null entries are logged and skipped.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const auto& object = *it;
        if (!object) {
            log("no object");
            continue;
        }
        object->setVisible(false);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(object)) clip->stop();
        auto parent = object->parent();
        // Detached only while still under its parent, so a graphic listed twice is removed once.
        if (parent && parent->contains(object)) {
            parent->removeChild(object);
            log(cat(object->name(), " out"));
        }
    }
}

// Empty here; a scene class that needs these handlers supplies its own behaviour.
void LevelScene::exitSceneHandler() {}
void LevelScene::skipButtonHandler() {}
void LevelScene::enterMusicHandler() {}
void LevelScene::soundLoadedHandler() {}

// ---- What the scene starts ----

bool LevelScene::ownsCallback(const platform::Callback& function) const {
    // A callback bound to no object counts as the scene's own, as do callbacks bound to the scene
    // or to any adopted entity; ownership is compared by address through the Object base.
    const void* owner = function.boundObject();
    if (!owner) return true;
    if (owner == static_cast<const void*>(static_cast<const platform::Object*>(this))) return true;
    for (const auto& entity : entities_) {
        if (entity && owner == static_cast<const void*>(static_cast<const platform::Object*>(entity.get()))) {
            return true;
        }
    }
    return false;
}

void LevelScene::endScheduled() {
    // The schedule holds what delayedCall, tweenTo, tweenFrom, addTween, listen, watch and
    // onTeardown started, so all of it ends here together.
    schedule_.end();
    for (const auto& entity : entities_) {
        if (entity) entity->endScheduled();
    }
    // A walk into another object (the level's scene change) runs to its end; a walk into this
    // scene (a walk-in parking on its rest frame) ends with it.
    auto walks = std::move(walkTweens_);
    // A moved-from vector has an unspecified state; clearing it gives a known empty list before
    // survivors go back in.
    walkTweens_.clear();
    for (const auto& tween : walks) {
        // Null or finished walks are dropped rather than kept.
        if (!tween || !tween->alive()) continue;
        if (ownsCallback(tween->function())) {
            tween->kill();
        } else {
            walkTweens_.push_back(tween);
        }
    }
}

void LevelScene::trackWalk(const std::shared_ptr<platform::Tween>& tween) {
    // Finished walks are pruned first, so the list does not grow with every walk; a null tween is
    // not added.
    walkTweens_.erase(
        std::remove_if(walkTweens_.begin(), walkTweens_.end(),
                       [](const std::shared_ptr<platform::Tween>& t) { return !t || !t->alive(); }),
        walkTweens_.end());
    if (tween) walkTweens_.push_back(tween);
}

std::shared_ptr<platform::Tween> LevelScene::delayedCall(double delay, platform::Callback function,
                                                         bool useFrames) {
    // Through the schedule, so endScheduled and destroy cancel the call.
    return schedule_.delayedCall(delay, std::move(function), useFrames);
}

void LevelScene::killDelayedCallsTo(const platform::Callback& function) {
    // Goes to the global tween engine, not the schedule, so delayed calls to that function are
    // killed whoever scheduled them.
    platform::TweenMax::killDelayedCallsTo(function);
}

std::shared_ptr<platform::Tween> LevelScene::tweenTo(std::shared_ptr<platform::Object> target,
                                                     double duration, const platform::TweenVars& vars) {
    return schedule_.to(std::move(target), duration, vars);
}

std::shared_ptr<platform::Tween> LevelScene::tweenFrom(std::shared_ptr<platform::Object> target,
                                                       double duration, const platform::TweenVars& vars) {
    return schedule_.from(std::move(target), duration, vars);
}

platform::Tweener::Ticket LevelScene::addTween(std::shared_ptr<platform::Object> target,
                                               const platform::TweenerVars& vars) {
    return schedule_.addTween(std::move(target), vars);
}

void LevelScene::listen(const std::string& type, platform::Listener listener, int priority) {
    // Registered on the scene itself, without capture, and held by the schedule so it is removed
    // when the schedule ends.
    schedule_.listen(sharedAs<platform::EventDispatcher>(), type, std::move(listener), false, priority);
}

void LevelScene::listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                        platform::Listener listener, int priority) {
    schedule_.listen(dispatcher, type, std::move(listener), false, priority);
}

void LevelScene::unlisten(const std::string& type, const platform::Listener& listener) {
    schedule_.unlisten(sharedAs<platform::EventDispatcher>(), type, listener);
}

void LevelScene::unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher,
                          const std::string& type, const platform::Listener& listener) {
    schedule_.unlisten(dispatcher, type, listener);
}

std::shared_ptr<SceneWatcher> LevelScene::watch(const std::shared_ptr<MovieClip>& clip) {
    auto watcher = SceneWatcher::create();
    watcher->watch(clip);
    // Only a weak pointer is kept, so the schedule does not keep the watcher alive; a watcher
    // already gone is skipped.
    schedule_.onEnd([weak = std::weak_ptr<SceneWatcher>(watcher)] {
        if (auto w = weak.lock()) w->destroy();
    });
    return watcher;
}

void LevelScene::onTeardown(std::function<void()> action) {
    // Handed to the schedule's end list, so it goes with endScheduled, which destroy and
    // removeListeners call.
    schedule_.onEnd(std::move(action));
}

void LevelScene::addEntity(const std::shared_ptr<entities::Entity>& entity) {
    adoptEntity(entity);
}

void LevelScene::adoptEntity(const std::shared_ptr<entities::Entity>& entity) {
    // Null and already-known entities are ignored, so an entity is held once however often it is
    // added.
    if (!entity) return;
    for (const auto& known : entities_) {
        if (known == entity) return;
    }
    entities_.push_back(entity);
}

std::shared_ptr<SoundManager> LevelScene::footstepManager() {
    auto world = WorldModel::instance();
    if (!world || world->levels.empty()) return nullptr;
    // The level is read from the world model's level-wide record; only levels 1 to 5 give a
    // manager, so currentLevelId 6 means no footsteps at all.
    int levelId = world->levels[0].get("currentLevelId").toInt();
    if (levelId < 1 || levelId > 5) return nullptr;
    const auto* entry = LevelRegistry::find(levelId);
    // Unregistered levels and entries without a sound manager getter also give null.
    if (!entry || !entry->soundManager) return nullptr;
    return entry->soundManager();
}

void LevelScene::allowMenu(bool value) {
    // Nothing happens when the loader has no root application.
    if (auto app = LevelLoader::instance()->rootApplication) app->setAllowMenu(value);
}

bool LevelScene::awardCard(const std::string& key) {
    return CardAward::award(*levelAs(), key);
}

void LevelScene::footsteps(int type, int frames) {
    // With no manager the call does nothing.
    if (auto sounds = footstepManager()) sounds->chozeni(type, frames);
}

// ---- Exits ----

namespace {

// Every exit operation walks the list from the last entry to the first and skips empty entries.
template <class F>
void forEachExit(const std::shared_ptr<LevelScene::ExitList>& exits, F&& f) {
    if (!exits) throw platform::NullReferenceError("exit list");
    // Walks from the last index down: a list of three visits 2, 1, 0. The index is checked again
    // because the callback may shorten the list.
    for (size_t i = exits->size(); i-- > 0;) {
        if (i < exits->size() && (*exits)[i]) f((*exits)[i], i);
    }
}

}  // namespace

void LevelScene::initializeTravelButtons(ExitList buttons, bool wakeUp) {
    // Wraps the vector in a fresh shared list and takes the shared-list path.
    initializeTravelButtons(std::make_shared<ExitList>(std::move(buttons)), wakeUp);
}

void LevelScene::initializeTravelButtons(std::shared_ptr<ExitList> buttons, bool wakeUp) {
    // Exits already registered are cleared first, so their over and out handlers leave the touch
    // manager before the new ones are added.
    removeTravelButtons();
    _travelButtons = std::move(buttons);
    auto mm = MouseManager::instance();
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t) {
        // Every new exit starts hidden and transparent; setTravelButtonsAllowed shows it.
        exit->setAlpha(0);
        exit->setVisible(false);
        mm->aOver(exit, platform::callback(this, &LevelScene::travelButtonOverHandler));
        mm->aOut(exit, platform::callback(this, &LevelScene::travelButtonOutHandler));
    });
    wakeUpCheck(wakeUp);
}

void LevelScene::removeTravelButtons() {
    log("scene removeTravelButtons");
    // The blink tweens are killed before anything else, so a blink cannot show an exit after its
    // removal.
    if (travelButtonTween1 && travelButtonTween1->active()) travelButtonTween1->kill();
    if (travelButtonTween2 && travelButtonTween2->active()) travelButtonTween2->kill();
    if (!_travelButtons) throw platform::NullReferenceError("exit list");
    // An empty list returns early, without removing the hideTravelButtons end handler from the
    // touch manager.
    if (_travelButtons->empty()) return;
    auto mm = MouseManager::instance();
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t i) {
        exit->setAlpha(0);
        exit->setVisible(false);
        mm->rOver(exit, platform::callback(this, &LevelScene::travelButtonOverHandler));
        mm->rOut(exit, platform::callback(this, &LevelScene::travelButtonOutHandler));
        (*_travelButtons)[i] = nullptr;
    });
    _travelButtonSet.reset();
    _travelButtons = std::make_shared<ExitList>();
    mm->rEnd(platform::callback(this, &LevelScene::hideTravelButtons));
}

void LevelScene::setTravelButtonsAllowed(bool value) {
    log(cat("SCENE travelButtonsAllowed:", value));
    _travelButtonsAllowed = value;
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t) {
        if (value) {
            // An offered exit stays transparent until the finger comes over it.
            exit->setMouseChildren(true);
            exit->setMouseEnabled(true);
            exit->setVisible(true);
        } else {
            exit->setAlpha(0);
            exit->setMouseChildren(false);
            exit->setMouseEnabled(false);
            exit->setVisible(false);
        }
    });
    // Clearing the hovered name makes the out handler ignore an out that comes after the exits
    // were withdrawn.
    if (!value) _travelButtonOver.clear();
}

void LevelScene::wakeUpCheck(bool wakeUpHard) {
    // Only a hard wake-up starts the level's wake timer; it throws when the level is gone or not a
    // Level.
    if (!wakeUpHard) return;
    auto level = platform::as<Level>(_level.lock(), "level");
    level->timerWakeUp(true, level->defaultWakeDelay);
}

void LevelScene::travelButtonFrameHandler(platform::Event&) {}

void LevelScene::travelButtonOverHandler() {
    if (!_travelButtonsAllowed) return;
    // The hovered exit is identified by the name the touch manager holds; every exit of that name
    // fades in over 1 second.
    _travelButtonOver = MouseManager::name;
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t) {
        if (exit->name() == _travelButtonOver)
            platform::TweenMax::to(exit, 1.0, platform::TweenVars().alpha(1));
    });
}

void LevelScene::travelButtonOutHandler() {
    // Nothing is done while exits are not allowed or no exit is hovered.
    if (!_travelButtonsAllowed || _travelButtonOver.empty()) return;
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t) {
        if (exit->name() == _travelButtonOver)
            platform::TweenMax::to(exit, 0.5, platform::TweenVars().alpha(0));
    });
    _travelButtonOver.clear();
}

void LevelScene::hideTravelButtons() {
    log("hideTravelButtons");
    forEachExit(_travelButtons, [&](const std::shared_ptr<platform::Sprite>& exit, size_t) {
        // Running fades are killed first, so an over fade cannot bring an exit back after it was
        // hidden; visibility is left as it is.
        platform::TweenMax::killTweensOf(exit);
        exit->setAlpha(0);
    });
}

void LevelScene::blinkTravelButton(const std::shared_ptr<platform::Sprite>& button) {
    auto& exit = platform::deref(button, "exit");
    exit.setAlpha(0);
    exit.setVisible(true);
    // Fades in over 0.2 s, then after a 0.2 s delay fades out over 0.4 s and hides the exit, 0.6 s
    // in all. The tweens are kept so removeTravelButtons can kill them.
    travelButtonTween1 = platform::TweenMax::to(button, 0.2, platform::TweenVars().alpha(1));
    travelButtonTween2 = platform::TweenMax::to(
        button, 0.4,
        platform::TweenVars().alpha(0).delay(0.2).onComplete([button] { button->setVisible(false); }));
}

void LevelScene::disableMouse(const std::shared_ptr<platform::Sprite>& target) {
    // A null target is logged and skipped, while enableMouse skips one silently.
    if (!target) {
        log("disableMouse no target");
        return;
    }
    target->setMouseChildren(false);
    target->setMouseEnabled(false);
}

void LevelScene::enableMouse(const std::shared_ptr<platform::Sprite>& target) {
    if (!target) return;
    target->setMouseChildren(true);
    target->setMouseEnabled(true);
}

void LevelScene::aEnd(platform::Callback handler) {
    auto mm = MouseManager::instance();
    // An end handler the manager already holds is replaced; only otherwise is a new one added.
    if (!mm->replaceEnd(handler)) mm->aEnd(std::move(handler));
}

void LevelScene::rEnd(const platform::Callback& handler) {
    MouseManager::instance()->rEnd(handler);
}

// ---- Walks and timeline ----

std::shared_ptr<MovieClip> LevelScene::runClip() const {
    auto m = scene();
    if (!m) return nullptr;
    auto run = m->getChildByName("run");
    // The run clip is the scene movie's child named "run"; no movie or no such child gives null.
    return run ? platform::as<MovieClip>(run, "run") : nullptr;
}

void LevelScene::gotoF(const std::string& frameLabel, bool play) {
    // The label is recorded before it is checked, so an unknown label is stored even though the
    // jump throws.
    _gotoFrame = frameLabel;
    int frame = labelFrame(frameLabel);
    if (frame == 0) {
        throw platform::ArgumentError(
            cat("Error #2109: Frame label ", frameLabel, " not found in scene scene."), 2109);
    }
    _framePass.jumped();
    if (play) {
        movie().gotoAndPlay(frame);
    } else {
        movie().gotoAndStop(frame);
    }
}

void LevelScene::gotoRun(const std::string& frameLabel, platform::Callback targetFunction,
                         const std::string& sceneRunLabel, double out) {
    _runFade = out;
    _gotoRunFrame = frameLabel;
    // The walk's length is the frame distance between the label and its "end" label in the run
    // clip: "in" at 10 and "inend" at 40 give 30 frames. Both lookups throw when there is no run
    // label table.
    int length = runLabelFrame(frameLabel + "end") - runLabelFrame(frameLabel);
    // The field only names the walk's callback; the kit's calls hold what it needs, so a walk into
    // the level does not make the scene own its level.
    _runFunction = targetFunction.weakened();
    // The scene movie already stands on the run frame when an unknown walk label throws below.
    movie().gotoAndStop(labelFrame(sceneRunLabel));
    auto run = runClip();
    if (!run) throw platform::NullReferenceError("run clip");
    run->setVisible(true);
    const int walkFrame = runLabelFrame(frameLabel);
    // The runtime failed on a walk the run clip lacks; a frame number of 0 would only be clamped.
    if (walkFrame == 0) {
        throw platform::ArgumentError(
            cat("Error #2109: Frame label ", frameLabel, " not found in scene Scene 1."), 2109);
    }
    run->gotoAndPlay(walkFrame);
    // The target runs after length frames, as a tracked walk so endScheduled can tell whether it
    // belongs to this scene.
    if (targetFunction) trackWalk(platform::TweenMax::delayedCall(length, targetFunction, true));
    bool inOut = false;
    if (auto level = _level.lock()) {
        inOut = _runFunction.sameAs(
            platform::Callback::bind(level.get(), &Level::changeScene, 0, 0, true, true, 0));
    }
    // One frame later the walk is sped up, through the schedule, so a scene ended within that
    // frame never speeds it.
    schedule_.delayedCall(1, platform::callback(this, &LevelScene::speedupWalk, inOut), true);
    // Footsteps scale with the walk: 30 frames at fade 1 give int(30 * 0.45 * 1) = 13.
    if (_runFade != 0 && !std::isnan(_runFade)) footsteps(3, sceneToInt(length * 0.45 * _runFade));
}

void LevelScene::speedupWalk(bool inOut) {
    speedupAnimation(1.5, true, -1, inOut, 3);
}

bool LevelScene::speedupAnimation(double rate, bool noLabelCheck, int sound, bool, double ratio) {
    auto run = runClip();
    if (!run) throw platform::NullReferenceError("run clip");
    int current = run->currentFrame();
    // Without noLabelCheck the speed-up only happens while the run clip is still on the walk's
    // first frame; otherwise it returns false.
    if (current != runLabelFrame(_gotoRunFrame) && !noLabelCheck) return false;
    // The pending delayed target is cancelled; the tween below calls it on completion instead.
    platform::TweenMax::killDelayedCallsTo(_runFunction);
    int end = runLabelFrame(_gotoRunFrame + "end");
    // Plays the rest of the walk linearly in frames: from frame 10 to 40 at rate 1.5 takes int(30
    // / 1.5) = 20 frames.
    runTween = platform::TweenMax::to(run, sceneToInt((end - current) / rate),
                                      platform::TweenVars()
                                          .frame(end)
                                          .useFrames()
                                          .ease(platform::Linear::easeNone)
                                          .onComplete(_runFunction));
    trackWalk(runTween);
    // -2 means no sound; -1 picks type 1 or 2 at random, since the random value lies in [0, 1).
    if (sound == -2) return true;
    if (sound == -1) sound = sceneToInt(platform::Random::random() * 2) + 1;
    auto sounds = footstepManager();
    if (!sounds) return true;
    sounds->chozeni(sound, 0);
    if (noLabelCheck) return true;
    // Only reached with the label check on. A NaN fade becomes 0 here through sceneToInt.
    sounds->chozeni(3, sceneToInt(_runFade * ((end - run->currentFrame()) / ratio * 0.9)));
    return true;
}

void LevelScene::gotoFrameStop(int frame) {
    // Queued rather than applied: the next frameStep performs the stop. The run clip is hidden at
    // once.
    _gotoFrameAndStop = frame;
    if (auto run = runClip()) {
        run->stop();
        run->setVisible(false);
    }
}

void LevelScene::walkIn(const std::string& walkLabel, const std::string& restLabel, double out) {
    // The rest frame is resolved now; an unknown rest label queues 0, which frameStep treats as
    // nothing queued, so the movie is not stopped.
    gotoRun(walkLabel, platform::callback(this, &LevelScene::gotoFrameStop, labelFrame(restLabel)), "run",
            out);
}

void LevelScene::walkOut(const std::string& walkLabel, int sceneId, int exitId, double out) {
    // Throws before the walk starts when the level is gone or is not a Level.
    auto level = platform::as<Level>(_level.lock(), "level");
    gotoRun(walkLabel,
            platform::Callback::bind(level.get(), &Level::changeScene, sceneId, exitId, true, true, 10000),
            "run", out);
}

void LevelScene::gas(const std::shared_ptr<MovieClip>& target, int frame) {
    auto clip = platform::as<MovieClip>(target, "gas target");
    // One frame later, through the schedule, so destroy cancels it; the cast picks gotoAndStop's
    // frame-number form.
    schedule_.delayedCall(
        1,
        platform::Callback::bind(clip, static_cast<void (MovieClip::*)(int)>(&MovieClip::gotoAndStop), frame),
        true);
}

void LevelScene::gap(const std::shared_ptr<MovieClip>& target, int frame) {
    auto clip = platform::as<MovieClip>(target, "gap target");
    schedule_.delayedCall(
        1,
        platform::Callback::bind(clip, static_cast<void (MovieClip::*)(int)>(&MovieClip::gotoAndPlay), frame),
        true);
}

void LevelScene::gasv(const std::shared_ptr<MovieClip>& target, int frame,
                      const std::shared_ptr<platform::DisplayObject>& targetOut) {
    // Delayed one frame through the schedule; the hiding of targetOut waits for the same frame as
    // the jump.
    schedule_.delayedCall(1, platform::callback(this, &LevelScene::gasvDelay, target, frame, targetOut),
                          true);
}

void LevelScene::gasvDelay(const std::shared_ptr<MovieClip>& target, int frame,
                           const std::shared_ptr<platform::DisplayObject>& targetOut) {
    auto& clip = platform::deref(target, "gasv target");
    clip.gotoAndStop(frame);
    clip.setVisible(true);
    // targetOut is optional; null leaves other objects as they are.
    if (targetOut) targetOut->setVisible(false);
}

void LevelScene::gavf(const std::shared_ptr<platform::DisplayObject>& target) {
    // Hides the target one frame later; a null target throws only when the delay ends.
    schedule_.delayedCall(1, platform::callback(this, &LevelScene::gavfDelay, target), true);
}

void LevelScene::gavfDelay(const std::shared_ptr<platform::DisplayObject>& target) {
    platform::deref(target, "gavf target").setVisible(false);
}

// ---- Hot spots ----

std::shared_ptr<platform::DisplayObject> LevelScene::resolveHotSpot(
    const std::string& name, bool, const std::shared_ptr<platform::DisplayObject>& base) const {
    // Both lookups find a named child here: timeline instances and children added at run time alike.
    size_t dot = name.find('.');
    // Only the first two parts of a dotted name are used: "a.b.c" gives child b of a. A name with
    // no dot, or a trailing dot as in "a.", is looked up whole on the base.
    if (dot != std::string::npos) {
        size_t next = name.find('.', dot + 1);
        std::string second =
            name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
        if (!second.empty()) {
            auto parent = childNamed(base, name.substr(0, dot));
            return parent ? childNamed(parent, second) : nullptr;
        }
    }
    return childNamed(base, name);
}

std::shared_ptr<platform::Sprite> LevelScene::hotSpotSprite(
    const std::shared_ptr<platform::DisplayObject>& object, const std::string& name) {
    // A missing hot spot throws with its name in the message; an object that is not a Sprite is
    // left to the cast's own check.
    if (!object) throw platform::NullReferenceError(cat("hot spot ", name, " not found"));
    return platform::as<platform::Sprite>(object, name.c_str());
}

void LevelScene::resetFocus() {
    auto* stage = this->stage();
    // Needs the scene to be on the stage; focus goes to the game container, or to none when the
    // loader or root is missing.
    if (!stage) throw platform::NullReferenceError("stage");
    auto loader = LevelLoader::instance();
    auto root = loader ? loader->rootApplication : nullptr;
    stage->setFocus(root ? root->gameContainer : nullptr);
}

namespace {

void prepare(platform::Sprite& clip, bool show) {
    if (show) clip.setVisible(true);
    // With mouseChildren off the clip itself receives the touches instead of its children.
    if (clip.mouseChildren()) clip.setMouseChildren(false);
}

}  // namespace

void LevelScene::aClick(const std::string& name, platform::Callback handler, int touchOverIconId) {
    // Unlike rClick, a missing hot spot throws here.
    auto clip = hotSpotSprite(resolveHotSpot(name, true, scene()), name);
    prepare(*clip, true);
    auto mm = MouseManager::instance();
    // An existing registration for this clip gets the new handler; only a new one takes the
    // touch-over icon id.
    if (!mm->replaceClick(clip, handler)) mm->aClick(clip, std::move(handler), touchOverIconId);
}

void LevelScene::rClick(const std::string& name, const platform::Callback& handler, bool visibility) {
    // A missing hot spot is no error here: the removal just returns.
    auto object = resolveHotSpot(name, true, scene());
    if (!object) return;
    auto clip = hotSpotSprite(object, name);
    // With visibility true the hot spot is hidden as its handler is removed.
    if (visibility) clip->setVisible(false);
    MouseManager::instance()->rClick(clip, handler);
    resetFocus();
}

void LevelScene::aOver(const std::string& name, platform::Callback handler, bool) {
    auto clip = hotSpotSprite(resolveHotSpot(name, false, scene()), name);
    prepare(*clip, true);
    auto mm = MouseManager::instance();
    if (!mm->replaceOver(clip, handler)) mm->aOver(clip, std::move(handler));
}

void LevelScene::rOver(const std::string& name, const platform::Callback& handler) {
    auto object = resolveHotSpot(name, false, scene());
    if (!object) return;
    MouseManager::instance()->rOver(hotSpotSprite(object, name), handler);
    resetFocus();
}

void LevelScene::aOut(const std::string& name, platform::Callback handler) {
    auto clip = hotSpotSprite(resolveHotSpot(name, false, scene()), name);
    prepare(*clip, true);
    auto mm = MouseManager::instance();
    if (!mm->replaceOut(clip, handler)) mm->aOut(clip, std::move(handler));
}

void LevelScene::rOut(const std::string& name, const platform::Callback& handler) {
    auto object = resolveHotSpot(name, false, scene());
    if (!object) return;
    MouseManager::instance()->rOut(hotSpotSprite(object, name), handler);
    resetFocus();
}

void LevelScene::aDown(const std::string& name, platform::Callback handler, int touchOverIconId) {
    auto clip = hotSpotSprite(resolveHotSpot(name, false, scene()), name);
    prepare(*clip, true);
    auto mm = MouseManager::instance();
    // An existing down handler is found through replaceClick, the same check aClick makes, before
    // a new down registration is added.
    if (!mm->replaceClick(clip, handler)) mm->aDown(clip, std::move(handler), touchOverIconId);
}

void LevelScene::rDown(const std::string& name, const platform::Callback& handler) {
    auto object = resolveHotSpot(name, false, scene());
    if (!object) return;
    MouseManager::instance()->rDown(hotSpotSprite(object, name), handler);
    resetFocus();
}

void LevelScene::aObjectivesClick(const std::string& name, platform::Callback handler) {
    auto level = platform::as<Level>(_level.lock(), "level");
    // Objectives hot spots are found in the level's objectives sprite, not in the scene movie.
    auto object = resolveHotSpot(name, false, level->objectivesSprite);
    // A missing clip reaches the manager as none, whose registration fails.
    auto clip = object ? hotSpotSprite(object, name) : nullptr;
    // Prepared without being shown, so the clip's visibility stays as it was.
    if (clip) prepare(*clip, false);
    auto mm = MouseManager::instance();
    if (!mm->replaceClick(clip, handler)) mm->aClick(clip, std::move(handler), 0);
}

void LevelScene::rObjectivesClick(const std::string& name, const platform::Callback& handler) {
    try {
        auto level = _level.lock();
        // No level or no objectives sprite means nothing to remove.
        if (!level || !level->objectivesSprite) return;
        auto object = resolveHotSpot(name, false, level->objectivesSprite);
        if (!object) return;
        MouseManager::instance()->rClick(hotSpotSprite(object, name), handler);
        resetFocus();
    } catch (const std::exception&) {
        // Dropped without a line, as this removal always was.
    }
}

}  // namespace verdigrove::core
