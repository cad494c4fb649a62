#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Player;
}

namespace verdigrove::core {
class LevelModel;
class LevelScene;
}  // namespace verdigrove::core

namespace verdigrove::app {

// Follows a game run from outside: prints a line for every scene the party enters (once its movie
// is shown), writes a picture of it when asked, and says when the run has reached the request of a
// given level, a given scene or the menu again, so a scripted playthrough can end there. The end
// report gives the cards found and the state of the level being played as its model stands, then what
// the epilogue counted and offered (when it was reached), the films started (the shell's and the
// epilogue's bonus films, in the order they started) and the frame the run ended at.
class SceneReporter {
  public:
    struct Options {
        bool snapshots = false;  // a PNG of each scene entered
        std::filesystem::path directory = "snapshots";
        int untilLevel = 0;       // 0: never finished
        int untilSceneLevel = 0;  // also finished when scene untilScene of this level is shown
        int untilScene = 0;
        bool untilMenu = false;  // also finished when the menu comes back after a level
    };

    SceneReporter(platform::Player& player, std::ostream& out, Options options);
    ~SceneReporter();
    SceneReporter(const SceneReporter&) = delete;
    SceneReporter& operator=(const SceneReporter&) = delete;

    // The level of `untilLevel` has been requested, or the scene of `untilScene` shown.
    bool finished() const { return finished_; }
    int scenesEntered() const { return scenesEntered_; }
    // The end report, once: the cards found and the state of the level played last, as its model
    // stands (with what happened after its last auto save).
    void report();

  private:
    void onTick();
    void sceneShown(const std::shared_ptr<core::LevelScene>& scene);
    // The shell's film and the epilogue's count, presents and bonus films, as they stand this tick.
    void followFilms(const std::shared_ptr<core::LevelScene>& scene);

    platform::Player& player_;
    std::ostream& out_;
    Options options_;
    int tickerId_;
    std::weak_ptr<core::LevelScene> lastScene_;
    int scenesEntered_ = 0;
    bool finished_ = false;
    bool reported_ = false;
    bool levelSeen_ = false;
    // The model of the level played last, as it stands, and that level's id.
    std::shared_ptr<core::LevelModel> levelModel_;
    int levelId_ = 0;
    std::vector<std::string> films_;
    std::string shellFilm_;
    // The epilogue scene followed, and how many of its bonus films are in `films_`.
    std::weak_ptr<core::LevelScene> epilogue_;
    size_t epilogueFilms_ = 0;
    bool epilogueSeen_ = false;
    int epilogueCards_ = 0;
    int epiloguePresents_ = 0;
};

}  // namespace verdigrove::app
