#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

namespace platform {
class NetStatusEvent;
class SharedObject;
}  // namespace platform

namespace verdigrove::core {

// The store behind the save system: one local persistent object with the keys "settings",
// "slot0" … "slot7" and "slotAuto", and in memory the chapter slot table, the auto slot and the
// settings record. Reached only through DataSaver.
class DataSaverSO : public platform::EventDispatcher {
  public:
    static constexpr int SLOT_COUNT = 8;

    DataSaverSO();

    int currentSlotNumber = 0;
    std::shared_ptr<platform::SharedObject> localSO;
    platform::Value settingsData = platform::Value::null();
    platform::Value imagesData = platform::Value::array();
    platform::Value version = platform::Value::null();

    // The chapter slot table (slot records or empty slot records) and the auto slot record (null
    // when storage holds none).
    const platform::Value& slots() const { return _slots; }
    const platform::Value& slotAuto() const { return _slotAuto; }

    virtual void init(const std::string& name, const std::string& path = "", bool crossDomain = false);
    virtual void reset();
    virtual bool hasSlots();
    virtual void saveSettingsData();
    virtual void saveData(const std::string& key, const platform::Value& data = platform::Value::null());
    virtual platform::Value loadData(const std::string& key);
    virtual void loadSettingsData();
    virtual void loadImageData();
    virtual bool hasData(const std::string& key);
    virtual void returnSlots();
    virtual void saveSlot();
    virtual void loadSlot();
    virtual bool hasSlot(int index);
    virtual bool hasAutoSlot();
    virtual void saveAutoSlot();
    virtual void loadAutoSlot();
    virtual void deleteAutoSlot();
    virtual void setAsideAutoSlot();
    virtual void statusHandler(platform::NetStatusEvent& event);

  private:
    static platform::Value emptySlot();
    static std::string slotKey(int index);
    int checkedSlotNumber() const;
    // The running level's model writes itself into the world model before a slot is made from it.
    void copyRunningLevel();
    // Flushes the persistent object after `change` (run inside the same guard); a failure is written
    // with `errorPrefix` and reported as "dataSaveError".
    template <class Change>
    void storeAndFlush(const char* errorPrefix, Change change);

    platform::Value _slots = platform::Value::array();
    platform::Value _slotAuto = platform::Value::null();
    // Settings read from storage, or written by saveSettingsData, are the stored record itself:
    // whatever is filled into them goes to storage with the next flush of any key.
    bool settingsShared_ = false;
};

}  // namespace verdigrove::core
