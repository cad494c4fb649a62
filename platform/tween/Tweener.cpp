/*
 * Runs the Tweener kit's tweens. startTween turns TweenerVars into a Record holding resolved
 * properties, absolute start and end times on the player's clock, an ease and callbacks, and hands
 * it to the single Engine. The Engine makes sure its ticker hook is registered on each add. Each
 * tick steps every live record whose delay is over: the first step reads start values, and every
 * step sets eased values and fires onStart, onUpdate and onComplete. Removal only marks a record;
 * compact drops marked records after the tick loop, and dropAll forgets everything when the player
 * goes away.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/runtime/Player.h"
#include "platform/tween/Back.h"
#include "platform/tween/Bounce.h"
#include "platform/tween/Circ.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Expo.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Quad.h"
#include "platform/tween/Quart.h"
#include "platform/tween/Quint.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenProperty.h"
#include "platform/utils/TickerHook.h"

namespace platform {

namespace {
// Sums of 1/frameRate are not exact: a time this close to a boundary has reached it.
constexpr double kTweenerEpsilon = 1e-9;

// First half the ease-out to the middle, then the ease-in from there.
template <Ease::Function In, Ease::Function Out>
double outIn(double t, double b, double c, double d, const EaseParams& p) {
    // Example with d = 1000: at t = 200, Out runs at 400 over half the change, and at t = 500 it
    // reaches b + c/2; In then starts from that value at time 0, and at t = 1000 it ends at b + c.
    if (t < d / 2) return Out(t * 2, b, c / 2, d, p);
    return In(t * 2 - d, b + c / 2, c / 2, d, p);
}

template <class Family>
void addFamily(std::map<std::string, Ease>& table, const std::string& name) {
    // Keys are lowercase so that transition() can match a name after lowering it; "quad" gives
    // "easeinquad" through "easeoutinquad".
    table["easein" + name] = Family::easeIn;
    table["easeout" + name] = Family::easeOut;
    table["easeinout" + name] = Family::easeInOut;
    // The out-in curve is composed here from the family's in and out functions through outIn.
    table["easeoutin" + name] = Ease(&outIn<&Family::in, &Family::out>);
}

const std::map<std::string, Ease>& transitions() {
    // Built once by the lambda on first use and shared by every later lookup.
    static const std::map<std::string, Ease> table = [] {
        std::map<std::string, Ease> t;
        t["linear"] = Linear::easeNone;
        t["easenone"] = Linear::easeNone;
        addFamily<Quad>(t, "quad");
        addFamily<Cubic>(t, "cubic");
        addFamily<Quart>(t, "quart");
        addFamily<Quint>(t, "quint");
        addFamily<Sine>(t, "sine");
        addFamily<Expo>(t, "expo");
        addFamily<Circ>(t, "circ");
        addFamily<Elastic>(t, "elastic");
        addFamily<Back>(t, "back");
        addFamily<Bounce>(t, "bounce");
        return t;
    }();
    return table;
}

// start is filled on the record's first step, not when the tween is added.
struct Property {
    TweenProperty property;
    double end;
    double start = 0;
};

// Times are player seconds. removed marks the record dead; it stays in records_ until compact.
// ticket is 0 until add assigns one.
struct Record {
    std::shared_ptr<Object> target;
    std::vector<Property> properties;
    double startTime;
    double endTime;
    Ease ease;
    Callback onStart, onUpdate, onComplete;
    bool started = false;
    bool removed = false;
    Tweener::Ticket ticket = 0;
};

class Engine {
  public:
    static Engine& instance() {
        // Never destroyed: objects may remove their tweens from destructors while the program exits.
        static Engine* engine = new Engine();
        return *engine;
    }

    Tweener::Ticket add(std::shared_ptr<Record> record) {
        // Registers the hook again if the player was replaced, so a tween added after a reset
        // still gets ticks.
        hook_.ensure();
        // Tickets start at 1, so 0 never names a tween.
        record->ticket = ++lastTicket_;
        // Overlapping spans of the same target give up the properties the new tween takes.
        for (auto& other : records_) {
            if (other->removed || other->target != record->target) continue;
            // Spans that only touch do not overlap, so a chain staggered by delays keeps its
            // properties. Example: the other tween runs 0–1 s and the new one 1–2 s; 0 < 2 − ε
            // holds but 1 > 1 + ε fails, so the other tween is skipped.
            if (!(other->startTime < record->endTime - kTweenerEpsilon &&
                  other->endTime > record->startTime + kTweenerEpsilon)) {
                continue;
            }
            // Only the shared names are taken; an older tween left with none is marked removed by
            // removeProperties.
            removeProperties(*other, namesOf(*record));
        }
        // Immediate only for zero time and zero delay: startTime is now plus a delay of at least
        // 0, so it is never in the past.
        const bool immediate = record->endTime <= record->startTime && !(record->startTime > now());
        records_.push_back(record);
        // As the runtime's kit: a tween of no time and no delay is over inside the call that adds it.
        if (immediate) {
            try {
                // now + ε ≥ endTime, so this single step sets end values and fires onStart,
                // onUpdate and onComplete before add returns.
                step(*record, now());
            } catch (const std::exception& e) {
                Log::write(std::string("Uncaught error in Tweener: ") + errorMessage(e));
                // The error is logged and the tween dropped instead of reaching the caller.
                record->removed = true;
            }
        }
        return lastTicket_;
    }

    Record* find(Tweener::Ticket ticket) const {
        for (const auto& r : records_)
            if (r->ticket == ticket && !r->removed) return r.get();
        return nullptr;
    }

    bool remove(const Object* target, const std::vector<std::string>& names) {
        bool any = false;
        for (auto& r : records_) {
            if (r->removed || r->target.get() != target) continue;
            // With no names, whole tweens go; otherwise only the named properties go.
            if (names.empty()) {
                r->removed = true;
                any = true;
            } else {
                // removeProperties comes first so it runs for every record; `any || …` would stop
                // after the first hit.
                any = removeProperties(*r, names) || any;
            }
        }
        return any;
    }

    bool removeAll() {
        bool any = false;
        for (auto& r : records_) {
            // True when at least one record was still live.
            any = any || !r->removed;
            r->removed = true;
        }
        return any;
    }

    int count(const Object* target) const {
        return static_cast<int>(std::count_if(records_.begin(), records_.end(), [target](const auto& r) {
            return !r->removed && r->target.get() == target;
        }));
    }

  private:
    // The hook calls tick each frame and dropAll when the player it was registered with goes away.
    Engine() : hook_([this] { tick(); }, [this] { dropAll(); }) {}

    static double now() { return Player::instance().time(); }

    static std::vector<std::string> namesOf(const Record& r) {
        std::vector<std::string> names;
        for (const auto& p : r.properties)
            names.push_back(p.property.name());
        return names;
    }

    // True when a property was taken; a record left with none is removed.
    static bool removeProperties(Record& r, const std::vector<std::string>& names) {
        const size_t before = r.properties.size();
        r.properties.erase(std::remove_if(r.properties.begin(), r.properties.end(),
                                          [&](const Property& p) {
                                              return std::find(names.begin(), names.end(),
                                                               p.property.name()) != names.end();
                                          }),
                           r.properties.end());
        // The before > 0 check keeps a tween created with no properties alive; it still runs its
        // timing and callbacks.
        if (before > 0 && r.properties.empty()) r.removed = true;
        return r.properties.size() != before;
    }

    static void fire(Record& r, const Callback& callback, const char* which) {
        // Skips the callback when the record was removed, for instance by an earlier callback of
        // the same step.
        if (!callback || r.removed) return;
        try {
            callback();
        } catch (const std::exception& e) {
            Log::write(std::string("Uncaught error in Tweener ") + which + ": " + errorMessage(e));
        }
    }

    void tick() {
        // Guards against a nested tick started from inside a callback.
        if (ticking_) return;
        ticking_ = true;
        const double now = Player::instance().time();
        // Records that callbacks add during this loop wait for the next tick. Indexing with a
        // saved count survives the reallocation that push_back may cause.
        const size_t count = records_.size();
        for (size_t i = 0; i < count; ++i) {
            // The copy keeps the record alive even if a callback causes it to be released
            // elsewhere.
            std::shared_ptr<Record> r = records_[i];
            // Skips tweens still in their delay; ε lets a start time reached by summed frame times
            // count as reached.
            if (r->removed || now + kTweenerEpsilon < r->startTime) continue;
            try {
                step(*r, now);
            } catch (const std::exception& e) {
                Log::write(std::string("Uncaught error in Tweener: ") + errorMessage(e));
                r->removed = true;
            }
        }
        ticking_ = false;
        // Runs after the loop so that indices stay valid while it runs.
        compact();
    }

    void step(Record& r, double now) {
        if (!r.started) {
            r.started = true;
            // Start values are read when the delay ends, so a staggered tween starts where the
            // previous one ended.
            for (auto& p : r.properties)
                p.start = p.property.get();
            fire(r, r.onStart, "onStart");
            // onStart may have removed the tween; then no values are set.
            if (r.removed) return;
        }
        const bool over = now + kTweenerEpsilon >= r.endTime;
        // The curves take milliseconds, so elastic periods are given in milliseconds.
        const double d = (r.endTime - r.startTime) * 1000;
        // Example: start 2 s, end 3 s, now 2.25 s gives d = 1000 and t = 250, so ease(250, start,
        // end − start, 1000).
        const double t = std::min((now - r.startTime) * 1000, d);
        for (const auto& p : r.properties) {
            // At the end the exact end value is set. A zero-length tween is always over, so the
            // curve is never called with d = 0.
            p.property.set(over ? p.end : r.ease(t, p.start, p.end - p.start, d));
        }
        fire(r, r.onUpdate, "onUpdate");
        if (over && !r.removed) {
            // removed is set before onComplete, so the tween counts as finished inside the
            // callback. fire would skip a removed record, which is why onComplete is called
            // directly.
            r.removed = true;
            if (r.onComplete) {
                try {
                    r.onComplete();
                } catch (const std::exception& e) {
                    Log::write(std::string("Uncaught error in Tweener onComplete: ") + errorMessage(e));
                }
            }
        }
    }

    void compact() {
        // stable_partition keeps the live records in their order.
        auto keep = std::stable_partition(records_.begin(), records_.end(),
                                          [](const auto& r) { return !r->removed; });
        if (keep == records_.end()) return;
        // Releasing may end objects whose destructors use the kit: the list is consistent first.
        std::vector<std::shared_ptr<Record>> finished(std::make_move_iterator(keep),
                                                      std::make_move_iterator(records_.end()));
        records_.erase(keep, records_.end());
        // The last engine references to finished records, and with them possibly their targets,
        // are released here.
        finished.clear();
    }

    void dropAll() {
        // The list is emptied before the flags are set; a record still held by a running tick's
        // local copy sees removed.
        auto dropped = std::move(records_);
        records_.clear();
        for (auto& r : dropped)
            r->removed = true;
    }

    std::vector<std::shared_ptr<Record>> records_;
    bool ticking_ = false;
    Tweener::Ticket lastTicket_ = 0;
    TickerHook hook_;
};
}  // namespace

bool Tweener::addTween(std::shared_ptr<Object> target, const TweenerVars& vars) {
    // Answers true whenever it returns; failures throw.
    startTween(std::move(target), vars);
    return true;
}

Tweener::Ticket Tweener::startTween(std::shared_ptr<Object> target, const TweenerVars& vars) {
    if (!target) throw Error("Tweener: cannot tween a null object.");
    auto r = std::make_shared<Record>();
    for (const auto& [name, end] : vars.properties()) {
        // Properties are resolved before the record reaches the engine, so a failure here leaves
        // no partial tween.
        r->properties.push_back({TweenProperty::resolve(*target, name), end});
    }
    const double now = Player::instance().time();
    // Negative delay and time count as 0.
    const double delay = std::max(0.0, vars.delaySeconds());
    r->startTime = now + delay;
    r->endTime = r->startTime + std::max(0.0, vars.timeSeconds());
    r->ease = vars.ease();
    r->onStart = vars.startCallback();
    r->onUpdate = vars.updateCallback();
    r->onComplete = vars.completeCallback();
    // Moved last because the property resolution above uses *target.
    r->target = std::move(target);
    return Engine::instance().add(std::move(r));
}

bool Tweener::removeTween(Ticket ticket) {
    Record* r = Engine::instance().find(ticket);
    if (!r) return false;
    // Only marks the record: no callbacks run, and it leaves the list at the next compact.
    r->removed = true;
    return true;
}

bool Tweener::isRunning(Ticket ticket) {
    return Engine::instance().find(ticket) != nullptr;
}

bool Tweener::removeTweens(const Object* target, std::initializer_list<std::string_view> properties) {
    std::vector<std::string> names(properties.begin(), properties.end());
    return Engine::instance().remove(target, names);
}

bool Tweener::removeAllTweens() {
    return Engine::instance().removeAll();
}

bool Tweener::isTweening(const Object* target) {
    return Engine::instance().count(target) > 0;
}

int Tweener::getTweenCount(const Object* target) {
    return Engine::instance().count(target);
}

Ease Tweener::transition(std::string_view name) {
    std::string key(name);
    // Lowercased to match the table's lowercase keys.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto& table = transitions();
    auto it = table.find(key);
    if (it != table.end()) return it->second;
    Log::write("## [Tweener] Error: The transition \"" + std::string(name) + "\" does not exist");
    // Unknown names fall back to easeoutexpo after logging.
    return table.at("easeoutexpo");
}

}  // namespace platform
