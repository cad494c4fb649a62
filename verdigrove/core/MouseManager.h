#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/geom/Point.h"

namespace platform {
class Stage;
}

namespace verdigrove::core {

// The game's one touch-input hub. Scenes, entities, menus and the card album register a clip and a
// handler here instead of listening on their clips; the manager listens once on the stage, follows
// one finger at a time and calls the handlers. A tap fires on touch begin, not on release.
//
// Two registry sets of the same shape: the first (no suffix) serves scenes and entities and is
// emptied by `deleteListeners` at every scene teardown; the second (suffix 2) serves the menus and
// the card album and survives scene changes.
//
// Handlers take no arguments; they read what was touched from the statics `name` and `mt`. A
// handler may add or remove registrations (its own too) or call `deleteListeners` while a pass is
// running: the pass calls the entries that were there when it started, in their order, and skips
// any that were removed before their turn; entries added during the pass wait for the next event.
//
// The finger's position and motion are kept in game units (960 x 600); the shell writes the scale
// statics (`factor60`, `factorInv`, `dx`, `dy`, ...) directly once it has scaled its containers.
class MouseManager : public platform::Sprite {
    // Only `instance()` can make one.
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    using Handler = platform::Callback;
    using Target = std::shared_ptr<platform::DisplayObject>;

    explicit MouseManager(SingletonLock lock);

    static std::shared_ptr<MouseManager> instance();
    // Tests: drops the instance (and its stage listeners) and puts every static back to its default.
    static void resetInstance();

    void deleteListeners();
    // There is no cursor on a touch screen; kept because scenes and entities call it.
    void displayCursor(platform::Event* event = nullptr, bool delay = true);

    // Sets the finger position from a touch or mouse event's stage position.
    void updateMouse(platform::Event& event);

    // First set: scenes and entities.
    void aClick(const Target& target, Handler handler, int touchOverIconId = 1);
    void rClick(const Target& target, const Handler& handler = nullptr);
    void aDown(const Target& target, Handler handler, int touchOverIconId = 1);
    void rDown(const Target& target, const Handler& handler = nullptr);
    void aOver(const Target& target, Handler handler);
    void rOver(const Target& target, const Handler& handler = nullptr);
    void aOut(const Target& target, Handler handler);
    void rOut(const Target& target, const Handler& handler = nullptr);
    void aUp(const Target& target, const Handler& handler);
    void rUp(const Target& target, const Handler& handler);
    void aMove(Handler handler);
    void rMove(const Handler& handler);
    void aBegin(Handler handler);
    void rBegin(const Handler& handler);
    void aEnd(Handler handler);
    void rEnd(const Handler& handler);

    // For the scene and entity helpers, which register a pair once: where the first set holds the
    // target with a handler equal to this one (the same member of the same object, whatever its
    // bound arguments), that entry takes this handler in its place and the answer is true; else
    // nothing changes and the answer is false. The registrations above always append.
    bool replaceClick(const Target& target, const Handler& handler);
    bool replaceOver(const Target& target, const Handler& handler);
    bool replaceOut(const Target& target, const Handler& handler);
    bool replaceEnd(const Handler& handler);

    // Second set: menus and card album.
    void aClick2(const Target& target, Handler handler, int touchOverIconId = 1);
    void rClick2(const Target& target, const Handler& handler = nullptr);
    void aDown2(const Target& target, Handler handler, int touchOverIconId = 1);
    void rDown2(const Target& target, const Handler& handler = nullptr);
    void aOver2(const Target& target, Handler handler);
    void rOver2(const Target& target, const Handler& handler = nullptr);
    void aOut2(const Target& target, Handler handler);
    void rOut2(const Target& target, const Handler& handler = nullptr);
    void aUp2(const Target& target, const Handler& handler);
    void rUp2(const Target& target, const Handler& handler);
    void aMove2(Handler handler);
    void rMove2(const Handler& handler);
    void aBegin2(Handler handler);
    void rBegin2(const Handler& handler);
    void aEnd2(Handler handler);
    void rEnd2(const Handler& handler);

    // Hit tests against the finger. Offsets and coordinates are game units. While `enabled` is
    // false the gated tests answer false (distance: 10000) unless a finger is down or `force` is set.
    static bool hitMouse(const Target& target, int offsetX = 0, int offsetY = 0, bool force = false);
    static bool hitMouseObject(const Target& target, int offsetX = 0, int offsetY = 0, bool force = false);
    static bool hitTestPoint2(const Target& target, int x = 0, int y = 0, bool testPoint = true,
                              bool force = true);
    // Does the target's box meet the finger's path of the last frame? The offsets are not used.
    static bool hitLineMouseObject(const Target& target, int offsetX = 0, int offsetY = 0,
                                   bool force = false);
    static double getRotationFromTarget(const Target& target, int offsetX = 0, int offsetY = 0);
    static double getDistanceFromTarget(const Target& target, int offsetX = 0, int offsetY = 0,
                                        bool force = false);
    static std::vector<Target> getMouseObjects(
        const std::shared_ptr<platform::DisplayObjectContainer>& target);
    static platform::Point hitMousePointOffset(const Target& target);

    // Finger position in game units, at the previous frame step, and the motion between the two.
    static inline double mMouseX = 0;
    static inline double mMouseY = 0;
    static inline double mLastMouseX = 0;
    static inline double mLastMouseY = 0;
    static inline double mVelX = 0;
    static inline double mVelY = 0;
    static inline double mVel = 0;
    // Direction of the last movement in degrees (unwrapped across the +-180 seam) and radians.
    static inline double mRdeg = 0;
    static inline double mRrad = 0;
    static inline double mLastMRdeg = 0;
    // True from an accepted touch begin to the next touch end.
    static inline bool mDown = false;
    // Name of the display object touched last (begin, over, out). It hides the inherited `name()`;
    // nothing reads the manager's own display name.
    static inline std::string name;
    // The registered clip whose handler is being called.
    static inline Target mt;
    // Switch for the hit tests; the dispatch ignores it.
    static inline bool enabled = true;
    // Scale values published by the shell.
    static inline double factor = 1;
    static inline double factor60 = 1;
    static inline double factorInv = 1;
    static inline double gw = 1;
    static inline double gh = 1;
    static inline double dx = 0;
    static inline double dy = 0;
    static inline double ratio = 1;

    int cursorNumber = 0;
    int MAX_CURSOR_NUMBER = 1;
    int activePoint = 0;

    std::string className() const override { return "MouseManager"; }

  private:
    // A registered handler. Removal marks it, so a pass that already copied the list skips it.
    struct HandlerEntry {
        Handler fn;
        bool removed = false;
    };
    using HandlerList = std::vector<std::shared_ptr<HandlerEntry>>;
    using TargetList = std::vector<Target>;

    static inline const SingletonLock SINGLETON_LOCK{};
    static inline std::shared_ptr<MouseManager> _instance;
    static inline std::shared_ptr<platform::Sprite> lineHitTest;

    void addedToStageHandler(platform::Event& event);
    void hideCursor(platform::Event& event, double time = 0.25);
    void touchOverHandler(platform::Event& event);
    void touchOutHandler(platform::Event& event);
    void touchBeginHandler(platform::Event& event);
    void touchEndHandler(platform::Event& event);
    void touchFrameHandler(platform::Event& event);
    void touchMoveHandler(platform::Event& event);

    void addPair(TargetList& targets, HandlerList& handlers, const Target& target, Handler handler,
                 bool closeChildren);
    static void removePairs(TargetList& targets, HandlerList& handlers, const Target& target);
    static void addHandler(HandlerList& handlers, Handler handler);
    static void removeHandlers(HandlerList& handlers, const Handler& handler);
    // Gives `handler` to every entry at an index that `at` accepts whose handler is equal to it.
    static bool replaceIn(const HandlerList& handlers, const Handler& handler,
                          const std::function<bool(size_t)>& at);
    static bool replacePair(const TargetList& targets, const HandlerList& handlers, const Target& target,
                            const Handler& handler);
    // One pass over a handler list; `logApply` writes the second set's "apply:" line before each call.
    static void runHandlers(const HandlerList& handlers, bool logApply = false);
    // One pass over a target list: every entry that is the touched object fires its paired handler.
    static void runTargets(const TargetList& targets, const HandlerList& handlers,
                           const platform::EventDispatcher* touched, const char* logPrefix = nullptr);
    static void call(const HandlerEntry& entry);
    // False for an event of another touch point than the one followed.
    bool followedPoint(const platform::Event& event) const;
    void removeStageListeners();

    HandlerList touchMoveHandlers;
    HandlerList touchBeginHandlers;
    HandlerList touchEndHandlers;
    TargetList touchTargets;
    HandlerList touchClickHandlers;
    TargetList touchOverTargets;
    HandlerList touchOverHandlers;
    TargetList touchOutTargets;
    HandlerList touchOutHandlers;
    HandlerList touchMoveHandlers2;
    HandlerList touchBeginHandlers2;
    HandlerList touchEndHandlers2;
    TargetList touchTargets2;
    HandlerList touchClickHandlers2;
    TargetList touchOverTargets2;
    HandlerList touchOverHandlers2;
    TargetList touchOutTargets2;
    HandlerList touchOutHandlers2;

    // The stage we listen on, so a test reset can take the listeners off again.
    std::weak_ptr<platform::Stage> listenedStage_;
    bool touchEvents_ = false;
};

}  // namespace verdigrove::core
