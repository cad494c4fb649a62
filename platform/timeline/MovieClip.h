#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/FrameLabel.h"
#include "platform/timeline/Keyframe.h"

namespace platform {

struct MovieDefinition;
struct TimelineDefinition;

// A Sprite with a timeline, as the runtime's MovieClip.
//
// Frames count from 1. A playing clip moves one frame per tick and wraps from its last frame to
// frame 1. A clip only advances while it is on the display list of the stage, and a new clip first
// shows its frame 1 for a whole tick (its frame 1 actions run at that tick's frame actions); it
// moves on from the next tick.
//
// Advancing, as the runtime: at step 2 of the tick (`advanceTimelines`) the children that leave are
// removed ("removed" sees the frame they belonged to as current), then the playhead moves and the
// children that stay take the new frame's keyframes; "enterFrame" is broadcast; then the arriving
// children are placed with their "added" (`constructFrame`, scheduled on the Player), then
// "frameConstructed". So an "enterFrame" listener sees the new frame number but not yet the new
// frame's new children.
//
// Labels: `currentLabels` lists every label in frame order, a name standing at two frames twice.
// A jump to such a label goes to its FIRST frame, as the runtime's search does; code that wants the
// later frame keeps its own table. When several labels stand at one frame, the first listed is that
// frame's `currentFrameLabel`.
//
// Jumps (`gotoAndStop`, `gotoAndPlay`, `nextFrame`, `prevFrame`):
// - A frame number is clamped to 1…totalFrames; an unknown label throws ArgumentError #2109.
// - Made anywhere but the clip's own frame script (a touch handler, a frame-event listener, a loader,
//   sound or timer event, a tween callback), a jump runs a nested frame before it returns: the
//   playhead moves, leaving children are removed and arriving ones placed, then the Player
//   broadcasts "frameConstructed", runs the frame actions of the whole stage that are due (the
//   target frame's, new children's frame 1) and broadcasts "exitFrame"; no "enterFrame" is sent and
//   no playhead advances. A jump to the frame already shown runs the nested frame too, without
//   running that frame's actions again. Nested frames are bounded (Player::kMaxNestedFrames).
// - Made from the clip's own frame script, a jump is queued and made when the script returns; the
//   last one queued wins, and a frame jumped over never runs its script. Play or stop takes effect
//   at once.
//
// Timeline children: a placed child exists only on the frames where the movie places it. While the
// playhead stays inside the placement's frames the same display object is kept, with its own
// playhead. Placing sends "added" (and "addedToStage" when on the stage) after every child of the
// new frame is in place. Properties set by code win over keyframes: before a keyframe is applied,
// each property (x, y, scaleX, scaleY, rotation, alpha, visible) is compared with the value the
// timeline last gave it; one that differs was set by code and the timeline leaves it alone from
// then on, for as long as that instance stays placed. A child that code removes stays away until
// its placement ends.
//
// Frame actions: a frame's "stop" action runs before its script (added with `addFrameScript`), so a
// script can play on. A frame's actions are due when the playhead enters it, and run in the frame
// action pass of the tick or of the nested frame; a script's error is logged and the pass goes on.
class MovieClip : public Sprite {
  public:
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    int framesLoaded() const { return totalFrames(); }
    bool isPlaying() const { return playing_; }
    // The number the Player gave this clip's latest jump (`Player::jumps`); 0 before the first.
    uint64_t lastJump() const { return lastJump_; }

    const std::vector<FrameLabel>& currentLabels() const;
    // The label standing exactly at the current frame.
    std::optional<std::string> currentFrameLabel() const;
    // The label at or before the current frame.
    std::optional<std::string> currentLabel() const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // One frame on (none at the last frame) and stop.
    void nextFrame();
    // One frame back (none at frame 1) and stop.
    void prevFrame();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string(label)); }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string(label)); }

    // The runtime's frame script registration: `frameIndex` counts from 0. A null script removes.
    void addFrameScript(int frameIndex, Callback script);

    // Stops this clip and every clip below it, through sprites too.
    static void stopAll(DisplayObject& root);

    // Binds the clip to a movie's timeline and places the children of frame 1; done by
    // SymbolLibrary when it makes an instance. `symbolIndex` -1 is the movie's main timeline.
    void attachTimeline(std::shared_ptr<const MovieDefinition> movie, int symbolIndex);
    const std::shared_ptr<const MovieDefinition>& movie() const { return movie_; }

    void advanceTimelines() override;
    void runFrameActions() override;
    void constructFrame() override;
    std::string className() const override { return "MovieClip"; }

  private:
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        Keyframe applied;
        uint8_t codeOwned = 0;
        // Taken away by code (or failed to build): not placed again until the placement ends.
        bool detached = false;
    };

    void jump(int frame, bool play);
    int frameOf(const std::string& label) const;
    int clampFrame(int frame) const;
    void markActionsDue();
    // Brings the display list to `frame`: every placement when `full`, else only those that change
    // when stepping on from the frame before. Arrivals are placed now when `construct`, else at the
    // Player's construction step.
    void showFrame(int frame, bool full, bool construct);
    bool arrives(uint32_t index, int frame) const;
    bool hasArrivals(int frame, bool full) const;
    void placeArrivals(int frame, bool full, uint64_t generation);
    void updateSlot(uint32_t index, int frame);
    void place(uint32_t index, int frame, std::vector<std::shared_ptr<DisplayObject>>& added);
    bool takeAway(uint32_t index, uint64_t generation);
    void apply(Slot& slot, const Keyframe& state, bool all);
    size_t insertionIndex(uint32_t index) const;
    bool hasActions(int frame) const;
    // Runs the frame's stop action and script, then a jump the script queued.
    void runActions(int frame);

    std::shared_ptr<const MovieDefinition> movie_;
    const TimelineDefinition* timeline_ = nullptr;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool actionsDue_ = true;
    bool constructPending_ = false;
    bool pendingFull_ = false;
    int scriptDepth_ = 0;
    std::optional<int> queuedJump_;
    int showing_ = 0;
    uint64_t generation_ = 0;
    uint64_t lastAdvance_ = 0;
    uint64_t lastJump_ = 0;
    std::vector<Slot> slots_;
    // Depth of each timeline-placed child (its placement index; -1 for text artwork).
    std::unordered_map<const DisplayObject*, int> depthOf_;
    std::map<int, Callback> scripts_;
    // Text artwork of the symbol, kept below the placed children.
    std::vector<std::shared_ptr<DisplayObject>> artworkText_;
};

}  // namespace platform
