#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/InputScript.h"
#include "platform/input/ScriptedInput.h"

namespace platform {
class MovieClip;
class Player;
}  // namespace platform

namespace verdigrove::app {

// Feeds a script's actions to the player: those at a frame at once, those after a label when the
// main movie stands on a frame carrying that label at the start of a tick (each fires once).
class ScriptDriver {
  public:
    using MovieSource = std::function<std::shared_ptr<platform::MovieClip>()>;

    ScriptDriver(platform::Player& player, const InputScript& script, MovieSource mainMovie);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

  private:
    void watch(uint64_t frame);
    void schedule(const InputScript::Action& action, uint64_t frame);

    platform::Player& player_;
    MovieSource mainMovie_;
    std::vector<InputScript::Action> waiting_;
    // Added before the scripted input, so an action due now reaches this very tick.
    int sourceId_;
    platform::ScriptedInput input_;
};

}  // namespace verdigrove::app
