// Scene 26 of level 5, the story creature, on its movie (data/05/5_26): the entries, the story with
// its music and skip button, the card "tresnak" made the newest find on the first story end of the
// level, the achievement with the stories of levels 2, 3 and 5, and the way back to scene 24.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level05/scenes/Level05Scene26.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene26;

class Level05Scene26Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        platform::Player::instance().stage().addChild(root);
    }
    std::shared_ptr<Level05Scene26> storyScene() const { return scene<Level05Scene26>(); }
    bool armed() const {
        return storyScene() && storyScene()->travelButtonsAllowed() && shown("button24") && shown("button") &&
               at(Level05Scene26::REST_LABEL) && !movie()->isPlaying();
    }
    bool atRest() {
        return tickUntil([&] { return armed(); }, 200);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

TEST_F(Level05Scene26Test, EachEntryCaseEndsAtRestWithTheExitAndCreatureArmed) {
    for (const auto& row : Level05Scene26::entries())
        EXPECT_EQ(Level05Scene26::entryFrom(row.from), row.entry);
    struct Case {
        int from;
        bool walks;
    };
    for (const auto& c : std::vector<Case>{{26, false}, {24, true}, {0, false}, {27, false}}) {
        SCOPED_TRACE(c.from);
        if (c.from == 26)
            ASSERT_TRUE(resume(26));
        else
            ASSERT_TRUE(arrive(26, c.from));
        EXPECT_TRUE(record(26)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), 1);
        if (c.walks) {
            EXPECT_TRUE(movie()->currentFrame() >= frameOf(Level05Scene26::WALK_IN) &&
                        movie()->currentFrame() < frameOf("tresnak-z-roz09-do-tresnakend"));
        } else {
            tick();
            EXPECT_TRUE(armed()) << "armed on the first pass";
        }
        ASSERT_TRUE(atRest());
        endLevel();
    }
}

// The first story end of the level renumbers the card (found in an earlier level or not) and sets the
// level's flag; a second viewing changes neither. The story's music and the skip button come and go.
TEST_F(Level05Scene26Test, TheFirstStoryEndMakesTheCardTheNewestFindOnce) {
    card("cardIndex") = 6;
    card("tresnak") = 2;
    ASSERT_TRUE(resume(26));
    ASSERT_TRUE(atRest());
    tapOn("button");
    EXPECT_FALSE(shown("button24"));
    EXPECT_FALSE(storyScene()->travelButtonsAllowed());
    EXPECT_EQ(playing(Level05Scene26::STORY_CHANNEL), "mytologie5");
    EXPECT_EQ(playing(Level05Scene26::STORY_VOICE_CHANNEL), "mytologie5b");
    EXPECT_EQ(sounds()->podkladId(), -1);
    EXPECT_TRUE(skipMenu->visible);
    ASSERT_TRUE(atRest());
    EXPECT_EQ(card("cardIndex"), Value(7));
    EXPECT_EQ(card("tresnak"), Value(7));
    EXPECT_EQ(card("tresnak5"), Value(1));
    EXPECT_EQ(card("lastCard"), Value("tresnak"));
    EXPECT_EQ(card("highlight"), Value(1));
    EXPECT_EQ(sounds()->podkladId(), 1);
    tapOn("button");
    ASSERT_TRUE(atRest());
    EXPECT_EQ(card("cardIndex"), Value(7));
    EXPECT_EQ(card("tresnak"), Value(7));
}

// A skip fades the story's music and jumps to "skip", which hides the button; the end is the same.
TEST_F(Level05Scene26Test, SkippingJumpsToSkipAndEndsAsAWholeStory) {
    ASSERT_TRUE(resume(26));
    ASSERT_TRUE(atRest());
    tapOn("button");
    tick(2);
    ASSERT_TRUE(skipMenu->visible);
    root->skipHandler();
    tick();
    EXPECT_FALSE(skipMenu->visible);
    EXPECT_GE(movie()->currentFrame(), frameOf("skip"));
    advance(3.1);
    EXPECT_FALSE(sounds()->hasChannel(Level05Scene26::STORY_VOICE_CHANNEL));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(card("tresnak5"), Value(1));
}

// The achievement with the three stories: every story end once the flags are all 1.
TEST_F(Level05Scene26Test, TheAchievementNeedsTheStoriesOfLevels2And3) {
    struct Case {
        int tresnak2, tresnak3;
        bool handed;
    };
    for (const auto& c : std::vector<Case>{{1, 1, true}, {1, 0, false}, {0, 1, false}}) {
        SCOPED_TRACE(c.tresnak2 * 10 + c.tresnak3);
        card("tresnak2") = c.tresnak2;
        card("tresnak3") = c.tresnak3;
        card("tresnak5") = 0;
        platform::LogCapture log;
        ASSERT_TRUE(resume(26));
        ASSERT_TRUE(atRest());
        for (int story = 0; story < 2; ++story) {
            tapOn("button");
            ASSERT_TRUE(atRest());
        }
        int handed = 0;
        for (const auto& line : log.lines())
            handed += line == "setAchievements ach_mytologie";
        EXPECT_EQ(handed, c.handed ? 2 : 0);
        endLevel();
    }
}

TEST_F(Level05Scene26Test, TheExitWalksBackToScene24) {
    ASSERT_TRUE(resume(26));
    level()->holdChanges = true;
    ASSERT_TRUE(atRest());
    tapOn("button24");
    EXPECT_FALSE(shown("button"));
    EXPECT_EQ(playing(16), "chozeni");
    EXPECT_FALSE(level()->buttonBlockSprite->visible()) << "the walk does not block the level";
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
}

}  // namespace
}  // namespace verdigrove::level05::testing
