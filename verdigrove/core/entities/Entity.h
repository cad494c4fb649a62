#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenVars.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenerVars.h"
#include "verdigrove/core/FramePassGuard.h"
#include "verdigrove/core/LabelTable.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/SceneSchedule.h"
#include "verdigrove/core/StoredJump.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::core::entities {

// Base of the scenes' interactive props. An entity is bound to one clip of the scene movie (its
// movie) and follows that clip's labels as a scene follows its movie; it listens to no frame event:
// its scene runs it once per frame through the two gated executors. Setting `scene` runs
// `enterSceneHandler` (where the entity usually sets its `movie`) and makes the scene its owner;
// setting `movie` builds the label table and runs `movieSetHandler`.
//
// What an entity starts through its helpers (`delayedCall`, `tweenTo`, `tweenFrom`, `listen`,
// `watch`, `onTeardown`, `gas`, `gap`) ends when its scene is torn down (or at `endScheduled`).
class Entity : public platform::Object {
  public:
    // Schedules its glide home and its own end through the user it belongs to.
    friend class core::InventoryItemDrag;
    Entity();
    ~Entity() override;

    std::shared_ptr<platform::MovieClip> movie() const { return _movie; }
    // In order: the clip, `_prevFrame` 1, the label table (a null clip fails here), `movieSetHandler`.
    virtual void setMovie(const std::shared_ptr<platform::MovieClip>& movie);
    const std::shared_ptr<LabelTable>& labels() const { return _labels; }
    // Takes the scene (which adopts the entity for its teardown), then runs `enterSceneHandler`.
    virtual void setScene(const std::shared_ptr<LevelScene>& scene);

    virtual void enterSceneHandler();
    virtual void exitSceneHandler();
    virtual void movieFrameExecutor();
    virtual void enterFrameExecutor();

    // Hot spots: "a" or "a.b" below the entity's movie (the objectives pair: below the level's
    // objectives bar); the suffix-2 operations register the movie itself. As the scene's, they
    // replace a registration the touch manager holds with an equal handler instead of adding one.
    virtual void aClick(const std::string& name, platform::Callback handler, int touchOverIconId = 1);
    virtual void rClick(const std::string& name, const platform::Callback& handler = {},
                        bool visibility = false);
    virtual void aOver(const std::string& name, platform::Callback handler, bool buttonMode = true);
    virtual void rOver(const std::string& name, const platform::Callback& handler = {});
    virtual void aOut(const std::string& name, platform::Callback handler);
    virtual void rOut(const std::string& name, const platform::Callback& handler = {});
    virtual void aDown(const std::string& name, platform::Callback handler, int touchOverIconId = 1);
    virtual void rDown(const std::string& name, const platform::Callback& handler = {});
    virtual void aObjectivesClick(const std::string& name, platform::Callback handler);
    virtual void rObjectivesClick(const std::string& name, const platform::Callback& handler = {});
    virtual void aUp(const std::string& name, platform::Callback handler);
    virtual void rUp(const std::string& name, const platform::Callback& handler = {});
    virtual void aOver2(platform::Callback handler);
    virtual void rOver2(const platform::Callback& handler = {});
    virtual void aOut2(platform::Callback handler);
    virtual void rOut2(const platform::Callback& handler = {});

    // The same with a member of the entity class: `aClick("button", &Scene04Ulita::buttonHandler)`.
    template <class T>
    void aClick(const std::string& name, void (T::*method)(), int touchOverIconId = 1) {
        aClick(name, bindOwn(method), touchOverIconId);
    }
    template <class T>
    void rClick(const std::string& name, void (T::*method)(), bool visibility = false) {
        rClick(name, bindOwn(method), visibility);
    }
    template <class T>
    void aOver(const std::string& name, void (T::*method)(), bool buttonMode = true) {
        aOver(name, bindOwn(method), buttonMode);
    }
    template <class T>
    void rOver(const std::string& name, void (T::*method)()) {
        rOver(name, bindOwn(method));
    }
    template <class T>
    void aOut(const std::string& name, void (T::*method)()) {
        aOut(name, bindOwn(method));
    }
    template <class T>
    void rOut(const std::string& name, void (T::*method)()) {
        rOut(name, bindOwn(method));
    }
    template <class T>
    void aDown(const std::string& name, void (T::*method)(), int touchOverIconId = 1) {
        aDown(name, bindOwn(method), touchOverIconId);
    }
    template <class T>
    void aObjectivesClick(const std::string& name, void (T::*method)()) {
        aObjectivesClick(name, bindOwn(method));
    }
    template <class T>
    void aUp(const std::string& name, void (T::*method)()) {
        aUp(name, bindOwn(method));
    }
    template <class T>
    void aOver2(void (T::*method)()) {
        aOver2(bindOwn(method));
    }
    template <class T>
    void aOut2(void (T::*method)()) {
        aOut2(bindOwn(method));
    }

    // Kills what the entity started through its helpers; its scene's teardown calls it.
    void endScheduled();
    const SceneSchedule& schedule() const { return schedule_; }

    bool movieFrameExecute = false;
    bool enterFrameExecute = false;

  protected:
    virtual void disableMouse(const std::shared_ptr<platform::Sprite>& target);
    virtual void updateCheck();
    virtual void enterFrameHandler(platform::Event* event);
    virtual void movieFrameHandler(platform::Event* event = nullptr);
    virtual void movieSetHandler();
    virtual void gas(const std::shared_ptr<platform::MovieClip>& target, int frame);
    virtual void gap(const std::shared_ptr<platform::MovieClip>& target, int frame);
    virtual void populateLabelArray();

    // ---- Per-frame idiom (see LevelScene::frameStep) ----
    // Applies a pending `_gotoFrameAndStop` and answers whether to react (the frame moved or
    // `frameCheck` was set; `frameCheck` is cleared). End the pass with the base `movieFrameHandler`.
    bool frameStep();
    // As the scene's (LevelScene::atLabel); `atFrame` for a frame that carries no label (the rest
    // frame 1).
    bool atLabel(const std::string& label) const;
    bool atFrame(int frame) const;
    // As the scene's (LevelScene::standAt, LevelScene::newArrival): the jump, then `frameCheck`;
    // a frame number for the rest frames that carry no label (a label the clip lacks is an
    // ArgumentError).
    void standAt(const std::string& label);
    void standAt(int frame);
    bool newArrival() const;
    int labelFrame(const std::string& label) const;
    int currentFrame() const;
    // The entity's clip; none is a null-reference error.
    platform::MovieClip& clipRef() const;

    // A child below the movie by dotted path; `findClip` answers null, `clip` fails when missing.
    template <class T = platform::MovieClip>
    std::shared_ptr<T> findClip(const std::string& path) const {
        auto object = findChild(path);
        if (!object) return nullptr;
        return platform::as<T>(object, path.c_str());
    }
    template <class T = platform::MovieClip>
    std::shared_ptr<T> clip(const std::string& path) const {
        auto object = findChild(path);
        if (!object) throw platform::NullReferenceError("no child " + path + " in the entity's movie");
        return platform::as<T>(object, path.c_str());
    }
    std::shared_ptr<platform::DisplayObject> findChild(const std::string& path) const;
    // A clip of the scene's movie by dotted path, for binding (`setMovie(sceneClip("ulitaBonus"))`);
    // a missing scene or clip is a null-reference error.
    template <class T = platform::MovieClip>
    std::shared_ptr<T> sceneClip(const std::string& path) const {
        auto object = sceneChild(path);
        if (!object) throw platform::NullReferenceError("no child " + path + " in the scene movie");
        return platform::as<T>(object, path.c_str());
    }

    // The owning scene as its own class; none is a null-reference error.
    template <class S = LevelScene>
    std::shared_ptr<S> sceneAs() const {
        return platform::as<S>(_scene.lock(), "scene");
    }
    // The scene's level model; none is a null-reference error.
    std::shared_ptr<LevelModel> model() const;
    // The card award of every level (CardAward) with the owning scene's level: true when new.
    bool awardCard(const std::string& key);

    // ---- What the entity starts and its scene's teardown ends ----
    std::shared_ptr<platform::Tween> delayedCall(double delay, platform::Callback function,
                                                 bool useFrames = false);
    template <class T>
    std::shared_ptr<platform::Tween> delayedCall(double delay, void (T::*method)(), bool useFrames = false) {
        return delayedCall(delay, bindOwn(method), useFrames);
    }
    std::shared_ptr<platform::Tween> tweenTo(std::shared_ptr<platform::Object> target, double duration,
                                             const platform::TweenVars& vars);
    std::shared_ptr<platform::Tween> tweenFrom(std::shared_ptr<platform::Object> target, double duration,
                                               const platform::TweenVars& vars);
    // The second kit's tween (`Tweener::addTween`), removed at teardown like the others.
    platform::Tweener::Ticket addTween(std::shared_ptr<platform::Object> target,
                                       const platform::TweenerVars& vars);
    void listen(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                platform::Listener listener, int priority = 0);
    void unlisten(const std::shared_ptr<platform::EventDispatcher>& dispatcher, const std::string& type,
                  const platform::Listener& listener);
    std::shared_ptr<SceneWatcher> watch(const std::shared_ptr<platform::MovieClip>& clip);
    void onTeardown(std::function<void()> action);

    // ---- Fields ----
    std::shared_ptr<platform::MovieClip> _movie;
    std::weak_ptr<LevelScene> _scene;
    int _prevFrame = 0;
    int _total = 0;
    std::shared_ptr<LabelTable> _labels;
    // A pending stop for the next pass; a later jump of the clip drops it (see StoredJump).
    StoredJump _gotoFrameAndStop;
    // Re-entry by nested frames (see FramePassGuard).
    FramePassGuard _framePass;
    bool frameCheck = false;
    bool _updated = false;

  private:
    template <class T>
    platform::Callback bindOwn(void (T::*method)()) {
        static_assert(std::is_base_of_v<Entity, T>, "a member of an entity class");
        auto* own = dynamic_cast<T*>(this);
        if (!own)
            throw platform::TypeError("Error #1034: Type Coercion failed: member of another entity class",
                                      1034);
        return platform::callback(own, method);
    }

    std::shared_ptr<platform::DisplayObject> resolve(const std::string& name,
                                                     const std::shared_ptr<platform::DisplayObject>& base,
                                                     bool tested) const;
    static std::shared_ptr<platform::Sprite> asSprite(const std::shared_ptr<platform::DisplayObject>& object,
                                                      const std::string& name);
    void prepare(const std::shared_ptr<platform::Sprite>& target, bool show);
    void resetFocus(const std::shared_ptr<platform::DisplayObject>& target);
    std::shared_ptr<platform::DisplayObject> objectivesBar() const;
    std::shared_ptr<platform::DisplayObject> sceneChild(const std::string& path) const;

    SceneSchedule schedule_;
};

}  // namespace verdigrove::core::entities
