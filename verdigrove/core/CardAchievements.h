#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace verdigrove::core {

// Which found card earns which achievement. The main application object's checkCardAchievements
// runs `checkCardAchievements` here with its own setAchievements.
class CardAchievements {
  public:
    // The id of a card that earns nothing.
    static constexpr const char* EMPTY = "empty";

    struct Entry {
        std::string_view card;
        std::string_view achievement;
    };
    static constexpr size_t ENTRY_COUNT = 49;
    static const std::array<Entry, ENTRY_COUNT>& table();

    // The achievement id of a card key as the world model records it in lastCard; "empty" for a
    // card without one. Keys compare exactly.
    static std::string achievementFor(std::string_view card);

    // The card found last (lastCard of the world model's global record) is mapped to its
    // achievement id, which goes to `setAchievements`; a card without one writes
    // "no ach for this card" and calls nothing.
    static void checkCardAchievements(const std::function<void(const std::string&)>& setAchievements);
};

}  // namespace verdigrove::core
