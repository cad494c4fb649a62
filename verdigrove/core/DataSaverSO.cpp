/*
 * Keeps the game's saves in a local shared object: numbered chapter slots under "slot0", "slot1"
 * and so on, an auto slot under "slotAuto", and a settings record under "settings". _slots and
 * _slotAuto mirror storage in memory. returnSlots fills them, saveSlot and saveAutoSlot build
 * records from the running level through WorldModel, and loadSlot and loadAutoSlot hand stored
 * records to WorldModel as DATA_LOADED events. Every write goes through storeAndFlush, which
 * reports failure as DATA_SAVE_ERROR and leaves a deferred flush to statusHandler.
 */
#include "verdigrove/core/DataSaverSO.h"

#include <string_view>
#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/storage/SharedObject.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/core/events/DataSaverEvent.h"

namespace verdigrove::core {

using events::DataSaverEvent;
using pellvar::utils::Console;
using platform::cat;
using platform::deref;
using platform::SharedObject;
using platform::Value;

namespace {

void dataSaverLog(const std::string& line) {
    Console::getInstance()->write(line);
}

// Name for the logs: a platform::Error reports its own name, and any other exception is logged as
// "Error".
std::string errorName(const std::exception& e) {
    if (auto* error = dynamic_cast<const platform::Error*>(&e)) return error->name();
    return "Error";
}

}  // namespace

DataSaverSO::DataSaverSO() = default;

Value DataSaverSO::emptySlot() {
    return Value::object({{"type", "empty"}});
}

std::string DataSaverSO::slotKey(int index) {
    return cat("slot", index);
}

// The current slot must lie in 0 to SLOT_COUNT-1. A value of -1 or SLOT_COUNT throws RangeError
// before saveSlot or loadSlot touches _slots or storage.
int DataSaverSO::checkedSlotNumber() const {
    if (currentSlotNumber < 0 || currentSlotNumber >= SLOT_COUNT) {
        throw platform::RangeError(cat("DataSaver: no chapter slot ", currentSlotNumber));
    }
    return currentSlotNumber;
}

void DataSaverSO::init(const std::string& name, const std::string& path, bool crossDomain) {
    localSO = SharedObject::getLocal(name);
    imagesData = Value::array();
}

void DataSaverSO::reset() {
    _slots = Value::array();
    imagesData = Value::array();
    deref(localSO, "localSO").clear();
    settingsShared_ = false;
}

bool DataSaverSO::hasSlots() {
    // An empty table, as before returnSlots has run, answers false without checking each slot.
    if (_slots.size() == 0) return false;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (hasSlot(i)) return true;
    }
    return false;
}

void DataSaverSO::saveSettingsData() {
    dataSaverLog(cat("DSO saveSettingsData fullscreen:", settingsData.get("fullscreen")));
    dataSaverLog(cat("DSO saveSettingsData language:", settingsData.get("language")));
    dataSaverLog(cat("DSO saveSettingsData volume:", settingsData.get("volume")));
    dataSaverLog(cat("DSO saveSettingsData quality:", settingsData.get("quality")));
    // saveData clears settingsShared_. It is set again only after the write, so later writes keep
    // copying settingsData into storage.
    saveData("settings", settingsData);
    settingsShared_ = true;
}

template <class Change>
void DataSaverSO::storeAndFlush(const char* errorPrefix, Change change) {
    std::string status;
    bool failed = false;
    try {
        SharedObject& so = deref(localSO, "localSO");
        change(so);
        if (settingsShared_) so.data()["settings"] = settingsData;
        status = so.flush(0);
    } catch (const std::exception& e) {
        dataSaverLog(cat(errorPrefix, platform::errorMessage(e)));
        failed = true;
    }
    if (failed) {
        DataSaverEvent event(DataSaverEvent::DATA_SAVE_ERROR);
        dispatchEvent(event);
        return;
    }
    if (status == SharedObject::PENDING) {
        localSO->addEventListener(platform::NetStatusEvent::NET_STATUS,
                                  platform::listener(this, &DataSaverSO::statusHandler), false, 0, false);
    } else if (status == SharedObject::FLUSHED) {
        dataSaverLog("saveData FLUSHED!");
    }
}

void DataSaverSO::saveData(const std::string& key, const Value& data) {
    // Another record stored under "settings" is no longer the settings record in memory.
    if (key == "settings") settingsShared_ = false;
    // With settingsShared_ now false, saveData("settings", x) stores x, and storeAndFlush does not
    // overwrite it with settingsData in the same flush.
    storeAndFlush("saveData error:", [&](SharedObject& so) { so.data()[key] = data; });
}

Value DataSaverSO::loadData(const std::string& key) {
    const Value& stored = deref(localSO, "localSO").data().get(key);
    // Falsy stored values come back as null: a stored 0 or false loads as null, though hasData
    // still reports the key as present.
    return stored.toBoolean() ? stored : Value::null();
}

void DataSaverSO::loadSettingsData() {
    dataSaverLog("loadSettingsData");
    bool stored = hasData("settings");
    // A value that is present but is not an object, such as a number, is treated as if no settings
    // were stored.
    if (stored && !loadData("settings").isObject()) {
        // Damaged settings are left where they are and the game starts with new ones.
        dataSaverLog(
            cat("loadSettingsData ignored malformed settings:", localSO->data().get("settings").toJson()));
        stored = false;
    }
    if (stored) {
        dataSaverLog("loadSettingsData load");
        settingsData = loadData("settings");
        settingsShared_ = true;
        // A stored record missing a key gets these values. Here fullscreen fills as "on", while a
        // newly created record starts at "off" and is the only one that carries "defaults".
        static const std::pair<const char*, Value> kDefaults[] = {
            {"size", 60}, {"fullscreen", "on"}, {"quality", "high"}, {"language", "en"}, {"volume", 1}};
        for (const auto& [key, value] : kDefaults) {
            if (settingsData.hasOwnProperty(key)) continue;
            dataSaverLog(cat("!settingsData.hasOwnProperty ", key));
            settingsData[key] = value;
        }
        // The stored record and the one in memory are the same object.
        localSO->data()["settings"] = settingsData;
    } else {
        dataSaverLog("loadSettingsData create");
        settingsData = Value::object({{"size", 60},
                                      {"fullscreen", "off"},
                                      {"quality", "high"},
                                      {"language", "en"},
                                      {"volume", 1},
                                      {"defaults", 0}});
        settingsShared_ = false;
    }
    dataSaverLog(cat("DSO loadSettingsData fullscreen:", settingsData.get("fullscreen")));
    dataSaverLog(cat("DSO loadSettingsData language:", settingsData.get("language")));
    dataSaverLog(cat("DSO loadSettingsData volume:", settingsData.get("volume")));
    dataSaverLog(cat("DSO loadSettingsData quality:", settingsData.get("quality")));
    // Both branches end by notifying the application registered on the DataSaver singleton, so
    // DataSaver::init must have been given one.
    deref(DataSaver::instance()->rootApplication, "rootApplication").settingsDataLoadedHandler();
}

void DataSaverSO::loadImageData() {
    dataSaverLog("loadImageData blank");
    deref(DataSaver::instance()->rootApplication, "rootApplication").imageDataLoadedHandler();
}

bool DataSaverSO::hasData(const std::string& key) {
    const Value& stored = deref(localSO, "localSO").data().get(key);
    // Any value other than null or undefined counts, including 0 or false, which loadData would
    // return as null.
    return !stored.isNull() && !stored.isUndefined();
}

void DataSaverSO::returnSlots() {
    try {
        // Fills every chapter slot, using an empty placeholder where nothing is stored, and then
        // the auto slot.
        for (int i = 0; i < SLOT_COUNT; ++i) {
            const std::string key = slotKey(i);
            _slots[static_cast<size_t>(i)] = hasData(key) ? loadData(key) : emptySlot();
        }
        _slotAuto = loadData("slotAuto");
    } catch (const std::exception& e) {
        dataSaverLog("ERROR DataSaver returnSlots. bad file permissions?");
        dataSaverLog(cat("ERROR :", platform::errorMessage(e)));
        dataSaverLog(cat("ERROR :", errorName(e)));
    }
}

void DataSaverSO::copyRunningLevel() {
    auto level = LevelLoader::instance()->content();
    deref(deref(level, "running level").model, "level model").copyLevelToWorldModel();
}

void DataSaverSO::saveSlot() {
    const int n = checkedSlotNumber();
    copyRunningLevel();
    auto world = WorldModel::instance();
    // The second argument to saveModel is true here and false in saveAutoSlot. That flag is the
    // only difference in how the two gather their levels.
    world->saveModel(LevelLoader::instance()->content(), true);
    Value levels = Value::array();
    for (const Value& record : world->savedLevels)
        levels.push(record);
    Value record = Value::object(
        {{"version", version}, {"type", "regular"}, {"levels", std::move(levels)}, {"image", world->jpeg}});
    // The record goes to memory first and then to storage under slotKey, and loadImageData then
    // tells the application. A chapter record carries the world's jpeg image; the auto slot record
    // does not.
    _slots[static_cast<size_t>(n)] = record;
    saveData(slotKey(n), record);
    loadImageData();
}

void DataSaverSO::saveAutoSlot() {
    dataSaverLog("saveAutoSlot");
    copyRunningLevel();
    auto world = WorldModel::instance();
    world->saveModel(LevelLoader::instance()->content(), false);
    Value levels = Value::array();
    for (const Value& record : world->savedLevels)
        levels.push(record);
    _slotAuto = Value::object({{"version", version}, {"type", "regular"}, {"levels", std::move(levels)}});
    saveData("slotAuto", _slotAuto);
}

void DataSaverSO::loadSlot() {
    const int n = checkedSlotNumber();
    dataSaverLog(cat("loadSlot slot", n));
    // Re-read from storage so that the event carries the stored record, or null when nothing
    // truthy is stored under the key.
    _slots[static_cast<size_t>(n)] = loadData(slotKey(n));
    const Value& record = std::as_const(_slots)[static_cast<size_t>(n)];
    dataSaverLog(cat("loadSlot slot[", n, "]", record));
    DataSaverEvent event(DataSaverEvent::DATA_LOADED, record);
    WorldModel::instance()->dataLoadedHandler(event);
}

bool DataSaverSO::hasSlot(int index) {
    if (!_slots.isArray()) {
        dataSaverLog("hasSlot !_slots");
        return false;
    }
    // Read-only look-up: asking about a slot must not grow the table.
    static const Value kMissing;
    // A negative index falls back to an undefined value and so answers false.
    const Value& slot = index >= 0 ? std::as_const(_slots)[static_cast<size_t>(index)] : kMissing;
    if (!slot.toBoolean()) {
        dataSaverLog(cat("hasSlot !_slots[index]", index));
        return false;
    }
    // Loose comparison: any slot whose type is not "empty", including one with no type at all,
    // counts as a game.
    const bool holdsGame = !slot["type"].looseEquals("empty");
    dataSaverLog(cat("hasSlot _slots[index].type != empty", index, " / ", holdsGame));
    return holdsGame;
}

bool DataSaverSO::hasAutoSlot() {
    return _slotAuto.toBoolean() && !_slotAuto.get("type").looseEquals("empty");
}

void DataSaverSO::loadAutoSlot() {
    _slotAuto = loadData("slotAuto");
    DataSaverEvent event(DataSaverEvent::DATA_LOADED, _slotAuto);
    WorldModel::instance()->dataLoadedHandler(event);
}

void DataSaverSO::deleteAutoSlot() {
    _slotAuto = emptySlot();
    // Storage must forget the finished game as well: otherwise the next start brings the auto slot
    // back and "continue" resumes a game that has ended.
    if (!localSO || !localSO->data().hasOwnProperty("slotAuto")) return;
    storeAndFlush("deleteAutoSlot error:", [](SharedObject& so) { so.data().erase("slotAuto"); });
}

void DataSaverSO::setAsideAutoSlot() {
    _slotAuto = emptySlot();
    if (!localSO || !localSO->data().hasOwnProperty("slotAuto")) return;
    storeAndFlush("setAsideAutoSlot error:", [](SharedObject& so) {
        Value damaged = so.data().get("slotAuto");
        // Copied before erasing, so the damaged record survives under its new key in the same
        // flush; an earlier "slotAutoDamaged" is overwritten.
        so.data()["slotAutoDamaged"] = std::move(damaged);
        so.data().erase("slotAuto");
    });
}

void DataSaverSO::statusHandler(platform::NetStatusEvent& event) {
    const Value code = event.info()["code"];
    // Strict comparison of the info code: only FLUSH_SUCCESS and FLUSH_FAILED send events. Any
    // other code is ignored but still ends the wait.
    if (code.strictEquals(SharedObject::FLUSH_SUCCESS)) {
        dataSaverLog(code.toString());
        DataSaverEvent saved(DataSaverEvent::DATA_SAVED);
        dispatchEvent(saved);
    } else if (code.strictEquals(SharedObject::FLUSH_FAILED)) {
        dataSaverLog(code.toString());
        DataSaverEvent failed(DataSaverEvent::DATA_SAVE_ERROR);
        dispatchEvent(failed);
    }
    // The listener is removed after the first status it receives, whatever its code.
    deref(localSO, "localSO")
        .removeEventListener(platform::NetStatusEvent::NET_STATUS,
                             platform::listener(this, &DataSaverSO::statusHandler));
}

}  // namespace verdigrove::core
