#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/values/Value.h"

namespace verdigrove::core {

class Level;
class PomelinIOS;
namespace events {
class DataSaverEvent;
}

// The game's whole progress in memory: records[0] is the global record (current level, cards and a
// few flags), records 1–6 the saved scene states of the six levels. A save slot stores a copy of it.
// Nothing is ever shared with a level model, a slot record or an event: every value is copied in
// and out.
class WorldModel : public platform::Object {
    struct SingletonLock {};

  public:
    // The global record plus one record per level.
    static constexpr int LEVEL_COUNT = 6;
    static constexpr size_t RECORD_COUNT = LEVEL_COUNT + 1;
    // Every per-card key of the global record, in its order; tresnak2, tresnak3 and tresnak5 are
    // flags, not cards.
    static constexpr size_t CARD_KEY_COUNT = 126;
    static const std::array<std::string_view, CARD_KEY_COUNT>& cardKeys();
    static bool isCardFlag(std::string_view key);

    explicit WorldModel(SingletonLock);

    static std::shared_ptr<WorldModel> instance();
    static void resetInstance();

    std::vector<platform::Value> levels;
    std::vector<platform::Value> savedLevels;
    std::shared_ptr<PomelinIOS> rootApplication;
    platform::Value dataVersion = platform::Value::null();
    // The slot's picture; the game never takes one, so slots carry null.
    platform::Value jpeg = platform::Value::null();

    virtual void reset();
    virtual void resetAllCards();
    virtual void saveModel(const std::shared_ptr<Level>& level = nullptr, bool image = true);
    virtual void saveModelSerial();
    virtual void loadModel(bool autoSlot = false);
    virtual void debugModel(int level = 1);
    virtual void dataLoadedHandler(events::DataSaverEvent& event);

  private:
    // A slot that cannot be resumed: reported, the auto slot set aside, back to the menu.
    void refuseSlot(const platform::Value& slot, const std::string& problem);

    bool loadingAutoSlot_ = false;
    platform::Value copyData(const platform::Value& data) const;
    platform::Value globalRecord() const;

    static std::shared_ptr<WorldModel> _instance;
};

}  // namespace verdigrove::core
