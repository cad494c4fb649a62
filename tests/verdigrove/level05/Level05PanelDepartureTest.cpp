// Level 5's inventory panel on its art (Inventory05): the finale's farewell of the found artefacts
// ("artefakty out") and the seeds sent away without being fed ("pecka out").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::level05::testing {
namespace {

using platform::MovieClip;

class PanelLevel05 : public Level05 {
  public:
    using Level::barClip;
};

class Level05PanelDepartureTest : public Level05ClassTest<PanelLevel05> {
  protected:
    std::shared_ptr<MovieClip> bar(const std::string& path) const { return level->barClip(path); }
};

// Each found artefact brightens to white over 0.5 s, then fades out over 0.5 s from 0.7 s on; the
// outlines stay as they were.
TEST_F(Level05PanelDepartureTest, TheFinaleBrightensAndFadesTheFoundArtefacts) {
    for (const char* key : {"artefaktHvezda", "artefaktVoda", "artefaktSlunce", "artefaktList"})
        model->scenes[20][key] = Level05Model::USED;
    model->scenes[20]["artefaktySearch"] = Level05Model::HELD;
    level->createObjectives("");
    const std::vector<std::string> found = {"kHvezda", "kVoda", "kSlunce", "kList"};
    const std::vector<std::string> outlines = {"sHvezda", "sVoda", "sSlunce", "sList"};
    for (const auto& clip : found)
        ASSERT_TRUE(bar(clip)->visible()) << clip;
    level->animateObjectives("artefakty out", 0, 2);
    struct Row {
        double at;  // seconds after the command
        double offsetAbove, offsetBelow;
        double alphaAbove, alphaBelow;
    };
    const std::vector<Row> rows = {{0.25, 0, 255, 1 - 1e-9, 1 + 1e-9},
                                   {0.5, 255 - 1e-6, 255 + 1e-6, 1 - 1e-9, 1 + 1e-9},
                                   {0.65, 255 - 1e-6, 255 + 1e-6, 1 - 1e-9, 1 + 1e-9},
                                   {0.95, 255 - 1e-6, 255 + 1e-6, 0, 1},
                                   {1.2, 255 - 1e-6, 255 + 1e-6, -1e-9, 1e-9}};
    const double start = platform::Player::instance().time();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        advance(start + row.at - platform::Player::instance().time());
        for (const auto& clip : found) {
            const auto& colour = bar(clip)->colorTransform();
            EXPECT_GT(colour.redOffset, row.offsetAbove) << clip;
            EXPECT_LT(colour.redOffset, row.offsetBelow) << clip;
            EXPECT_GT(bar(clip)->alpha(), row.alphaAbove) << clip;
            EXPECT_LT(bar(clip)->alpha(), row.alphaBelow) << clip;
        }
    }
    for (size_t i = 0; i < outlines.size(); ++i) {
        EXPECT_FALSE(bar(outlines[i])->visible()) << outlines[i];
        EXPECT_EQ(bar(outlines[i])->colorTransform(), platform::ColorTransform{}) << outlines[i];
    }
}

// "pecka out" hides the seeds and their body at once without feeding them, the counter and the
// records unchanged; the panel closes two frames later.
TEST_F(Level05PanelDepartureTest, SeedsSentAwayAreHiddenNotFed) {
    seeds(model->scenes, {{4, 10}, {7, 10}, {6, 20}});
    model->scenes[6]["peckaInventory"] = Level05Model::HELD;
    level->createObjectives("");
    ASSERT_TRUE(bar("pecka")->visible());
    const auto before = seedValues(model->scenes);
    const int counter = bar("pecka.body.cisla")->currentFrame();
    level->animateObjectives("pecka out", 0, 2);
    EXPECT_FALSE(bar("pecka")->visible());
    EXPECT_FALSE(bar("pecka.body")->visible());
    EXPECT_EQ(seedValues(model->scenes), before);
    EXPECT_EQ(model->scenes[6]["peckaInventory"].toInt(), Level05Model::HELD);
    // The panel's close sets its state to -1.
    tick();
    EXPECT_NE(level->inventoryOpen, -1);
    tick();
    EXPECT_EQ(level->inventoryOpen, -1) << "closed on the second frame";
    tick(40);
    EXPECT_FALSE(bar("pecka")->visible());
    EXPECT_EQ(bar("pecka")->currentFrame(), 39) << "no consumption played";
    EXPECT_EQ(bar("pecka.body.cisla")->currentFrame(), counter);
}

}  // namespace
}  // namespace verdigrove::level05::testing
