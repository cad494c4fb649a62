/*
 * Holds one level's scene records, with record 0 for the level itself, and moves them to and from
 * that level's entry in the world model. loadModel fills them from a saved entry marked visited;
 * otherwise it writes the current scenes back as that entry. dataLoadedHandler fills them from a
 * loaded save and removes its own listener.
 */
#include "verdigrove/core/LevelModel.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/core/events/DataSaverEvent.h"

namespace verdigrove::core {

using events::DataSaverEvent;
using pellvar::utils::Console;
using platform::cat;
using platform::Value;

LevelModel::LevelModel(int levelId) : _levelId(levelId) {
    // Ids run from 1 to WorldModel::LEVEL_COUNT; copyLevelToWorldModel uses the id as an index
    // into the world model's levels.
    if (levelId < 1 || levelId > WorldModel::LEVEL_COUNT) {
        throw platform::RangeError(cat("LevelModel: no level ", levelId));
    }
}

void LevelModel::reset() {}

Value LevelModel::copyData(const Value& data) const {
    return Value(data);
}

// Saved states are merged key by key into the existing records, so keys not saved keep their
// current values. Saved entries at or beyond scenes.size() are logged and skipped, and input that
// is not an array copies nothing.
void LevelModel::copyScenesIn(const Value& savedScenes, const char* caller) {
    const size_t n = savedScenes.isArray() ? savedScenes.size() : 0;
    for (size_t i = 0; i < n; ++i) {
        if (i >= scenes.size()) {
            Console::getInstance()->write(cat(caller, " scene state out of range:", i, " level:", _levelId));
            continue;
        }
        for (const auto& [key, value] : savedScenes[i].members())
            scenes[i][key] = copyData(value);
    }
}

void LevelModel::loadModel(const Value& levelModel) {
    reset();
    if (levelModel["visited"].toBoolean()) {
        copyScenesIn(levelModel["scenes"], "loadModel");
    } else {
        copyLevelToWorldModel();
    }
}

void LevelModel::debugModel() {
    auto console = Console::getInstance();
    console->clear();
    console->write("debugModel");
    for (size_t i = 0; i < scenes.size(); ++i) {
        for (const auto& [key, value] : scenes[i].members())
            console->write(cat("scenes[", i, "][", key, "]", value));
    }
}

void LevelModel::copyLevelToWorldModel() {
    // Each scene record is rebuilt member by member into a new object. The result replaces the
    // world record's scenes, and the record is marked visited.
    Value& target = WorldModel::instance()->levels.at(static_cast<size_t>(_levelId));
    target["visited"] = true;
    Value copy = Value::array();
    for (const Value& state : scenes) {
        Value element = Value::object();
        for (const auto& [key, value] : state.members())
            element[key] = copyData(value);
        copy.push(std::move(element));
    }
    target["scenes"] = std::move(copy);
}

void LevelModel::dataLoadedHandler(DataSaverEvent& event) {
    // The listener is removed before copying, so each registration takes in one loaded save.
    DataSaver::instance()->removeEventListener(DataSaverEvent::DATA_LOADED,
                                               platform::listener(this, &LevelModel::dataLoadedHandler));
    copyScenesIn(event.data()["scenes"], "dataLoadedHandler");
}

}  // namespace verdigrove::core
