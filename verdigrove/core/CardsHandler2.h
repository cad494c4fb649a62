#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace verdigrove::core {

// Stand-in for the card album: only what the shell calls on it. The album itself replaces this
// file; its operations stay virtual so tests can watch them.
class CardsHandler2 : public platform::Sprite {
  public:
    CardsHandler2() = default;

    // Prepares the album for display; the shell inserts it into its menu container right after.
    virtual void addCards();
    // Tears the album's content down; the shell removes it from its menu container right after.
    virtual void close() {}

    std::string className() const override { return "CardsHandler2"; }
};

}  // namespace verdigrove::core
