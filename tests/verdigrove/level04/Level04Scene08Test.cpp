// House 8 on its movie: resumed and entered from the square at each stage of the machine, the floor
// coin and the bar's coins taking the machine through its stages to chicken 12, the chicken taken and
// the machine gone on the next visit, the coin that goes back to the bar, the bar keeping one icon per
// coin, the door held shut while the party walks in, the floor coin a finished machine leaves alone,
// and the machine's one-frame jump of the room ended with the room.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene08.h"
#include "verdigrove/level04/scenes/Level04Scene22.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene08Automat;
using scenes::Level04Scene08;

class Level04Scene08Test : public Level04SceneTest {
  protected:
    // House 8's machine stage, its floor coin and chicken 12.
    static Prepare house8(int automat, int floorCoin = 0, int kure12 = 0, int coinsHeld = 0) {
        return [=](Records& r) {
            holdCoins(r, coinsHeld);
            r[8]["automat"] = automat;
            r[8]["mince"] = floorCoin;
            r[1]["kure12"] = kure12;
        };
    }
    std::shared_ptr<Level04Scene08> house() const { return scene<Level04Scene08>(); }
    std::shared_ptr<Scene08Automat> machine() const { return house() ? house()->machine() : nullptr; }
    bool machineAt(const std::string& label) const {
        return clip("automat")->currentFrame() == machine()->labels()->frame(label);
    }
    bool resting(const std::string& label) const {
        return house() && at(label) && house()->travelButtonsAllowed();
    }
    void restAt8(const Prepare& prepare, const std::string& label = "D08") {
        resume(8, prepare);
        ASSERT_NE(house(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return resting(label); }, 10));
        tick(2);
    }
    int automat() const { return record(8)["automat"].toInt(); }
    int coin(int place) const { return record(place)["mince"].toInt(); }

    // The bar's coin icon "mince0N".
    std::shared_ptr<platform::DisplayObject> coinIcon(int n) const {
        auto group = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(barIcon("mince"));
        return group ? group->getChildByName(platform::cat("mince0", n)) : nullptr;
    }
    std::vector<bool> iconsShown() const {
        return {coinIcon(1)->visible(), coinIcon(2)->visible(), coinIcon(3)->visible()};
    }
    platform::Point coinCentre(int n) const {
        auto bounds = coinIcon(n)->getBounds(&platform::Player::instance().stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // A finger takes the coin icon N, moves it to `to` and lifts there.
    void dragCoin(int n, platform::Point to) {
        const auto from = coinCentre(n);
        touchBegin(from.x, from.y);
        tick();
        touchMove(to.x, to.y);
        tick();
        touchEnd(to.x, to.y);
        tick();
    }
    void coinIntoMachine(int n) { dragCoin(n, centre("automat.automatButton")); }
    // Waits for the machine to stop at `label` with the door open again.
    bool machineRestsAt(const std::string& label, int frames = 120) {
        return tickUntil([&] { return machineAt(label) && house()->travelButtonsAllowed(); }, frames);
    }
};

// Resumed at each stage: the room's rest, the machine's stop, its rain, the stork, the chicken.
TEST_F(Level04Scene08Test, ResumedTheRoomStandsAtTheRestOfTheMachinesStage) {
    struct Case {
        int automat;
        int kure12;
        const char* rest;
        const char* rain11;
        const char* rain12;
        bool machineShown;
        bool chickenShown;
    };
    const Case cases[] = {
        {0, 0, "D08", "", "", true, false},
        {1, 0, "D08", "08prvni_destik", "", true, false},
        {2, 0, "D08", "", "08druhy_destik", true, false},
        {3, 1, "D08-rozcesti02", "", "", true, true},
        {3, 20, "D08-rozcesti02", "", "", true, false},
        {4, 20, "D08-rozcesti03", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automat);
        SCOPED_TRACE(c.kure12);
        TearDown();
        SetUp();
        restAt8(house8(c.automat, 20, c.kure12), c.rest);
        EXPECT_TRUE(record(8)["visited"].toBoolean());
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
        EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "08podklad");
        EXPECT_EQ(playing(Scene08Automat::RAIN1_CHANNEL), c.rain11);
        EXPECT_EQ(playing(Scene08Automat::RAIN2_CHANNEL), c.rain12);
        EXPECT_EQ(child("automat")->visible(), c.machineShown);
        EXPECT_EQ(child("cap")->visible(), c.automat == 4);
        EXPECT_EQ(child("body")->visible(), c.chickenShown);
        if (c.automat >= 1 && c.automat <= 3) {
            EXPECT_TRUE(machineAt(platform::cat("state", c.automat)));
            EXPECT_FALSE(clip("automat")->isPlaying());
        }
        EXPECT_EQ(automat(), c.automat);
    }
}

// From the square: the walk by the stage, the door sound, the town music faded, the rest it ends at.
TEST_F(Level04Scene08Test, FromTheSquareThePartyWalksInToTheRestOfTheStage) {
    struct Case {
        int automat;
        int kure12;
        const char* walk;
        const char* rest;
    };
    const Case cases[] = {{0, 0, "D08-prichod", "D08"},
                          {1, 0, "D08-prichod", "D08"},
                          {3, 1, "D08-prichodB", "D08-rozcesti02"},
                          {4, 20, "D08-prichodC", "D08-rozcesti03"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        SCOPED_TRACE(c.automat);
        TearDown();
        SetUp();
        platform::LogCapture log;
        arrive(8, 22, 0, house8(c.automat, 20, c.kure12));
        ASSERT_NE(house(), nullptr);
        EXPECT_GE(movie()->currentFrame(), frameOf(c.walk));
        EXPECT_LE(movie()->currentFrame(), frameOf(std::string(c.walk) + "end"));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "08prichod_a_odchod");
        EXPECT_EQ(countLines(log, "goto D08-prichodC"), c.automat == 4 ? 1u : 0u);
        // The machine's stop at "state1" asks for the door on the way in: it opens only at the rest.
        tick(3);
        EXPECT_FALSE(house()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return resting(c.rest); }, 40));
        EXPECT_EQ(child("body")->visible(), c.kure12 == 1);
    }
}

// The floor coin, then two coins of the bar: the rains, the chicken let out, taken, and the machine
// gone on the next visit with the stork instead.
TEST_F(Level04Scene08Test, TheFloorCoinAndTwoBarCoinsLetTheChickenOut) {
    restAt8(house8(0, 0, 0, 2));
    EXPECT_EQ(coin(8), 1) << "two coins known: the floor coin shows";
    EXPECT_TRUE(child("automat.minceZem")->visible());
    EXPECT_EQ(iconsShown(), (std::vector<bool>{true, true, false}));

    tapOn("automat.minceButton");
    EXPECT_EQ(playing(Scene08Automat::COIN_CHANNEL), "08prvni_mince");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(machineRestsAt("state1"));
    EXPECT_EQ(automat(), 1);
    EXPECT_EQ(coin(8), Level04Model::GONE);
    EXPECT_EQ(playing(Scene08Automat::RAIN1_CHANNEL), "08prvni_destik");
    ASSERT_TRUE(tickUntil([&] { return !child("automat.minceZem")->visible(); }, 80));

    coinIntoMachine(1);
    EXPECT_EQ(playing(Scene08Automat::COIN_CHANNEL), "08druha_mince");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(machineRestsAt("state2"));
    EXPECT_EQ(automat(), 2);
    EXPECT_EQ(coin(2), Level04Model::GONE);
    EXPECT_EQ(coin(6), Level04Model::HELD);
    EXPECT_EQ(playing(Scene08Automat::RAIN2_CHANNEL), "08druhy_destik");

    coinIntoMachine(1);
    EXPECT_EQ(playing(Scene08Automat::COIN_CHANNEL), "08treti_mince");
    ASSERT_TRUE(tickUntil([&] { return machineAt("skupinkaStart"); }, 40));
    for (const char* member : {"pirko", "makovice", "vetev", "houba", "lampion"})
        EXPECT_FALSE(child(member)->visible()) << member;
    ASSERT_TRUE(tickUntil([&] { return automat() == 3; }, 40));
    EXPECT_EQ(record(1)["kure12"].toInt(), 1);
    EXPECT_TRUE(child("body")->visible());
    EXPECT_EQ(coin(6), Level04Model::GONE);
    EXPECT_FALSE(at("D08-rozcesti02")) << "the room follows one frame later";
    tick();
    EXPECT_TRUE(at("D08-rozcesti02"));
    // The last rain starts at "tretiDest" and plays until "destEnd".
    ASSERT_TRUE(tickUntil([&] { return machineAt("tretiDest"); }, 20));
    EXPECT_EQ(playing(Scene08Automat::RAIN3_CHANNEL), "08treti_dest");
    ASSERT_TRUE(tickUntil([&] { return machineAt("destEnd"); }, 20));
    EXPECT_EQ(playing(Scene08Automat::RAIN3_CHANNEL), "08treti_dest");
    ASSERT_TRUE(machineRestsAt("state3"));
    advance(1.1);
    EXPECT_EQ(playing(Scene08Automat::RAIN3_CHANNEL), "") << "the last rain ended at destEnd";

    tapOn("body");
    EXPECT_EQ(record(1)["kure12"].toInt(), Level04Model::GONE);
    EXPECT_EQ(playing(Level04Scene08::CHICKEN_CHANNEL), "08_7kure");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at("radost1Sound"); }, 20));
    tick();
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu4");
    ASSERT_TRUE(tickUntil([&] { return resting("D08-rozcesti02"); }, 40));
    ASSERT_TRUE(tickUntil([&] { return !child("body")->visible(); }, 40));
    EXPECT_EQ(clip("body")->currentFrame(), Level04Scene08::BODY_END);

    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D08-odchodB"));
    EXPECT_EQ(automat(), 4);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 8}}));

    arrive(8, 22);
    ASSERT_TRUE(tickUntil([&] { return resting("D08-rozcesti03"); }, 40));
    EXPECT_FALSE(child("automat")->visible());
    EXPECT_TRUE(child("cap")->visible());
}

// Left in stage 3 without the chicken: stage 3 stays, the next visit walks in to the chicken.
TEST_F(Level04Scene08Test, LeavingWithoutTheChickenKeepsItWaiting) {
    restAt8(house8(3, 20, 1), "D08-rozcesti02");
    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D08-odchodB"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(automat(), 3);
    arrive(8, 22);
    EXPECT_GE(movie()->currentFrame(), frameOf("D08-prichodB"));
    ASSERT_TRUE(tickUntil([&] { return resting("D08-rozcesti02"); }, 40));
    EXPECT_TRUE(child("body")->visible());
    tapOn("body");
    EXPECT_EQ(record(1)["kure12"].toInt(), Level04Model::GONE);
}

// The walk out by the rest it starts from; the stage becomes 4 only once the chicken was taken.
TEST_F(Level04Scene08Test, TheWalkOutFollowsTheRest) {
    struct Case {
        int automat;
        const char* rest;
        const char* walk;
        int after;
    };
    const Case cases[] = {{0, "D08", "D08-odchod", 0},
                          {3, "D08-rozcesti02", "D08-odchodB", 4},
                          {4, "D08-rozcesti03", "D08-odchodC", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        TearDown();
        SetUp();
        restAt8(house8(c.automat, 20, c.automat == 0 ? 0 : 20), c.rest);
        level()->holdChanges = true;
        tapOn("dvereButton");
        EXPECT_GE(movie()->currentFrame(), frameOf(c.walk));
        EXPECT_LE(movie()->currentFrame(), frameOf(std::string(c.walk) + "end"));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "08prichod_a_odchod");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 8}}));
        EXPECT_EQ(automat(), c.after);
    }
}

// The coin spent is the first one carried, whichever icon was dragged; the icon that goes is the one
// that ends the row, so a coin that comes later is shown beside the one still carried.
TEST_F(Level04Scene08Test, AnInsertedCoinTakesTheIconThatEndsTheRow) {
    for (int dragged : {1, 2}) {
        SCOPED_TRACE(dragged);
        TearDown();
        SetUp();
        restAt8(house8(0, 20, 0, 2));
        const auto home = std::make_pair(coinIcon(dragged)->x(), coinIcon(dragged)->y());
        coinIntoMachine(dragged);
        EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(std::make_pair(coinIcon(dragged)->x(), coinIcon(dragged)->y()), home);
        ASSERT_TRUE(machineRestsAt("state1"));
        EXPECT_EQ(coin(2), Level04Model::GONE);
        EXPECT_EQ(level()->getMinceNumber(), 1);

        // A coin found elsewhere joins the one carried, each with its icon, and both go in on the next
        // visit.
        record(11)["mince"] = Level04Model::HELD;
        level()->animateObjectives("mince in", 0, 2);
        EXPECT_EQ(iconsShown(), (std::vector<bool>{true, true, false}));
        arrive(8, 22);
        ASSERT_TRUE(tickUntil([&] { return resting("D08"); }, 40));
        coinIntoMachine(2);
        ASSERT_TRUE(machineRestsAt("state2"));
        EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));
        coinIntoMachine(1);
        ASSERT_TRUE(machineRestsAt("state3", 200));
        EXPECT_EQ(iconsShown(), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(level()->getMinceNumber(), 0);
    }
}

TEST_F(Level04Scene08Test, TheIconToHideIsTheLastOfTheRow) {
    EXPECT_EQ(Scene08Automat::spentIcon(1), "mince01");
    EXPECT_EQ(Scene08Automat::spentIcon(2), "mince02");
    EXPECT_EQ(Scene08Automat::spentIcon(3), "mince03");
    EXPECT_EQ(Scene08Automat::spentIcon(4), "") << "more coins than icons: the row stays full";
    EXPECT_EQ(Scene08Automat::spentIcon(0), "");
}

// A coin dropped beside the machine flies home in half a second and can be dragged again there.
TEST_F(Level04Scene08Test, ACoinDroppedBesideTheMachineGoesBackToTheBar) {
    restAt8(house8(0, 20, 0, 1));
    const auto home = std::make_pair(coinIcon(1)->x(), coinIcon(1)->y());
    dragCoin(1, {120, 300});
    EXPECT_EQ(machine()->isDraggingMince, "mince01");
    EXPECT_NE(level()->inventoryOpen, 4) << "the bar is no longer held";
    EXPECT_NE(std::make_pair(coinIcon(1)->x(), coinIcon(1)->y()), home);
    advance(0.6);
    EXPECT_EQ(std::make_pair(coinIcon(1)->x(), coinIcon(1)->y()), home);
    EXPECT_EQ(machine()->isDraggingMince, "");
    EXPECT_EQ(automat(), 0);
    EXPECT_EQ(coin(2), Level04Model::HELD);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    coinIntoMachine(1);
    ASSERT_TRUE(machineRestsAt("state1"));
    EXPECT_EQ(coin(2), Level04Model::GONE);
}

// With no coin carried the bar has no coin to drag.
TEST_F(Level04Scene08Test, WithoutACoinNothingIsDragged) {
    restAt8(house8(0, 20));
    EXPECT_EQ(iconsShown(), (std::vector<bool>{false, false, false}));
    dragCoin(1, centre("automat.automatButton"));
    EXPECT_EQ(machine()->isDraggingMince, "");
    tick(10);
    EXPECT_EQ(automat(), 0);
    EXPECT_EQ(clip("automat")->currentFrame(), 1);
}

// A floor coin still lying there once the machine has let the chicken out takes no tap: a tap would
// shut the door with no animation to open it again.
TEST_F(Level04Scene08Test, AFinishedMachineLeavesTheFloorCoinAlone) {
    restAt8(house8(3, 1, 20), "D08-rozcesti02");
    tapOn("automat.minceButton");
    tick(2);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_EQ(coin(8), 1);
    EXPECT_EQ(clip("automat.minceZem")->currentFrame(), 1);
}

// A coin still carried once the machine has let the chicken out, or is gone, stays in the bar: the
// machine does not start over.
TEST_F(Level04Scene08Test, AFinishedMachineTakesNoMoreCoins) {
    for (int stage : {3, 4}) {
        SCOPED_TRACE(stage);
        TearDown();
        SetUp();
        restAt8(house8(stage, 20, 20, 1), stage == 3 ? "D08-rozcesti02" : "D08-rozcesti03");
        EXPECT_TRUE(coinIcon(1)->visible());
        coinIntoMachine(1);
        tick(40);
        EXPECT_EQ(automat(), stage);
        EXPECT_EQ(coin(2), Level04Model::HELD);
        EXPECT_TRUE(coinIcon(1)->visible());
        EXPECT_TRUE(house()->travelButtonsAllowed());
    }
}

// The room's jump to "D08-rozcesti02", due one frame after the chicken is let out, ends with the room.
TEST_F(Level04Scene08Test, LeavingWhileTheRoomsJumpIsPendingEndsIt) {
    restAt8(house8(2, 20, 0, 1));
    coinIntoMachine(1);
    ASSERT_TRUE(tickUntil([&] { return automat() == 3; }, 60));
    auto gone = house();
    auto machineOfVisit = machine();
    ASSERT_EQ(machineOfVisit->schedule().pendingTweens(), 1) << "the jump is due next frame";
    const int frame = movie()->currentFrame();
    platform::LogCapture log;
    gone->removeListeners();
    EXPECT_EQ(machineOfVisit->schedule().pendingTweens(), 0);
    EXPECT_EQ(gone->machine(), nullptr);
    EXPECT_FALSE(machineOfVisit->movieFrameExecute);
    tick(3);
    EXPECT_EQ(movie()->currentFrame(), frame);
    EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
}

// The teardown: the props dropped, the music stopped, the machine's and the house's channels faded.
TEST_F(Level04Scene08Test, TheTeardownStopsTheMusicAndFadesTheRains) {
    restAt8(house8(2, 20));
    ASSERT_EQ(playing(Scene08Automat::RAIN2_CHANNEL), "08druhy_destik");
    house()->removeListeners();
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "");
    EXPECT_EQ(house()->machine(), nullptr);
    EXPECT_EQ(house()->stork(), nullptr);
    advance(0.5);
    EXPECT_EQ(playing(Scene08Automat::RAIN2_CHANNEL), "");
}

// The walk out takes the coins of the bar and the chicken's tap with it.
TEST_F(Level04Scene08Test, TheWalkOutTakesTheCoinsAndTheChickenAlong) {
    restAt8(house8(0, 20, 0, 1));
    level()->holdChanges = true;
    tapOn("dvereButton");
    coinIntoMachine(1);
    EXPECT_EQ(machine()->isDraggingMince, "");
    EXPECT_EQ(clip("automat")->currentFrame(), 1);

    TearDown();
    SetUp();
    restAt8(house8(3, 20, 1), "D08-rozcesti02");
    level()->holdChanges = true;
    tapOn("dvereButton");
    tapOn("body");
    EXPECT_EQ(record(1)["kure12"].toInt(), 1) << "no take on the way out";
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(automat(), 3);
}

// A coin put in during the walk-in: the walk-in's end opens the door while the machine still plays.
// The party that leaves before the machine's stop has not spent it: back in the square its icon is in
// the bar again, and the next visit's machine takes it from the same stage. (This movie's walk out
// outlasts the machine's way to its stop: the change is asked at once, as a shorter walk out would.)
TEST_F(Level04Scene08Test, ACoinPutInDuringTheWalkInAndLeftBeforeItsStopIsStillCarried) {
    restAt8(house8(0, 20, 0, 1));
    arrive(8, 22);
    ASSERT_FALSE(house()->travelButtonsAllowed()) << "still walking in";
    ASSERT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));
    coinIntoMachine(1);
    EXPECT_EQ(playing(Scene08Automat::COIN_CHANNEL), "08prvni_mince");
    EXPECT_EQ(iconsShown(), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(tickUntil([&] { return house()->travelButtonsAllowed(); }, 40));
    ASSERT_FALSE(machineAt("state1"));
    level()->changeScene(22, 8);
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level04Scene22>() && entered(); }, 120));
    EXPECT_EQ(automat(), 0);
    EXPECT_EQ(coin(2), Level04Model::HELD);
    EXPECT_EQ(level()->getMinceNumber(), 1);
    EXPECT_EQ(iconsShown(), (std::vector<bool>{true, false, false}));

    arrive(8, 22);
    ASSERT_TRUE(tickUntil([&] { return resting("D08"); }, 40));
    coinIntoMachine(1);
    EXPECT_EQ(playing(Scene08Automat::COIN_CHANNEL), "08prvni_mince");
    ASSERT_TRUE(machineRestsAt("state1"));
    EXPECT_EQ(automat(), 1);
    EXPECT_EQ(coin(2), Level04Model::GONE);
    EXPECT_EQ(level()->getMinceNumber(), 0);
}

// The chicken hidden in the machine peeks out under the finger and always finishes its cycle.
TEST_F(Level04Scene08Test, TheHiddenChickenPeeksOutUnderTheFinger) {
    restAt8(house8(0, 20));
    auto hidden = clip("automat.kureSchovane");
    const auto over = centre("automat.kureSchovane.button");
    touchBegin(480, 580);
    tick();
    touchMove(over.x, over.y);
    ASSERT_TRUE(tickUntil([&] { return hidden->currentFrame() == Scene08Automat::KURE_OUT; }, 10));
    tick(3);
    EXPECT_EQ(hidden->currentFrame(), Scene08Automat::KURE_OUT) << "it holds while the finger stays";
    touchMove(480, 580);
    tick();
    EXPECT_EQ(machine()->kureSchovaneOver, 2);
    ASSERT_TRUE(tickUntil([&] { return !hidden->isPlaying(); }, 40));
    EXPECT_EQ(hidden->currentFrame(), 1);
    EXPECT_EQ(machine()->kureSchovaneOver, 0);
    touchEnd(480, 580);
    tick();
}

// A movie without the chicken's clip and without the door: the machine still runs to its end, no
// chicken shows and the door stays shut, and nothing fails on the way.
class Level04Scene08BareMovieTest : public Level04Scene08Test {
  protected:
    void SetUp() override {
        Level04Scene08Test::SetUp();
        ASSERT_NO_FATAL_FAILURE(data_.create("vg-house08"));
        std::ifstream in(std::filesystem::path(VG_SOURCE_DIR) / "data" / "04" / "4_08.movie.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string movie = text.str();
        for (const std::string name : {"body", "dvereButton"}) {
            const std::string key = "\"name\": \"" + name + "\"";
            const auto at = movie.find(key);
            ASSERT_NE(at, std::string::npos) << name;
            movie.replace(at, key.size(), "\"name\": \"" + name + "Gone\"");
        }
        std::ofstream(data_.movies() / "4_08.movie.json") << movie;
    }
    FixtureDataDirectory data_;
};

TEST_F(Level04Scene08BareMovieTest, TheMachineRunsToItsEndWithoutChickenOrDoor) {
    platform::LogCapture log;
    resume(8, house8(2, 20, 0, 1));
    ASSERT_NE(house(), nullptr);
    ASSERT_EQ(child("body"), nullptr);
    tick(3);
    EXPECT_FALSE(house()->travelButtonsAllowed());
    coinIntoMachine(1);
    ASSERT_TRUE(tickUntil([&] { return machineAt("state3"); }, 120));
    tick(2);
    EXPECT_EQ(automat(), 3);
    EXPECT_EQ(record(1)["kure12"].toInt(), 1);
    EXPECT_TRUE(at("D08-rozcesti02"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
}

}  // namespace
}  // namespace verdigrove::level04::testing
