// Scene 6 on its real movie: the first arrival with its chapter checkpoint, the bird's reactions as
// the feathers come in, the finale and its card, the exits to scene 8 and to level 2, the resumed
// saves, and the bird's timed steps when the scene goes away while they are pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneVisitSupport.h"
#include "SkipButtonMenu.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level01/scenes/Level01Scene06.h"

namespace verdigrove::level01::testing {
namespace {

using scenes::Level01Scene06;

// Fixture for scene 6; besides the shared visit helpers it installs a skip button menu so tests
// can check that entering the scene hides it.
class Scene06Test : public SceneVisitTest {
  protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        // Installed after the base SetUp because it needs the root that SetUp creates.
        menu = SkipButtonMenu::install(*root);
    }

    int frameOf(const std::string& label) const { return level_->currentScene->labels()->frame(label); }
    // Exact equality: a frame past the label does not count as being at it.
    bool atFrame(const std::string& label) const { return movie()->currentFrame() == frameOf(label); }
    // The bird waits in its normal state: `found` feathers found, `onBird` of them on it.
    std::shared_ptr<Level01Scene06> normal(int found, int onBird, const Prepare& more = {}) {
        // Resumes into scene 6 mid quest: the first `found` feather flags are set in order, so
        // found must be 0 to 3 to stay within keys.
        resume(6, [&](Records& r) {
            r[0]["objectives"] = "feathers";
            const char* keys[] = {"pirko01Found", "pirko02Found", "pirko03Found"};
            for (int i = 0; i < found; ++i)
                r[6][keys[i]] = true;
            r[6]["pirkoOnPtak"] = onBird;
            // Runs last so a test can override any value set above, as the save tests do with
            // levelDone and objectives.
            if (more) more(r);
        });
        auto s = scene<Level01Scene06>();
        // At most 10 frames, since a resumed scene skips the walk-in.
        if (s) tickUntil([&] { return s->travelButtonsAllowed(); }, 10);
        return s;
    }
    // Slot n is the child "ptak.pirkoN" of the bird; alpha 1 means the feather is drawn and 0
    // means the slot is empty.
    double slotAlpha(int slot) const { return child(platform::cat("ptak.pirko", slot))->alpha(); }
    // Runs frames until the scene is back in its normal state (its exits allowed again).
    bool backToNormal(const std::shared_ptr<Level01Scene06>& s) {
        // Both conditions together mark the rest state, since the exits alone could come back on
        // another frame.
        return tickUntil([&] { return s->travelButtonsAllowed() && atFrame("06-z-08-do-06end"); });
    }

    std::shared_ptr<SkipButtonMenu> menu;
};

TEST_F(Scene06Test, TheFirstArrivalWritesTheCheckpointAndOpensTheFeatherQuest) {
    // Set visible first so that the scene hiding it on entry can be observed.
    menu->visible = true;
    platform::LogCapture log;
    // Entry as an automatic arrival: not travelling but auto-travelling, which is how the
    // chapter's first visit looks.
    resume(6, [](Records& r) {
        r[0]["partyTraveling"] = false;
        r[0]["partyAutoTraveling"] = true;
    });
    auto s = scene<Level01Scene06>();
    ASSERT_TRUE(s);
    EXPECT_FALSE(menu->visible) << "the skip button goes on every entry";
    // The checkpoint goes both to slot 0 and to the automatic slot.
    EXPECT_TRUE(core::DataSaver::instance()->hasSlot(0));
    EXPECT_TRUE(core::DataSaver::instance()->hasAutoSlot());
    EXPECT_FALSE(child("ptak")->visible());
    EXPECT_FALSE(child("sipkaGotoBlik")->visible());
    EXPECT_EQ(playing(15), "scene06prilet_brambory");
    EXPECT_TRUE(sounds()->loopedMusic());
    // The entry music handler must log exactly once for this arrival.
    EXPECT_EQ(countLines(log, " 6 enterMusicHandler partyAutoTraveling"), 1u);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_DOUBLE_EQ(slotAlpha(slot), 0);

    // The quest opens partway through the arrival, while partyAutoTraveling is still set.
    ASSERT_TRUE(tickUntil([&] { return record(0)["objectives"].toString() == "feathers"; }));
    EXPECT_EQ(countLines(log, "IIII inventoryOpen:2"), 1u);
    EXPECT_TRUE(record(0)["partyAutoTraveling"].toBoolean()) << "still arriving";
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    // The start's end step runs once, and only then do the travel flags swap and the bird and
    // arrow appear.
    EXPECT_EQ(countLines(log, "fStartEnd"), 1u);
    EXPECT_FALSE(record(0)["partyAutoTraveling"].toBoolean());
    EXPECT_TRUE(record(0)["partyTraveling"].toBoolean());
    EXPECT_TRUE(atFrame("06-z-08-do-06end"));
    EXPECT_TRUE(child("ptak")->visible());
    EXPECT_TRUE(child("sipkaGotoBlik")->visible());
    EXPECT_TRUE(level_->inventoryEnabled);
}

// One row of the feather table: the starting counts, what a tap on the bird should store and when
// its timed steps should start, in seconds after the tap.
struct Reaction {
    const char* name;
    int found;
    int onBird;
    // pirkoOnPtak right after the tap, the reaction and when it starts (negative: the finale).
    int onBirdAfter;
    // Reaction number n selects the label "06-brambora-n-pirka"; a negative value selects
    // "06-finale".
    int reaction;
    double reactionAt;
    // When slots 1, 2, 3 are filled (negative: not by this tap).
    double slotAt[3];
};

// Slot k always fills 0.3 * (k - 1) s after the tap, whichever feathers are new: "twoNew" (2
// found, 0 on the bird) fills slot 1 at 0, slot 2 at 0.3 and starts reaction 3 at 0.6, while
// "secondFeather" fills only slot 2 at 0.3 and still reacts at 0.6. Rows with nothing new react at
// once; the third feather's finale waits until 1.0.
const Reaction REACTIONS[] = {
    {"none", 0, 0, 0, 1, 0, {-1, -1, -1}},
    {"firstFeather", 1, 0, 1, 2, 0.5, {0, -1, -1}},
    {"oneAgain", 1, 1, 1, 2, 0, {-1, -1, -1}},
    {"twoNew", 2, 0, 2, 3, 0.6, {0, 0.3, -1}},
    {"secondFeather", 2, 1, 2, 3, 0.6, {-1, 0.3, -1}},
    {"twoAgain", 2, 2, 2, 3, 0, {-1, -1, -1}},
    {"lastFeather", 3, 2, 3, -1, 1.0, {-1, -1, 0.6}},
    {"allAtOnce", 3, 0, 3, -1, 1.0, {0, 0.3, 0.6}},
};

// Runs the same test once for each row of REACTIONS.
class Scene06ReactionTest : public Scene06Test, public ::testing::WithParamInterface<Reaction> {};

TEST_P(Scene06ReactionTest, TheBirdTakesTheNewFeathersThenReacts) {
    const Reaction& c = GetParam();
    auto s = normal(c.found, c.onBird);
    ASSERT_TRUE(s);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_DOUBLE_EQ(slotAlpha(slot), slot <= c.onBird ? 1 : 0) << "slot " << slot;
    // Player time in seconds, taken just before the tap so every step time is measured from it.
    const double start = platform::Player::instance().time();
    tapOn("ptakButton");
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_EQ(record(6)["pirkoOnPtak"].toInt(), c.onBirdAfter);
    // The quest bar closes only when all three feathers are found, whatever is already on the
    // bird.
    EXPECT_EQ(record(0)["objectives"].toString(), c.found == 3 ? "none" : "feathers");

    // Follow the timed steps frame by frame.
    std::vector<double> filledAt(3, -1);
    double reactedAt = -1;
    const std::string label =
        c.reaction > 0 ? platform::cat("06-brambora-", c.reaction, "-pirka") : std::string("06-finale");
    // Polls frame by frame until the reaction shows up; 60 frames at 25 per second is 2.4 s, well
    // past the latest step at 1.0 s.
    for (int i = 0; i < 60 && reactedAt < 0; ++i) {
        const double now = platform::Player::instance().time() - start;
        for (int slot = 1; slot <= 3; ++slot) {
            // A slot counts as filled when its "ptak.cinkN" clip is seen playing, and only the
            // first such frame is kept.
            if (filledAt[slot - 1] < 0 && clip(platform::cat("ptak.cink", slot))->isPlaying())
                filledAt[slot - 1] = now;
        }
        // The reaction counts as started once the movie is inside the label's range, from its
        // label up to its "end" label.
        if (movie()->currentFrame() >= frameOf(label) && movie()->currentFrame() < frameOf(label + "end"))
            reactedAt = now;
        tick();
    }
    // Steps are seen on the frame after they happen (the tap itself takes two frames).
    const double frame = 1.0 / 25;
    ASSERT_GE(reactedAt, 0) << label << " never started";
    // The tolerance is 2.5 frames, 0.1 s at 25 frames per second, for the frame lag and the
    // two-frame tap.
    EXPECT_NEAR(reactedAt, c.reactionAt, 2.5 * frame + 1e-9);
    for (int slot = 1; slot <= 3; ++slot) {
        if (c.slotAt[slot - 1] < 0) {
            EXPECT_LT(filledAt[slot - 1], 0) << "slot " << slot;
        } else {
            EXPECT_NEAR(filledAt[slot - 1], c.slotAt[slot - 1], 2.5 * frame + 1e-9) << "slot " << slot;
        }
    }
    // The bird is hidden while it reacts or while the finale plays.
    EXPECT_FALSE(child("ptak")->visible());
    if (c.reaction > 0) {
        EXPECT_EQ(playing(8), "scene06pokus_odletet");
        ASSERT_TRUE(backToNormal(s));
        EXPECT_TRUE(child("ptak")->visible());
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_DOUBLE_EQ(slotAlpha(slot), slot <= c.onBirdAfter ? 1 : 0) << "slot " << slot;
    } else {
        EXPECT_EQ(playing(3), "FINALE");
    }
}

// Test names come from the row names, such as Feathers/Scene06ReactionTest.lastFeather.
INSTANTIATE_TEST_SUITE_P(Feathers, Scene06ReactionTest, ::testing::ValuesIn(REACTIONS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene06Test, TheHudFeatherBarActsAsTheBirdAndEndsTheQuestBar) {
    auto s = normal(3, 2);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->travelButtonsAllowed());
    // The bar is opened (slid down onto the stage) as a tap on its corner does.
    level_->inventoryOpen = 1;
    tick(6);
    auto bar = level_->objectivesSprite->getChildByName("feathersButton");
    ASSERT_TRUE(bar);
    // Bounds are taken in stage coordinates so the tap lands on the middle of the drawn button.
    auto bounds = bar->getBounds(&platform::Player::instance().stage());
    platform::LogCapture log;
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_EQ(record(0)["objectives"].toString(), "none");
    EXPECT_EQ(countLines(log, "IIII inventoryOpen:2"), 1u);
    EXPECT_FALSE(s->travelButtonsAllowed());
    EXPECT_EQ(record(6)["pirkoOnPtak"].toInt(), 3);
    // 1.05 s is just past the finale's start at 1.0 s after the tap.
    advance(1.05);
    EXPECT_EQ(playing(3), "FINALE");
}

TEST_F(Scene06Test, TheLastFeatherPlaysTheFinaleAndTheLevelExitLoadsLevel2) {
    auto s = normal(3, 2);
    ASSERT_TRUE(s);
    tapOn("ptakButton");
    advance(1.0);
    EXPECT_EQ(playing(3), "FINALE");
    // The finale replaces the looped music.
    EXPECT_FALSE(sounds()->loopedMusic());
    ASSERT_TRUE(tickUntil([&] { return s->travelButtonsAllowed(); }));
    EXPECT_TRUE(atFrame("06-finaleend"));
    EXPECT_TRUE(record(0)["levelDone"].toBoolean());
    // The finale gives the "vtak" card the first index, 1, and makes it the last card.
    EXPECT_EQ(card("vtak").toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "vtak");

    // Only the way to level 2 is live now.
    platform::LogCapture log;
    // After the finale the bird and the way to scene 8 are dead: the movie stays on the end frame
    // and no scene change is logged.
    tapOn("ptakButton");
    tapOn("button8");
    EXPECT_TRUE(atFrame("06-finaleend"));
    EXPECT_TRUE(sceneChanges(log).empty());

    tapOn("level02Button");
    EXPECT_GE(movie()->currentFrame(), frameOf("exit"));
    EXPECT_FALSE(child("ptak")->visible());
    EXPECT_EQ(playing(16), "chozeni");
    // The level id moves to 2 only when the exit's end step logs, which the next wait shows.
    EXPECT_EQ(global()["currentLevelId"].toInt(), 1) << "level 2 only at the end of the walk";
    ASSERT_TRUE(tickUntil([&] { return countLines(log, "fexit") == 1; }));
    EXPECT_EQ(global()["currentLevelId"].toInt(), 2);
    EXPECT_TRUE(record(0)["levelDone"].toBoolean());
    // Up to 100 frames for the old level to be destroyed, and its card is still held.
    ASSERT_TRUE(tickUntil([&] { return countLines(log, "L01 destroy") == 1; }, 100));
    EXPECT_EQ(card("vtak").toInt(), 1);
}

// With all feathers found but none on the bird, the way to level 2 first walks to the bird, puts
// all three on it and plays the finale, with no scene change.
TEST_F(Scene06Test, TheWayToLevel2BeforeTheFinaleWalksToTheBird) {
    auto s = normal(3, 0);
    ASSERT_TRUE(s);
    platform::LogCapture log;
    tapOn("level02Button");
    EXPECT_GE(movie()->currentFrame(), frameOf("06-vychod01"));
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return record(6)["pirkoOnPtak"].toInt() == 3; }));
    EXPECT_TRUE(atFrame("06-vychod01end"));
    EXPECT_EQ(record(0)["objectives"].toString(), "feathers") << "only the bird's tap ends the quest bar";
    advance(1.05);
    EXPECT_EQ(playing(3), "FINALE");
    EXPECT_TRUE(sceneChanges(log).empty());
}

// Leaving for scene 8 clears the arrow flag in record 6 as well as hiding the arrow, so it stays
// off on later visits.
TEST_F(Scene06Test, TheWayToScene8EndsTheArrowForGood) {
    auto s = normal(0, 0);
    ASSERT_TRUE(s);
    EXPECT_TRUE(child("sipkaGotoBlik")->visible());
    platform::LogCapture log;
    tapOn("button8");
    EXPECT_FALSE(record(6)["sipkaGotoBlik"].toBoolean());
    EXPECT_FALSE(child("sipkaGotoBlik")->visible());
    EXPECT_GE(movie()->currentFrame(), frameOf("06-z-06-do-08"));
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }));
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"8"});
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    tick(40);
    // Forty more frames after the change still log only one change, so the walk does not trigger a
    // second one.
    EXPECT_EQ(countPrefix(log, "LEVEL changeScene A"), 1u) << "one change for one walk";
}

// The finger is dragged onto button8 in 100-pixel steps with a frame between moves, ending the
// touch on the button.
TEST_F(Scene06Test, TheFingerOverTheExitToScene8EndsTheArrow) {
    auto s = normal(0, 0);
    ASSERT_TRUE(s);
    auto exit = centre("button8");
    touchBegin(exit.x - 200, exit.y);
    tick();
    touchMove(exit.x - 100, exit.y);
    tick();
    touchMove(exit.x, exit.y);
    tick();
    touchEnd(exit.x, exit.y);
    tick();
    EXPECT_FALSE(record(6)["sipkaGotoBlik"].toBoolean());
    EXPECT_FALSE(child("sipkaGotoBlik")->visible());

    // A later visit keeps it hidden.
    arrive(6, 8);
    ASSERT_TRUE(tickUntil([&] { return scene<Level01Scene06>()->travelButtonsAllowed(); }));
    EXPECT_FALSE(child("sipkaGotoBlik")->visible());
}

TEST_F(Scene06Test, ASaveAfterTheFinaleResumesInTheFinishedState) {
    // Card and index are preset to 4 so that any new award during the resume would show as a
    // change.
    global()["vtak"] = 4;
    global()["cardIndex"] = 4;
    // pirkoOnPtak 3 with levelDone set is the finished state: the scene rests on the finale's end
    // frame with the bird hidden.
    auto s = normal(3, 3, [](Records& r) {
        r[0]["levelDone"] = true;
        r[0]["objectives"] = "none";
    });
    ASSERT_TRUE(s);
    EXPECT_TRUE(atFrame("06-finaleend"));
    EXPECT_FALSE(child("ptak")->visible());
    EXPECT_EQ(card("vtak").toInt(), 4);
    EXPECT_EQ(global()["cardIndex"].toInt(), 4);
    platform::LogCapture log;
    tapOn("ptakButton");
    EXPECT_TRUE(atFrame("06-finaleend"));
    tapOn("level02Button");
    EXPECT_GE(movie()->currentFrame(), frameOf("exit"));
}

// With all three feathers on the bird but levelDone unset, the resume replays the finale and only
// its end marks the level done and awards the card.
TEST_F(Scene06Test, ASaveDuringTheFinalePlaysItAgain) {
    platform::LogCapture log;
    resume(6, [](Records& r) {
        r[0]["objectives"] = "none";
        for (const char* key : {"pirko01Found", "pirko02Found", "pirko03Found"})
            r[6][key] = true;
        r[6]["pirkoOnPtak"] = 3;
    });
    auto s = scene<Level01Scene06>();
    ASSERT_TRUE(s);
    EXPECT_GE(movie()->currentFrame(), frameOf("06-finale"));
    EXPECT_FALSE(child("ptak")->visible());
    EXPECT_EQ(playing(3), "FINALE");
    EXPECT_FALSE(sounds()->loopedMusic());
    ASSERT_TRUE(tickUntil([&] { return record(0)["levelDone"].toBoolean(); }));
    EXPECT_EQ(card("vtak").toInt(), 1);
}

// The bird's timed steps belong to the scene: a scene that goes away (the menu unloads the level
// meanwhile) must not fill slots, sound dings or start the finale afterwards.
TEST_F(Scene06Test, PendingStepsOfTheBirdEndWithTheScene) {
    // Each case taps the bird and then unloads: two new feathers with a reaction, all three with
    // the finale, one new feather with a reaction.
    struct Case {
        int found;
        int onBird;
    } cases[] = {{2, 0}, {3, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        auto s = normal(c.found, c.onBird);
        ASSERT_TRUE(s);
        tapOn("ptakButton");
        auto bird = clip("ptak");
        auto slot2 = clip("ptak.pirko2");
        platform::LogCapture log;
        // Unloading to the menu happens right after the tap, while the slot, ding and finale steps
        // are still pending.
        root->backToMenu();
        // Channels 3 and 15 are cleared so that finding them later can only mean a step ran after
        // the unload.
        for (int channel : {3, 15})
            sounds()->stopChannel(channel);
        // 1.5 s covers every pending step, the finale at 1.0 s being the latest.
        advance(1.5);
        EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
        EXPECT_FALSE(sounds()->hasChannel(15)) << "no ding after the scene";
        EXPECT_FALSE(sounds()->hasChannel(3)) << "no finale after the scene";
        // Slot 2 would have filled 0.3 s after the tap had its step run.
        EXPECT_DOUBLE_EQ(slot2->alpha(), 0);
        // The level is dropped and one frame run so the next case starts without it.
        level_.reset();
        tick();
    }
}

}  // namespace
}  // namespace verdigrove::level01::testing
