// Scene 24 of level 5, the hop crossroads "roz09", on its movie (data/05/5_24): the entries by the
// scene the party came from, the exits with their scene and exit id, the hops back to the crossroads,
// the lantern swarm during the hops, the insect under the finger and the cue sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene24.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene24;

class Level05Scene24Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene24> hops() const { return scene<Level05Scene24>(); }
    bool armed() const {
        if (!hops() || !hops()->travelButtonsAllowed() || !at(Level05Scene24::REST_LABEL)) return false;
        for (const auto& move : Level05Scene24::moves())
            if (!shown(move.button)) return false;
        return hops()->pylLampion != nullptr;
    }
    bool atRest(int limit = 120) {
        return tickUntil([&] { return armed(); }, limit);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    void fingerOver(const std::string& path) {
        const auto point = centre(path);
        touchBegin(5, 5);
        tick();
        touchMove(point.x, point.y);
        tick();
        touchEnd(point.x, point.y);
        tick();
    }
};

// Each walk-in of the table plays and ends armed at the crossroads; a resumed game and a previous
// scene with no walk here stand there at once.
TEST_F(Level05Scene24Test, EachEntryCaseEndsArmedAtTheCrossroads) {
    struct Case {
        int from;
        const char* walk;
    };
    std::vector<Case> cases{{24, nullptr}, {3, nullptr}, {0, nullptr}};
    for (const auto& entry : Level05Scene24::entries())
        cases.push_back({entry.from, entry.walk});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        if (c.from == Level05Scene24::SCENE_ID)
            ASSERT_TRUE(resume(24));
        else
            ASSERT_TRUE(arrive(24, c.from));
        EXPECT_TRUE(record(24)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), 1);
        if (c.walk) {
            EXPECT_GE(movie()->currentFrame(), frameOf(c.walk));
            EXPECT_LT(movie()->currentFrame(), frameOf(std::string(c.walk) + "end"));
            EXPECT_FALSE(hops()->travelButtonsAllowed());
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(clip("hmyzule")->currentFrame(), 1);
        endLevel();
    }
}

// Each exit blocks input, plays its departure and asks for its scene with its exit id (1 towards the
// cyclops); the jumping departures play their jump sound.
TEST_F(Level05Scene24Test, EachExitLeavesForItsSceneWithItsExitId) {
    for (const auto& move : Level05Scene24::moves()) {
        if (move.to == 0) continue;
        SCOPED_TRACE(move.button);
        ASSERT_TRUE(resume(24));
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        tapOn(move.button);
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        EXPECT_EQ(hops()->pylLampion, nullptr);
        EXPECT_FALSE(hops()->travelButtonsAllowed());
        if (move.sound) {
            EXPECT_EQ(playing(Level05Scene24::JUMP_CHANNEL), move.sound);
        }
        tapOn(move.button);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        ASSERT_EQ(level()->heldChanges.size(), 1u);
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(move.to, move.exitId));
        endLevel();
    }
}

// Every hop returns to the crossroads re-armed with input never blocked, also when tapped on the very
// frame the party comes to rest; the swarm goes during every hop but G's, and G's hop keeps the one
// swarm rather than making a second over it.
TEST_F(Level05Scene24Test, EachHopReturnsToTheCrossroadsWithOneSwarm) {
    ASSERT_TRUE(resume(24));
    ASSERT_TRUE(atRest());
    for (const auto& move : Level05Scene24::moves()) {
        if (move.to != 0) continue;
        SCOPED_TRACE(move.button);
        const auto swarm = hops()->pylLampion;
        tapOn(move.button);
        EXPECT_FALSE(level()->buttonBlockSprite->visible());
        EXPECT_FALSE(hops()->travelButtonsAllowed());
        EXPECT_EQ(hops()->pylLampion, move.keepSwarm ? swarm : nullptr);
        ASSERT_TRUE(atRest());
        if (move.keepSwarm) {
            EXPECT_EQ(hops()->pylLampion, swarm) << "no second swarm";
        }
    }
    endLevel();
}

// The finger over the insect plays it once; at its last frame it rests again and answers anew.
TEST_F(Level05Scene24Test, TheInsectPlaysOnceUnderTheFinger) {
    ASSERT_TRUE(resume(24));
    ASSERT_TRUE(atRest());
    tapOn("hmyzule");
    fingerOver("hmyzule");
    ASSERT_GT(clip("hmyzule")->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return clip("hmyzule")->currentFrame() == 1; }, 200));
    tick(5);
    EXPECT_EQ(clip("hmyzule")->currentFrame(), 1);
    fingerOver("hmyzule");
    EXPECT_GT(clip("hmyzule")->currentFrame(), 1);
    endLevel();
}

TEST_F(Level05Scene24Test, TheJumpCuesPlayTheirSound) {
    for (int n = 1; n <= 18; ++n) {
        const bool over = n == 7 || n == 10 || n == 15 || n == 17 || n == 18;
        EXPECT_STREQ(Level05Scene24::jumpSound(n),
                     over ? Level05Scene24::JUMP_OVER : Level05Scene24::JUMP_DOWN)
            << n;
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
