#pragma once

#include <string>
#include <vector>

namespace platform {
class Player;
}

namespace verdigrove::app {

// The runner's --start-level: a new game started directly in a level, as a new game reaching it would
// have it: the world model's defaults with the given cards already found, and the level made by the
// loader from its model's defaults, in its first scene. It waits for the menu's intro screen (the saves
// are open by then) and leaves it as a new game does; every save after that is the game's own.
class LevelStart {
  public:
    LevelStart(platform::Player& player, int levelId, std::vector<std::string> cards);
    ~LevelStart();
    LevelStart(const LevelStart&) = delete;
    LevelStart& operator=(const LevelStart&) = delete;

    bool started() const { return started_; }

  private:
    void onTick();
    void begin();

    platform::Player& player_;
    int levelId_;
    std::vector<std::string> cards_;
    int tickerId_;
    bool started_ = false;
};

}  // namespace verdigrove::app
