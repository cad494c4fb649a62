// The films of level 2: the closing film of scene 19 (its cues over the finale music, level 2 done
// and level 3 asked for) and the flight films 20 → 21 → 22 → 23 with their one flight sound.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene19.h"
#include "verdigrove/level02/scenes/Level02Scene21.h"

namespace verdigrove::level02::testing {
namespace {

class Scene19Test : public Level02SceneTest {};

TEST_F(Scene19Test, ResumedInTheClosingFilmItRestartsTheMusicAndHandsOverToLevel3) {
    // Captures log lines so the end of the test can look for the level switch.
    platform::LogCapture log;
    resume(19);
    ASSERT_TRUE(scene<scenes::Level02Scene19>());
    // Resuming inside the film restarts the finale on channel 4 and the cue "04_7" on channel 10.
    EXPECT_EQ(playing(4), "scene04finale");
    EXPECT_EQ(playing(10), "04_7");
    // The cues come at their labels; "jekotSound" replaces "f9" on channel 9.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("f9"); }));
    EXPECT_EQ(playing(9), "04_9");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("jekotSound"); }));
    EXPECT_EQ(playing(9), "scene19vystraseny_jekot");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("f12"); }));
    EXPECT_EQ(playing(12), "04_12");

    // Once record 0 marks level 2 done, the current level id is already 3. The log must then show
    // "currentLevelId:3" within the wait.
    ASSERT_TRUE(tickUntil([&] { return record(0)["levelDone"].toBoolean(); }));
    EXPECT_EQ(global()["currentLevelId"].toInt(), 3);
    EXPECT_TRUE(tickUntil([&] {
        for (const auto& line : log.lines())
            if (line.find("currentLevelId:3") != std::string::npos) return true;
        return false;
    }));
}

TEST_F(Scene19Test, FromTheFinaleOfScene4TheRunningMusicGoesOn) {
    resume(26);
    // Coming from scene 4 with the finale already running, channel 4 is not restarted, while the
    // cue on channel 10 still plays.
    arrive(19, 4);
    ASSERT_TRUE(scene<scenes::Level02Scene19>());
    EXPECT_EQ(playing(4), "");
    EXPECT_EQ(playing(10), "04_7");
}

TEST_F(Scene19Test, TheFlightFilmsChainOnToScene23WithOneFlightSound) {
    resume(21);
    ASSERT_TRUE(scene<scenes::Level02Scene21>());
    EXPECT_EQ(playing(2), "scene23prilet");
    // The flight sound's channel object is kept so scene 22 can be checked to go on with that same
    // sound.
    auto channel = sounds()->channels.at(2);
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    // Scene 21 asks for scene 22 once, as (22, 0).
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 0}}));

    // Held changes are not carried out, so the test releases the hold and changes to 22 itself.
    level()->holdChanges = false;
    level()->changeScene(22);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    // Scene 22 keeps the channel 2 sound of scene 21 and then asks for scene 23.
    EXPECT_EQ(sounds()->channels.at(2), channel);
    level()->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return level()->heldChanges.size() == 2; }));
    EXPECT_EQ(level()->heldChanges.back(), (std::pair<int, int>{23, 0}));
}

}  // namespace
}  // namespace verdigrove::level02::testing
