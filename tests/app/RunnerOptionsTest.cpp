/*
 * Tests how the runner parses its start level, its cards and its end conditions, and that bad
 * values throw ArgumentError.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"

namespace verdigrove::app {
namespace {

TEST(RunnerOptionsTest, StartLevelCardsAndEndConditions) {
    const auto o = RunnerOptions::parse(
        {"--start-level", "6", "--cards", "vtak,mesic,dzin", "--until-scene", "6:10", "--until-menu"});
    EXPECT_EQ(o.startLevel, 6);
    // The card list is split at commas and keeps its order.
    EXPECT_EQ(o.cards, (std::vector<std::string>{"vtak", "mesic", "dzin"}));
    // "6:10" reads as level 6, scene 10.
    EXPECT_EQ(o.untilSceneLevel, 6);
    EXPECT_EQ(o.untilScene, 10);
    EXPECT_TRUE(o.untilMenu);
}

TEST(RunnerOptionsTest, BadStartAndEndOptionsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--start-level", "7"},  {"--start-level", "0"},
        {"--cards", "vtak"},     {"--start-level", "2", "--cards", "vtak,,mesic"},
        {"--until-scene", "5"},  {"--until-scene", "1:"},
        {"--until-scene", "9:5"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        EXPECT_THROW(RunnerOptions::parse(args), platform::ArgumentError);
    }
}

}  // namespace
}  // namespace verdigrove::app
