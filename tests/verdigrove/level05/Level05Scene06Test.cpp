// Scene 6 of level 5, the lump that eats seeds, on its movie (data/05/5_06): the entries by the seeds
// eaten and the scene the party came from, seed 6 eaten where it lies, the carried seeds dropped on the
// lump (where the drop is taken), the eighth seed with the star and the card, a lump that never counts
// past eight, the eyes and mouth that look at a pressed finger (the maths as a table), the exits, and
// departures while something is pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"
#include "verdigrove/level05/scenes/Level05Scene06.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene06;
using Eye = Level05Scene06::Eye;
using Pair = std::pair<int, int>;

// ---- The eyes' maths ----

struct LookCase {
    int eye;
    double distance;
    double degrees;
    bool pressed;
    int current;
    bool follows;
    int frame;  // where a following eye goes from `current`
};

TEST(Level05Scene06EyeMaths, AnEyeFollowsAPressedNearFingerInsideItsWindowAFifthOfTheWay) {
    const auto& eyes = Level05Scene06::eyes();
    const std::vector<LookCase> cases = {
        // oko1, window 75 … 145 → frames 100 … 199: the middle of the window is frame 149.
        {0, 50, 110, true, 149, true, 149},
        {0, 50, 110, true, 99, true, 109},  // a fifth of the way from 99 to 149
        {0, 50, 75, true, 150, true, 140},
        // Just outside the window (within 30°) the eye is pinned at its nearest end.
        {0, 50, 60, true, 100, true, 100},
        {0, 50, 170, true, 199, true, 199},
        {0, 50, 40, true, 100, false, 0},  // 35° outside: not followed
        {0, 199.9, 110, true, 149, true, 149},
        {0, 200, 110, true, 149, false, 0},  // 200 units away: too far
        {0, 50, 110, false, 149, false, 0},  // not pressed
        // oko4 turns the other way: 10° is frame 199, 110° frame 100.
        {3, 50, 10, true, 199, true, 199},
        {3, 50, 110, true, 120, true, 116},
        {3, 50, -15, true, 199, true, 199},
        // The mouth: 45° → 199, 135° → 100.
        {8, 10, 90, true, 150, true, 149},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << eyes[size_t(c.eye)].clip << " " << c.degrees << "° "
                                          << c.distance << " from " << c.current);
        const Eye& eye = eyes[size_t(c.eye)];
        EXPECT_EQ(Level05Scene06::follows(eye, c.distance, c.degrees, c.pressed), c.follows);
        if (c.follows) {
            EXPECT_EQ(Level05Scene06::followFrame(eye, c.degrees, c.current), c.frame);
        }
    }
}

// ---- Visits ----

class Level05Scene06Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene06> lump() const { return scene<Level05Scene06>(); }
    // The seeds the records hold as eaten, uncounted by the lump.
    int level05Seeds() const { return level()->getPeckaNumber(true, true); }
    // Records with `eaten` seeds eaten (records 4, 7, 9, … in turn), `held` carried after them.
    static void feed(Records& r, int eaten, int held, int own = 0) {
        r.at(6)["pecka"] = own;
        int n = 0;
        for (int place : Level05Model::SEED_RECORDS) {
            if (place == Level05Model::EATEN_SEED_RECORD) continue;
            if (n < eaten)
                r.at(size_t(place))["pecka"] = Level05Model::USED;
            else if (n < eaten + held)
                r.at(size_t(place))["pecka"] = Level05Model::HELD;
            ++n;
        }
        if (held > 0) r.at(6)["peckaInventory"] = Level05Model::HELD;
    }
    bool resumeWith(int eaten, int held, int own = 0, int star = 0) {
        resume(6, [&](Records& r) {
            feed(r, eaten, held, own);
            r.at(20)["artefaktHvezda"] = star;
        });
        return lump() != nullptr;
    }
    bool atRest() {
        return tickUntil([&] { return lump()->travelButtonsAllowed() && lump()->pylLampion != nullptr; },
                         200);
    }
    std::shared_ptr<platform::MovieClip> eye(int k) const { return clip("hrouda.oko" + std::to_string(k)); }
    int openEyes() const {
        int open = 0;
        for (int k = 1; k <= Level05Scene06::EYES; ++k)
            if (eye(k)->currentFrame() > 1 || eye(k)->isPlaying()) ++open;
        return open;
    }
    bool shown(const std::string& path) const { return child(path) && child(path)->visible(); }
    // The swallow is over: the lump back on its first frame with its exits.
    bool swallowed() {
        return tickUntil(
            [&] { return lump()->travelButtonsAllowed() && clip("hrouda")->currentFrame() == 1; }, 300);
    }
    // The seeds' picture drawn (its registration point on the stage) at `point`.
    void dropSeedAt(platform::Point point, bool finish = true) {
        const auto bar = level()->objectivesSprite;
        const auto from = barIconCentre("pecka");
        touchBegin(from.x, from.y);
        tick();
        // The finger holds the picture GRIP_X right of its left edge; the bar is fully open.
        tickUntil([&] { return bar->y() == 60; }, 10);
        touchMove(point.x + core::BarItemDrag::GRIP_X, point.y);
        tick();
        touchEnd(point.x + core::BarItemDrag::GRIP_X, point.y);
        if (finish) tick();
    }
    // The top of the lump's body on the stage at the middle of its width.
    platform::Point lumpTop() const {
        auto bounds = child("hrouda.button")->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y};
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

TEST_F(Level05Scene06Test, TheEntryByPreviousSceneAndSeedsEaten) {
    struct Case {
        int from;
        int eaten;
        int own;
        int star;
        const char* walk;
    };
    const std::vector<Case> cases = {
        {2, 0, 0, 0, "hrouda-z-roz01-do-hrouda"},
        {3, 3, 20, 0, "hrouda-z-roz02-do-hrouda"},
        {16, 5, 30, 0, "hrouda-z-centrum-do-hrouda"},
        {6, 7, 0, 0, nullptr},
        {6, 7, 20, 20, nullptr},
        {7, 2, 0, 0, nullptr},  // no path from there: the party stands at the lump
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << ", " << c.eaten << " eaten");
        const auto prepare = [&](Records& r) {
            feed(r, c.eaten, 0, c.own);
            r.at(20)["artefaktHvezda"] = c.star;
        };
        if (c.from == 6)
            ASSERT_TRUE(resume(6, prepare));
        else
            ASSERT_TRUE(arrive(6, c.from, 0, prepare));
        const int eaten = c.eaten + (c.own == 20 ? 1 : 0);
        EXPECT_TRUE(record(6)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene06::BED);
        for (int k = 1; k <= Level05Scene06::EYES; ++k) {
            SCOPED_TRACE(k);
            if (k <= eaten) {
                EXPECT_TRUE(eye(k)->isPlaying());
                EXPECT_GE(eye(k)->currentFrame(), Level05Scene06::OPEN_FROM);
                EXPECT_LT(eye(k)->currentFrame(),
                          Level05Scene06::OPEN_FROM + Level05Scene06::OPEN_SPREAD + 3);
            } else {
                EXPECT_EQ(eye(k)->currentFrame(), 1);
                EXPECT_FALSE(eye(k)->isPlaying());
            }
        }
        EXPECT_EQ(shown("pecka.pecka"), c.own == 0);
        EXPECT_EQ(shown("artefakt"), c.star == 0);
        if (c.walk) {
            tick();
            EXPECT_TRUE(clip("run")->visible());
            EXPECT_FALSE(lump()->travelButtonsAllowed());
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene06::REST));
        for (const char* exit : {"button2", "button3", "button16"})
            EXPECT_TRUE(shown(exit)) << exit;
        EXPECT_EQ(shown("pecka.button"), c.own == 0);
        endLevel();
    }
}

// Eight eaten but the star never handed out: it goes to the panel 2.1 s later, without its flight.
TEST_F(Level05Scene06Test, EnteringWithEightEatenAndNoStarHandsItOut) {
    ASSERT_TRUE(resumeWith(7, 0, 20, 0));
    EXPECT_EQ(record(20)["artefaktHvezda"], Value(Level05Model::USED));
    EXPECT_EQ(card("hrouda"), Value(1));
    EXPECT_FALSE(shown("artefakt"));
    EXPECT_EQ(openEyes(), 8);
    auto star = barIcon("kHvezda");
    tick(30);
    EXPECT_FALSE(star->visible()) << "not before 2.1 s";
    ASSERT_TRUE(tickUntil([&] { return star->visible(); }, 40));
}

TEST_F(Level05Scene06Test, SeedSixIsEatenWhereItLiesAndOpensTheFirstEye) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith(0, 0));
    ASSERT_TRUE(atRest());
    tapOn("pecka.button");
    EXPECT_EQ(playing(Level05Scene06::EATEN_CHANNEL), "06scena_sezere");
    EXPECT_FALSE(shown("pecka.pecka"));
    EXPECT_FALSE(lump()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return record(6)["pecka"] == Value(Level05Model::USED); }, 200));
    EXPECT_TRUE(log.contains("pecka peckaDelete number:1"));
    EXPECT_TRUE(log.contains("peckaNumber:1"));
    EXPECT_EQ(openEyes(), 0) << "the eye opens when the swallow ends";
    ASSERT_TRUE(swallowed());
    EXPECT_EQ(openEyes(), 1);
    EXPECT_EQ(playing(Level05Scene06::EYES_CHANNEL), "06vysunou_se_oci");
    EXPECT_TRUE(shown("hrouda.pusa"));
    EXPECT_FALSE(shown("pecka.button"));
    EXPECT_EQ(card("hrouda"), Value(0));
}

// One drop feeds every carried seed; the eyes open together at the swallow's end.
TEST_F(Level05Scene06Test, CarriedSeedsDroppedOnTheLumpAreAllEatenWithOneDrop) {
    ASSERT_TRUE(resumeWith(1, 2));
    ASSERT_TRUE(atRest());
    dropSeedAt(centre("hrouda.button"));
    EXPECT_EQ(playing(Level05Scene06::EATEN_CHANNEL), "06vcucnuti2");
    EXPECT_FALSE(lump()->travelButtonsAllowed());
    tick(2);
    EXPECT_EQ(level05Seeds(), 3);
    EXPECT_EQ(record(6)["peckaInventory"], Value(0));
    EXPECT_GE(clip("pecka")->currentFrame(), Level05Scene06::PANEL_SEED);
    EXPECT_LE(clip("pecka")->currentFrame(), Level05Scene06::PANEL_SEED + 2);
    ASSERT_TRUE(swallowed());
    EXPECT_EQ(openEyes(), 3);
    EXPECT_EQ(card("hrouda"), Value(0));
}

// The eighth seed: the star leaves the lump (hidden again at its frame 113), the card once, and the
// star's slot 2.1 s later, even when the party has left meanwhile.
TEST_F(Level05Scene06Test, TheEighthSeedGivesTheStarWhoseSlotOutlivesADeparture) {
    ASSERT_TRUE(resumeWith(7, 1));
    ASSERT_TRUE(atRest());
    dropSeedAt(centre("hrouda.button"));
    ASSERT_TRUE(tickUntil([&] { return lump()->artefaktOut; }, 200));
    EXPECT_EQ(record(20)["artefaktHvezda"], Value(Level05Model::USED));
    EXPECT_EQ(card("hrouda"), Value(1));
    ASSERT_TRUE(swallowed());
    EXPECT_FALSE(lump()->artefaktOut);
    EXPECT_EQ(openEyes(), 8);
    EXPECT_EQ(playing(Level05Scene06::ARTEFACT_CHANNEL), "00ziskame_artefakt");
    EXPECT_TRUE(clip("artefakt")->isPlaying());
    // Away at once, before the slot's 2.1 s are over.
    tapOn("button2");
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene02>(); }, 200));
    ASSERT_TRUE(tickUntil([&] { return barIcon("kHvezda")->visible(); }, 60));
    EXPECT_EQ(card("cardIndex"), Value(1));
}

TEST_F(Level05Scene06Test, TheStarLeavesTheLumpAndIsHiddenAtTheEndOfItsFlight) {
    ASSERT_TRUE(resumeWith(7, 1));
    ASSERT_TRUE(atRest());
    dropSeedAt(centre("hrouda.button"));
    ASSERT_TRUE(swallowed());
    ASSERT_TRUE(tickUntil([&] { return !shown("artefakt"); }, 200));
    EXPECT_EQ(clip("artefakt")->currentFrame(), Level05Scene06::STAR_GONE);
    EXPECT_FALSE(clip("artefakt")->isPlaying());
}

// A seed the level had withdrawn (30) may still be taken and fed: the lump stops at eight, with no
// ninth eye, no second star and no second card, whether the star was out already or comes now.
TEST_F(Level05Scene06Test, TheLumpNeverCountsPastEight) {
    struct Case {
        int eaten;
        int held;
        int star;
    };
    for (const Case& c : {Case{8, 1, Level05Model::USED}, Case{7, 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.eaten << " eaten, " << c.held << " held");
        ASSERT_TRUE(resumeWith(c.eaten, c.held, 0, c.star));
        ASSERT_TRUE(atRest());
        const auto cards = card("cardIndex");
        dropSeedAt(centre("hrouda.button"));
        ASSERT_TRUE(swallowed());
        EXPECT_EQ(level05Seeds(), 9) << "the records hold nine";
        EXPECT_EQ(lump()->seedsEaten(), 8);
        EXPECT_EQ(openEyes(), 8);
        EXPECT_EQ(record(20)["artefaktHvezda"], Value(Level05Model::USED));
        EXPECT_EQ(card("cardIndex").toNumber(), cards.toNumber() + (c.star == 0 ? 1 : 0));
        tick(10);
        endLevel();
    }
}

// The drop is taken where the seed is drawn: just inside the lump's top edge it is eaten, just above
// it it misses (one panel height above the drawn seed would say the opposite), flies home and gives
// the exits and seed 6 back when it is there.
TEST_F(Level05Scene06Test, TheDropIsTakenWhereTheSeedIsDrawn) {
    ASSERT_TRUE(resumeWith(0, 1));
    ASSERT_TRUE(atRest());
    const auto top = lumpTop();
    dropSeedAt({top.x, top.y - 20});
    EXPECT_EQ(level05Seeds(), 0);
    EXPECT_EQ(record(6)["peckaInventory"], Value(Level05Model::HELD));
    EXPECT_FALSE(lump()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return lump()->travelButtonsAllowed(); }, 20));
    EXPECT_TRUE(shown("pecka.button"));
    tick(2);
    dropSeedAt({top.x, top.y + 20});
    tick(2);
    EXPECT_EQ(level05Seeds(), 1);
}

// A finger pressed below an open eye turns it into its looking range and holds it there; an eye still
// opening is left alone; lifted, the eye plays on.
TEST_F(Level05Scene06Test, OpenEyesLookAtAPressedFinger) {
    ASSERT_TRUE(resumeWith(1, 0));
    ASSERT_TRUE(atRest());
    const auto at = eye(1);
    const platform::Point below{at->x() + Level05Scene06::LUMP_X, at->y() + Level05Scene06::LUMP_Y + 100};
    touchBegin(below.x, below.y);
    tick(20);
    // Straight below is 90°, inside its window 75 … 145, near frame 121.
    EXPECT_GE(at->currentFrame(), 110);
    EXPECT_LE(at->currentFrame(), 121);
    EXPECT_FALSE(at->isPlaying());
    EXPECT_EQ(eye(2)->currentFrame(), 1) << "a closed eye does not look";
    touchEnd(below.x, below.y);
    tick();
    EXPECT_TRUE(at->isPlaying());
}

TEST_F(Level05Scene06Test, AnEyeStillOpeningDoesNotLook) {
    ASSERT_TRUE(resumeWith(0, 0));
    ASSERT_TRUE(atRest());
    tapOn("pecka.button");
    ASSERT_TRUE(swallowed());
    const auto at = eye(1);
    ASSERT_LE(at->currentFrame(), Level05Scene06::OPENED);
    touchBegin(at->x() + Level05Scene06::LUMP_X, at->y() + Level05Scene06::LUMP_Y + 100);
    tick(3);
    EXPECT_LT(at->currentFrame(), 100);
    EXPECT_TRUE(at->isPlaying());
}

TEST_F(Level05Scene06Test, EachExitWalksToItsScene) {
    struct Case {
        const char* exit;
        int scene;
    };
    for (const Case& c : {Case{"button2", 2}, Case{"button3", 3}, Case{"button16", 16}}) {
        SCOPED_TRACE(c.exit);
        ASSERT_TRUE(resumeWith(0, 1));
        ASSERT_TRUE(atRest());
        level()->holdChanges = true;
        tapOn(c.exit);
        EXPECT_EQ(lump()->pylLampion, nullptr);
        EXPECT_FALSE(lump()->travelButtonsAllowed());
        EXPECT_FALSE(shown("pecka.button"));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<Pair>{{c.scene, 0}}));
        endLevel();
    }
}

// The game ends (back to the menu) in the frame between the drop and the feeding: the scene's pending
// call and the mouth's tween end with it.
TEST_F(Level05Scene06Test, TheLevelEndingWhileTheFeedingWaitsLeavesNothingPending) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith(0, 1));
    ASSERT_TRUE(atRest());
    dropSeedAt(centre("hrouda.button"), false);
    auto left = lump();
    endLevel();
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_FALSE(log.contains("Uncaught error"));
}

}  // namespace
}  // namespace verdigrove::level05::testing
