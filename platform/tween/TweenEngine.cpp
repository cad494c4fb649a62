/*
 * Keeps one process-wide list of tweens in creation order, plus an index from each target to its
 * tweens. `add` registers a tween, gives it a serial number, applies the "all" overwrite and may
 * render it at once. The ticker hook calls `tick`, which advances each living tween by the elapsed
 * seconds or frames. `compact` then removes dead tweens from both the list and the index and
 * releases them. `dropAll` empties everything. Both collections must agree before any tween is
 * released, because release can run user destructors.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/tween/Tween.h"

namespace platform {

TweenEngine& TweenEngine::instance() {
    // Never destroyed: objects may kill their tweens from destructors while the program exits.
    static TweenEngine* engine = new TweenEngine();
    return *engine;
}

// The hook receives `tick` and `dropAll` as callbacks capturing `this`; that pointer stays valid
// because `instance` never destroys the engine.
TweenEngine::TweenEngine() : hook_([this] { tick(); }, [this] { dropAll(); }) {}

void TweenEngine::add(const std::shared_ptr<Tween>& tween) {
    // When `ensure()` returns true, the clock baselines are taken now, so the first tick measures
    // its step from this call rather than from some earlier tick.
    if (hook_.ensure()) {
        auto& player = Player::instance();
        lastTime_ = player.time();
        lastFrame_ = static_cast<double>(player.frameCount());
    }
    // Serials only grow; Preexisting overwrite compares them to find tweens made earlier.
    tween->serial_ = ++nextSerial_;
    tweens_.push_back(tween);
    if (const Object* target = tween->target_.get()) {
        auto& list = byTarget_[target];
        // The other tweens are killed before this one is appended, so the new tween never kills
        // itself.
        if (tween->overwrite_ == Overwrite::All) {
            for (const auto& other : list)
                other->killed_ = true;
        }
        list.push_back(tween);
    }
    // The runtime drew a from() tween's start state at once, so nothing shows the end state first;
    // a zero-length tween without delay is over inside the call that made it, onComplete included.
    const bool instant = tween->duration_ <= 0 && tween->delay_ <= 0 && !tween->delayedCall_;
    // An explicit immediateRender wins; otherwise from() tweens and instant tweens render
    // immediately.
    const bool immediate = tween->vars_.has("immediateRender")
                               ? tween->vars_.get("immediateRender").toBoolean()
                               : tween->from_ || instant;
    // Delayed calls have no target, so they never render here.
    if (immediate && tween->target_) {
        try {
            tween->begin();
            // `begin` can leave the tween dead, in which case `update` is skipped.
            if (tween->alive()) tween->update(instant);
        } catch (...) {
            // A tween that fails to start is marked killed so the next compaction drops it, and
            // the error still reaches the caller of to/from.
            tween->killed_ = true;
            throw;
        }
    }
}

std::vector<std::shared_ptr<Tween>> TweenEngine::tweensOf(const Object* target) const {
    std::vector<std::shared_ptr<Tween>> result;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return result;
    for (const auto& t : it->second) {
        // Dead tweens stay listed until the next compaction, so they are filtered out here; the
        // list is in append order, oldest first.
        if (t->alive()) result.push_back(t);
    }
    return result;
}

bool TweenEngine::anyActive(const Object* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& t) { return t->active(); });
}

std::vector<std::shared_ptr<Tween>> TweenEngine::all() const {
    std::vector<std::shared_ptr<Tween>> result;
    for (const auto& t : tweens_) {
        if (t->alive()) result.push_back(t);
    }
    return result;
}

void TweenEngine::overwriteFrom(Tween& starting) {
    // All was already applied in `add`, and None touches nothing.
    if (starting.overwrite_ == Overwrite::None || starting.overwrite_ == Overwrite::All) return;
    auto it = byTarget_.find(starting.target_.get());
    if (it == byTarget_.end()) return;
    const auto names = starting.propertyNames();
    // Iterates a copy, so the loop stays valid even if the target's list changes while other
    // tweens are killed.
    const auto others = it->second;
    for (const auto& other : others) {
        if (other.get() == &starting || !other->alive()) continue;
        // Only started, unpaused tweens count as running for Auto and Concurrent; waiting and
        // paused ones are spared.
        const bool running = other->started_ && !other->paused_;
        switch (starting.overwrite_) {
            case Overwrite::Auto:
                // Example: A tweens x and y and B starts with x; A loses x and keeps y. Had A
                // tweened only x, `killProperties` reports nothing left and A dies.
                if (running && other->killProperties(names)) other->killed_ = true;
                break;
            case Overwrite::Concurrent:
                if (running) other->killed_ = true;
                break;
            case Overwrite::AllOnStart:
                other->killed_ = true;
                break;
            case Overwrite::Preexisting:
                // This kills every earlier-made tween, whether running or still waiting.
                if (other->serial_ < starting.serial_) other->killed_ = true;
                break;
            default:
                break;
        }
    }
}

void TweenEngine::tick() {
    // A nested tick, for example from a callback, returns at once instead of advancing tweens
    // twice.
    if (ticking_) return;
    ticking_ = true;
    auto& player = Player::instance();
    const double now = player.time();
    const double frame = static_cast<double>(player.frameCount());
    // These are deltas since the previous tick, or since the baselines were reset in `add`.
    const double dt = now - lastTime_;
    const double df = frame - lastFrame_;
    lastTime_ = now;
    lastFrame_ = frame;
    // Tweens made during this pass wait for the next tick.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The list keeps every tween until compaction below, even if it grows meanwhile.
        Tween* tween = tweens_[i].get();
        if (!tween->alive()) continue;
        try {
            tween->advance(tween->useFrames_ ? df : dt);
        } catch (const std::exception& e) {
            // Only starting can fail here (a plugin that cannot read its start state): the tween ends.
            Log::write(std::string("Uncaught error in tween: ") + errorMessage(e));
            // Marked killed so the compaction below removes it.
            tween->killed_ = true;
        }
    }
    // The guard is cleared before compaction, so a release that triggers another tick is not
    // ignored.
    ticking_ = false;
    compact();
}

void TweenEngine::compact() {
    std::vector<std::shared_ptr<Tween>> finished;
    // The stable partition keeps living tweens in creation order and moves dead ones to the end.
    auto keep =
        std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive(); });
    if (keep == tweens_.end()) return;
    // Moving the dead tweens into `finished` keeps them alive until the release loop below.
    finished.assign(std::make_move_iterator(keep), std::make_move_iterator(tweens_.end()));
    tweens_.erase(keep, tweens_.end());
    for (const auto& t : finished) {
        auto it = byTarget_.find(t->target_.get());
        // Delayed calls have a null target and were never indexed.
        if (it == byTarget_.end()) continue;
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), t), list.end());
        // Empty target entries are removed so the map holds only targets that still have tweens.
        if (list.empty()) byTarget_.erase(it);
    }
    // Releasing may end objects whose destructors use the kit: the lists are consistent by now.
    for (const auto& t : finished)
        t->release();
}

void TweenEngine::dropAll() {
    // The lists are moved out first, so release callbacks see an empty engine; clearing afterwards
    // gives the moved-from vector a definite state.
    auto dropped = std::move(tweens_);
    tweens_.clear();
    byTarget_.clear();
    for (const auto& t : dropped) {
        t->killed_ = true;
        t->release();
    }
}

}  // namespace platform
