// House 13 on its real movie (data/04/4_13): the rest views and the penguins out by state; the
// arrivals, resumed in place and from the square; the snow maker's two fillings and the sledge by snow
// level; the pumpkin, the chicken and the coin; the igloo's taps, its drag (184 springs back, 185
// pulls the big penguin out) and the avalanche pull; the small penguins; the door; and the calls a
// scene left early must not make.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/entities/Scene13Snezidlo.h"
#include "verdigrove/level04/scenes/Level04Scene13.h"

namespace verdigrove::level04::testing {
namespace {

using core::MouseManager;
using entities::Scene13Snezidlo;
using scenes::Level04Scene13;

// Serves both as the scene id passed to resume and arrive and as the key of the house's own
// record; an arrival whose previous scene is also 13 is treated by these tests as a resume in
// place.
constexpr int HOUSE13 = 13;
// The whole flock out (there is no penguin 9).
const std::vector<int> kScene13Flock{1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

// ---- Pure rules ----

TEST(Scene13Rules, EachPenguinStateRestsOnItsView) {
    // The shown pairs send states 1 to 11 to the next-numbered view (1 to tucnak2, 5 to tucnak6,
    // 10 to tucnak11); 12 shares 11's view, 0 and 13 share D13-rozcesti03, and 14 or -1 get the
    // empty string.
    const std::vector<std::pair<int, std::string>> views = {
        {0, "D13-rozcesti03"}, {1, "tucnak2"},         {5, "tucnak6"}, {10, "tucnak11"}, {11, "tucnak12"},
        {12, "tucnak12"},      {13, "D13-rozcesti03"}, {14, ""},       {-1, ""}};
    // Each failure is streamed with its state, so a wrong pair names the state that broke.
    for (const auto& [state, view] : views)
        EXPECT_EQ(Level04Scene13::stateView(state), view) << state;
}

TEST(Scene13Rules, ThePenguinsOutFollowTheStateAndNoneIsNine) {
    using V = std::vector<int>;
    // States 1 and 2 both show only penguin 1, so not every state adds one; from state 9 the next
    // one out is 10, so no value 9 ever appears, and 11 and 13 both give the whole flock.
    const std::vector<std::pair<int, V>> out = {{0, {}},
                                                {1, {1}},
                                                {2, {1}},
                                                {3, {1, 2}},
                                                {5, {1, 2, 3, 4}},
                                                {9, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                {10, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
                                                {11, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
                                                {13, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}}};
    for (const auto& [state, penguins] : out)
        EXPECT_EQ(Level04Scene13::penguinsOut(state), penguins) << state;
}

TEST(Scene13Rules, TheStrainBandGrowsEvery30Units) {
    // The pairs fit d / 30 + 1 for every value listed, e.g. 119 / 30 = 3 gives band 4 and 149 / 30
    // = 4 gives band 5; the edges 29/30, 59/60 and 119/120 pin where each band starts.
    const std::vector<std::pair<int, int>> bands = {{0, 1},  {29, 1},  {30, 2},  {59, 2},
                                                    {60, 3}, {119, 4}, {120, 5}, {149, 5}};
    for (const auto& [d, band] : bands)
        EXPECT_EQ(Level04Scene13::strainBand(d), band) << d;
}

// ---- The house ----

class Level04Scene13Test : public Level04SceneTest {
  protected:
    // The running scene as the house; callers assert it is non-null right after a resume.
    std::shared_ptr<Level04Scene13> house() const { return scene<Level04Scene13>(); }
    // The igloo state that stateView and penguinsOut take, read from the house's record as an int.
    int state() const { return record(HOUSE13)["tucnaci"].toInt(); }
    // The chicken's progress is kept on record 1, not the house's record; these tests use 0 in the
    // pumpkin, 1 out, 2 and 3 for its later places and Level04Model::GONE once taken.
    int kure08() const { return record(1)["kure08"].toInt(); }
    // Checks tucnaciEnd.t<k> for each flock member in flock order, so the result compares directly
    // with the vectors of penguinsOut; penguin 9 is never looked for.
    std::vector<int> penguinsShown() const {
        std::vector<int> out;
        for (int k : kScene13Flock)
            if (shown(platform::cat("tucnaciEnd.t", k))) out.push_back(k);
        return out;
    }
    // Resumed in place with the records `prepare` leaves, scene changes held, a few frames run.
    void resumeIn(const Prepare& prepare = {}) {
        // The prepare edits the stored records before the scene is built, so the house enters
        // already at that state.
        ASSERT_NE(resume(HOUSE13, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        // With changes held, a door exit fills heldChanges instead of leaving the scene, which
        // lets the door test compare it with square().
        level()->holdChanges = true;
        // A few frames let the entry settle on its rest view before anything is checked.
        tick(3);
    }
    // The lower area reached (the pumpkin tapped earlier): `sanky` 1 and the chicken out.
    static Prepare below(int tucnaci, int kure08, int mince = 0) {
        // Snow level 2 is written too, so every lower-area resume also has the snow maker at its
        // last rest, and the card it gives comes with it.
        return [=](Records& r) {
            r.at(HOUSE13)["sanky"] = 1;
            r.at(HOUSE13)["snezidlo"] = 2;
            r.at(HOUSE13)["tucnaci"] = tucnaci;
            r.at(HOUSE13)["mince"] = mince;
            r.at(1)["kure08"] = kure08;
        };
    }
    // The finger in stage units for a point in game units.
    static platform::Point stagePoint(double x, double y) {
        // Game units are scaled by factor60 and shifted by dx/dy; e.g. game x 300 becomes 300 *
        // factor60 + dx on the stage.
        return {x * MouseManager::factor60 + MouseManager::dx, y * MouseManager::factor60 + MouseManager::dy};
    }
    // A finger on the igloo dragged `d` game units to the left (not lifted).
    void dragIgloo(double d) {
        // The drag starts at the igloo button's centre and moves left by d game units scaled to
        // stage units; a negative d moves right, and the finger stays down so the drag is still
        // live afterwards.
        const auto from = centre("igluButton");
        touchBegin(from.x, from.y);
        tick();
        touchMove(from.x - d * MouseManager::factor60, from.y);
        tick();
    }
    void lift() {
        // Only the release matters here; the tick after it lets the end handler run before the
        // next check.
        touchEnd(0, 0);
        tick();
    }
    // Taps on the igloo until the state is `target` (each waits for the igloo to answer again).
    void tapIglooUntil(int target) {
        // The guard of 20 taps makes a stuck state fail instead of loop forever; each pass waits
        // for the igloo to answer, taps, then waits for it to answer again or for state 12, where
        // the tests next drag instead of tap.
        for (int guard = 0; guard < 20 && state() < target; ++guard) {
            ASSERT_TRUE(tickUntil([&] { return shown("igluButton"); }, 200)) << "state " << state();
            tapOn("igluButton");
            ASSERT_TRUE(tickUntil([&] { return shown("igluButton") || state() == 12; }, 200));
            tick(2);
        }
        // A tap that skips past the target also fails here, since the loop only stops once the
        // state reaches it.
        ASSERT_EQ(state(), target);
    }
    // The single pair the door leaves in heldChanges, compared whole against level()->heldChanges.
    std::vector<std::pair<int, int>> square() const { return {{22, HOUSE13}}; }
};

TEST_F(Level04Scene13Test, ResumedAtTheTopTheDoorAndSledgeAnswerAndTheIglooIsHidden) {
    // Default records: no lower area reached and snow level 0, so the party rests at the top.
    resumeIn();
    EXPECT_TRUE(at("D13-rozcesti01"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("dvereButton"));
    EXPECT_TRUE(shown("sankyButton"));
    EXPECT_FALSE(shown("igluButton"));
    EXPECT_TRUE(record(HOUSE13)["visited"].toBoolean());
    // Channels 6, 4 and 5 carry the house's three beds; 4 and 5 are the pair the snow maker later
    // cross-fades.
    EXPECT_EQ(playing(6), "13podklad");
    EXPECT_EQ(playing(4), "13podklad_snezi");
    EXPECT_EQ(playing(5), "13podklad_kos");
    // A resume in place plays no door-in sound, unlike an arrival from the square.
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_TRUE(shown("snezidlo.button"));
    // At state 0 no penguin is out.
    EXPECT_EQ(penguinsShown(), std::vector<int>{});
}

// ---- Arrivals ----

struct Scene13Arrival {
    // Streamed with every failing expectation so the row can be told apart.
    const char* what;
    // 13 resumes the house in place; any other value arrives from that scene.
    int from;
    // The stored values the row's prepare writes before the scene is built.
    int sanky, kure08, tucnaci, mince;
    std::string view;
    std::vector<int> penguins;
    bool igloo;
    bool pumpkin;
    bool bigPenguin;
    bool smallPenguins;
    // Expected frame of the tucnaci clip, e.g. 1 before any penguin comes out and 283 at state 5.
    int tucnaciFrame;
    // The pulled-out chicken's frame, 0 when hidden.
    int chickenFrame;
};

// One test body runs once per row of kScene13Arrivals.
class Level04Scene13ArrivalTest : public Level04Scene13Test,
                                  public ::testing::WithParamInterface<Scene13Arrival> {};

TEST_P(Level04Scene13ArrivalTest, TheHouseRestsOnTheViewOfItsStoredState) {
    const auto& c = GetParam();
    // Snow level is not written here, so each row runs with the level the records already hold.
    const auto prepare = [&c](Records& r) {
        r.at(HOUSE13)["sanky"] = c.sanky;
        r.at(HOUSE13)["tucnaci"] = c.tucnaci;
        r.at(HOUSE13)["mince"] = c.mince;
        r.at(1)["kure08"] = c.kure08;
    };
    if (c.from == HOUSE13) {
        ASSERT_NO_FATAL_FAILURE(resumeIn(prepare));
    } else {
        // An arrival, unlike a resume, plays the door-in sound and has to walk to its view before
        // the checks.
        ASSERT_NE(arrive(HOUSE13, c.from, 0, prepare), nullptr);
        level()->holdChanges = true;
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "13vstup_a_vystup");
        // The town music must not keep playing at full volume inside the house: either its channel
        // is gone or it is at or below 0.99.
        EXPECT_FALSE(sounds()->hasChannel(Level04SoundManager::TOWN_MUSIC_CHANNEL) &&
                     sounds()->getVolume(Level04SoundManager::TOWN_MUSIC_CHANNEL) > 0.99);
        // Up to 120 frames for the arrival to reach its rest view.
        ASSERT_TRUE(tickUntil([&] { return at(c.view); }, 120)) << c.what;
        tick(3);
    }
    EXPECT_TRUE(at(c.view)) << c.what;
    EXPECT_EQ(penguinsShown(), c.penguins) << c.what;
    EXPECT_EQ(shown("igluButton"), c.igloo) << c.what;
    EXPECT_EQ(shown("kure"), c.pumpkin) << c.what;
    EXPECT_EQ(shown("tucnakVelkyStatik"), c.bigPenguin) << c.what;
    EXPECT_EQ(shown("mali"), c.smallPenguins) << c.what;
    EXPECT_EQ(clip("tucnaci")->currentFrame(), c.tucnaciFrame) << c.what;
    // The chicken clip must be visible exactly when the row gives it a nonzero frame.
    EXPECT_EQ(shown("kureTucnaci"), c.chickenFrame != 0) << c.what;
    if (c.chickenFrame != 0) {
        EXPECT_EQ(clip("kureTucnaci")->currentFrame(), c.chickenFrame) << c.what;
    }
    EXPECT_TRUE(house()->travelButtonsAllowed()) << c.what;
    // The celebration channel exists only above state 9; of the rows, states 11, 12 and 13 have it
    // and state 5 does not.
    EXPECT_EQ(sounds()->hasChannel(Level04Scene13::CELEBRATION_CHANNEL), c.tucnaci > 9) << c.what;
}

// One arrival a row: what, from, sanky, kure08, tucnaci, mince, the view, the penguins shown, igloo,
// pumpkin, big penguin, small penguins, the penguins' frame, the chicken's frame.
// clang-format off
const Scene13Arrival kScene13Arrivals[] = {
    {"resumed at the top",                                13, 0, 0,  0,  0,  "D13-rozcesti01", {},            false, false, false, false, 1,   0},
    {"resumed below, the chicken in the pumpkin",         13, 1, 0,  0,  0,  "D13-rozcesti02", {},            false, true,  false, false, 1,   0},
    {"resumed below, state 0",                            13, 1, 1,  0,  0,  "D13-rozcesti03", {},            true,  false, false, false, 1,   1},
    {"resumed, state 3, the chicken at its second place", 13, 1, 2,  3,  10, "tucnak4",        {1, 2},        true,  false, false, false, 179, 45},
    {"resumed, state 5",                                  13, 1, 20, 5,  10, "tucnak6",        {1, 2, 3, 4},  true,  false, false, false, 283, 0},
    {"resumed, state 11",                                 13, 1, 20, 11, 10, "tucnak12",       kScene13Flock, true,  false, false, false, 545, 0},
    {"resumed, state 12",                                 13, 1, 20, 12, 10, "tucnak12",       kScene13Flock, true,  false, false, false, 552, 0},
    {"resumed, freed",                                    13, 1, 20, 13, 10, "D13-rozcesti03", kScene13Flock, true,  false, true,  true,  868, 0},
    {"from the square, before the first ride down",       22, 0, 0,  0,  0,  "D13-rozcesti01", {},            false, false, false, false, 1,   0},
    {"from the square, the chicken in the pumpkin",       22, 1, 0,  0,  0,  "D13-rozcesti02", {},            false, true,  false, false, 1,   0},
    {"from the square, state 5",                          22, 1, 20, 5,  10, "tucnak6",        {1, 2, 3, 4},  true,  false, false, false, 283, 0},
    {"from the square, freed",                            22, 1, 20, 13, 10, "D13-rozcesti03", kScene13Flock, true,  false, true,  true,  868, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scene13, Level04Scene13ArrivalTest, ::testing::ValuesIn(kScene13Arrivals));

// Another previous scene chooses no arrival: the movie stays on the frame its entry stepped to (the
// top of the hill), whatever the stored state.
TEST_F(Level04Scene13Test, AnEntryFromAnyOtherSceneChoosesNoArrival) {
    // Scene 5 is neither the house nor the square, so the stored state 5 (which would rest on
    // tucnak6) is not applied.
    ASSERT_NE(arrive(HOUSE13, 5, 0, below(5, 20, 10)), nullptr);
    tick(3);
    // Frame 2 is where the entry stepped to, the top of the hill.
    EXPECT_EQ(movie()->currentFrame(), 2);
    EXPECT_FALSE(at("tucnak6"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_EQ(playing(6), "13podklad");
}

// ---- The snow maker and the sledge ----

TEST_F(Level04Scene13Test, TwoFillingsRaiseTheSnowLevelAndTheSecondGivesTheCard) {
    // Default records leave the snow maker at level 0, so two fillings remain.
    resumeIn();
    auto snow = house()->snowMaker();
    ASSERT_NE(snow, nullptr);
    // A tap locks the door, and with it every way out, until the maker comes to rest.
    tapOn("snezidlo.button");
    EXPECT_TRUE(snow->lockedDoor);
    EXPECT_FALSE(shown("dvereButton"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("sankyButton"));
    // The filling waits for the device's frame 19.
    ASSERT_TRUE(tickUntil([&] { return playing(Scene13Snezidlo::SNOW_CHANNEL) != ""; }, 40));
    EXPECT_EQ(playing(Scene13Snezidlo::SNOW_CHANNEL), "13vysypani_zebrik1_2");
    // During a filling bed 4 is faded out and bed 5 in; 1.1 s leaves both fades finished.
    advance(1.1);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(4), 0);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(5), 1);
    ASSERT_TRUE(tickUntil([&] { return !snow->lockedDoor; }, 60));
    // The first filling only raises the level; the card waits for the second.
    EXPECT_EQ(record(HOUSE13)["snezidlo"].toInt(), 1);
    EXPECT_TRUE(shown("dvereButton"));
    EXPECT_TRUE(shown("sankyButton"));
    EXPECT_TRUE(shown("snezidlo.button"));
    EXPECT_EQ(card("doplnovac").toInt(), 0);
    // Once the maker rests, the beds fade back: 4 to full and 5 to silence.
    advance(1.1);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(4), 1);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(5), 0);

    tapOn("snezidlo.button");
    ASSERT_TRUE(snow->lockedDoor);
    // The second filling may take up to 100 frames before the door opens again.
    ASSERT_TRUE(tickUntil([&] { return !snow->lockedDoor; }, 100));
    EXPECT_EQ(record(HOUSE13)["snezidlo"].toInt(), 2);
    EXPECT_GT(card("doplnovac").toInt(), 0);
    // The card just given is also recorded as the last card in the global record.
    EXPECT_EQ(global()["lastCard"].toString(), "doplnovac");
    EXPECT_TRUE(shown("dvereButton"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    // No third filling.
    const int frame = clip("snezidlo")->currentFrame();
    // At level 2 the button gives nothing: after 40 frames the maker's clip is on the same frame.
    tapOn("snezidlo.button");
    tick(40);
    EXPECT_EQ(clip("snezidlo")->currentFrame(), frame);
}

TEST_F(Level04Scene13Test, WhileAFillingRunsTheRestLeavesTheDoorClosed) {
    resumeIn();
    tapOn("snezidlo.button");
    // The party comes to rest again (a sledge ride's end) while the maker works.
    house()->enableSanky();
    // A sledge ride ends in a rest at the top while the maker still works; that rest must not
    // reopen the door or travel while lockedDoor holds.
    tapOn("sankyButton");
    ASSERT_TRUE(tickUntil([&] { return at("D13-rozcesti01"); }, 60));
    tick();
    ASSERT_TRUE(house()->snowMaker()->lockedDoor);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("dvereButton"));
    // Only the maker's own rest unlocks the door.
    ASSERT_TRUE(tickUntil([&] { return !house()->snowMaker()->lockedDoor; }, 100));
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

TEST_F(Level04Scene13Test, ResumedAtSnowLevelOneTheMakerRestsAfterItsFirstFillingWithTheMusicBack) {
    // Resuming at level 1 puts the maker straight on its D13-snih02 rest with the device still
    // animating and the button live.
    resumeIn([](Records& r) { r.at(HOUSE13)["snezidlo"] = 1; });
    EXPECT_EQ(clip("snezidlo")->currentFrame(), house()->snowMaker()->labels()->frame("D13-snih02"));
    EXPECT_TRUE(shown("snezidlo.button"));
    EXPECT_TRUE(clip("snezidlo.snezidlo")->isPlaying());
    EXPECT_TRUE(house()->travelButtonsAllowed());
    advance(1.1);
    // The beds start as they are after the first filling, 4 at full and 5 silent.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(4), 1);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(5), 0);
}

TEST_F(Level04Scene13Test, ResumedAtSnowLevelTwoTheCardIsGivenOnlyOnce) {
    resumeIn([](Records& r) { r.at(HOUSE13)["snezidlo"] = 2; });
    // At level 2 the maker rests on D13-snih03 and the device clip is hidden.
    EXPECT_EQ(clip("snezidlo")->currentFrame(), house()->snowMaker()->labels()->frame("D13-snih03"));
    EXPECT_FALSE(shown("snezidlo.snezidlo"));
    const int number = card("doplnovac").toInt();
    // The card is already given by the resume alone.
    EXPECT_GT(number, 0);
    const int index = global()["cardIndex"].toInt();
    // Entering again must neither renumber the card nor move cardIndex.
    ASSERT_NE(arrive(HOUSE13, HOUSE13), nullptr);
    tick(3);
    EXPECT_EQ(card("doplnovac").toInt(), number);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

struct Scene13Ride {
    // The stored snow level for the row; it picks the ride, its sound and where it ends.
    int snow;
    const char* ride;
    const char* sound;
    const char* rest;
};

class Level04Scene13RideTest : public Level04Scene13Test,
                               public ::testing::WithParamInterface<Scene13Ride> {};

TEST_P(Level04Scene13RideTest, TheSledgeRidesByTheSnowLevel) {
    const auto& c = GetParam();
    resumeIn([&c](Records& r) { r.at(HOUSE13)["snezidlo"] = c.snow; });
    tapOn("sankyButton");
    // The tap jumps the movie to the ride label at once, before any tick.
    EXPECT_GE(movie()->currentFrame(), frameOf(c.ride));
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), c.sound);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at(c.rest); }, 80));
    tick(2);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    // Only snow level 2 takes the sledge down: sanky becomes 1, the snehulak card is given and the
    // pumpkin answers; at levels 0 and 1 the ride returns to the top with the sledge still live.
    const bool down = c.snow == 2;
    EXPECT_EQ(record(HOUSE13)["sanky"].toInt(), down ? 1 : 0);
    EXPECT_EQ(card("snehulak").toInt() > 0, down);
    EXPECT_EQ(shown("kureButton"), down);
    EXPECT_EQ(shown("sankyButton"), !down);
}

INSTANTIATE_TEST_SUITE_P(Scene13, Level04Scene13RideTest,
                         ::testing::Values(Scene13Ride{0, "D13-sanky01", "13_1sanky", "D13-rozcesti01"},
                                           Scene13Ride{1, "D13-sanky02", "13_2sanky", "D13-rozcesti01"},
                                           Scene13Ride{2, "D13-sanky03", "13_3sanky", "D13-rozcesti02"}));

TEST_F(Level04Scene13Test, TheThirdRideWithTheCardFoundAwardsNothingMore) {
    resumeIn([](Records& r) { r.at(HOUSE13)["snezidlo"] = 2; });
    // The card is marked as held before the ride, so the descent must leave both it and cardIndex
    // as they are.
    card("snehulak") = 1;
    const int index = global()["cardIndex"].toInt();
    tapOn("sankyButton");
    ASSERT_TRUE(tickUntil([&] { return at("D13-rozcesti02"); }, 80));
    EXPECT_EQ(card("snehulak").toInt(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), index);
}

// ---- The pumpkin and the chicken ----

TEST_F(Level04Scene13Test, ThePumpkinLetsTheChickenOutAndItIsTakenHome) {
    // State 0 with kure08 0: the chicken is still in the pumpkin, and the igloo stays hidden until
    // it comes out.
    resumeIn(below(0, 0));
    ASSERT_TRUE(at("D13-rozcesti02"));
    EXPECT_FALSE(shown("igluButton"));
    tapOn("kureButton");
    EXPECT_EQ(playing(Level04Scene13::CHICKEN_CHANNEL), "13tykev_vytahne_kure");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at("D13-rozcesti03"); }, 60));
    tick(2);
    // The pumpkin's run sets kure08 to 1, swapping the pumpkin clip for the chicken by the
    // penguins.
    EXPECT_EQ(kure08(), 1);
    EXPECT_FALSE(shown("kure"));
    EXPECT_TRUE(shown("kureTucnaci"));
    EXPECT_TRUE(shown("igluButton"));
    EXPECT_TRUE(house()->travelButtonsAllowed());

    tapOn("kureTucnaci.body");
    // Taking the chicken sets GONE at once; the igloo and travel stay off until the cheer ends and
    // the party is back at D13-rozcesti03.
    EXPECT_EQ(kure08(), Level04Model::GONE);
    EXPECT_EQ(playing(Level04Scene13::CHICKEN_CHANNEL), "00ziskame_kure");
    EXPECT_FALSE(shown("igluButton"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return playing(Level04SoundManager::CHEER_CHANNEL) == "juchu4"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return at("D13-rozcesti03"); }, 60));
    tick(2);
    EXPECT_TRUE(shown("igluButton"));
    EXPECT_FALSE(shown("kureTucnaci"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

// ---- The igloo ----

TEST_F(Level04Scene13Test, TheFirstTapWalksTheChickenToItsSecondPlaceAndLetsTheFirstPenguinSpeak) {
    // kure08 1: the chicken is out at its first place.
    resumeIn(below(0, 1));
    tapOn("igluButton");
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_1tucnak");
    // The first igloo tap moves the chicken to place 2 at once, while the walk to tucnak2 still
    // runs.
    EXPECT_EQ(kure08(), 2);
    ASSERT_TRUE(tickUntil([&] { return at("tucnak2"); }, 80));
    tick(2);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(clip("kureTucnaci")->currentFrame(), Level04Scene13::KURE_REST[1]);
    EXPECT_EQ(penguinsShown(), std::vector<int>{1});
    // The penguin's sound is still playing after the view is reached; with kure08 at 1 nothing has
    // cut it.
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_1tucnak");
    EXPECT_TRUE(shown("igluButton"));
}

// (The channel is held by a loop here: the test's placeholder sounds are shorter than the second.)
TEST_F(Level04Scene13Test, WithTheChickenHomeTheFirstPenguinsSoundIsCutAfterASecond) {
    // kure08 20: this test shows that with this value the first penguin's sound is cut.
    resumeIn(below(0, 20));
    tapOn("igluButton");
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_1tucnak");
    // An endless loop keeps the channel busy, so only the house's cut can empty it; it still plays
    // at 0.8 s and is gone by 1.0 s.
    sounds()->playSound("13_1tucnak", Level04Scene13::IGLOO_CHANNEL, Level04SoundManager::ENDLESS, 0);
    advance(0.8);
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_1tucnak");
    advance(0.2);
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "");
}

// The cut is the house's own: a house left within that second leaves the next scene's sound alone.
TEST_F(Level04Scene13Test, TheFirstPenguinsCutDoesNotReachTheNextScene) {
    resumeIn(below(0, 20));
    tapOn("igluButton");
    // The cut is queued on the house's own schedule, which the next line then tears down by
    // arriving from the square.
    ASSERT_GT(house()->schedule().pendingTweens(), 0);
    ASSERT_NE(arrive(HOUSE13, 22), nullptr);
    sounds()->playSound("13_2tucnak", Level04Scene13::IGLOO_CHANNEL, Level04SoundManager::ENDLESS, 0);
    // 1.2 s is past the 1 s cut, yet the sound started after the change survives.
    advance(1.2);
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_2tucnak");
}

TEST_F(Level04Scene13Test, TheSecondTapRollsTheCoinOutWhichIsTakenIntoTheBar) {
    // State 1, mince 0: the coin is still inside the igloo.
    resumeIn(below(1, 20));
    tapOn("igluButton");
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13mince_se_vykutali");
    // The coin's rolling out sets mince to 1 before the penguins settle in state 2.
    ASSERT_TRUE(tickUntil([&] { return record(HOUSE13)["mince"].toInt() == 1; }, 80));
    ASSERT_TRUE(tickUntil([&] { return state() == 2 && at("tucnak3"); }, 80));
    tick(2);
    EXPECT_TRUE(shown("minceTucnaci.button"));
    EXPECT_EQ(clip("minceTucnaci")->currentFrame(), Level04Scene13::MINCE_REST);
    tapOn("minceTucnaci.button");
    // Taking the coin sets mince to HELD at once, and the door stays hidden until the coin's body
    // animation ends.
    EXPECT_EQ(record(HOUSE13)["mince"].toInt(), Level04Model::HELD);
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13ziskame_minci");
    EXPECT_FALSE(shown("dvereButton"));
    EXPECT_FALSE(shown("minceTucnaci.button"));
    ASSERT_TRUE(tickUntil([&] { return shown("dvereButton"); }, 40));
    // The body rests one frame past its last animated frame.
    EXPECT_EQ(clip("minceTucnaci.body")->currentFrame(), Level04Scene13::MINCE_BODY_END + 1);
}

TEST_F(Level04Scene13Test, WithTheCoinWithdrawnTheSecondTapGoesStraightToStateTwo) {
    // mince GONE: the coin step is skipped, so the tap plays the second penguin's sound instead.
    resumeIn(below(1, 20, Level04Model::GONE));
    tapOn("igluButton");
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(playing(Level04Scene13::IGLOO_CHANNEL), "13_2tucnak");
    tick(2);
    EXPECT_TRUE(at("tucnak3"));
    EXPECT_FALSE(shown("minceTucnaci"));
    // No further tap is made, yet by the time the igloo answers the state is 3 and the penguins
    // rest on TUCNACI_REST[3].
    ASSERT_TRUE(tickUntil([&] { return shown("igluButton"); }, 120));
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::TUCNACI_REST[3]);
    EXPECT_EQ(state(), 3);
}

TEST_F(Level04Scene13Test, TapsBringThePenguinsOutToStateTwelveWhereTheIglooAwaitsTheDrag) {
    // State 3, chicken at place 2, coin out.
    resumeIn(below(3, 2, 10));
    ASSERT_NO_FATAL_FAILURE(tapIglooUntil(8));
    // State 7's tap walked the chicken on to its third place.
    EXPECT_EQ(kure08(), 3);
    // The tap made in state 7 moved the chicken to its third place.
    EXPECT_EQ(clip("kureTucnaci")->currentFrame(), Level04Scene13::KURE_REST[2]);
    ASSERT_NO_FATAL_FAILURE(tapIglooUntil(10));
    // Up to 10 frames for the view of state 10 to settle.
    EXPECT_TRUE(tickUntil([&] { return at("tucnak11"); }, 10));
    // State 10's tap starts the celebration and leaves the scene where it stands.
    tapOn("igluButton");
    // The celebration starts on the tap in state 10 without changing the view or blocking travel.
    EXPECT_TRUE(sounds()->hasChannel(Level04Scene13::CELEBRATION_CHANNEL));
    EXPECT_TRUE(at("tucnak11"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    ASSERT_NO_FATAL_FAILURE(tapIglooUntil(12));
    tick(2);
    EXPECT_TRUE(at("tucnak12"));
    // State 12 rests on the drag's first frame with the whole flock out.
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::DRAG_FIRST_FRAME);
    EXPECT_EQ(penguinsShown(), kScene13Flock);
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

// ---- The drag ----

TEST_F(Level04Scene13Test, ADragOf184ShowsFrame598AndSpringsBackTo553) {
    // State 12 with the chicken at 20: the igloo now answers a drag, not a tap.
    resumeIn(below(12, 20, 10));
    dragIgloo(184);
    // While held, the clip frame follows the drag: 184 units shows 598, one unit short of pulling
    // the big penguin out.
    EXPECT_EQ(clip("tucnaci")->currentFrame(), 598);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    lift();
    // 0.4 s is enough for the spring-back tween to land on DRAG_SPRING_BACK and give travel back.
    advance(0.4);
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::DRAG_SPRING_BACK);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(at("tucnak12"));
    // A drag to the right stays on the first frame.
    dragIgloo(-40);
    // A drag to the right cannot go before the first frame.
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::DRAG_FIRST_FRAME);
    lift();
}

TEST_F(Level04Scene13Test, ADragOf185PullsTheBigPenguinOutBeforeTheFingerIsLifted) {
    resumeIn(below(12, 20, 10));
    // One unit more than the last test crosses the threshold while the finger is still down.
    dragIgloo(185);
    EXPECT_GE(clip("tucnaci")->currentFrame(), Level04Scene13::BIG_PENGUIN_OUT);
    EXPECT_TRUE(clip("tucnaci")->isPlaying());
    // The pull-out also moves the movie on to the avalanche with its two sounds.
    EXPECT_GE(movie()->currentFrame(), Level04Scene13::AVALANCHE_FRAME);
    EXPECT_EQ(playing(Level04Scene13::PULL_CHANNEL), "13vytahneme_zasedne");
    EXPECT_EQ(playing(Level04Scene13::FEATHER_CHANNEL), "13pirko_leti");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    lift();
    // Lifting does not stop the pull-out or give travel back.
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil(
        [&] { return clip("tucnaci")->currentFrame() == 687 && !clip("tucnaci")->isPlaying(); }, 120));
    EXPECT_FALSE(shown("igluButton"));
}

// A new grab while the igloo still springs back takes it over: a full drag then pulls the big penguin
// out and the spring-back does not drag the clip back to 553.
TEST_F(Level04Scene13Test, AGrabDuringTheSpringBackTakesTheIglooOver) {
    resumeIn(below(12, 20, 10));
    // A partial drag is lifted and the spring-back starts; the next grab comes with no time passed
    // in between.
    dragIgloo(150);
    lift();
    dragIgloo(190);
    tick(10);
    // The new drag of 190 carries the clip past BIG_PENGUIN_OUT; the unfinished spring-back does
    // not pull it back.
    EXPECT_GT(clip("tucnaci")->currentFrame(), Level04Scene13::BIG_PENGUIN_OUT);
    lift();
}

// The chicken taken in state 12 takes the drag with it; after the cheer the igloo takes a drag again.
TEST_F(Level04Scene13Test, TheChickenTakenInStateTwelveLeavesTheDragArmedAfterTheCheer) {
    // State 12 with the chicken at its third place, still there to be taken.
    resumeIn(below(12, 3, 10));
    tapOn("kureTucnaci.body");
    EXPECT_EQ(kure08(), Level04Model::GONE);
    // While the cheer runs the drag does nothing: the clip stays on its first frame.
    dragIgloo(100);
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::DRAG_FIRST_FRAME);
    lift();
    ASSERT_TRUE(tickUntil([&] { return at("tucnak12"); }, 60));
    tick(2);
    // After the party is back on tucnak12, a drag of DRAG_DONE starts the avalanche.
    dragIgloo(Level04Scene13::DRAG_DONE);
    EXPECT_GE(movie()->currentFrame(), Level04Scene13::AVALANCHE_FRAME);
    lift();
}

// ---- The avalanche ----

class Level04Scene13AvalancheTest : public Level04Scene13Test {
  protected:
    // The big penguin pulled out and the scene at the pull, the finger lifted.
    void buried() {
        // Resumed in state 12 with the chicken at 20 and the coin out, as in the drag tests.
        ASSERT_NO_FATAL_FAILURE(resumeIn(below(12, 20, 10)));
        // 200 units is past the 185 that pulls the big penguin out.
        dragIgloo(200);
        lift();
        ASSERT_TRUE(tickUntil([&] { return at("zavaleni1end"); }, 80));
        tick();
        // The movie stops at zavaleni1end and waits for the tap on the big penguin.
        EXPECT_FALSE(movie()->isPlaying());
        tapOn("velkyTucnakButton");
        EXPECT_FALSE(shown("velkyTucnakButton"));
        ASSERT_TRUE(tickUntil([&] { return at("tahaniPirkem"); }, 40));
        tick();
    }
    // A finger on the big penguin (the first grab), held at `height` above the pull line for `moves`.
    void pull(int height, int moves) {
        // The grab starts at the big penguin's button centre.
        const auto from = centre("tucnakVelky.button");
        touchBegin(from.x, from.y);
        tick();
        // The target is height game units above the pull line, at game x 300.
        const auto to = stagePoint(300, Level04Scene13::PULL_LINE - height);
        for (int i = 0; i < moves; ++i) {
            // Alternate moves differ by 0.01 so each one is a change of position.
            touchMove(to.x, to.y - (i % 2) * 0.01);
            tick();
        }
    }
};

TEST_F(Level04Scene13AvalancheTest, ThirteenFullStretchMovesOfTheFirstGrabFreeTheParty) {
    // From here the scene rests at tahaniPirkem with the big penguin waiting for its first grab.
    ASSERT_NO_FATAL_FAILURE(buried());
    pull(Level04Scene13::FULL_STRETCH, 1);
    // The first grab's move handler runs twice.
    EXPECT_EQ(house()->pullCount(), 2);
    // Channel and feather are checked after one full-stretch move: the feather sits 75 above its
    // rest.
    EXPECT_EQ(playing(Level04Scene13::PULL_CHANNEL), "13taha5");
    EXPECT_DOUBLE_EQ(child("tucnakVelky.pirko")->y(), Level04Scene13::PIRKO_REST_Y - 75);
    for (int i = 0; i < 11; ++i) {
        // Eleven more moves at game y 300, each counting twice in this first grab, take the count
        // from 2 to 24.
        touchMove(stagePoint(300, 300).x, stagePoint(300, 300).y - (i % 2 + 1) * 0.01);
        tick();
    }
    EXPECT_EQ(house()->pullCount(), 24);
    // Twelve moves are not enough to free the party.
    EXPECT_LT(movie()->currentFrame(), frameOf("uvolneni"));
    touchMove(stagePoint(300, 290).x, stagePoint(300, 290).y);
    tick();
    // The thirteenth move reaches uvolneni.
    EXPECT_GE(movie()->currentFrame(), frameOf("uvolneni"));
    EXPECT_EQ(playing(Level04Scene13::PULL_CHANNEL), "13vytazen_skupinka_jasa");
    lift();
    // The carry-off sound comes 1.3 s after the release; 1.35 s is just past it.
    advance(1.35);
    EXPECT_EQ(playing(Level04Scene13::FEATHER_CHANNEL), "13odnese_tucnaka");
    ASSERT_TRUE(tickUntil([&] { return at("D13-rozcesti03"); }, 80));
    tick(2);
    // Freed: state FREED, the tucnak card given and recorded last, and the big penguin and small
    // penguins shown at rest.
    EXPECT_EQ(state(), Level04Scene13::FREED);
    EXPECT_GT(card("tucnak").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "tucnak");
    EXPECT_TRUE(shown("tucnakVelkyStatik"));
    EXPECT_TRUE(shown("mali"));
    EXPECT_EQ(clip("tucnaci")->currentFrame(), Level04Scene13::TUCNACI_REST[Level04Scene13::FREED]);
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

TEST_F(Level04Scene13AvalancheTest, AMoveBelowFullStretchStartsTheCountAgainAndALiftSpringsTheFeatherBack) {
    ASSERT_NO_FATAL_FAILURE(buried());
    pull(Level04Scene13::FULL_STRETCH, 3);
    // Three moves of the first grab count twice each.
    EXPECT_EQ(house()->pullCount(), 6);
    // 149 above the line is one unit short of full stretch.
    const auto low = stagePoint(300, Level04Scene13::PULL_LINE - 149);
    touchMove(low.x, low.y);
    tick();
    // A move below full stretch resets the count to 0; the feather sits 74.5 above its rest, half
    // the 149.
    EXPECT_EQ(house()->pullCount(), 0);
    EXPECT_DOUBLE_EQ(child("tucnakVelky.pirko")->y(), Level04Scene13::PIRKO_REST_Y - 74.5);
    lift();
    advance(0.4);
    // After the lift the feather and the body return to their rest within 0.4 s.
    EXPECT_DOUBLE_EQ(child("tucnakVelky.pirko")->y(), Level04Scene13::PIRKO_REST_Y);
    EXPECT_DOUBLE_EQ(child("tucnakVelky.tucnak")->height(), Level04Scene13::BODY_REST);
    EXPECT_DOUBLE_EQ(child("tucnakVelky.tucnak")->width(), Level04Scene13::BODY_REST);
    // A later grab counts once per move.
    pull(Level04Scene13::FULL_STRETCH, 2);
    // The second grab's two moves count once each.
    EXPECT_EQ(house()->pullCount(), 2);
    lift();
}

// The carry-off sound 1.3 s after the release is the house's own: the next scene's feather channel
// keeps its sound.
TEST_F(Level04Scene13AvalancheTest, TheCarryOffSoundDoesNotReachTheNextScene) {
    ASSERT_NO_FATAL_FAILURE(buried());
    // Thirteen moves of the first grab free the party, as in the test above.
    pull(Level04Scene13::FULL_STRETCH, 13);
    ASSERT_GE(movie()->currentFrame(), frameOf("uvolneni"));
    lift();
    ASSERT_NE(arrive(HOUSE13, 22), nullptr);
    // The sound is started in the next scene, after the house is gone.
    sounds()->playSound("13pirko_leti", Level04Scene13::FEATHER_CHANNEL, Level04SoundManager::ENDLESS, 0);
    advance(1.5);
    // 1.5 s is past the house's 1.3 s call, and the feather channel still has the next scene's
    // sound.
    EXPECT_EQ(playing(Level04Scene13::FEATHER_CHANNEL), "13pirko_leti");
}

// ---- The small penguins ----

TEST_F(Level04Scene13Test, FreedTheIglooStartsTheSmallPenguinsOneLoopAtATime) {
    // Freed, the counter starts at 1.
    resumeIn(below(13, 20, 10));
    EXPECT_EQ(house()->maliCounterValue(), 1);
    for (int n = 1; n <= 5; ++n) {
        tapOn("igluButton");
        // Each tap starts loop n and plays the same sound on the chicken's channel.
        EXPECT_TRUE(shown(platform::cat("mali.smycka", n))) << n;
        EXPECT_EQ(playing(Level04Scene13::CHICKEN_CHANNEL), "13_10tucnak");
    }
    // After five taps the counter is back at 1, so it cycles through the five loops.
    EXPECT_EQ(house()->maliCounterValue(), 1);
    // The first loop still plays: the tap does nothing.
    tapOn("igluButton");
    // Loop 1 is still shown, so the sixth tap leaves the counter alone.
    EXPECT_EQ(house()->maliCounterValue(), 1);
    ASSERT_TRUE(tickUntil([&] { return !shown("mali.smycka1"); }, 100));
    tick(2);
    // A finished loop is hidden and rewound to its first frame.
    EXPECT_EQ(clip("mali.smycka1")->currentFrame(), 1);
    tapOn("igluButton");
    // Only now does loop 1 start again and the counter move on to 2.
    EXPECT_EQ(house()->maliCounterValue(), 2);
}

// ---- The door ----

TEST_F(Level04Scene13Test, TheDoorWalksOutFromTheTopAndFromBelow) {
    resumeIn();
    tapOn("dvereButton");
    // From the top the walk plays between D13-odchod and D13-odchodend, with the sledge hidden.
    EXPECT_GE(movie()->currentFrame(), frameOf("D13-odchod"));
    EXPECT_LT(movie()->currentFrame(), frameOf("D13-odchodend"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "13vstup_a_vystup");
    EXPECT_FALSE(shown("sankyButton"));
    // Up to 40 frames for the walk to ask for the scene change.
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, square());

    // Arriving in place with state 4 below makes the door take the lower walk, D13-odchod02.
    ASSERT_NE(arrive(HOUSE13, HOUSE13, 0, below(4, 20, 10)), nullptr);
    level()->holdChanges = true;
    tick(3);
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D13-odchod02"));
    // The lower walk hides the igloo.
    EXPECT_FALSE(shown("igluButton"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    // Both walks ask for the same change.
    EXPECT_EQ(level()->heldChanges, square());
}

TEST_F(Level04Scene13Test, TheTeardownStopsTheBedsAndFadesTheHousesChannels) {
    resumeIn(below(10, 20, 10));
    // State 10 is above 9, so the celebration channel is playing.
    ASSERT_TRUE(sounds()->hasChannel(Level04Scene13::CELEBRATION_CHANNEL));
    // The new house is given state 0 so it does not start a celebration of its own; any channel
    // still there afterwards would be the old one's.
    ASSERT_NE(arrive(HOUSE13, 22, 0, [](Records& r) { r.at(HOUSE13)["tucnaci"] = 0; }), nullptr);
    advance(0.3);
    // 0.3 s after the teardown the house's channel is gone.
    EXPECT_FALSE(sounds()->hasChannel(Level04Scene13::CELEBRATION_CHANNEL));
}

// ---- The snow maker's one-frame calls end with the scene ----

// A house 13 left within the frame of its entry: the snow maker's rest, one frame later, is pending.
class Scene13LeftAtEntry : public Level04Scene13 {
  public:
    // After the base entry, a scene that does not step on drops its listeners at once, as a scene
    // left in its entry frame would.
    void enterSceneHandler(bool moveToNextFrame = false) override {
        Level04Scene13::enterSceneHandler(moveToNextFrame);
        if (!moveToNextFrame) removeListeners();
    }
};

// The parameter is the stored snow level, 1 or 2, each with a rest to resume.
class Level04Scene13LeftAtEntryTest : public Level04Scene13Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level04Scene13LeftAtEntryTest, TheSnowMakersRestCallPendingAtTheTeardownNeverComes) {
    const int snow = GetParam();
    // resume now builds the subclass for house 13; every other id gets nullptr.
    VisitLevel04::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == HOUSE13 ? std::make_shared<Scene13LeftAtEntry>() : nullptr;
    };
    // No holdChanges and no house prepare beyond the snow level.
    ASSERT_NE(resume(HOUSE13, [snow](Records& r) { r.at(HOUSE13)["snezidlo"] = snow; }), nullptr);
    tick(3);
    // Neither the rest (which would open the door) nor, at level 2, the card.
    EXPECT_EQ(clip("snezidlo")->currentFrame(), 1);
    // The maker's clip stays on frame 1: neither its rest, which would open the door, nor at level
    // 2 the card is ever applied.
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_EQ(card("doplnovac").toInt(), 0);
}

// Level 0 has no rest to resume and is left out.
INSTANTIATE_TEST_SUITE_P(Scene13, Level04Scene13LeftAtEntryTest, ::testing::Values(1, 2));

// The filling's one-frame reset of the device, pending when the house is torn down, never comes.
TEST_F(Level04Scene13Test, TheDevicesResetPendingAtTheTeardownNeverComes) {
    resumeIn();
    tapOn("snezidlo.button");
    // animStart1 is the frame at which the filling has the device animating and its reset is still
    // one frame away.
    const int start = house()->snowMaker()->labels()->frame("animStart1");
    ASSERT_TRUE(tickUntil([&] { return clip("snezidlo")->currentFrame() == start; }, 40));
    auto device = clip("snezidlo.snezidlo");
    ASSERT_TRUE(device->isPlaying());
    // Dropping the listeners here tears the house down with that reset pending.
    house()->removeListeners();
    tick(2);
    // Two frames later the device still plays, so the reset never ran.
    EXPECT_TRUE(device->isPlaying());
}

}  // namespace
}  // namespace verdigrove::level04::testing
