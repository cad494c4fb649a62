#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Player;

// Input given ahead of time for headless runs and tests: each action happens at the start of the
// tick with its frame number. A tap is a press at its frame and a release at the next.
class ScriptedInput {
  public:
    enum class Kind { Press, Move, Release, Tap };
    struct Action {
        uint64_t frame;
        Kind kind;
        double x;
        double y;
        int touchPointID = 1;
    };

    explicit ScriptedInput(Player& player);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void add(const Action& action);
    void tap(uint64_t frame, double x, double y, int id = 1) { add({frame, Kind::Tap, x, y, id}); }
    void press(uint64_t frame, double x, double y, int id = 1) { add({frame, Kind::Press, x, y, id}); }
    void move(uint64_t frame, double x, double y, int id = 1) { add({frame, Kind::Move, x, y, id}); }
    void release(uint64_t frame, double x, double y, int id = 1) { add({frame, Kind::Release, x, y, id}); }

    size_t pending() const { return actions_.size(); }

  private:
    void feed(uint64_t frame);

    Player& player_;
    int sourceId_;
    std::vector<Action> actions_;
};

}  // namespace platform
