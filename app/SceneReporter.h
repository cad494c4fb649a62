#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>

namespace platform {
class Player;
}

namespace verdigrove::core {
class LevelScene;
}

namespace verdigrove::app {

// Follows a game run from outside: prints a line for every scene the party enters (once its movie
// is shown), writes a picture of it when asked, and says when the run has reached the request of a
// given level, so a scripted playthrough can end there.
class SceneReporter {
  public:
    struct Options {
        bool snapshots = false;  // a PNG of each scene entered
        std::filesystem::path directory = "snapshots";
        int untilLevel = 0;  // 0: never finished
        int untilScene = 0;  // also finished when this scene is shown
    };

    SceneReporter(platform::Player& player, std::ostream& out, Options options);
    ~SceneReporter();
    SceneReporter(const SceneReporter&) = delete;
    SceneReporter& operator=(const SceneReporter&) = delete;

    // The level of `untilLevel` has been requested, or the scene of `untilScene` shown.
    bool finished() const { return finished_; }
    int scenesEntered() const { return scenesEntered_; }

  private:
    void onTick();
    void sceneShown(const std::shared_ptr<core::LevelScene>& scene);

    platform::Player& player_;
    std::ostream& out_;
    Options options_;
    int tickerId_;
    std::weak_ptr<core::LevelScene> lastScene_;
    int scenesEntered_ = 0;
    bool finished_ = false;
};

}  // namespace verdigrove::app
