/*
 * Tests the lookup from found cards to achievement ids. Every entry of CardAchievements' table
 * must name a distinct card key of the world model that is not a flag. achievementFor must give an
 * id for known cards and "empty" for anything else. The shell's checkCardAchievements hands over
 * one achievement for a known lastCard and logs a line for each unknown or empty one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "verdigrove/core/CardAchievements.h"

namespace verdigrove::core::testing::saves {
namespace {

using platform::LogCapture;

class CardAchievementsTest : public SaveFixture {};

TEST_F(CardAchievementsTest, TheTableMapsCardsOfTheWorldModelToAchievementIds) {
    const auto& cards = WorldModel::cardKeys();
    std::set<std::string_view> seen;
    for (const auto& entry : CardAchievements::table()) {
        // Streaming the card makes a failure name the table entry that is not among
        // WorldModel::cardKeys.
        EXPECT_NE(std::find(cards.begin(), cards.end(), entry.card), cards.end()) << entry.card;
        EXPECT_FALSE(WorldModel::isCardFlag(entry.card));
        seen.insert(entry.card);
    }
    // The set only grows for new keys, so a size equal to ENTRY_COUNT shows that no card appears
    // twice in the table.
    EXPECT_EQ(seen.size(), CardAchievements::ENTRY_COUNT);
    // Matching is exact: "Zlo" differs from "zlo" only in case and still gets "empty", as do a key
    // with no entry and the empty string.
    const struct {
        const char* card;
        const char* id;
    } cases[] = {{"zlo", "ach_part4"},        {"kastany", "ach_part6"},  {"mesto", "ach_part7"},
                 {"vtak", "ach_01_brambora"}, {"zlo05", "ach_05_zlo03"}, {"svetlonosi", "ach_03_svolavac"},
                 {"hrusky", "empty"},         {"Zlo", "empty"},          {"", "empty"}};
    for (const auto& c : cases)
        EXPECT_EQ(CardAchievements::achievementFor(c.card), c.id) << c.card;
}

TEST_F(CardAchievementsTest, TheLastCardFoundIsHandedOverOrReported) {
    auto world = WorldModel::instance();
    // The check reads lastCard from levels[0], so writing it there chooses the card it sees.
    world->levels[0]["lastCard"] = "kastany";
    shell_->checkCardAchievements();
    EXPECT_EQ(shell_->achievements, std::vector<std::string>{"ach_part6"});

    LogCapture log;
    world->levels[0]["lastCard"] = "hrusky";
    shell_->checkCardAchievements();
    world->levels[0]["lastCard"] = "";
    shell_->checkCardAchievements();
    // The unknown and the empty card add nothing, so kastany's achievement is still the only one,
    // and each check logs its own line.
    EXPECT_EQ(shell_->achievements.size(), 1u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"no ach for this card", "no ach for this card"}));
}

}  // namespace
}  // namespace verdigrove::core::testing::saves
