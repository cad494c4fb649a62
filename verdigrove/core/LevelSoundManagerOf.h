#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "pellvar/utils/Console.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core {

// What every level's sound manager shares: one manager per level (`instance()`, made on first use,
// gone after `destroy`), its folders ("data/sound/0N/" and "data/sound/core/") and its sound lists,
// and the start of the level (`init`). A level's manager holds only its lists and its own music:
//
//   class Level04SoundManager : public core::LevelSoundManagerOf<Level04SoundManager> {
//     public:
//       Level04SoundManager() : LevelSoundManagerOf("04", levelSounds(), {true, "L4SM already inited"}) {}
//   };
template <class Derived>
class LevelSoundManagerOf : public SoundManager {
  public:
    // How a level starts its manager.
    struct Start {
        // The first `init` queues the level-wide list (0) by itself.
        bool queueLevelList = false;
        // Written to the console by an `init` after the first; none when empty.
        std::string alreadyInited;
        // Every `init` starts the manager afresh, as the first one does (the loader released and the
        // level's list queued again), and none marks it inited.
        bool everyStart = false;
        // `destroy` leaves the inited mark on the manager it drops.
        bool destroyKeepsInited = false;
    };

    static std::shared_ptr<Derived> instance() {
        if (!_instance) _instance = std::make_shared<Derived>();
        return _instance;
    }
    // Tests: drops the singleton.
    static void resetInstance() {
        if (_instance) _instance->destroy();
        _instance = nullptr;
    }

    // Run by the loader with the new level's model at every start of the level: the model (when one
    // is given) and the level's flags every time, the loader only the first time (every time with
    // `everyStart`).
    void init(const std::shared_ptr<LevelModel>& levelModel = nullptr) {
        if (levelModel) model = levelModel;
        resetVariables();
        if (_inited) {
            if (!start_.alreadyInited.empty())
                pellvar::utils::Console::getInstance()->write(start_.alreadyInited);
            return;
        }
        if (!start_.everyStart) _inited = true;
        // The loader lets go of what it loaded before the registries are emptied: its release looks
        // every loaded name up in `sounds`, and one not found there would end it with the rest still
        // counted as loaded, so a later start would never load them again.
        initLoader();
        music.clear();
        sounds.clear();
        if (start_.queueLevelList) {
            setAllLoaded(true);
            cacheSounds(0);
        }
    }

    // The manager is done with: the next `instance()` is a new one with fresh lists. Stops no channel
    // and leaves the loaded files to the loader. The registries always exist here, so there is no
    // manager too new to be destroyed.
    virtual void destroy() {
        if (!start_.destroyKeepsInited) _inited = false;
        music.clear();
        sounds.clear();
        resetVariables();
        if (_instance.get() == this) _instance = nullptr;
    }

  protected:
    // `folder` is the level's two digits ("04").
    LevelSoundManagerOf(const std::string& folder, std::map<int, SoundList> lists, Start start = {})
        : start_(std::move(start)) {
        prefixCore = "data/sound/core/";
        prefixSounds = "data/sound/" + folder + "/";
        extension = ".mp3";
        paths = std::move(lists);
    }

  private:
    Start start_;
    static inline std::shared_ptr<Derived> _instance;
};

}  // namespace verdigrove::core
