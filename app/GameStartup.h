#pragma once

#include <memory>

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class verdigroveIpad;
}

namespace verdigrove::app {

// The game's own start, as the device launches it: the game-service extension is made known, the
// document object is created on the stage and signs in, and from there the game runs its intro,
// opens the saves and shows the menu. The on-screen console stays as the game sets it (off until its
// debug toggle); the runner's --console prints the log to the terminal instead.
class GameStartup {
  public:
    GameStartup();
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // The game cannot run without its packaged artwork: when the launch finds it missing or damaged,
    // start throws platform::IOError saying which file and why, before the first frame runs.
    void start();

    // The movie scripted input follows labels on: the running scene's, else the intro clip while it
    // plays; null when there is neither.
    std::shared_ptr<platform::MovieClip> mainMovie() const;

  private:
    std::shared_ptr<verdigrove::core::verdigroveIpad> document_;
};

}  // namespace verdigrove::app
