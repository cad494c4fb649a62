#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenVars.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenerVars.h"
#include "platform/values/Value.h"
#include "verdigrove/core/FramePassGuard.h"
#include "verdigrove/core/LabelTable.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SceneSchedule.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/core/StoredJump.h"

namespace verdigrove::level05 {
class MazeCreatureTouch;
}

namespace verdigrove::core {

class SoundManager;

namespace entities {
class Entity;
}

// Base of every scene: the logic of one screen of a level, bound to the scene movie that the level
// loader loaded for it. Scene classes override `enterSceneHandler` (base first; return when its
// argument is true; else set the scene up) and `removeListeners` (base first, then their own
// clean-up). See docs/scene-framework.md for the whole contract and an example.
//
// Entry has two phases: the level calls `enterSceneHandler(true)` when the movie is ready; at the
// first "frameConstructed" that finds the movie on frame 2 the scene binds itself to that movie,
// reads its labels, unblocks input, runs `enterSceneHandler(false)` (the scene's set-up) and shows
// the movie. From then on `scene()` is the scene's own movie, also after the loader has moved on to
// the next scene's movie, so a scene that is being left never acts on its successor's movie.
//
// Everything a scene starts through its own helpers (`delayedCall`, `tweenTo`, `tweenFrom`,
// `listen`, `watch`, `onTeardown`, the one-frame jumps `gas` … `gavf`, walk-ins) and everything its
// entities start through theirs ends at its teardown (`removeListeners`, again after `destroy`).
// A walk whose callback belongs to another object (a walk-out into the level's `changeScene`) and
// the exit blink run to their end. Start through `platform::TweenMax` directly only what must
// outlive the scene.
class LevelScene : public platform::Sprite {
  public:
    // Schedules its glide home and its own end through the user it belongs to.
    friend class InventoryItemDrag;
    // Awards the maze creatures' cards and schedules their sounds' fade-outs through the scene.
    friend class level05::MazeCreatureTouch;
    using ExitList = std::vector<std::shared_ptr<platform::Sprite>>;

    LevelScene();
    ~LevelScene() override;

    // ---- Binding ----
    std::shared_ptr<Level> level() const { return _level.lock(); }
    // Also takes the level's model and puts `_prevFrame` to 0. A null level is a null-reference error.
    virtual void setLevel(const std::shared_ptr<Level>& level);
    std::shared_ptr<LevelModel> model() const { return _model; }
    // The scene's movie: its own once entry has bound it, before that the loader's newest movie.
    std::shared_ptr<platform::MovieClip> scene() const;
    // The loader's other movie (the one loaded before the newest).
    std::shared_ptr<platform::MovieClip> scenePrevious() const;
    const std::shared_ptr<LabelTable>& labels() const { return _labels; }

    // ---- Exits ----
    virtual bool travelButtonsAllowed() const { return _travelButtonsAllowed; }
    virtual void setTravelButtonsAllowed(bool value);

    // ---- Teardown ----
    virtual void destroy(bool listeners = true, bool destroyAll = false);
    virtual void stopMovieClips(const std::shared_ptr<platform::DisplayObject>& object);
    virtual void removeListeners();

    // ---- Walks and timeline ----
    // Jumps the scene movie to the label's frame (a label it lacks is an ArgumentError).
    virtual void gotoF(const std::string& frameLabel, bool play = true);
    // Plays the walk `frameLabel` on the run clip; `targetFunction` (arguments bound in, e.g.
    // `platform::callback(this, &LevelScene::gotoFrameStop, frame)`) runs when the walk is over.
    virtual void gotoRun(const std::string& frameLabel, platform::Callback targetFunction = {},
                         const std::string& sceneRunLabel = "run", double out = 0);
    virtual void gotoFrameStop(int frame);
    virtual bool speedupAnimation(double rate = 1, bool noLabelCheck = false, int sound = -1,
                                  bool inOut = false, double ratio = 2);
    virtual void disableGraphics(const std::vector<std::shared_ptr<platform::DisplayObject>>& graphics);

    // The two walks every scene plays: in, ending parked on the rest label's frame; out, ending in
    // the level's `changeScene(sceneId, exitId)`.
    void walkIn(const std::string& walkLabel, const std::string& restLabel, double out = 1);
    void walkOut(const std::string& walkLabel, int sceneId, int exitId = 0, double out = 0);

    // ---- Hooks ----
    virtual void enterSceneHandler(bool moveToNextFrame = false);
    virtual void exitSceneHandler();
    virtual void skipButtonHandler();
    virtual void enterMusicHandler();
    virtual void soundLoadedHandler();

    // ---- Hot spots ("a" or "a.b" below the scene movie) ----
    // A pair (or an end handler) that the touch manager already holds with an equal handler is
    // replaced in its place, not added again, so a reaction may run twice. Handlers are equal when
    // they are the same member of the same object, whatever arguments are bound; lambdas never are.
    virtual void aClick(const std::string& name, platform::Callback handler, int touchOverIconId = 1);
    virtual void rClick(const std::string& name, const platform::Callback& handler = {},
                        bool visibility = true);
    virtual void aOver(const std::string& name, platform::Callback handler, bool buttonMode = true);
    virtual void rOver(const std::string& name, const platform::Callback& handler = {});
    virtual void aOut(const std::string& name, platform::Callback handler);
    virtual void rOut(const std::string& name, const platform::Callback& handler = {});
    virtual void aDown(const std::string& name, platform::Callback handler, int touchOverIconId = 1);
    virtual void rDown(const std::string& name, const platform::Callback& handler = {});
    virtual void aObjectivesClick(const std::string& name, platform::Callback handler);
    virtual void rObjectivesClick(const std::string& name, const platform::Callback& handler = {});

    // The same with a member of the scene class: `aClick("button5", &Level01Scene04::exitHandler, 0)`.
    template <class T>
    void aClick(const std::string& name, void (T::*method)(), int touchOverIconId = 1) {
        aClick(name, bindOwn(method), touchOverIconId);
    }
    template <class T>
    void rClick(const std::string& name, void (T::*method)(), bool visibility = true) {
        rClick(name, bindOwn(method), visibility);
    }
    template <class T>
    void aOver(const std::string& name, void (T::*method)(), bool buttonMode = true) {
        aOver(name, bindOwn(method), buttonMode);
    }
    template <class T>
    void aOut(const std::string& name, void (T::*method)()) {
        aOut(name, bindOwn(method));
    }
    template <class T>
    void aDown(const std::string& name, void (T::*method)(), int touchOverIconId = 1) {
        aDown(name, bindOwn(method), touchOverIconId);
    }
    template <class T>
    void aObjectivesClick(const std::string& name, void (T::*method)()) {
        aObjectivesClick(name, bindOwn(method));
    }

    // Touch-end handlers in the touch manager's scene set (`aEnd(&LevelScene::hideTravelButtons)`).
    void aEnd(platform::Callback handler);
    void rEnd(const platform::Callback& handler);
    template <class T>
    void aEnd(void (T::*method)()) {
        aEnd(bindOwn(method));
    }
    template <class T>
    void rEnd(void (T::*method)()) {
        rEnd(bindOwn(method));
    }

    // ---- Public fields ----
    std::shared_ptr<platform::Tween> runTween;
    std::shared_ptr<platform::Tween> travelButtonTween1;
    std::shared_ptr<platform::Tween> travelButtonTween2;
    std::string partyTravelingLabel;
    std::vector<std::shared_ptr<platform::DisplayObject>> loadedImages;
    std::vector<std::string> loadedImageNames;

    // What this scene has started and not yet ended (tests and debugging).
    const SceneSchedule& schedule() const { return schedule_; }
    const std::vector<std::shared_ptr<entities::Entity>>& entities() const { return entities_; }

    std::string className() const override { return "LevelScene"; }

  protected:
    // ---- One-frame-delayed timeline operations ----
    virtual void gas(const std::shared_ptr<platform::MovieClip>& target, int frame);
    virtual void gasv(const std::shared_ptr<platform::MovieClip>& target, int frame,
                      const std::shared_ptr<platform::DisplayObject>& targetOut = nullptr);
    virtual void gasvDelay(const std::shared_ptr<platform::MovieClip>& target, int frame,
                           const std::shared_ptr<platform::DisplayObject>& targetOut = nullptr);
    virtual void gavf(const std::shared_ptr<platform::DisplayObject>& target);
    virtual void gavfDelay(const std::shared_ptr<platform::DisplayObject>& target);
    virtual void gap(const std::shared_ptr<platform::MovieClip>& target, int frame);

    virtual void removeAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& container);

    // ---- Exits ----
    virtual void initializeTravelButtons(std::shared_ptr<ExitList> buttons, bool wakeUp = true);
    void initializeTravelButtons(ExitList buttons, bool wakeUp = true);
    virtual void removeTravelButtons();
    virtual void wakeUpCheck(bool wakeUpHard = true);
    virtual void travelButtonFrameHandler(platform::Event& event);
    virtual void travelButtonOverHandler();
    virtual void travelButtonOutHandler();
    virtual void hideTravelButtons();
    virtual void blinkTravelButton(const std::shared_ptr<platform::Sprite>& button);
    virtual void disableMouse(const std::shared_ptr<platform::Sprite>& target);
    virtual void enableMouse(const std::shared_ptr<platform::Sprite>& target);

    // ---- Entry ----
    virtual void nextFrameHandler(platform::Event& event);
    virtual void bCache(const platform::Value& value);
    virtual void changeVisibility();
    // Records the movie's frame in `_prevFrame`; the last step of every per-frame pass.
    virtual void sceneFrameHandler(platform::Event* event = nullptr);
    virtual void populateLabelArray();
    virtual void populateRunArray();

    // ---- Per-frame idiom ----
    // The first steps of a scene's frame handler: applies a pending jump (`_gotoFrameAndStop`, then
    // `_gotoFrameAndPlay`; dropped when the movie jumped after it was stored) and answers whether the
    // pass should react to the frame (it differs from `_prevFrame`, or `frameCheck` was set;
    // `frameCheck` is cleared). The handler then tests its labels with `atLabel` and ends with
    // `sceneFrameHandler()`.
    bool frameStep();
    // The reaction test: the movie stands exactly on the label's frame (a label the movie lacks never
    // matches). In a frame pass it is true only in the pass whose `frameStep` took the frame, so a
    // test made whatever `frameStep` answered, or without it, never reacts; outside a pass (a tap, a
    // delayed call) it tells where the movie stands.
    bool atLabel(const std::string& label) const;
    // Where the movie stands, in any pass: for a condition that holds while it stays on the label,
    // not for a reaction to its arrival there.
    bool standsAt(const std::string& label) const;
    // A reaction that stops the movie on a label: the jump, then `frameCheck` (a label the movie
    // lacks is an ArgumentError). The label's reaction so runs twice, at once inside the jump and
    // again on the next frame; write it so that its second run changes nothing (the hot-spot
    // helpers replace an equal registration; start sounds and tweens under `newArrival`).
    void standAt(const std::string& label);
    // In a label reaction, before the reaction jumps: this is the first run since the movie came to
    // its frame (by playing on, by `standAt`, `gotoF` or a pending jump); false in the run that
    // `frameCheck` repeats while it stands there. Start what must start once per arrival under it.
    bool newArrival() const;
    // The label's frame in `_labels` (0 when absent); the run clip's in `_run` for `runLabelFrame`.
    int labelFrame(const std::string& label) const;
    int runLabelFrame(const std::string& label) const;
    // The scene movie's current frame.
    int currentFrame() const;
    // The scene movie; none is a null-reference error.
    platform::MovieClip& movie() const;

    // A child below the scene movie by dotted path ("a", "a.b.c"): `findClip` answers null when a
    // part is missing, `clip` fails with a null-reference error naming the path; both fail with a
    // coercion error when the object is not a T.
    template <class T = platform::MovieClip>
    std::shared_ptr<T> findClip(const std::string& path) const {
        auto object = findChild(path);
        if (!object) return nullptr;
        return platform::as<T>(object, path.c_str());
    }
    template <class T = platform::MovieClip>
    std::shared_ptr<T> clip(const std::string& path) const {
        auto object = findChild(path);
        if (!object) throw platform::NullReferenceError("no child " + path + " in the scene movie");
        return platform::as<T>(object, path.c_str());
    }
    std::shared_ptr<platform::DisplayObject> findChild(const std::string& path) const;

    // The level and model as the level's own classes; none is a null-reference error, another
    // class a coercion error.
    template <class L = Level>
    std::shared_ptr<L> levelAs() const {
        return platform::as<L>(_level.lock(), "level");
    }
    template <class M = LevelModel>
    std::shared_ptr<M> modelAs() const {
        return platform::as<M>(_model, "model");
    }
    // The scene record (element 0 of the model's scenes) and the state record of scene `index`.
    platform::Value& sceneRecord(int index = 0) const;

    // ---- What the scene starts and its teardown ends ----
    std::shared_ptr<platform::Tween> delayedCall(double delay, platform::Callback function,
                                                 bool useFrames = false);
    template <class T>
    std::shared_ptr<platform::Tween> delayedCall(double delay, void (T::*method)(), bool useFrames = false) {
        return delayedCall(delay, bindOwn(method), useFrames);
    }
    void killDelayedCallsTo(const platform::Callback& function);
    std::shared_ptr<platform::Tween> tweenTo(std::shared_ptr<platform::Object> target, double duration,
                                             const platform::TweenVars& vars);
    std::shared_ptr<platform::Tween> tweenFrom(std::shared_ptr<platform::Object> target, double duration,
                                               const platform::TweenVars& vars);
    // The second kit's tween (`Tweener::addTween`), removed at teardown like the others.
    platform::Tweener::Ticket addTween(std::shared_ptr<platform::Object> target,
                                       const platform::TweenerVars& vars);
    // A listener on the scene itself (typically "frameConstructed" or "enterFrame") or on another
    // dispatcher; removed at teardown, or earlier with `unlisten`.
    void listen(const std::string& type, platform::Listener listener, int priority = 0);
    void listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                platform::Listener listener, int priority = 0);
    void unlisten(const std::string& type, const platform::Listener& listener);
    void unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                  const platform::Listener& listener);
    template <class T, class E>
    void listen(const std::string& type, void (T::*method)(E&), int priority = 0) {
        listen(type, platform::listener(self<T>(), method), priority);
    }
    template <class T, class E>
    void unlisten(const std::string& type, void (T::*method)(E&)) {
        unlisten(type, platform::listener(self<T>(), method));
    }
    // A frame-label watcher on a clip, destroyed at teardown.
    std::shared_ptr<SceneWatcher> watch(const std::shared_ptr<platform::MovieClip>& clip);
    // Any other clean-up to run at teardown.
    void onTeardown(std::function<void()> action);
    // Entities whose `scene` is this scene are adopted by it; one bound another way can be added.
    // At teardown what they started through their helpers ends; their `exitSceneHandler` stays the
    // scene's to call from its own teardown.
    void addEntity(const std::shared_ptr<entities::Entity>& entity);
    // Makes an entity and sets its scene to this one (the usual binding): `ulita =
    // createEntity<Scene04Ulita>();`.
    template <class E, class... A>
    std::shared_ptr<E> createEntity(A&&... args) {
        auto entity = std::make_shared<E>(std::forward<A>(args)...);
        entity->setScene(sharedAs<LevelScene>());
        return entity;
    }
    // Footsteps (`chozeni`) on the current level's sound manager; none in level 6 or without one.
    void footsteps(int type, int frames = 0);
    // The card award of every level (CardAward) with this scene's level: true when the card was new.
    bool awardCard(const std::string& key);
    // The shell's in-game menu on or off (held off while a finger drags a control of the scene).
    static void allowMenu(bool value);

    // ---- Fields ----
    std::shared_ptr<LevelModel> _model;
    std::weak_ptr<Level> _level;
    std::shared_ptr<LabelTable> _labels;
    int _prevFrame = 0;
    std::shared_ptr<LabelTable> _run;
    std::string _gotoRunFrame;
    double _runFade = std::numeric_limits<double>::quiet_NaN();
    // The walk's callback, its arguments bound in.
    platform::Callback _runFunction;
    std::string _gotoFrame;
    // Pending jumps for the next pass; a later jump of the movie drops them (see StoredJump).
    StoredJump _gotoFrameAndStop;
    StoredJump _gotoFrameAndPlay;
    bool frameCheck = false;
    // Re-entry by nested frames (see FramePassGuard).
    FramePassGuard _framePass;
    std::shared_ptr<ExitList> _travelButtons;
    bool _travelButtonsAllowed = false;
    bool _travelButtonsInited = false;
    std::shared_ptr<platform::MovieClip> _travelButtonSet;
    std::string _travelButtonOver;
    bool _updated = false;
    bool overTravelMenuDisabled = false;
    // The movie this scene was entered with (none until phase one).
    std::shared_ptr<platform::MovieClip> _movie;

  private:
    friend class entities::Entity;

    template <class T>
    T* self() {
        static_assert(std::is_base_of_v<LevelScene, T>, "a member of a scene class");
        auto* own = dynamic_cast<T*>(this);
        if (!own)
            throw platform::TypeError("Error #1034: Type Coercion failed: member of another scene class",
                                      1034);
        return own;
    }
    template <class T>
    platform::Callback bindOwn(void (T::*method)()) {
        return platform::callback(self<T>(), method);
    }

    std::shared_ptr<platform::MovieClip> runClip() const;
    std::shared_ptr<platform::DisplayObject> resolveHotSpot(
        const std::string& name, bool displayLookup,
        const std::shared_ptr<platform::DisplayObject>& base) const;
    static std::shared_ptr<platform::Sprite> hotSpotSprite(
        const std::shared_ptr<platform::DisplayObject>& object, const std::string& name);
    void resetFocus();
    // Ends what the scene and its entities have started (keeps the walk into another object).
    void endScheduled();
    void adoptEntity(const std::shared_ptr<entities::Entity>& entity);
    // The sound manager of the world model's current level when it is 1–5 (registered with
    // LevelRegistry), else null.
    static std::shared_ptr<SoundManager> footstepManager();
    // The one-frame-later speed-up of a walk started by gotoRun.
    void speedupWalk(bool inOut);
    void trackWalk(const std::shared_ptr<platform::Tween>& tween);
    bool ownsCallback(const platform::Callback& function) const;

    SceneSchedule schedule_;
    std::vector<std::shared_ptr<entities::Entity>> entities_;
    // The walks' delayed calls and sped-up frame tweens, ended at teardown when their callback is
    // the scene's own.
    std::vector<std::shared_ptr<platform::Tween>> walkTweens_;
    // Phase one has bound `_movie`; from then on `scene()` never falls back to the loader's movie.
    bool bound_ = false;
};

}  // namespace verdigrove::core
