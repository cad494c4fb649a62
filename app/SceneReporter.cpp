/*
 * Follows the game on each tick and writes RUN lines: each scene when it is first shown, the films
 * that play, and the ends asked for by --until-level, --until-scene and --until-menu. onTick first
 * records the running level's model and id and collects films, then checks the end conditions,
 * then spots a newly shown scene and hands it to sceneShown. sceneShown logs the scene and may
 * write a snapshot. report sums up the cards, the last level's scene records, the epilogue and the
 * films, at most once. Once finished_ is set, the end checks and scene reports stop, but films are
 * still collected on each tick.
 */
#include "app/SceneReporter.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level06/scenes/Level06Scene10.h"

namespace verdigrove::app {

SceneReporter::SceneReporter(platform::Player& player, std::ostream& out, Options options)
    : player_(player), out_(out), options_(std::move(options)) {
    tickerId_ = player_.addTicker([this] { onTick(); });
}

SceneReporter::~SceneReporter() {
    player_.removeTicker(tickerId_);
}

void SceneReporter::onTick() {
    auto loader = core::LevelLoader::instance();
    auto level = loader->content();
    if (level && loader->verdigroveLoader) {
        levelSeen_ = true;
        // Held on: a level asking for the next one is taken down within that same call.
        levelModel_ = level->model;
        levelId_ = loader->verdigroveLoader->currentLevelId;
    }
    followFilms(level ? level->currentScene : nullptr);
    if (finished_) return;
    if (options_.untilLevel > 0) {
        auto world = core::WorldModel::instance();
        // Compares the level the world model asks for (0 with no records) with the one the loader
        // runs (0 with no level). With --until-level 3, a currentLevelId of 3 while level 2 or no
        // level is running ends the run.
        const int wanted = !world->levels.empty() ? world->levels[0]["currentLevelId"].toInt() : 0;
        const auto& worker = loader->verdigroveLoader;
        const int running = level && worker ? worker->currentLevelId : 0;
        if (wanted == options_.untilLevel && running != wanted) {
            finished_ = true;
            out_ << "RUN level " << wanted << " requested at frame " << player_.frameCount() << ", "
                 << scenesEntered_ << " scenes entered" << std::endl;
            report();
            return;
        }
    }
    // levelSeen_ keeps the menu shown at start-up from ending the run: only a return to the intro
    // screen after some level counts. This end prints no report.
    if (options_.untilMenu && levelSeen_ && !level) {
        auto app = loader->rootApplication;
        if (app && app->menuHandler && app->menuHandler->isInIntroScreen) {
            finished_ = true;
            out_ << "RUN menu back at frame " << player_.frameCount() << std::endl;
            return;
        }
    }
    if (!level || !level->currentScene) return;
    const auto& scene = level->currentScene;
    // Shown: the scene's set-up has run and its movie has been put in the scene, on screen.
    if (lastScene_.lock() == scene || !scene->visible()) return;
    auto movie = scene->scene();
    // The movie must be visible and a child of the scene; until then the check repeats on each
    // tick.
    if (!movie || !movie->visible() || !scene->contains(movie)) return;
    // A weak pointer: each live scene object is reported once, and a new scene built after the old
    // one died never matches, because lock() on the expired pointer gives null.
    lastScene_ = scene;
    sceneShown(scene);
}

void SceneReporter::report() {
    if (reported_) return;
    reported_ = true;
    auto world = core::WorldModel::instance();
    if (world->levels.empty()) return;
    std::string cards;
    int count = 0;
    for (const auto key : core::WorldModel::cardKeys()) {
        // Skips flag keys and keys whose value is 0. Two found keys a and b print 'RUN cards 2: a
        // b'.
        if (core::WorldModel::isCardFlag(key) || world->levels[0][key].toNumber() == 0) continue;
        cards += " " + std::string(key);
        ++count;
    }
    out_ << "RUN cards " << count << ":" << cards << std::endl;
    // The level as its model stands now, with what its last scene did after the last auto save (the
    // world model only holds the copy of that save).
    if (levelModel_) {
        auto scenes = platform::Value::array();
        for (const auto& record : levelModel_->scenes)
            scenes.push(record);
        out_ << "RUN level " << levelId_ << " state: " << scenes.toJson() << std::endl;
    }
    if (epilogueSeen_) {
        out_ << "RUN epilogue: total " << epilogueCards_ << ", presents " << epiloguePresents_ << std::endl;
    }
    out_ << "RUN films " << films_.size() << ":";
    for (const auto& film : films_)
        out_ << " " << film;
    out_ << std::endl;
    out_ << "RUN ended at frame " << player_.frameCount() << std::endl;
}

void SceneReporter::followFilms(const std::shared_ptr<core::LevelScene>& scene) {
    auto shell = std::dynamic_pointer_cast<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication);
    // A film is added when the shell's current video turns to a non-empty name different from the
    // last tick's. The same video on following ticks counts once, but it counts again after a gap
    // or another video.
    const std::string film = shell ? shell->currentVideo() : std::string();
    if (!film.empty() && film != shellFilm_) films_.push_back(film);
    shellFilm_ = film;
    auto epilogue = std::dynamic_pointer_cast<level06::scenes::Level06Scene10>(scene);
    // Counted at its set-up, which offers one present at least.
    if (!epilogue || epilogue->numberOfPresents() == 0) return;
    // A different epilogue scene object restarts the count of its films already copied.
    if (epilogue_.lock() != scene) {
        epilogue_ = scene;
        epilogueFilms_ = 0;
    }
    epilogueSeen_ = true;
    epilogueCards_ = epilogue->totalCards();
    epiloguePresents_ = epilogue->numberOfPresents();
    const auto& started = epilogue->filmsStarted();
    // Copies only the films started since the last tick, resuming from the index kept in
    // epilogueFilms_.
    for (; epilogueFilms_ < started.size(); ++epilogueFilms_)
        films_.push_back(started[epilogueFilms_]);
}

void SceneReporter::sceneShown(const std::shared_ptr<core::LevelScene>& scene) {
    ++scenesEntered_;
    auto loader = core::LevelLoader::instance();
    const int levelId = loader->verdigroveLoader ? loader->verdigroveLoader->currentLevelId : 0;
    auto level = loader->content();
    // The scene id comes from the first record of the running level's model, and 0 when there is
    // none.
    const int sceneId = level && level->model && !level->model->scenes.empty()
                            ? level->model->scenes[0]["currentSceneId"].toInt()
                            : 0;
    out_ << "RUN scene " << levelId << "/" << sceneId << " (" << scene->className() << ") shown at frame "
         << player_.frameCount() << std::endl;
    // A match ends the run, but the snapshot for this scene is still taken below.
    if (options_.untilScene > 0 && levelId == options_.untilSceneLevel && sceneId == options_.untilScene) {
        finished_ = true;
        out_ << "RUN scene " << levelId << ":" << sceneId << " reached at frame " << player_.frameCount()
             << std::endl;
    }
    if (!options_.snapshots) return;
    platform::SnapshotWriter writer({0, 0, options_.directory});
    const auto written = writer.capture(player_.stage(), player_.frameCount());
    // An empty path means nothing was written, and then no snapshot line is printed.
    if (written.empty()) return;
    char name[64];
    // Level 1, scene 5 at frame 1234 gives scene-1-05-frame-001234.png, next to the file the
    // writer made.
    std::snprintf(name, sizeof name, "scene-%d-%02d-frame-%06llu.png", levelId, sceneId,
                  static_cast<unsigned long long>(player_.frameCount()));
    const auto target = written.parent_path() / name;
    std::error_code ec;
    // A failed rename is kept in ec instead of throwing, and the line then names the file under
    // the writer's own name.
    std::filesystem::rename(written, target, ec);
    out_ << "RUN snapshot " << (ec ? written : target).string() << std::endl;
}

}  // namespace verdigrove::app
