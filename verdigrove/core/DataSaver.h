#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

namespace platform {
class NetStatusEvent;
}

namespace verdigrove::core {

class DataSaverSO;
class PomelinIOS;

// The save system as the game sees it: forwards every operation to its store, which it creates in
// `init`. Every forwarding operation needs `init` to have run (a null-reference error before).
class DataSaver : public platform::EventDispatcher {
    struct SingletonLock {};

  public:
    explicit DataSaver(SingletonLock);

    static std::shared_ptr<DataSaver> instance();
    static void resetInstance();

    std::shared_ptr<DataSaverSO> dataSaver;
    std::shared_ptr<PomelinIOS> rootApplication;

    virtual void init(const std::string& name, const std::shared_ptr<PomelinIOS>& ra = nullptr);
    virtual int currentSlotNumber() const;
    virtual void setCurrentSlotNumber(int v);
    virtual const platform::Value& settingsData() const;
    virtual const platform::Value& imagesData() const;
    virtual void reset();
    virtual bool hasSlots();
    virtual bool hasSlot(int index);
    virtual void saveData(const std::string& key, const platform::Value& data = platform::Value::null());
    virtual void saveSettingsData();
    virtual void saveAutoSlot();
    virtual platform::Value loadData(const std::string& key);
    virtual void loadSettingsData();
    virtual void loadImageData();
    virtual void loadAutoSlot();
    virtual void deleteAutoSlot();
    // A damaged auto slot is kept under "slotAutoDamaged" for a look later and no longer resumed.
    virtual void setAsideAutoSlot();
    virtual bool hasAutoSlot();
    virtual bool hasData(const std::string& key);
    virtual void returnSlots();
    virtual void saveSlot();
    virtual void loadSlot();
    virtual void statusHandler(platform::NetStatusEvent& event);
    virtual void settingsDataLoadedHandler();

  private:
    DataSaverSO& store() const;

    static std::shared_ptr<DataSaver> _instance;
};

}  // namespace verdigrove::core
