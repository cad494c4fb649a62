#pragma once

#include <functional>
#include <memory>

namespace verdigrove::core {

class Level;
class LevelModel;
class SceneTable;
class SoundManager;

// Which classes make level N: the loader asks here instead of naming Level01 … Level06, so a level
// that is not built (or not registered) is reported instead of crashing. Each level registers itself
// once at start-up (the shell calls the levels' registration); tests register small levels.
class LevelRegistry {
  public:
    struct Entry {
        std::function<std::shared_ptr<Level>()> level;
        // A fresh model filled with the level's defaults.
        std::function<std::shared_ptr<LevelModel>()> model;
        // The level's sound manager singleton (its `instance` getter).
        std::function<std::shared_ptr<SoundManager>()> soundManager;
        // The sound manager's `init` with the new level's model, run right after the level is made.
        std::function<void(const std::shared_ptr<LevelModel>&)> initSoundManager;
        // The level's scenes by id, for checking saved scene ids; none when the level has no table.
        const SceneTable* scenes = nullptr;
    };

    static void add(int levelId, Entry entry);
    static void remove(int levelId);
    static void clear();
    // Null when nothing is registered under that id.
    static const Entry* find(int levelId);
};

}  // namespace verdigrove::core
