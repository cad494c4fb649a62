// Scene 21 of level 5, the crossroads "roz08", on its movie (data/05/5_21): the entries by the scene
// and path the party came from with the standing place each ends at, the three exits of each place,
// and the two bands of shy monsters, of which only the lower one counts a scare.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/entities/Scene21Pychlavci.h"
#include "verdigrove/level05/scenes/Level05Scene21.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene21Pychlavci;
using platform::Value;
using scenes::Level05Scene21;

class Level05Scene21Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene21> crossroads() const { return scene<Level05Scene21>(); }
    int bandFrame(const std::string& band) const { return clip(band)->currentFrame(); }
    bool bandWithin(const std::string& band, const std::string& label) const {
        return bandFrame(band) >= frameOf(label) && bandFrame(band) <= frameOf(label + "end");
    }
    bool armedAt(const std::string& rest) const {
        return crossroads() && crossroads()->travelButtonsAllowed() && at(rest) &&
               bandFrame("pychlavciHorni") == frameOf(rest) && bandFrame("pychlavciDolni") == frameOf(rest);
    }
    bool atRest(const std::string& rest, int limit = 200) {
        return tickUntil([&] { return armedAt(rest); }, limit);
    }
    void overBand(const std::string& band) {
        touchBegin(480, 20);
        tick();
        const auto point = centre(band);
        touchMove(point.x, point.y);
        tick();
        touchMove(480, 20);
        tick();
        touchEnd(480, 20);
        tick();
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(5);
    }
};

// Each entry row and ids outside the table: the standing place reached, the exit id written, and only
// that place's three exits armed.
TEST_F(Level05Scene21Test, EachEntryCaseEndsAtItsStandingPlaceWithItsThreeExits) {
    struct Case {
        int from;
        int exitId;
        const char* rest;
        int exitIdAfter;
    };
    const std::vector<Case> cases = {
        {21, 0, Level05Scene21::REST_LABEL1, 0}, {21, 3, Level05Scene21::REST_LABEL2, 3},
        {18, 0, Level05Scene21::REST_LABEL1, 0}, {18, 1, Level05Scene21::REST_LABEL1, 1},
        {18, 2, Level05Scene21::REST_LABEL2, 2}, {18, 3, Level05Scene21::REST_LABEL2, 3},
        {22, 0, Level05Scene21::REST_LABEL2, 2}, {24, 3, Level05Scene21::REST_LABEL1, 0},
        {21, 9, Level05Scene21::REST_LABEL1, 9}, {16, 0, Level05Scene21::REST_LABEL1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "/" << c.exitId);
        EXPECT_EQ(std::string(Level05Scene21::entryFor(c.from, c.exitId).rest), c.rest);
        if (c.from == 21)
            ASSERT_TRUE(resume(21, [&](Records& r) { r.at(0)["exitId"] = c.exitId; }));
        else
            ASSERT_TRUE(arrive(21, c.from, c.exitId));
        const auto& row = Level05Scene21::entryFor(c.from, c.exitId);
        if (row.walk) {
            EXPECT_TRUE(bandWithin("pychlavciDolni", row.walk));
            EXPECT_EQ(bandFrame("pychlavciHorni"), movie()->currentFrame());
        }
        EXPECT_EQ(record(0)["exitId"], Value(c.exitIdAfter));
        EXPECT_TRUE(record(21)["visited"].toBoolean());
        ASSERT_TRUE(atRest(c.rest));
        const int place = std::string(c.rest) == Level05Scene21::REST_LABEL1 ? 1 : 2;
        for (const auto& exit : Level05Scene21::exits())
            EXPECT_EQ(shown(exit.button), exit.place == place) << exit.button;
        EXPECT_EQ(playing(Level05Scene21::NOISE_CHANNEL), "18tri_obludky_zvuky");
        endLevel();
    }
}

// Every exit: its place's exits hidden, input blocked, the hop sound for 22 and 24, the noise faded,
// the bands walking out, and the scene change at the walk's end with the path as exit id.
TEST_F(Level05Scene21Test, EachExitLeavesAtItsWalksEnd) {
    for (const auto& exit : Level05Scene21::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resume(21, [&](Records& r) { r.at(0)["exitId"] = exit.place == 1 ? 0 : 2; }));
        ASSERT_TRUE(atRest(exit.place == 1 ? Level05Scene21::REST_LABEL1 : Level05Scene21::REST_LABEL2));
        level()->holdChanges = true;
        tapOn(exit.button);
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        EXPECT_FALSE(crossroads()->travelButtonsAllowed());
        EXPECT_TRUE(bandWithin("pychlavciHorni", exit.walk));
        EXPECT_EQ(playing(Level05Scene21::JUMP_CHANNEL), exit.hop ? "skujek_preskakujeme" : "");
        EXPECT_EQ(playing(16), exit.stepsDelay == 0 ? "chozeni" : "");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges.front(), std::make_pair(exit.to, exit.exitId));
        advance(1.1);
        EXPECT_FALSE(sounds()->hasChannel(Level05Scene21::NOISE_CHANNEL));
        EXPECT_EQ(level()->heldChanges.size(), 1u);
        endLevel();
    }
}

// A finger over either band scares both; each flees along a path of its place; only the lower band
// counts, and the card comes with scene 18's count.
TEST_F(Level05Scene21Test, AScareSendsBothBandsAlongThePathsOfTheirPlace) {
    struct Case {
        int exitId;
        const char* band;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {{0, "pychlavciHorni", {"A", "B"}}, {2, "pychlavciDolni", {"C", "D"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        card("pychlavci") = 0;
        card("cardIndex") = 0;
        ASSERT_TRUE(resume(21, [&](Records& r) {
            r.at(0)["exitId"] = c.exitId;
            r.at(18)["plaseni"] = 1;
        }));
        ASSERT_TRUE(atRest(c.exitId == 0 ? Level05Scene21::REST_LABEL1 : Level05Scene21::REST_LABEL2));
        overBand(c.band);
        for (const char* band : {"pychlavciHorni", "pychlavciDolni"}) {
            bool onePath = false;
            for (const auto& p : c.paths)
                onePath = onePath || bandWithin(band, "roz08-z-roz08" + p + "-do-roz07" + p);
            EXPECT_TRUE(onePath) << band;
        }
        EXPECT_EQ(record(21)["plaseni"], Value(1)) << "counted once, by the lower band";
        EXPECT_EQ(card("pychlavci"), Value(1));
        ASSERT_TRUE(atRest(c.exitId == 0 ? Level05Scene21::REST_LABEL1 : Level05Scene21::REST_LABEL2, 200));
        endLevel();
    }
}

// Only the upper band stands: it flees, nothing is counted.
TEST_F(Level05Scene21Test, TheUpperBandAloneCountsNothing) {
    ASSERT_TRUE(resume(21));
    ASSERT_TRUE(atRest(Level05Scene21::REST_LABEL1));
    clip("pychlavciDolni")->gotoAndStop(frameOf("roz08-z-roz08A-do-roz07Aend"));
    tick();
    overBand("pychlavciHorni");
    EXPECT_FALSE(bandFrame("pychlavciHorni") == frameOf(Level05Scene21::REST_LABEL1));
    EXPECT_EQ(record(21)["plaseni"], Value(0));
}

// A return pending while the scene goes is ended by the teardown.
TEST_F(Level05Scene21Test, TheTeardownEndsPendingReturns) {
    ASSERT_TRUE(resume(21));
    ASSERT_TRUE(atRest(Level05Scene21::REST_LABEL1));
    overBand("pychlavciDolni");
    auto lower = crossroads()->pychlavciDolni;
    ASSERT_TRUE(tickUntil([&] { return lower->backPending(); }, 60));
    level()->changeScene(19, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && !crossroads(); }, 300));
    EXPECT_FALSE(lower->backPending());
    EXPECT_EQ(lower->schedule().pendingTweens(), 0);
    advance(3);
}

}  // namespace
}  // namespace verdigrove::level05::testing
