/*
 * Records found cards in the world model's level-1 record. Each card's value is its place in the
 * order of discovery, and 0 means not found yet.
 */
#include "verdigrove/level01/scenes/Level01Cards.h"

#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::level01::scenes {

bool Level01Cards::award(core::Level& level, const std::string& key) {
    auto& global = core::WorldModel::instance()->levels.at(0);
    // A found card is never renumbered or highlighted again.
    if (global[key].toNumber() != 0) return false;
    // Places in the order of discovery are whole numbers; keep them ints in the saves.
    const int index = global["cardIndex"].toInt() + 1;
    // With cardIndex at 3, the new card is stored as 4 and cardIndex becomes 4.
    global["cardIndex"] = index;
    global[key] = index;
    global["highlight"] = 1;
    global["lastCard"] = key;
    level.highlightCards();
    return true;
}

bool Level01Cards::vetevCheck(const core::LevelModel& model, core::Level& level) {
    const auto& scene10 = model.scenes.at(10);
    const auto& scene8 = model.scenes.at(8);
    if (scene10["vetev01StateId"].toNumber() == 0) return false;
    if (scene10["vetev02StateId"].toNumber() == 0) return false;
    if (scene10["vetev03StateId"].toNumber() != 2) return false;
    if (scene10["vetev04StateId"].toNumber() == 0) return false;
    if (scene8["vetev01StateId"].toNumber() != 2) return false;
    if (scene8["vetev02StateId"].toNumber() != 2) return false;
    // Once the card is given, award returns false, so later twig taps return false too.
    return award(level, "vetvicka");
}

}  // namespace verdigrove::level01::scenes
