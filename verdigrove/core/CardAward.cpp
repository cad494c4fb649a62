/*
 * Keeps the album's counts in the world model's first record, shared by all levels. count accepts
 * only keys listed in CardTable::thumbnailOrder and numbers them, award adds the level's
 * highlight, and takeBack removes a card and closes the gap.
 */
#include "verdigrove/core/CardAward.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/CardTable.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

namespace {

platform::Value& globalRecord() {
    auto& levels = platform::deref(WorldModel::instance(), "WorldModel").levels;
    // An empty model throws here instead of reading past the end.
    if (levels.empty()) throw platform::RangeError("WorldModel has no global record");
    return levels[0];
}

bool isCard(const std::string& key) {
    const auto& cards = CardTable::thumbnailOrder();
    return std::find(cards.begin(), cards.end(), key) != cards.end();
}

}  // namespace

bool CardAward::count(const std::string& key) {
    if (!isCard(key)) {
        pellvar::utils::Console::getInstance()->write(platform::cat("CardAward no such card:", key));
        return false;
    }
    auto& global = globalRecord();
    // Any nonzero place means held, so a repeated award changes nothing.
    if (global[key].toNumber() != 0) return false;
    // Places in the order of discovery are whole numbers; keep them ints in the saves.
    const int index = global["cardIndex"].toInt() + 1;
    // Example: cardIndex 4 makes this card the fifth, and cardIndex becomes 5.
    global["cardIndex"] = index;
    global[key] = index;
    global["highlight"] = 1;
    global["lastCard"] = key;
    return true;
}

bool CardAward::award(Level& level, const std::string& key) {
    if (!count(key)) return false;
    level.highlightCards();
    return true;
}

bool CardAward::takeBack(const std::string& key) {
    auto& global = globalRecord();
    const double place = isCard(key) ? global.get(key).toNumber() : 0;
    // A key that is no card, or not held, reads as 0 and returns false before anything changes.
    if (!(place > 0)) return false;
    // Example: a=1, b=2, c=3, cardIndex 3; taking b back moves c to 2, sets b to 0 and cardIndex
    // to 2.
    for (const auto card : CardTable::thumbnailOrder()) {
        const double other = global.get(card).toNumber();
        if (other > place) global[card] = static_cast<int>(other) - 1;
    }
    global[key] = 0;
    global["cardIndex"] = global["cardIndex"].toInt() - 1;
    return true;
}

}  // namespace verdigrove::core
