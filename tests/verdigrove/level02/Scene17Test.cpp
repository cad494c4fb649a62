// Scene 17: the ghost's progress on entry, its tap windows, the eggs, the hatching, the key and the
// cheer, the exit and the auto slot, on the scene's movie.
#include <gtest/gtest.h>

#include <string>

#include "ForestSceneTest.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/entities/Scene17Duch.h"
#include "verdigrove/level02/scenes/Level02Scene17.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene17;

class Scene17Test : public ForestSceneTest {
  protected:
    // Resumes the game in scene 17 after writing the ghost's progress into record 18 and the key
    // flag into record 17, so each test starts from a known save. `keyFound` defaults to false,
    // meaning the key is not yet taken.
    std::shared_ptr<Level02Scene17> enter17(int duchState, bool keyFound = false) {
        // The lambda captures both arguments by value and edits the saved records that the resumed
        // scene then reads.
        return resumeIn<Level02Scene17>(17, [=](Records& r) {
            r[18]["duchState"] = duchState;
            r[17]["keyFound"] = keyFound;
        });
    }
    std::shared_ptr<platform::MovieClip> ghost() const { return clip("duch"); }
    int ghostLabel(const std::string& label) const { return childLabel("duch", label); }
    // The ghost's progress is read from record 18 even here in scene 17.
    int state() const { return record(18)["duchState"].toInt(); }
    // At rest means the main movie stands on "17-rozcesti". Several tests wait for that frame
    // before they expect the exits to be armed.
    bool atRest() const { return movie()->currentFrame() == frameOf("17-rozcesti"); }
    bool exitsOpen() const { return scene<Level02Scene17>()->travelButtonsAllowed(); }
    // From the idle loop: a tap on the ghost once its clip stands on `frame`.
    void tapGhostAt(int frame) {
        // Waits for the idle clip to reach `frame`, giving up after 200 ticks, and only then taps
        // the ghost's button.
        ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == frame; }, 200));
        tapOn("duch.button");
    }
    // From the idle loop to the eggs, by a tap in the first window.
    void flyToTheEggs() {
        // Frame 10 lies in the first window, the one whose approach starts at "ptak04-A" in the
        // window table, so the tap is expected to set progress 3.
        tapGhostAt(10);
        ASSERT_EQ(state(), 3);
        // Waits for the approach to reach "ptak04-Dend", where the ghost settles by the eggs. The
        // extra tick lets the scene handle that frame.
        ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("ptak04-Dend"); }, 60));
        tick();
    }
    // Taps the second egg and waits at most 60 ticks for "animationEnd", the close of the
    // hatching, plus one tick.
    void hatch() {
        tapOn("duch.vejce02");
        ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("animationEnd"); }, 60));
        tick();
    }
};

// The ghost on entry by its progress: where its clip stands, the forest's mix after the fades
// (channels 7 … 10) and the progress a few seconds later (the figure gone from the waiting eggs).
struct Entry17 {
    // Progress written into record 18 before entry.
    int duchState;
    // Expected visibility of the ghost clip right after entry.
    bool shown;
    const char* standsAt;  // a label of the ghost's clip, or null for the idle loop
    // Expected volumes of channels 7, 8, 9 and 10, in that order, 4.5 seconds after entry.
    double layers[4];
    // Expected progress 4.5 seconds after entry. Rows 3 and 4 move on to 6 by then.
    int stateLater;
};

class Scene17EntryTest : public Scene17Test, public ::testing::WithParamInterface<Entry17> {};

TEST_P(Scene17EntryTest, TheGhostStandsAndTheForestMixesByItsProgress) {
    const Entry17& c = GetParam();
    enter17(c.duchState);
    EXPECT_EQ(ghost()->visible(), c.shown);
    const int frame = ghost()->currentFrame();
    // With a label, the clip may stand on it or up to three frames past it. Without one, it must
    // be before "gotoStart", inside the idle loop.
    if (c.standsAt) {
        EXPECT_GE(frame, ghostLabel(c.standsAt));
        EXPECT_LE(frame, ghostLabel(c.standsAt) + 3);
    } else {
        EXPECT_LT(frame, ghostLabel("gotoStart"));
    }
    // After 4.5 seconds of game time every row expects channel 6 silent and the fades done.
    advance(4.5);
    EXPECT_NEAR(volume(6), 0, 1e-9);
    // Channel 7 maps to `layers[0]`. For row 3, channels 7 through 10 should read 0.5, 0.5, 0.5
    // and 0.25. The streamed channel names the failing one.
    for (int channel = 7; channel <= 10; ++channel)
        EXPECT_NEAR(volume(channel), c.layers[channel - 7], 1e-9) << channel;
    EXPECT_EQ(state(), c.stateLater);
}

// Rows 0 and 1 keep the ghost hidden on "animationEnd". Row 2 is the idle loop at the full mix.
// Rows 3 and 4 stand in or at the end of the approach and reach 6. Row 5 is hatched and stays 5.
// Row 6 is already at the eggs with the figure gone.
INSTANTIATE_TEST_SUITE_P(ByGhostProgress, Scene17EntryTest,
                         ::testing::Values(Entry17{0, false, "animationEnd", {0.5, 0.25, 0.5, 0}, 0},
                                           Entry17{1, false, "animationEnd", {0.5, 0.25, 0.5, 0}, 1},
                                           Entry17{2, true, nullptr, {1, 1, 1, 1}, 2},
                                           Entry17{3, true, "ptak04-D", {0.5, 0.5, 0.5, 0.25}, 6},
                                           Entry17{4, true, "ptak04-Dend", {0.5, 0.5, 0.5, 0.25}, 6},
                                           Entry17{5, true, "animationEnd", {0.5, 0.5, 0.5, 0.5}, 5},
                                           Entry17{6, true, "ptak04-Dend", {0.5, 0.5, 0.5, 0.25}, 6}));

// A tap in each window sends the ghost by that window's approach to its eggs; between the windows
// a tap does nothing.
struct Window17 {
    // Frame of the ghost's idle clip on which the tap is made.
    int tapFrame;
    const char* approach;  // null: outside every window
};

class Scene17WindowTest : public Scene17Test, public ::testing::WithParamInterface<Window17> {};

TEST_P(Scene17WindowTest, OnlyATapInsideAWindowSendsTheGhostToItsEggs) {
    const Window17& c = GetParam();
    enter17(2);
    // Progress 2 is the idle loop, the only state the windows are tested from.
    tapGhostAt(c.tapFrame);
    // Outside a window, the progress stays 2, the exits stay armed, and the clip stays at or
    // before "gotoStart".
    if (!c.approach) {
        EXPECT_EQ(state(), 2);
        EXPECT_TRUE(exitsOpen());
        EXPECT_LE(ghost()->currentFrame(), ghostLabel("gotoStart"));
        return;
    }
    // Inside a window, the progress becomes 3 and the exits are disarmed while the ghost flies.
    // The clip is expected within ten frames of that window's approach label.
    EXPECT_EQ(state(), 3);
    EXPECT_FALSE(exitsOpen());
    EXPECT_GE(ghost()->currentFrame(), ghostLabel(c.approach));
    EXPECT_LT(ghost()->currentFrame(), ghostLabel(c.approach) + 10);
    // Two ticks after the approach ends on "ptak04-Dend", the progress is 4, the ghost has
    // stopped, the exits are armed again, and the inner figure "duch.duch" is fully opaque.
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("ptak04-Dend"); }, 60));
    tick(2);
    EXPECT_EQ(state(), 4);
    EXPECT_FALSE(ghost()->isPlaying());
    EXPECT_TRUE(exitsOpen());
    EXPECT_DOUBLE_EQ(clip("duch.duch")->alpha(), 1);
}

// Frames 10, 40 and 90 fall in windows A, B and C. Frames 28, 65 and 107 fall between or after
// them.
INSTANTIATE_TEST_SUITE_P(Windows, Scene17WindowTest,
                         ::testing::Values(Window17{10, "ptak04-A"}, Window17{28, nullptr},
                                           Window17{40, "ptak04-B"}, Window17{65, nullptr},
                                           Window17{90, "ptak04-C"}, Window17{107, nullptr}));

TEST_F(Scene17Test, TheEggsHatchTheKeyIsTakenAndThePartyCheersASecondLater) {
    enter17(2);
    flyToTheEggs();
    // Card count before the hatching, so the test can check that exactly one card is added.
    const int cards = global()["cardIndex"].toInt();
    // Tapping any egg at the eggs sets progress 5 and keeps the exits disarmed until the hatching
    // ends.
    tapOn("duch.vejce01");
    EXPECT_EQ(state(), 5);
    EXPECT_FALSE(exitsOpen());
    // Each stage waits a bounded number of ticks for its label, then checks the sound started
    // there: channel 11 at "prd1", then channel 15 at "redkvicak1".
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("prd1"); }, 20));
    EXPECT_EQ(playing(11), "scene17vyprdnuti_vajicka_vazka");
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("redkvicak1"); }, 20));
    EXPECT_EQ(playing(15), "scene17vylihnuti_z_vajicka_redkvicky");
    // The white bird comes before the key lies in the nest: the card, and nothing to stop yet.
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("ptak-bily"); }, 30));
    // At "ptak-bily" the "strasidylko" card count has risen by one and "duch.klic" does not exist
    // yet.
    EXPECT_EQ(card("strasidylko").toInt(), cards + 1);
    EXPECT_EQ(child("duch.klic"), nullptr);
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("klicSound"); }, 20));
    EXPECT_EQ(playing(15), "scene17cinknuti_klice_do_hnizda");
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("animationEnd"); }, 20));
    // Two ticks past "animationEnd", the ghost is stopped and the exits are armed. The card count
    // is still `cards + 1`, so the close of the hatching adds no second card.
    tick(2);
    EXPECT_FALSE(ghost()->isPlaying());
    EXPECT_TRUE(exitsOpen());
    EXPECT_EQ(global()["cardIndex"].toInt(), cards + 1);

    // The key clip waits on frame 1. Tapping "duch.klicButton" sets `keyFound` in record 17,
    // raises the level's key count to 1, plays on channel 13 and disarms the exits.
    auto key = clip("duch.klic");
    EXPECT_EQ(key->currentFrame(), 1);
    tapOn("duch.klicButton");
    EXPECT_TRUE(record(17)["keyFound"].toBoolean());
    EXPECT_EQ(level()->keysFound(), 1);
    EXPECT_EQ(playing(13), "ziskaji_klic_tesne_pred_juchu");
    EXPECT_FALSE(exitsOpen());
    // The key clip plays to `KEY_REST_FRAME` and is still there three ticks later, while the main
    // movie has not yet reached "juchu".
    ASSERT_TRUE(tickUntil([&] { return key->currentFrame() == entities::Scene17Duch::KEY_REST_FRAME; }, 20));
    tick(3);
    EXPECT_EQ(key->currentFrame(), entities::Scene17Duch::KEY_REST_FRAME);
    EXPECT_LT(movie()->currentFrame(), frameOf("juchu"));

    // One more second brings the cheer: the main movie at or past "juchu", "juchu" on channel 18
    // and a new sound on channel 13. Then the movie returns to rest and the exits open.
    advance(1);
    EXPECT_GE(movie()->currentFrame(), frameOf("juchu"));
    EXPECT_EQ(playing(18), "juchu");
    EXPECT_EQ(playing(13), "splnen_ukol_s_klicem");
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 40));
    tick();
    EXPECT_TRUE(exitsOpen());

    // The exit armed again after the cheer leaves once.
    level()->holdChanges = true;
    tapOn("button16");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    // The 20 extra ticks let a possible second change appear. Exactly one change, (16, 0), is
    // expected.
    tick(20);
    ASSERT_EQ(level()->heldChanges.size(), 1u);
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(16, 0));
}

TEST_F(Scene17Test, TheFigureGoneFromTheWaitingEggsNeverUndoesTheHatching) {
    enter17(2);
    flyToTheEggs();
    auto figure = clip("duch.duch");
    // Waits until the figure has reached frame 20, partway through going from the waiting eggs,
    // and taps the third egg then.
    ASSERT_TRUE(tickUntil([&] { return figure->currentFrame() >= 20; }, 40));
    tapOn("duch.vejce03");
    ASSERT_EQ(state(), 5);
    // The figure stops on its last frame during the hatching; the hatched eggs stay hatched.
    ASSERT_TRUE(
        tickUntil([&] { return figure->currentFrame() == entities::Scene17Duch::FIGURE_GONE_FRAME; }, 40));
    tick(2);
    EXPECT_EQ(state(), 5);
    EXPECT_FALSE(figure->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return ghost()->currentFrame() == ghostLabel("animationEnd"); }, 40));
    tick();
    EXPECT_EQ(state(), 5);
}

TEST_F(Scene17Test, EggsLeftWaitingAreThereOnTheNextVisitWithoutTheGhostFigure) {
    enter17(2);
    flyToTheEggs();
    // Left untapped, the eggs wait until progress 6, with the figure on `FIGURE_GONE_FRAME`.
    ASSERT_TRUE(tickUntil([&] { return state() == 6; }, 60));
    EXPECT_EQ(clip("duch.duch")->currentFrame(), entities::Scene17Duch::FIGURE_GONE_FRAME);
    // On the next arrival from 16, the ghost clip starts on "ptak04-Dend" with the figure hidden
    // or transparent. After rest, an egg tap still hatches, setting 5 and playing the clip.
    arrive(17, 16);
    EXPECT_EQ(ghost()->currentFrame(), ghostLabel("ptak04-Dend"));
    tick();
    auto figure = clip("duch.duch");
    EXPECT_TRUE(!figure->visible() || figure->alpha() == 0);
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    tapOn("duch.vejce02");
    EXPECT_EQ(state(), 5);
    EXPECT_TRUE(ghost()->isPlaying());
}

TEST_F(Scene17Test, AHatchedNestOffersTheKeyAgainWithoutASecondCard) {
    // Card and card count preset to 3, so entering a hatched nest must leave the count at 3 while
    // the key is still shown and takeable.
    global()["strasidylko"] = 3;
    global()["cardIndex"] = 3;
    enter17(5);
    tick();
    EXPECT_EQ(global()["cardIndex"].toInt(), 3);
    EXPECT_TRUE(clip("duch.klic")->visible());
    tapOn("duch.klicButton");
    EXPECT_TRUE(record(17)["keyFound"].toBoolean());
}

TEST_F(Scene17Test, ATakenKeyIsGoneOnTheNextVisit) {
    // With the key already taken, its clip is hidden. Its button plays nothing on channel 13 and
    // leaves the exits armed.
    enter17(5, true);
    tick();
    EXPECT_FALSE(clip("duch.klic")->visible());
    tapOn("duch.klicButton");
    EXPECT_EQ(playing(13), "");
    EXPECT_TRUE(exitsOpen());
}

TEST_F(Scene17Test, TheExitTapDisarmsTheGhostAndTheBirdsBeforeTheWalkOut) {
    enter17(5);
    tick();
    level()->holdChanges = true;
    tapOn("button16");
    // Right after the exit tap, the key button and "ptak01" are hidden, and a tap on "ptak04" no
    // longer starts it. `keyFound` stays false through the walk-out.
    EXPECT_FALSE(child("duch.klicButton")->visible());
    EXPECT_FALSE(clip("ptak01")->visible());
    tapOn("ptak04.button");
    EXPECT_FALSE(clip("ptak04")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_FALSE(record(17)["keyFound"].toBoolean());
}

TEST_F(Scene17Test, ArrivingFrom16HidesThreeBirdsUntilThePartyStands) {
    resume(16);
    // Arriving from 16 marks record 17 visited, keeps the exits disarmed and hides "ptak01",
    // "ptak02" and "ptak06" until the crossroads frame. Then all three are shown.
    arrive(17, 16, 0, [](Records& r) { r[18]["duchState"] = 2; });
    EXPECT_TRUE(record(17)["visited"].toBoolean());
    EXPECT_FALSE(exitsOpen());
    for (const char* bird : {"ptak01", "ptak02", "ptak06"})
        EXPECT_FALSE(clip(bird)->visible()) << bird;
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    EXPECT_TRUE(exitsOpen());
    for (const char* bird : {"ptak01", "ptak02", "ptak06"})
        EXPECT_TRUE(clip(bird)->visible()) << bird;
}

TEST_F(Scene17Test, ResumingFromTheAutoSlotShowsTheSameState) {
    enter17(2);
    flyToTheEggs();
    hatch();
    const int cards = global()["cardIndex"].toInt();
    tapOn("button16");
    // Leaves by "button16" and waits up to 200 ticks until scene 17 is gone and the next scene has
    // entered, so the auto slot holds the hatched state.
    ASSERT_TRUE(tickUntil([&] { return scene<Level02Scene17>() == nullptr && entered(); }, 200));

    // Resets the world model, reattaches the root application, loads the auto slot and starts
    // level 2 again. The progress must read back as 5 and the card count unchanged.
    core::WorldModel::resetInstance();
    core::WorldModel::instance()->rootApplication = root;
    core::DataSaver::instance()->loadAutoSlot();
    level_ = startLevel02<VisitLevel02>();
    ASSERT_TRUE(level_);
    EXPECT_EQ(global()["cardIndex"].toInt(), cards);
    arrive(17, 16);
    EXPECT_EQ(state(), 5);
    ASSERT_TRUE(tickUntil([&] { return atRest(); }, 60));
    tick();
    // After the reload, the ghost ends on "animationEnd" without adding a card, and the key can
    // still be taken.
    EXPECT_EQ(ghost()->currentFrame(), ghostLabel("animationEnd"));
    EXPECT_EQ(global()["cardIndex"].toInt(), cards);
    tapOn("duch.klicButton");
    EXPECT_TRUE(record(17)["keyFound"].toBoolean());
}

}  // namespace
}  // namespace verdigrove::level02::testing
