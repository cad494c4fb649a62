// Scene 18 of level 5, the crossroads "roz07", on its movie (data/05/5_18): the entries by the scene
// and path the party came from, the five exits with the monsters walking along, and the shy monsters:
// the scare, the flight along a drawn path, the return along the sister path 2.0 s later, the card
// "pychlavci" shared with scene 21.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/entities/Scene18Pychlavci.h"
#include "verdigrove/level05/scenes/Level05Scene18.h"

namespace verdigrove::level05::testing {
namespace {

using entities::PychlavciBase;
using entities::Scene18Pychlavci;
using platform::Value;
using scenes::Level05Scene18;

class Level05Scene18Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene18> crossroads() const { return scene<Level05Scene18>(); }
    std::shared_ptr<Scene18Pychlavci> monsters() const { return crossroads()->pychlavci; }
    int monsterFrame() const { return clip("pychlavci")->currentFrame(); }
    bool monstersAt(const std::string& label) const { return monsterFrame() == frameOf(label); }
    bool armed() const {
        return crossroads() && crossroads()->travelButtonsAllowed() && at(Level05Scene18::REST_LABEL) &&
               monstersAt(Level05Scene18::REST_LABEL) && shown("button17") && shown("button21D");
    }
    bool atRest(int limit = 200) {
        return tickUntil([&] { return armed(); }, limit);
    }
    // The finger comes over the monsters, then lifts away from them.
    void overMonsters() {
        touchBegin(480, 20);
        tick();
        const auto point = centre("pychlavci");
        touchMove(point.x, point.y);
        tick();
        touchMove(480, 20);
        tick();
        touchEnd(480, 20);
        tick();
    }
    // Within the walk `label` (its frames up to its closing label).
    bool monstersWithin(const std::string& label) const {
        return monsterFrame() >= frameOf(label) && monsterFrame() <= frameOf(label + "end");
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(5);
    }
    // A seed whose first draw sends the monsters along flight `k` of `flights`.
    static uint64_t seedFor(size_t k, size_t flights) {
        for (uint64_t seed = 1; seed < 1000; ++seed) {
            platform::Random::seed(seed);
            const double r = platform::Random::random();
            if (size_t(r * double(flights)) == k) return seed;
        }
        return 0;
    }
};

// Each row of the entry table, and ids outside it standing as resumed: the walk-in on the scene and
// the monster clip at the same frame, the footsteps fading after the row's frames, then both at rest.
TEST_F(Level05Scene18Test, EachEntryCaseBringsThePartyAndTheMonstersToTheCrossroads) {
    struct Case {
        int from;
        int exitId;
        const char* walk;
        int stepsOut;
    };
    const std::vector<Case> cases = {{18, 0, nullptr, 0},
                                     {17, 3, "roz07-z-kyklop-do-roz07", 12},
                                     {21, 0, "roz07-z-roz08A-do-roz07", 12},
                                     {21, 1, "roz07-z-roz08B-do-roz07", 12},
                                     {21, 2, "roz07-z-roz08C-do-roz07", 8},
                                     {21, 3, "roz07-z-roz08D-do-roz07", 6},
                                     {21, 7, nullptr, 0},
                                     {16, 0, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "/" << c.exitId);
        const auto& row = Level05Scene18::entryFor(c.from, c.exitId);
        EXPECT_EQ(row.walk ? std::string(row.walk) : "", c.walk ? std::string(c.walk) : "");
        EXPECT_EQ(row.stepsOut, c.stepsOut);
        if (c.from == 18)
            ASSERT_TRUE(resume(18, [&](Records& r) { r.at(0)["exitId"] = c.exitId; }));
        else
            ASSERT_TRUE(arrive(18, c.from, c.exitId));
        EXPECT_TRUE(record(18)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), 1);
        if (c.walk) {
            EXPECT_TRUE(monstersWithin(c.walk));
            EXPECT_EQ(monsterFrame(), movie()->currentFrame()) << "the monsters walk with the party";
            EXPECT_EQ(playing(16), "chozeni");
            EXPECT_FALSE(crossroads()->travelButtonsAllowed());
        } else {
            EXPECT_TRUE(at(Level05Scene18::REST_LABEL));
            EXPECT_TRUE(monstersAt(Level05Scene18::REST_LABEL));
            EXPECT_EQ(playing(16), "");
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(playing(Level05Scene18::NOISE_CHANNEL), "18tri_obludky_zvuky");
        EXPECT_TRUE(crossroads()->pylLampion != nullptr);
        endLevel();
    }
}

// The footsteps of a walk-in fade after the row's frames, not before.
TEST_F(Level05Scene18Test, TheWalkInFootstepsFadeAfterThePathsFrames) {
    for (int exitId : {0, 2, 3}) {
        SCOPED_TRACE(exitId);
        const int out = Level05Scene18::entryFor(21, exitId).stepsOut;
        ASSERT_TRUE(arrive(18, 21, exitId));
        tick(out - 3);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(16), 0.4);
        tick(6);
        EXPECT_LT(sounds()->getVolume(16), 0.4);
        endLevel();
    }
}

// Each of the four flights by a seeded draw: the flight plays at once, the return follows 2.0 s after
// the flight's end along the sister path (A with B, C with D) with the exits hidden, and the monsters
// stand again with the scare re-armed. A finger over them meanwhile changes nothing.
TEST_F(Level05Scene18Test, AScareSendsTheMonstersDownADrawnPathAndBackUpItsSister) {
    const auto& flights = Scene18Pychlavci::scene18Data().stands.front().flights;
    for (size_t k = 0; k < flights.size(); ++k) {
        const std::string flight = flights[k].label;
        SCOPED_TRACE(flight);
        ASSERT_TRUE(resume(18));
        ASSERT_TRUE(atRest());
        const uint64_t seed = seedFor(k, flights.size());
        ASSERT_NE(seed, 0u);
        seedRandom(seed);
        overMonsters();
        EXPECT_TRUE(monstersWithin(flight));
        EXPECT_EQ(record(18)["plaseni"], Value(1));
        overMonsters();
        EXPECT_EQ(record(18)["plaseni"], Value(1)) << "no second scare during the flight";
        ASSERT_TRUE(tickUntil([&] { return monstersAt(flight + "end"); }, 60));
        EXPECT_TRUE(monsters()->backPending());
        advance(PychlavciBase::BACK_DELAY - 0.2);
        overMonsters();
        EXPECT_TRUE(monstersAt(flight + "end")) << "away until 2.0 s have passed";
        EXPECT_EQ(record(18)["plaseni"], Value(1));
        ASSERT_TRUE(tickUntil([&] { return monstersWithin(flights[k].back); }, 10));
        EXPECT_FALSE(crossroads()->travelButtonsAllowed()) << "the exits hide while they come back";
        ASSERT_TRUE(atRest(60));
        overMonsters();
        EXPECT_EQ(record(18)["plaseni"], Value(2)) << "scared again once back";
        endLevel();
    }
}

// While the monsters walk in with the party a finger over them does nothing.
TEST_F(Level05Scene18Test, MonstersThatDoNotStandCannotBeScared) {
    ASSERT_TRUE(arrive(18, 17));
    overMonsters();
    EXPECT_TRUE(monstersWithin("roz07-z-kyklop-do-roz07"));
    EXPECT_EQ(record(18)["plaseni"], Value(0));
}

// The card needs a scare in both scenes and comes once; the counter keeps counting.
TEST_F(Level05Scene18Test, TheCardComesWithTheFirstScareOnceScene21CountedOne) {
    struct Case {
        int scene21;
        int cardBefore;
        int cardAfter;
    };
    const std::vector<Case> cases = {{0, 0, 0}, {1, 0, 3}, {4, 0, 3}, {2, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.scene21 << "/" << c.cardBefore);
        card("cardIndex") = 2;
        card("pychlavci") = c.cardBefore;
        card("highlight") = 0;
        ASSERT_TRUE(resume(18, [&](Records& r) { r.at(21)["plaseni"] = c.scene21; }));
        ASSERT_TRUE(atRest());
        overMonsters();
        EXPECT_EQ(record(18)["plaseni"], Value(1));
        EXPECT_EQ(card("pychlavci"), Value(c.cardAfter));
        EXPECT_EQ(card("highlight"), Value(c.cardAfter == 3 ? 1 : 0));
        if (c.cardAfter == 3) {
            EXPECT_EQ(card("lastCard"), Value("pychlavci"));
        }
        endLevel();
    }
}

// Every exit: all five exits and the scare go at once, input is blocked, the swarm ends, the standing
// monsters walk out with the party and their noise fades; the level changes scene only at the walk's
// end, to the exit's scene with the path as exit id.
TEST_F(Level05Scene18Test, EachExitWalksOutWithTheMonstersAndChangesSceneAtTheEnd) {
    for (const auto& exit : Level05Scene18::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resume(18));
        ASSERT_TRUE(atRest());
        level()->holdChanges = true;
        tapOn(exit.button);
        for (const auto& other : Level05Scene18::exits()) {
            // The tapped one blinks.
            if (std::string(other.button) == exit.button) continue;
            EXPECT_FALSE(shown(other.button)) << other.button;
        }
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        EXPECT_EQ(crossroads()->pylLampion, nullptr);
        EXPECT_TRUE(monstersWithin(exit.walk));
        EXPECT_EQ(monsterFrame(), movie()->currentFrame());
        const bool toCyclops = exit.to == Level05Scene18::CYCLOPS_ID;
        EXPECT_EQ(playing(Level05Scene18::JUMP_CHANNEL), toCyclops ? Level05Scene18::JUMP_SOUND : "");
        EXPECT_EQ(playing(16), toCyclops ? "" : "chozeni");
        overMonsters();
        EXPECT_EQ(record(18)["plaseni"], Value(0));
        EXPECT_TRUE(level()->heldChanges.empty());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges.front(), std::make_pair(exit.to, exit.exitId));
        EXPECT_EQ(playing(16), "chozeni");
        advance(1.1);
        EXPECT_FALSE(sounds()->hasChannel(Level05Scene18::NOISE_CHANNEL)) << "the noise faded over 1.0 s";
        EXPECT_EQ(level()->heldChanges.size(), 1u) << "asked for once";
        endLevel();
    }
}

// Leaving while the monsters are away: their return is cancelled and they stay away.
TEST_F(Level05Scene18Test, LeavingWhileTheMonstersAreAwayCancelsTheirReturn) {
    ASSERT_TRUE(resume(18));
    ASSERT_TRUE(atRest());
    seedRandom(seedFor(0, 4));
    overMonsters();
    ASSERT_TRUE(tickUntil([&] { return monstersAt("roz07-z-roz07-do-roz08Aend"); }, 60));
    level()->holdChanges = true;
    tapOn("button21C");
    EXPECT_FALSE(monsters()->backPending());
    advance(3);
    EXPECT_TRUE(monstersAt("roz07-z-roz07-do-roz08Aend"));
}

// The return pending while the scene goes is ended by the teardown, and nothing of the scene runs.
TEST_F(Level05Scene18Test, TheTeardownEndsAPendingReturn) {
    ASSERT_TRUE(resume(18));
    ASSERT_TRUE(atRest());
    overMonsters();
    ASSERT_TRUE(tickUntil([&] { return monsters()->backPending(); }, 60));
    auto band = monsters();
    level()->changeScene(19, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && !crossroads(); }, 300));
    EXPECT_FALSE(band->backPending());
    EXPECT_EQ(band->schedule().pendingTweens(), 0);
    advance(3);
}

// The way to the cyclops asked the loader for every list of the level; once they are all in, the
// way asks for none again and no file is read twice.
TEST_F(Level05Scene18Test, TheWayToTheCyclopsReadsNoSoundListAlreadyLoaded) {
    ASSERT_TRUE(resume(18));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(tickUntil([&] { return sounds()->allLoaded(); }, 3000));
    platform::LogCapture log;
    level()->holdChanges = true;
    tapOn("button17");
    tick(30);
    EXPECT_EQ(countLines(log, "DROID doLoad length:42"), 0u);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.rfind("cacheSounds:", 0), std::string::npos) << line;
    EXPECT_TRUE(sounds()->queue.empty());
    EXPECT_TRUE(sounds()->allLoaded());
}

}  // namespace
}  // namespace verdigrove::level05::testing
