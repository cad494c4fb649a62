/*
 * Runs a clip's timeline. `showFrame` brings the display list to a frame in three steps: it takes
 * away leaving placements, updates the staying ones through `apply`, and places arrivals either at
 * once or at the Player's construction step. Every jump goes through `jump`, which queues while
 * this clip's frame script runs and otherwise shows the target frame and then runs a nested frame
 * on the Player. `advanceTimelines` and `runFrameActions` are the per-tick steps. `generation_`
 * grows with every show or construction pass, so a pass can see that an event listener started
 * another one and stop.
 */
#include "platform/timeline/MovieClip.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieDefinition.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {

namespace {

// Properties a keyframe sets; a bit stays set once code has changed that property.
enum : uint8_t { kX = 1, kY = 2, kScaleX = 4, kScaleY = 8, kRotation = 16, kAlpha = 32, kVisible = 64 };

// One shared empty list, so `currentLabels` can return a reference even for a clip with no
// timeline.
const std::vector<FrameLabel>& noLabels() {
    static const std::vector<FrameLabel> none;
    return none;
}

[[noreturn]] void frameNotFound(const std::string& what) {
    throw ArgumentError("Error #2109: Frame label " + what + " not found in scene Scene 1.", 2109);
}

// A single counter shared by every clip names unnamed placements "instance1", "instance2" and so
// on; it is never reset.
std::string nextInstanceName() {
    static uint64_t counter = 0;
    return "instance" + std::to_string(++counter);
}

// Calls `visit` with each placement that may change on `frame`: every one when `full`, else those
// the timeline changes at `frame`. Stops at the first `visit` answering false, and answers false then.
template <class Visit>
bool eachCandidate(const TimelineDefinition& timeline, int frame, bool full, Visit&& visit) {
    if (full) {
        const auto count = static_cast<uint32_t>(timeline.children.size());
        for (uint32_t i = 0; i < count; ++i)
            if (!visit(i)) return false;
        return true;
    }
    for (uint32_t i : timeline.changesAt(frame))
        if (!visit(i)) return false;
    return true;
}

// Counts one nesting level for its scope. The destructor's decrement also runs when an exception
// leaves the scope, so `showing_` and `scriptDepth_` cannot stay raised.
struct DepthGuard {
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth;
};

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const {
    // A clip without a timeline reports a single frame, so clamping and stepping still work on it.
    return timeline_ ? timeline_->frames : 1;
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const {
    return timeline_ ? timeline_->labels : noLabels();
}

std::optional<std::string> MovieClip::currentFrameLabel() const {
    if (!timeline_) return std::nullopt;
    const int i = timeline_->labelIndexAt(currentFrame_);
    if (i < 0) return std::nullopt;
    return timeline_->labels[static_cast<size_t>(i)].name;
}

std::optional<std::string> MovieClip::currentLabel() const {
    if (!timeline_) return std::nullopt;
    const int i = timeline_->latestLabelIndex(currentFrame_);
    if (i < 0) return std::nullopt;
    return timeline_->labels[static_cast<size_t>(i)].name;
}

void MovieClip::nextFrame() {
    // At the last frame there is no jump and so no nested frame: the clip only stops.
    if (currentFrame_ < totalFrames()) {
        jump(currentFrame_ + 1, false);
    } else {
        playing_ = false;
    }
}

void MovieClip::prevFrame() {
    if (currentFrame_ > 1) {
        jump(currentFrame_ - 1, false);
    } else {
        playing_ = false;
    }
}

void MovieClip::gotoAndStop(int frame) {
    jump(clampFrame(frame), false);
}

void MovieClip::gotoAndStop(const std::string& label) {
    jump(frameOf(label), false);
}

void MovieClip::gotoAndPlay(int frame) {
    jump(clampFrame(frame), true);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    jump(frameOf(label), true);
}

void MovieClip::addFrameScript(int frameIndex, Callback script) {
    // Turns the 0-based index into a frame number: `addFrameScript(0, f)` binds frame 1. A null
    // script removes any script at that frame.
    const int frame = frameIndex + 1;
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    // A script bound to the clip itself must not keep the clip alive, or it would own itself.
    if (script.boundObject() == static_cast<const Object*>(this)) script = script.weakened();
    scripts_[frame] = std::move(script);
}

void MovieClip::stopAll(DisplayObject& root) {
    if (auto* clip = dynamic_cast<MovieClip*>(&root)) clip->stop();
    if (!root.isContainer()) return;
    // `const auto` drops the reference, so the loop walks a copy of the child list.
    const auto kids = static_cast<DisplayObjectContainer&>(root).children();
    for (const auto& k : kids)
        stopAll(*k);
}

int MovieClip::frameOf(const std::string& label) const {
    // `labelFrame` answers 0 for an unknown label. A clip without a timeline treats every label as
    // unknown and throws #2109.
    const int frame = timeline_ ? timeline_->labelFrame(label) : 0;
    if (frame == 0) frameNotFound(label);
    return frame;
}

void MovieClip::markActionsDue() {
    actionsDue_ = true;
    // Tells the Player that a frame action pass has work, so `runFrameActions` reaches this clip.
    Player::instance().noteFrameActionsDue();
}

int MovieClip::clampFrame(int frame) const {
    // With 20 frames, 0 becomes 1 and 25 becomes 20.
    return std::clamp(frame, 1, totalFrames());
}

void MovieClip::jump(int frame, bool play) {
    // Play or stop is set before any queuing, so it takes effect at once even when the jump itself
    // waits for the script to return.
    playing_ = play;
    if (scriptDepth_ > 0) {
        // From the clip's own frame script: done when the script returns, the last one winning.
        queuedJump_ = frame;
        return;
    }
    lastJump_ = Player::instance().countJump();
    // A jump to the shown frame skips `showFrame` but still runs the nested frame. The exception
    // is pending construction, which still has to be placed.
    if (frame != currentFrame_ || constructPending_) {
        const bool moved = frame != currentFrame_;
        // A jump made while the display list is being brought to another frame (or before the
        // frame's arrivals are placed) starts from a list that is only partly there.
        const bool full = showing_ > 0 || constructPending_ || frame != currentFrame_ + 1;
        constructPending_ = false;
        // `showFrame` raises `generation_` by exactly one. A larger value means a listener started
        // another pass. A clip without a timeline never raises it, hence the `timeline_` test.
        const uint64_t generation = generation_ + 1;
        showFrame(frame, full, true);
        // A listener of the children may have jumped again; that jump ran its own nested frame.
        if (generation_ != generation && timeline_) return;
        // The nested frame runs the jumped clip's own actions whatever else it skips.
        if (moved) actionsDue_ = true;
    }
    Player::instance().runNestedFrame(*this);
}

void MovieClip::attachTimeline(std::shared_ptr<const MovieDefinition> movie, int symbolIndex) {
    if (timeline_) throw Error("MovieClip: a clip is bound to a timeline only once");
    movie_ = std::move(movie);
    // `symbolIndex` -1 selects the main timeline, as the header states.
    const SymbolDefinition& symbol = movie_->symbol(symbolIndex);
    timeline_ = &symbol.timeline;
    symbol.drawArtwork(graphics());
    if (symbol.hasText) {
        for (const ArtworkItem& item : symbol.artwork) {
            if (!item.isText()) continue;
            auto text = SymbolLibrary::makeText(item);
            // Text artwork goes in at the bottom, in artwork order. Its depth is -1, so
            // `insertionIndex` always puts timeline children above it.
            insertChild(text, artworkText_.size());
            depthOf_[text.get()] = -1;
            artworkText_.push_back(std::move(text));
        }
    }
    // One empty slot per placement, indexed as `timeline_->children`.
    slots_.assign(timeline_->children.size(), Slot{});
    currentFrame_ = 1;
    // Frame 1's children are placed at once (`construct` is true), and its actions are then marked
    // due for the next action pass.
    showFrame(1, true, true);
    markActionsDue();
}

void MovieClip::showFrame(int frame, bool full, bool construct) {
    if (!timeline_) {
        currentFrame_ = frame;
        return;
    }
    // Each pass takes a new generation; a later pass started by a listener makes this one stale.
    const uint64_t generation = ++generation_;
    DepthGuard guard(showing_);
    const TimelineDefinition& timeline = *timeline_;

    // Leaving children are taken away while the old frame is still current.
    auto leaves = [&](uint32_t i) {
        const Slot& s = slots_[i];
        return (s.object || s.detached) && !timeline.children[i].covers(frame);
    };
    // A `takeAway` answering false means a listener started another pass. The pass then returns
    // before `currentFrame_` changes, leaving the newer pass's result alone.
    if (!eachCandidate(timeline, frame, full,
                       [&](uint32_t i) { return !leaves(i) || takeAway(i, generation); }))
        return;
    currentFrame_ = frame;

    auto update = [&](uint32_t i) {
        if (slots_[i].object && timeline.children[i].covers(frame)) updateSlot(i, frame);
        return true;
    };
    eachCandidate(timeline, frame, full, update);
    if (!full) {
        // Tweened children change on every frame, even where the per-frame change list has no
        // entry for them.
        for (uint32_t i : timeline.tweenedChildren())
            update(i);
    }

    if (construct) {
        placeArrivals(frame, full, generation);
    } else if (hasArrivals(frame, full)) {
        // `pendingFull_` keeps the scope of this pass for `constructFrame`, which places arrivals
        // later with the same scope.
        constructPending_ = true;
        pendingFull_ = full;
        Player::instance().scheduleConstruction(sharedAs<DisplayObject>());
    }
}

bool MovieClip::arrives(uint32_t index, int frame) const {
    const Slot& s = slots_[index];
    // A slot that is empty because of `detached` is not an arrival, so a child removed by code or
    // failed to build is not made again inside its placement.
    return !s.object && !s.detached && timeline_->children[index].covers(frame);
}

bool MovieClip::hasArrivals(int frame, bool full) const {
    // `eachCandidate` stops and answers false at the first arrival, so the negation means "some
    // child arrives".
    return !eachCandidate(*timeline_, frame, full, [&](uint32_t i) { return !arrives(i, frame); });
}

void MovieClip::placeArrivals(int frame, bool full, uint64_t generation) {
    std::vector<std::shared_ptr<DisplayObject>> added;
    // Every arrival is inserted before any "added" is sent, so the first listener already sees the
    // whole new frame.
    eachCandidate(*timeline_, frame, full, [&](uint32_t i) {
        if (arrives(i, frame)) place(i, frame, added);
        return true;
    });

    const bool onStage = stage() != nullptr;
    for (const auto& object : added) {
        // A listener that started another pass ends the event loop here. Children that code has
        // already moved elsewhere get no events from this clip.
        if (generation_ != generation) return;
        if (object->parentRaw() != this) continue;
        if (object->willTrigger(Event::ADDED)) {
            Event e(Event::ADDED, true);
            object->dispatchCaught(e);
        }
        if (onStage && object->stage()) dispatchStageEvent(*object, Event::ADDED_TO_STAGE);
    }
}

void MovieClip::constructFrame() {
    if (!constructPending_ || !timeline_) return;
    constructPending_ = false;
    // Keeps the clip alive while the listeners of its new children run.
    auto hold = sharedSelf();
    const uint64_t generation = ++generation_;
    DepthGuard guard(showing_);
    placeArrivals(currentFrame_, pendingFull_, generation);
}

bool MovieClip::takeAway(uint32_t index, uint64_t generation) {
    Slot& slot = slots_[index];
    // The slot is emptied before any event, so listeners see the placement as already gone.
    std::shared_ptr<DisplayObject> object = std::move(slot.object);
    slot = Slot{};
    if (!object) return true;
    depthOf_.erase(object.get());
    if (object->parentRaw() != this) return true;
    if (object->willTrigger(Event::REMOVED)) {
        Event e(Event::REMOVED, true);
        object->dispatchCaught(e);
    }
    if (stage() && object->stage()) dispatchStageEvent(*object, Event::REMOVED_FROM_STAGE);
    // Whatever the listeners did, the placement has ended: take it off if it is still here.
    if (object->parentRaw() == this) {
        const auto& kids = children();
        // Searched from the top, and only the first match is erased.
        for (size_t k = kids.size(); k-- > 0;) {
            if (kids[k] == object) {
                eraseChild(k);
                break;
            }
        }
    }
    // False tells `showFrame` to abandon its pass, because a listener started another.
    return generation_ == generation;
}

void MovieClip::updateSlot(uint32_t index, int frame) {
    Slot& slot = slots_[index];
    // A child that code removed or reparented loses its slot and stays detached until its
    // placement ends, when `takeAway` clears the slot.
    if (slot.object->parentRaw() != this) {
        depthOf_.erase(slot.object.get());
        slot.object.reset();
        slot.detached = true;
        return;
    }
    apply(slot, timeline_->children[index].stateAt(frame), false);
}

void MovieClip::place(uint32_t index, int frame, std::vector<std::shared_ptr<DisplayObject>>& added) {
    const ChildPlacement& placement = timeline_->children[index];
    std::shared_ptr<DisplayObject> object;
    try {
        object = SymbolLibrary::instance().instantiate(movie_, placement.symbolIndex);
    } catch (const std::exception& e) {
        // The failure is logged, and the slot is detached so the build is not retried on every
        // frame of the placement.
        Log::write("MovieClip: cannot make \"" + placement.name + "\" of symbol \"" + placement.symbol +
                   "\": " + errorMessage(e));
        slots_[index].detached = true;
        return;
    }
    object->setName(placement.name.empty() ? nextInstanceName() : placement.name);
    Slot& slot = slots_[index];
    slot.object = object;
    // A fresh instance starts with no properties owned by code.
    slot.codeOwned = 0;
    apply(slot, placement.stateAt(frame), true);
    // The index is computed before this object is entered in `depthOf_`, so the scan only sees the
    // children already present.
    insertChild(object, insertionIndex(index));
    depthOf_[object.get()] = static_cast<int>(index);
    added.push_back(std::move(object));
}

void MovieClip::apply(Slot& slot, const Keyframe& state, bool all) {
    DisplayObject& o = *slot.object;
    Keyframe& last = slot.applied;
    if (all) {
        o.setX(state.x);
        o.setY(state.y);
        o.setScaleX(state.scaleX);
        o.setScaleY(state.scaleY);
        o.setRotation(state.rotation);
        o.setAlpha(state.alpha);
        o.setVisible(state.visible);
        // The values are read back from the object rather than copied from the keyframe, so a
        // setter that adjusts a value is not later mistaken for code changing it.
        last =
            Keyframe{state.frame, o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha(), o.visible()};
        return;
    }
    uint8_t& owned = slot.codeOwned;
    // A property that no longer holds what the timeline gave it was set by code: it stays the code's.
    auto number = [&](uint8_t bit, double current, double& given, double wanted, auto set, auto get) {
        if (owned & bit) return;
        if (current != given) {
            owned |= bit;
            return;
        }
        if (wanted != current) {
            (o.*set)(wanted);
            // The value the object actually holds becomes the reference for the next comparison.
            given = (o.*get)();
        }
    };
    number(kX, o.x(), last.x, state.x, &DisplayObject::setX, &DisplayObject::x);
    number(kY, o.y(), last.y, state.y, &DisplayObject::setY, &DisplayObject::y);
    number(kScaleX, o.scaleX(), last.scaleX, state.scaleX, &DisplayObject::setScaleX, &DisplayObject::scaleX);
    number(kScaleY, o.scaleY(), last.scaleY, state.scaleY, &DisplayObject::setScaleY, &DisplayObject::scaleY);
    number(kRotation, o.rotation(), last.rotation, state.rotation, &DisplayObject::setRotation,
           &DisplayObject::rotation);
    number(kAlpha, o.alpha(), last.alpha, state.alpha, &DisplayObject::setAlpha, &DisplayObject::alpha);
    if (!(owned & kVisible)) {
        if (o.visible() != last.visible) {
            owned |= kVisible;
        } else if (o.visible() != state.visible) {
            o.setVisible(state.visible);
            last.visible = state.visible;
        }
    }
}

size_t MovieClip::insertionIndex(uint32_t index) const {
    // Just above the nearest timeline child below it; children added by code stay above the
    // timeline's lower children and keep their order.
    const auto& kids = children();
    for (size_t k = kids.size(); k-- > 0;) {
        auto it = depthOf_.find(kids[k].get());
        if (it != depthOf_.end() && it->second < static_cast<int>(index)) return k + 1;
    }
    return 0;
}

bool MovieClip::hasActions(int frame) const {
    return (timeline_ && timeline_->hasStop(frame)) || scripts_.count(frame) != 0;
}

void MovieClip::runActions(int frame) {
    if (!hasActions(frame)) return;
    // The stop runs before the script, so a script can still call `play()`.
    if (timeline_ && timeline_->hasStop(frame)) playing_ = false;
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    // The script is copied because it may replace or remove itself through `addFrameScript` while
    // running.
    const Callback script = it->second;  // the script may replace itself
    auto hold = sharedSelf();
    {
        DepthGuard guard(scriptDepth_);
        try {
            script();
        } catch (const std::exception& e) {
            Log::write("Uncaught error in frame script of \"" + name() + "\" at frame " +
                       std::to_string(frame) + ": " + errorMessage(e));
        }
    }
    // Only the outermost script run makes the queued jump, with the play state the script left.
    if (scriptDepth_ == 0 && queuedJump_) {
        const int target = *queuedJump_;
        queuedJump_.reset();
        jump(target, playing_);
    }
}

void MovieClip::advanceTimelines() {
    const uint64_t tick = Player::instance().frameCount();
    // Once per tick, even if the clip moved to a container visited later.
    if (lastAdvance_ != tick) {
        lastAdvance_ = tick;
        // A clip whose frame actions are still due (a new clip, or one taken off the list between
        // steps 2 and 6) first shows that frame for a whole tick; step 6 runs its actions.
        if (!actionsDue_ && playing_ && totalFrames() > 1) {
            // A clip with a single frame never advances. After the last frame the playhead wraps
            // to 1.
            const int next = currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1;
            const uint64_t generation = generation_ + 1;
            // Arrivals wait for step 5, after "enterFrame".
            showFrame(next, next == 1 || constructPending_, false);
            // No actions are marked when a listener has already started another pass.
            if (generation_ == generation) markActionsDue();
        }
    }
    DisplayObjectContainer::advanceTimelines();
}

void MovieClip::runFrameActions() {
    if (actionsDue_) {
        // The flag is cleared before the run, so a jump made by the script, which may set it
        // again, is the only way these actions run a second time. The clip's own actions run
        // before its children's.
        actionsDue_ = false;
        runActions(currentFrame_);
    }
    DisplayObjectContainer::runFrameActions();
}

}  // namespace platform
