#pragma once

#include <string>

namespace verdigrove::core {

class Level;

// The card album's bookkeeping in the world model's global record, the same for every level: a card
// key holds 0 until the card is found, then its place in the order of discovery; `cardIndex` counts
// the cards found, `highlight` and `lastCard` tell the album what to show.
class CardAward {
  public:
    // Gives the card unless it is held already: the next place in the order of discovery, the
    // highlight flag and `lastCard`, then the level's card highlight. True when it was given; a key
    // that is no card is reported on the console and not given.
    static bool award(Level& level, const std::string& key);
    // The bookkeeping of `award` without the level's highlight, for scenes that light the card corner
    // at a later label of their animation (`Level::highlightCards` then).
    static bool count(const std::string& key);
    // Takes a held card back (a place that awards its card again on every visit): its key goes to 0
    // and the cards found after it move down one place, so the album keeps its order and the next
    // award of this card makes it the newest. `highlight` and `lastCard` stay. True when it was held.
    static bool takeBack(const std::string& key);
};

}  // namespace verdigrove::core
