/*
 * Runs the frame cycle on one process-wide Player, made lazily or replaced by `reset`. A tick
 * polls input sources, delivers the events queued so far, advances the clock and timelines, runs
 * tickers, then a frame pass of broadcasts, child placement and frame actions, and finally the
 * renderer. `runNestedFrame` repeats the placement-to-exitFrame part inside a deeper pass, up to
 * `kMaxNestedFrames` deep. Every callback goes through `guarded`, so a `std::exception` is logged
 * and the cycle continues.
 */
#include "platform/runtime/Player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/TouchInput.h"

namespace platform {

namespace {
std::unique_ptr<Player>& current() {
    static std::unique_ptr<Player> player;
    return player;
}

template <class F>
void guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::write(std::string("Uncaught error in ") + where + ": " + errorMessage(e));
    }
}
}  // namespace

Player::Player(const PlayerConfig& config)
    : stage_(std::make_shared<Stage>(config.stageWidth, config.stageHeight)),
      touch_(std::make_unique<TouchInput>(*this)),
      frameRate_(config.frameRate) {}

Player::~Player() = default;

Player& Player::instance() {
    // First use gets the default config: 1024×640 at 25 fps.
    if (!current()) current().reset(new Player(PlayerConfig{}));
    return *current();
}

Player& Player::reset(const PlayerConfig& config) {
    current().reset(new Player(config));
    return *current();
}

void Player::setFrameRate(double fps) {
    // The negated comparison also rejects NaN; `isfinite` rejects infinity.
    if (!(fps > 0) || !std::isfinite(fps)) throw ArgumentError("frame rate must be positive");
    frameRate_ = fps;
}

int Player::timerMs() const {
    // Summed ticks can land just under a whole millisecond, e.g. 119.9999999 would floor to 119;
    // the 1e-6 nudge gives 120.
    return static_cast<int>(std::floor(time_ * 1000 + 1e-6));
}

void Player::post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

int Player::addTicker(std::function<void()> ticker) {
    // Tickers and input sources share one counter, so ids start at 1 and are never repeated;
    // removing an unknown id does nothing.
    tickers_.push_back({++nextId_, std::move(ticker)});
    return nextId_;
}

void Player::removeTicker(int id) {
    tickers_.erase(
        std::remove_if(tickers_.begin(), tickers_.end(), [id](const Hook& h) { return h.id == id; }),
        tickers_.end());
}

int Player::addInputSource(std::function<void(uint64_t)> source) {
    sources_.push_back({++nextId_, std::move(source)});
    return nextId_;
}

void Player::removeInputSource(int id) {
    sources_.erase(
        std::remove_if(sources_.begin(), sources_.end(), [id](const Source& s) { return s.id == id; }),
        sources_.end());
}

void Player::tick() {
    auto stage = stage_;  // survives a reset from inside a handler
    const uint64_t frame = frameCount_ + 1;

    // Iterating a copy lets a source add or remove sources without invalidating the loop.
    auto sources = sources_;
    for (auto& s : sources)
        guarded("input source", [&] { s.fn(frame); });
    // Only what was queued before this tick; events raised while delivering wait for the next.
    auto batch = std::move(queue_);
    queue_.clear();
    for (auto& e : batch)
        guarded("event", e);

    frameCount_ = frame;
    // At 25 fps each tick adds 0.04 seconds.
    time_ += 1.0 / frameRate_;
    guarded("timeline", [&] { stage->advanceTimelines(); });

    // Copied as with sources: a ticker removed during this loop still runs this tick.
    auto tickers = tickers_;
    for (auto& t : tickers)
        guarded("ticker", t.fn);

    beginPass();
    EventDispatcher::broadcast(Event::ENTER_FRAME);
    constructPending();
    EventDispatcher::broadcast(Event::FRAME_CONSTRUCTED);
    // Cleared before the walk, so only actions made due during it make a nested frame walk the
    // stage again.
    actionsDue_ = false;
    guarded("frame action", [&] { stage->runFrameActions(); });
    EventDispatcher::broadcast(Event::EXIT_FRAME);
    endPass();

    if (renderer_) guarded("renderer", [&] { renderer_(*stage); });
}

bool Player::runNestedFrame(DisplayObject& initiator) {
    if (nestedDepth_ >= kMaxNestedFrames) {
        Log::write("Error: frames nested more than " + std::to_string(kMaxNestedFrames) +
                   " deep (a jump inside the frame of a jump); this jump's frame waits for the next pass");
        return false;
    }
    // Ending the pass and restoring the depth in a destructor keeps them paired even if a
    // broadcast throws.
    struct Depth {
        Player& p;
        explicit Depth(Player& player) : p(player) {
            ++p.nestedDepth_;
            p.beginPass();
        }
        ~Depth() {
            p.endPass();
            --p.nestedDepth_;
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(*this);
    auto stage = stage_;
    auto hold = initiator.sharedSelf();
    constructPending();
    EventDispatcher::broadcast(Event::FRAME_CONSTRUCTED);
    guarded("frame action", [&] {
        // The stage is walked only when flagged; the initiator's own actions always run.
        if (actionsDue_) {
            actionsDue_ = false;
            stage->runFrameActions();
        }
        initiator.runFrameActions();
    });
    EventDispatcher::broadcast(Event::EXIT_FRAME);
    return true;
}

void Player::scheduleConstruction(const std::shared_ptr<DisplayObject>& clip) {
    construction_.push_back(clip);
}

void Player::constructPending() {
    // Placing may schedule more (a new child's own children are placed with it, so rarely).
    while (!construction_.empty()) {
        // Clips scheduled while placing land in the fresh vector and the loop repeats; expired
        // clips are skipped, and a clip scheduled twice is constructed twice.
        auto batch = std::move(construction_);
        construction_.clear();
        for (auto& weak : batch) {
            if (auto clip = weak.lock()) guarded("timeline", [&] { clip->constructFrame(); });
        }
    }
}

void Player::beginPass() {
    // Pass numbers only grow; the counter starts at 1, so the first pass is 2.
    passes_.push_back(++passCounter_);
}

void Player::endPass() {
    passes_.pop_back();
    // Example: tick pass 2, nested pass 3, nested ends (back to 2), tick ends, idle becomes 4,
    // above every earlier pass.
    if (passes_.empty()) idlePass_ = ++passCounter_;
}

void Player::run(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i)
        tick();
}

}  // namespace platform
