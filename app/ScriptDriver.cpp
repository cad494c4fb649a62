/*
 * Turns each script line into an Entry that moves from Idle to Watching to Due to Done. The
 * constructor registers `watch` as one of the player's input sources. Each tick, `watch` gathers
 * the labels the frame listener collected since the last tick plus those at the current frame,
 * then promotes watching entries whose condition holds and delivers the due ones. `deliver` turns
 * a named target into the centre of its stage bounds plus an offset, passes the touch to the
 * scripted input, and arms the following Idle entry as a chained step. `find` resolves dotted
 * paths either under the main movie or, with a leading slash, anywhere on the stage.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/geom/Rectangle.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::app {

namespace {

using When = InputScript::Action::When;

// A tap is a press and, one frame later, a release: the next step of a chain waits past both.
constexpr uint64_t CHAIN_GAP = 2;

// Text for log lines: "@" and the target when a clip is named, otherwise the coordinates.
std::string place(const InputScript::Action& a) {
    if (!a.target.empty()) return "@" + a.target;
    return "(" + platform::numberText(a.x) + ", " + platform::numberText(a.y) + ")";
}

// Null when the parent is null or is not a container.
std::shared_ptr<platform::DisplayObject> childNamed(const std::shared_ptr<platform::DisplayObject>& parent,
                                                    const std::string& name) {
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

// "name+DX-DY": a clip and an offset from its centre in stage units; no offset: (0, 0).
std::tuple<std::string, double, double> splitOffset(const std::string& target) {
    double offset[2] = {0, 0};
    std::string rest = target;
    // Parses from the right: the last sign starts DY (k = 1) and the sign before it starts DX (k =
    // 0). For example, "button+3-4" gives DY -4 with "button+3" left, then DX 3 with "button"
    // left.
    for (int k = 1; k >= 0; --k) {
        const size_t sign = rest.find_last_of("+-");
        // Both offsets are needed. "button+3" finds no second sign and comes back whole as the
        // name with (0, 0), and so does a name whose sign is its first character.
        if (sign == std::string::npos || sign == 0) return {target, 0, 0};
        const std::string number = rest.substr(sign);
        char* end = nullptr;
        const double v = std::strtod(number.c_str(), &end);
        // A lone sign, or text after the sign that strtod cannot read to the end (as in
        // "big-box"), means the sign belongs to the name.
        if (number.size() < 2 || end != number.c_str() + number.size()) return {target, 0, 0};
        offset[k] = v;
        rest.resize(sign);
    }
    return {rest, offset[0], offset[1]};
}

}  // namespace

ScriptDriver::ScriptDriver(platform::Player& player, const InputScript& script, MovieSource mainMovie)
    : player_(player),
      mainMovie_(std::move(mainMovie)),
      sourceId_(player.addInputSource([this](uint64_t frame) { watch(frame); })),
      input_(player) {
    // At lines are due at their own frame, and After lines are watched from frame 0. Any other
    // line stays Idle until the delivery of the line before it arms it.
    for (const auto& a : script.actions) {
        Entry e{a};
        if (a.when == When::At) {
            e.state = State::Due;
            e.frame = a.frame;
        } else if (a.when == When::After) {
            e.state = State::Watching;
        }
        entries_.push_back(std::move(e));
    }
    // A chain may start the script: its first step watches from the start.
    if (!entries_.empty() && entries_[0].state == State::Idle) entries_[0].state = State::Watching;
    // Made before the game's listeners, so it sees the frame the tick played to before they jump.
    onFrame_ = platform::Listener([this](platform::Event&) {
        // Only frames built outside a nested frame count; `seen_` keeps their labels until the
        // next `watch` takes them.
        if (player_.nestedFrameDepth() == 0) noteLabels(seen_);
    });
    frames_->addEventListener(platform::Event::FRAME_CONSTRUCTED, onFrame_);
}

// Both hooks capture `this`, so they are removed here to keep either from running after
// destruction.
ScriptDriver::~ScriptDriver() {
    frames_->removeEventListener(platform::Event::FRAME_CONSTRUCTED, onFrame_);
    player_.removeInputSource(sourceId_);
}

// With no movie source, or a source that returns null, nothing is noted. Names already in `into`
// are not added twice.
void ScriptDriver::noteLabels(std::vector<std::string>& into) const {
    auto movie = mainMovie_ ? mainMovie_() : nullptr;
    if (!movie) return;
    // Every label standing at the current frame counts, not only the first.
    for (const auto& l : movie->currentLabels()) {
        if (l.frame == movie->currentFrame() && std::find(into.begin(), into.end(), l.name) == into.end())
            into.push_back(l.name);
    }
}

// A line whose clip was not found still counts as delivered, because `deliver` marks it Done
// before the lookup.
size_t ScriptDriver::pending() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return e.state != State::Done; }));
}

// The object must be on the stage, and it and every ancestor up to the root must be visible.
bool ScriptDriver::shown(const platform::DisplayObject& object) {
    if (!object.stage()) return false;
    for (const platform::DisplayObject* o = &object; o; o = o->parent().get())
        if (!o->visible()) return false;
    return true;
}

// Splits on dots, so "/menu.play" gives ["menu", "play"]. With a leading slash the first part may
// be anywhere under the stage; otherwise it must be a direct child of the main movie. Each later
// part names a direct child of the one before, and any missing step yields null.
std::shared_ptr<platform::DisplayObject> ScriptDriver::find(const std::string& path) const {
    std::vector<std::string> parts;
    size_t start = path[0] == '/' ? 1 : 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    std::shared_ptr<platform::DisplayObject> object;
    if (path[0] == '/') {
        // The first shown object of that name, depth first from the stage.
        std::function<std::shared_ptr<platform::DisplayObject>(const platform::DisplayObjectContainer&)>
            search =
                [&](const platform::DisplayObjectContainer& c) -> std::shared_ptr<platform::DisplayObject> {
            for (int i = 0; i < c.numChildren(); ++i) {
                auto child = c.getChildAt(i);
                // An invisible child is skipped together with its whole subtree. A match is
                // returned before its own children are searched.
                if (!child || !child->visible()) continue;
                if (child->name() == parts[0]) return child;
                if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                    if (auto found = search(*inner)) return found;
                }
            }
            return nullptr;
        };
        object = search(player_.stage());
    } else {
        object = childNamed(mainMovie_ ? mainMovie_() : nullptr, parts[0]);
    }
    for (size_t i = 1; i < parts.size() && object; ++i)
        object = childNamed(object, parts[i]);
    return object;
}

// No condition holds at once. A clip condition drops the offset first, so "btn+2-3" waits for
// "btn" to be found and shown. A label condition must be among the labels gathered this tick.
bool ScriptDriver::conditionHolds(const InputScript::Action& a,
                                  const std::vector<std::string>& labels) const {
    if (a.afterLabel.empty()) return true;
    if (a.waitForClip) {
        auto object = find(std::get<0>(splitOffset(a.afterLabel)));
        return object && shown(*object);
    }
    return std::find(labels.begin(), labels.end(), a.afterLabel) != labels.end();
}

void ScriptDriver::watch(uint64_t frame) {
    // A moved-from vector's contents are unspecified, so `seen_` is cleared to start the next
    // tick's gathering empty.
    std::vector<std::string> labels = std::move(seen_);
    seen_.clear();
    noteLabels(labels);
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        // The `frame >= e.frame` test keeps a chained step from being checked before CHAIN_GAP
        // frames have passed since the line before it was delivered.
        if (e.state == State::Watching && frame >= e.frame && conditionHolds(e.action, labels)) {
            e.state = State::Due;
            // From here the action's own frame value is a delay: a condition met at frame 100 with
            // a value of 5 makes the line due at frame 105.
            e.frame = frame + e.action.frame;
            if (!e.action.afterLabel.empty()) {
                platform::Log::write("script: " + std::string(e.action.waitForClip ? "clip " : "label ") +
                                     "\"" + e.action.afterLabel + "\" reached; " +
                                     InputScript::kindName(e.action.kind) + " at " + place(e.action) +
                                     " in frame " + std::to_string(e.frame));
            }
        }
        // This is checked in the same pass, so a line just made due with no delay is delivered in
        // this very frame.
        if (e.state == State::Due && e.frame <= frame) deliver(i, frame);
    }
}

void ScriptDriver::deliver(size_t index, uint64_t frame) {
    auto& e = entries_[index];
    // The entry is marked Done first, so a clip that cannot be found is reported once and not
    // retried.
    e.state = State::Done;
    // A copy, so the resolved coordinates never overwrite the script's own.
    auto a = e.action;
    bool sent = true;
    if (!a.target.empty()) {
        const auto [path, dx, dy] = splitOffset(a.target);
        auto object = find(path);
        if (object) {
            const auto bounds = object->getBounds(&player_.stage());
            // Centre of the stage bounds plus the offset: bounds at x 100 with width 40 and dx 5
            // give x 125.
            a.x = bounds.x + bounds.width / 2 + dx;
            a.y = bounds.y + bounds.height / 2 + dy;
            platform::Log::write("script: " + std::string(InputScript::kindName(a.kind)) + " @" + a.target +
                                 " at (" + platform::numberText(a.x) + ", " + platform::numberText(a.y) +
                                 ") in frame " + std::to_string(frame));
        } else {
            platform::Log::write("script: line " + std::to_string(a.line) + ": no clip '" + a.target + "'; " +
                                 InputScript::kindName(a.kind) + " left out");
            sent = false;
        }
    }
    if (sent) input_.add({frame, a.kind, a.x, a.y, a.finger});
    // Only the next entry, and only if it is Idle, is armed; At and After lines are already Due or
    // Watching. A line left out for a missing clip still arms its successor.
    if (index + 1 < entries_.size()) {
        auto& next = entries_[index + 1];
        if (next.state == State::Idle) {
            next.state = State::Watching;
            // A step with a condition is watched from two frames on, and its delay is counted from
            // the frame the condition holds.
            next.frame = frame + CHAIN_GAP;
            // A step with a delay only counts it from there.
            if (next.action.afterLabel.empty()) {
                next.state = State::Due;
                // A step with no condition is due at frame + max(CHAIN_GAP, delay): delivered at
                // 50, a delay of 1 gives 52 and a delay of 10 gives 60.
                next.frame = frame + std::max<uint64_t>(CHAIN_GAP, next.action.frame);
            }
        }
    }
}

}  // namespace verdigrove::app
