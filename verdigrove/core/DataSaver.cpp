/*
 * Singleton front of the save system: every call except init, reset and settingsDataLoadedHandler
 * passes straight to the DataSaverSO store that init creates. init must run first, since store()
 * dereferences that pointer. The store calls back through instance()->rootApplication, so the
 * application given to init is the one told when settings and images are loaded.
 */
#include "verdigrove/core/DataSaver.h"

#include "pellvar/utils/Console.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/NetStatusEvent.h"
#include "verdigrove/core/DataSaverSO.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::core {

using platform::Value;

std::shared_ptr<DataSaver> DataSaver::_instance;

DataSaver::DataSaver(SingletonLock) {}

std::shared_ptr<DataSaver> DataSaver::instance() {
    // Created on the first request; later calls return the same object until resetInstance.
    if (!_instance) _instance = std::make_shared<DataSaver>(SingletonLock{});
    return _instance;
}

void DataSaver::resetInstance() {
    // Only drops the static reference: holders of the old pointer keep it, and the next instance()
    // builds a fresh saver with no store.
    _instance.reset();
}

DataSaverSO& DataSaver::store() const {
    return platform::deref(dataSaver, "dataSaver");
}

void DataSaver::init(const std::string& name, const std::shared_ptr<PomelinIOS>& ra) {
    pellvar::utils::Console::getInstance()->write("DataSaver init");
    // A null ra keeps the application set by an earlier init.
    if (ra) rootApplication = ra;
    // Each init replaces the store, so slots and settings read by the previous one are gone until
    // they are loaded again.
    dataSaver = std::make_shared<DataSaverSO>();
    dataSaver->init(name);
}

int DataSaver::currentSlotNumber() const {
    return store().currentSlotNumber;
}
void DataSaver::setCurrentSlotNumber(int v) {
    store().currentSlotNumber = v;
}
const Value& DataSaver::settingsData() const {
    return store().settingsData;
}
const Value& DataSaver::imagesData() const {
    return store().imagesData;
}

void DataSaver::reset() {
    pellvar::utils::Console::getInstance()->write("DATASAVER RESET FAIL");
}

bool DataSaver::hasSlots() {
    return store().hasSlots();
}
bool DataSaver::hasSlot(int index) {
    return store().hasSlot(index);
}
void DataSaver::saveData(const std::string& key, const Value& data) {
    store().saveData(key, data);
}
void DataSaver::saveSettingsData() {
    store().saveSettingsData();
}
void DataSaver::saveAutoSlot() {
    store().saveAutoSlot();
}
Value DataSaver::loadData(const std::string& key) {
    return store().loadData(key);
}
void DataSaver::loadSettingsData() {
    store().loadSettingsData();
}
void DataSaver::loadImageData() {
    store().loadImageData();
}
void DataSaver::loadAutoSlot() {
    store().loadAutoSlot();
}
void DataSaver::deleteAutoSlot() {
    store().deleteAutoSlot();
}
void DataSaver::setAsideAutoSlot() {
    store().setAsideAutoSlot();
}
bool DataSaver::hasAutoSlot() {
    return store().hasAutoSlot();
}
bool DataSaver::hasData(const std::string& key) {
    return store().hasData(key);
}
void DataSaver::returnSlots() {
    store().returnSlots();
}
void DataSaver::saveSlot() {
    store().saveSlot();
}
void DataSaver::loadSlot() {
    store().loadSlot();
}
void DataSaver::statusHandler(platform::NetStatusEvent& event) {
    store().statusHandler(event);
}

// Needs rootApplication from init, as the store's own callbacks do.
void DataSaver::settingsDataLoadedHandler() {
    platform::deref(rootApplication, "rootApplication").settingsDataLoadedHandler();
}

}  // namespace verdigrove::core
