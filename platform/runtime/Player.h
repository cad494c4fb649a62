#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geom/Point.h"

namespace platform {

class DisplayObject;
class Stage;
class TouchInput;

struct PlayerConfig {
    int stageWidth = 1024;
    int stageHeight = 640;
    double frameRate = 25;
};

// Runs the frame cycle on a virtual clock. One tick:
//   1. queued asynchronous events (input, loaders, sound, streams), in arrival order
//   2. clock and playheads advance; children leaving the new frames are removed
//   3. tickers (the tween kit)
//   4. "enterFrame"
//   5. children arriving in the new frames are placed ("added"), then "frameConstructed"
//   6. frame actions  7. "exitFrame"
//   8. render, when a renderer is attached
//
// A jump made outside a clip's own frame script runs a nested frame before it returns, as the
// runtime does: steps 5–7 for the whole stage (placements still due, "frameConstructed", the frame
// actions due, "exitFrame"), with no "enterFrame" and no playhead moving. A jump inside such a frame
// nests again; past `kMaxNestedFrames` the nested frame is refused with a line in the log, and what it
// would have run waits for the next pass.
class Player {
  public:
    static Player& instance();
    // A fresh stage, clock and queue; tests start from here.
    static Player& reset(const PlayerConfig& config = {});

    Stage& stage() { return *stage_; }
    std::shared_ptr<Stage> stageShared() const { return stage_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    // Ticks run so far.
    uint64_t frameCount() const { return frameCount_; }
    // Seconds on the virtual clock.
    double time() const { return time_; }
    // Milliseconds since start, as the runtime's getTimer.
    int timerMs() const;

    // Delivered at step 1 of the next tick, never inside the call that posts it.
    void post(std::function<void()> event);
    size_t pendingEvents() const { return queue_.size(); }

    // Called at step 3 of every tick in the order added. Returns an id for removeTicker.
    int addTicker(std::function<void()> ticker);
    void removeTicker(int id);

    // Called at the start of step 1 with the number of the tick about to run (1-based); input
    // sources post their events from here.
    int addInputSource(std::function<void(uint64_t frame)> source);
    void removeInputSource(int id);

    // The device's fingers; input injected here arrives at the next tick.
    TouchInput& touch() { return *touch_; }

    void setRenderer(std::function<void(Stage&)> renderer) { renderer_ = std::move(renderer); }

    void tick();
    void run(uint64_t frames);

    static constexpr int kMaxNestedFrames = 32;
    // Steps 5–7 now, for a jump on `initiator` (also run on its own subtree when it is off the
    // stage). False when refused for depth.
    bool runNestedFrame(DisplayObject& initiator);
    int nestedFrameDepth() const { return nestedDepth_; }
    // Identifies the innermost frame pass now running (steps 4–7 of a tick, or a nested frame);
    // outside every pass a number above all earlier ones. A handler that recorded a larger number
    // than this knows a nested pass has handled the frame after it.
    uint64_t framePass() const { return passes_.empty() ? idlePass_ : passes_.back(); }
    // A frame pass (steps 4–7 of a tick, or a nested frame) is running.
    bool inFramePass() const { return !passes_.empty(); }
    // Every clip's jumps, numbered in the order they are made (`MovieClip::lastJump`): `jumps()` is
    // the number of the latest, so a decision that notes it can tell later whether a clip jumped since.
    uint64_t jumps() const { return jumps_; }
    uint64_t countJump() { return ++jumps_; }
    // Clips with children still to place at step 5 (or at the next nested frame).
    void scheduleConstruction(const std::shared_ptr<DisplayObject>& clip);
    // Frame actions became due other than by a jump (a clip advanced or was made): the next nested
    // frame walks the stage for them. Otherwise a nested frame runs only the jumping clip's own
    // (and its children's); the tick's own pass always walks.
    void noteFrameActionsDue() { actionsDue_ = true; }

    // Last pointer position in stage coordinates (mouseX/mouseY read it).
    const Point& pointer() const { return pointer_; }
    void setPointer(const Point& p) { pointer_ = p; }

  private:
    explicit Player(const PlayerConfig& config);

  public:
    ~Player();

  private:
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    struct Source {
        int id;
        std::function<void(uint64_t)> fn;
    };

    std::shared_ptr<Stage> stage_;
    std::unique_ptr<TouchInput> touch_;
    double frameRate_;
    uint64_t frameCount_ = 0;
    double time_ = 0;
    std::vector<std::function<void()>> queue_;
    std::vector<Hook> tickers_;
    std::vector<Source> sources_;
    std::function<void(Stage&)> renderer_;
    void constructPending();
    void beginPass();
    void endPass();

    Point pointer_;
    int nextId_ = 0;
    int nestedDepth_ = 0;
    bool actionsDue_ = true;
    uint64_t passCounter_ = 1;
    uint64_t jumps_ = 0;
    uint64_t idlePass_ = 1;
    std::vector<uint64_t> passes_;
    std::vector<std::weak_ptr<DisplayObject>> construction_;
};

}  // namespace platform
