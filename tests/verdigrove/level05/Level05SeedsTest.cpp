// The ten seeds of level 5: the withdrawal at exactly the eighth seed taken, the count of carried and
// fed seeds, and the feeding that leaves scene 6's own seed and the withdrawn ones alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"

namespace verdigrove::level05::testing {
namespace {

// Runs the level's seed logic on a bare Level05 with a fresh model and no movie, so each test
// calls the level's methods directly and reads the records back.
class Level05SeedsTest : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        level = std::make_shared<Level05>();
        level->model = model = std::make_shared<Level05Model>();
    }
    // The level is destroyed and dropped before the base teardown runs.
    void TearDown() override {
        level->destroy();
        level.reset();
        Level05SceneTest::TearDown();
    }
    // The seed values of records 4, 6, 7, 9, 10, 12, 22, 23, 27, 42 in that order.
    void set(const std::vector<int>& values) {
        // Writes only the "pecka" key of each record, so the other keys stay as they were.
        for (size_t i = 0; i < values.size(); ++i)
            model->scenes.at(size_t(Level05Model::SEED_RECORDS[i]))["pecka"] = values[i];
    }
    std::vector<int> values() const { return seedValues(model->scenes); }

    std::shared_ptr<Level05> level;
    std::shared_ptr<Level05Model> model;
};

// Only exactly eight values at 10 or 20 trigger the withdrawal. In the eighth case the entries for
// records 27 (1) and 42 (0) both become 30. Seven or nine taken leave every value alone, and a set
// that already holds 30s stays as it is.
TEST_F(Level05SeedsTest, TheSeedsStillLyingAreWithdrawnAtExactlyTheEighthTaken) {
    struct Case {
        const char* what;
        std::vector<int> before;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"seven taken: nothing",
         {10, 20, 10, 10, 20, 20, 10, 0, 1, 0},
         {10, 20, 10, 10, 20, 20, 10, 0, 1, 0}},
        {"the eighth: the two left, one shown",
         {10, 20, 10, 10, 20, 20, 10, 20, 1, 0},
         {10, 20, 10, 10, 20, 20, 10, 20, 30, 30}},
        {"eight all fed", {20, 20, 20, 20, 20, 20, 20, 20, 0, 2}, {20, 20, 20, 20, 20, 20, 20, 20, 30, 30}},
        {"after the withdrawal ten count: nothing more",
         {10, 20, 10, 10, 20, 20, 10, 20, 30, 30},
         {10, 20, 10, 10, 20, 20, 10, 20, 30, 30}},
        {"nine taken (a save from elsewhere): nothing",
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 0},
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 0}},
        {"none", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // set writes all ten values each round, so no case leans on the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.before);
        level->peckaDelete();
        EXPECT_EQ(values(), c.after);
    }
}

TEST_F(Level05SeedsTest, TheDeletionReportsEveryCountedSeedAndEveryWithdrawal) {
    platform::LogCapture log;
    set({10, 20, 10, 10, 20, 20, 10, 20, 1, 0});
    level->peckaDelete();
    const auto& lines = log.lines();
    // Records 4 and 23 are reported as counted and records 27 and 42 as withdrawn; only presence
    // in the log is checked, not order.
    for (const char* line : {"pd4 in", "pd23 in", "pecka peckaDelete number:8", "27r", "42r"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(Level05SeedsTest, CarriedAndFedSeedsAreCounted) {
    struct Case {
        std::vector<int> seeds;
        bool all;
        bool used;
        int count;
    };
    // The cases show 10 counting as carried and 20, with used, as fed. With all false, record 6
    // (the second entry) is left out, so its 20 gives 0 in the third case and the eight fed count
    // only 7. A 30 is never counted.
    const std::vector<Case> cases = {
        {{10, 20, 0, 10, 0, 0, 0, 0, 0, 0}, false, false, 2},
        {{10, 20, 0, 10, 0, 0, 0, 0, 0, 0}, true, true, 1},
        {{10, 20, 0, 10, 0, 0, 0, 0, 0, 0}, false, true, 0},
        {{10, 20, 0, 10, 0, 0, 0, 0, 0, 0}, true, false, 2},
        {{20, 20, 20, 20, 20, 20, 20, 20, 30, 30}, true, true, 8},
        {{20, 20, 20, 20, 20, 20, 20, 20, 30, 30}, false, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.seeds) + (c.all ? " all" : "") + (c.used ? " used" : ""));
        set(c.seeds);
        EXPECT_EQ(level->getPeckaNumber(c.all, c.used), c.count);
    }
    // A value saved as text counts by its number.
    set({10, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Record 9 is the fourth entry; together with the 10 of record 4, the call with default
    // arguments counts 2.
    model->scenes[9]["pecka"] = "10";
    EXPECT_EQ(level->getPeckaNumber(), 2);
}

TEST_F(Level05SeedsTest, FeedingMarksOnlyTheCarriedSeeds) {
    set({10, 10, 1, 10, 30, 0, 20, 10, 0, 30});
    level->peckaMinus();
    // Each 10 turns into 20 except record 6's, the second entry; the 1, 0, 20 and 30 entries are
    // left as they were.
    EXPECT_EQ(values(), (std::vector<int>{20, 10, 1, 20, 30, 0, 20, 20, 0, 30}));
}

}  // namespace
}  // namespace verdigrove::level05::testing
