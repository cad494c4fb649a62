#pragma once

#include <memory>

namespace platform {
class Player;
}

namespace verdigrove::core {
class Level;
}

namespace verdigrove::app {

// Starts the random source afresh from the run's seed whenever the game makes a new level, so a
// level's draws (a machine's heads, a ball's flight) are the same whether it was started with
// --start-level, reached through the levels before it or resumed from a save: one scripted road
// through the level then serves every way into it. The runner uses it for scripted and seeded runs
// only.
class LevelSeeder {
  public:
    explicit LevelSeeder(platform::Player& player);
    ~LevelSeeder();
    LevelSeeder(const LevelSeeder&) = delete;
    LevelSeeder& operator=(const LevelSeeder&) = delete;

  private:
    void onTick();

    platform::Player& player_;
    int tickerId_ = 0;
    std::weak_ptr<core::Level> level_;
};

}  // namespace verdigrove::app
