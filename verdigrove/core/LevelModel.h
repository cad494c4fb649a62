#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/values/Value.h"

namespace verdigrove::core {

namespace events {
class DataSaverEvent;
}

// The scene states of the running level: element i is the state of scene i, element 0 the level-wide
// scene record (currentSceneId, previousSceneId, exitId, objectives, partyTraveling, levelDone).
// Filled from the world model when the level starts and written back to it before every save.
//
// A level model class passes its own level number (1–6) to this constructor and then runs its
// `reset`, which stores the level's defaults at every index.
class LevelModel : public platform::Object {
  public:
    // The model writes itself to the record of its own level, never to whichever level the world
    // model names at that moment: a save made after a finale has switched the world model to the
    // next level must not put this level's scenes into the next level's record. RangeError outside 1–6.
    explicit LevelModel(int levelId);

    std::vector<platform::Value> scenes;

    int levelId() const { return _levelId; }

    virtual void reset();
    virtual void loadModel(const platform::Value& levelModel);
    virtual void debugModel();
    virtual void copyLevelToWorldModel();

  private:
    platform::Value copyData(const platform::Value& data) const;
    void dataLoadedHandler(events::DataSaverEvent& event);
    // Copies saved scene states key by key over the current ones. Saved states past the level's
    // last scene have no scene to go to; they are reported and left out.
    void copyScenesIn(const platform::Value& savedScenes, const char* caller);

    int _levelId;
};

}  // namespace verdigrove::core
