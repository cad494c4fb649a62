#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "platform/events/EventDispatcher.h"
#include "platform/input/ScriptedInput.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Player;
}  // namespace platform

namespace verdigrove::app {

// Feeds a script's actions to the player: those at a frame when it comes, those after a condition
// (a label the main movie stands on, or a clip shown) when it holds at the start of a tick (each
// fires once), and each `then` line once the line before it has been delivered and its own
// condition holds. Touches of a named clip go where the clip stands at their frame.
//
// A label counts when the movie stands on it at the start of the tick, or played onto it in the
// tick before (seen at that tick's "frameConstructed"): a frame that a handler leaves at once, by a
// jump whose nested frame runs inside the same tick, is never seen between ticks.
class ScriptDriver {
  public:
    using MovieSource = std::function<std::shared_ptr<platform::MovieClip>()>;

    ScriptDriver(platform::Player& player, const InputScript& script, MovieSource mainMovie);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Lines not delivered yet.
    size_t pending() const;

  private:
    enum class State { Idle, Watching, Due, Done };
    struct Entry {
        InputScript::Action action;
        State state = State::Idle;
        // Watching: the first frame the condition is looked at; Due: the frame of delivery.
        uint64_t frame = 0;
    };

    void watch(uint64_t frame);
    void noteLabels(std::vector<std::string>& into) const;
    bool conditionHolds(const InputScript::Action& action, const std::vector<std::string>& labels) const;
    void deliver(size_t index, uint64_t frame);
    // The object a target or clip condition names, or null.
    std::shared_ptr<platform::DisplayObject> find(const std::string& path) const;
    static bool shown(const platform::DisplayObject& object);

    platform::Player& player_;
    MovieSource mainMovie_;
    std::vector<Entry> entries_;
    // Added before the scripted input, so an action due now reaches this very tick.
    int sourceId_;
    platform::ScriptedInput input_;
    // Receives the frame broadcasts; labels stood on since the last tick.
    std::shared_ptr<platform::EventDispatcher> frames_ = std::make_shared<platform::EventDispatcher>();
    platform::Listener onFrame_;
    std::vector<std::string> seen_;
};

}  // namespace verdigrove::app
