// House 12 on its real movie (data/04/4_12): the jar's rules (target, tap tolerance, glide times,
// turn); the rest with the jar in the wardrobe and after it; the wardrobe; the jar dragged out (the
// jar sequence, "banka" and the card "spac"), tapped in place and gliding home; the shouts; the take
// of the sleeping chicken; and the door that takes the room's taps with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/display/Sprite.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/scenes/Level04Scene12.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene12;

constexpr int HOUSE12 = 12;

// ---- Pure rules ----

TEST(Scene12JarRules, ADropNeedsTheJarStrictlyWithin60OfItsTarget) {
    EXPECT_TRUE(Level04Scene12::isDrop(114.9, -105));
    EXPECT_FALSE(Level04Scene12::isDrop(115, -105));
    EXPECT_TRUE(Level04Scene12::isDrop(-4.9, -45.1));
    EXPECT_FALSE(Level04Scene12::isDrop(55, -45));
    EXPECT_FALSE(Level04Scene12::isDrop(Level04Scene12::JAR_REST_X, Level04Scene12::JAR_REST_Y));
}

TEST(Scene12JarRules, AFingerMovingLessThan3EachWayOnlyTapsTheJar) {
    struct Case {
        double dx, dy;
        bool tap;
    };
    for (const auto& c : {Case{0, 0, true}, Case{2.9, -2.9, true}, Case{3, 0, false}, Case{0, -3, false},
                          Case{-2, 3.1, false}})
        EXPECT_EQ(Level04Scene12::isTap(c.dx, c.dy), c.tap) << c.dx << " " << c.dy;
}

TEST(Scene12JarRules, TheGlideHomeTakesLongerTheFartherTheFingerWent) {
    struct Case {
        double dx, dy, seconds;
    };
    for (const auto& c : {Case{10, 39.9, 0.2}, Case{40, 0, 0.4}, Case{50, 10, 0.4}, Case{-10, -50, 0.4},
                          Case{79.9, 79.9, 0.4}, Case{90, 0, 0.7}, Case{0, -90, 0.7}, Case{80, 10, 0.7}})
        EXPECT_DOUBLE_EQ(Level04Scene12::glideTime(c.dx, c.dy), c.seconds) << c.dx << " " << c.dy;
}

TEST(Scene12JarRules, TheJarTurnsBetween074And7696Degrees) {
    EXPECT_DOUBLE_EQ(Level04Scene12::jarRotation(60, -70), 0.74);
    EXPECT_DOUBLE_EQ(Level04Scene12::jarRotation(63.9, -73.9), 0.74 * 4);
    EXPECT_DOUBLE_EQ(Level04Scene12::jarRotation(600, 700), 104 * 0.74);
    const auto at = Level04Scene12::jarPosition({100, 200}, {-10, 20});
    EXPECT_NEAR(at.x, 100 * 0.64935 - 10 + 90, 1e-9);
    EXPECT_NEAR(at.y, 200 * 0.64935 + 20 + 120, 1e-9);
}

// ---- The house ----

class Level04Scene12Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene12> house() const { return scene<Level04Scene12>(); }
    // Resumed at rest (with the records `prepare` leaves), scene changes held.
    void atRest(const std::string& rest, const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE12, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        tick(2);
        ASSERT_TRUE(at(rest));
    }
    void openWardrobe() {
        tapOn("skrin.openButton");
        ASSERT_TRUE(tickUntil([&] { return record(HOUSE12)["skrin"].toInt() == 1; }, 30));
        tick();
    }
    platform::Point jarLocal() const {
        auto jar = child("skrin.banka");
        return {jar->x(), jar->y()};
    }
    // A finger on the jar at rest moved by (dx, dy) and lifted there (the lift's frame run).
    void dragJar(double dx, double dy) {
        const auto from = centre("skrin.b");
        touchBegin(from.x, from.y);
        tick();
        touchMove(from.x + dx, from.y + dy);
        tick();
        touchEnd(from.x + dx, from.y + dy);
        tick();
    }
    // The finger's way that brings the jar onto its target (the wardrobe shrinks the finger's way).
    platform::Point wayToTarget() const {
        const auto from = centre("skrin.b");
        const double x = (from.x - 15.5) / 0.64935 - from.x;
        const double y = (from.y - 227.3) / 0.64935 - from.y;
        return {x, y};
    }
    std::vector<std::pair<int, int>> square() const { return {{22, HOUSE12}}; }
};

TEST_F(Level04Scene12Test, ResumedWithTheJarInTheWardrobeTheChickenAndDuvetShoutAndTheWardrobeOpens) {
    atRest("D12");
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(record(HOUSE12)["visited"].toBoolean());
    EXPECT_EQ(playing(6), "12podklad");
    EXPECT_EQ(playing(14), "12spi_pod_perinou");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_FALSE(shown("kureSpanek"));
    EXPECT_TRUE(shown("skrin.b"));
    EXPECT_FALSE(shown("skrin.banka"));
    ASSERT_NO_FATAL_FAILURE(openWardrobe());
    EXPECT_EQ(clip("skrin")->currentFrame(), Level04Scene12::SKRIN_OPEN);
    EXPECT_FALSE(clip("skrin")->isPlaying());
    EXPECT_EQ(playing(Level04Scene12::WARDROBE_CHANNEL), "12vrznuti_skrine");
    // Closed again: frame 1, the open button back.
    tapOn("skrin.closeButton1");
    ASSERT_TRUE(tickUntil([&] { return record(HOUSE12)["skrin"].toInt() == 0; }, 30));
    EXPECT_EQ(clip("skrin")->currentFrame(), Level04Scene12::SKRIN_CLOSED);
    EXPECT_TRUE(shown("skrin.openButton"));
    // The duvet shouts and the shout ends in the square.
    tapOn("perinaButton");
    EXPECT_EQ(playing(Level04Scene12::SHOUT_CHANNEL), "12zlobi_perina");
    EXPECT_FALSE(shown("kureButton"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, square());
}

TEST_F(Level04Scene12Test, TheChickensShoutEndsInTheSquare) {
    atRest("D12");
    tapOn("kureButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D12-kure-krik"));
    EXPECT_EQ(playing(Level04Scene12::SHOUT_CHANNEL), "12zlobi_kure");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(3);
    EXPECT_EQ(level()->heldChanges, square());
}

TEST_F(Level04Scene12Test, TheJarDraggedOntoItsTargetIsTakenWithTheCardAndTheSleepingChickenThenTaken) {
    atRest("D12", [](Records& r) { r.at(HOUSE12)["skrin"] = 1; });
    EXPECT_TRUE(shown("skrin.b"));
    const auto way = wayToTarget();
    dragJar(way.x, way.y);
    EXPECT_EQ(playing(Level04Scene12::JAR_CHANNEL), "12klik_na_banku");
    EXPECT_FALSE(shown("skrin.b"));
    EXPECT_FALSE(shown("skrin.banka"));
    ASSERT_TRUE(tickUntil([&] { return at("D12B"); }, 80));
    tick(2);
    EXPECT_EQ(record(HOUSE12)["banka"].toInt(), Level04Model::HELD);
    EXPECT_GT(card("spac").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "spac");
    EXPECT_TRUE(shown("kureSpanek"));
    EXPECT_EQ(playing(Level04Scene12::CHICKEN_CHANNEL), "12kure_spi");
    EXPECT_EQ(playing(Level04Scene12::SLEEP_CHANNEL), "12spi_kure");
    EXPECT_TRUE(house()->travelButtonsAllowed());
    // The take: the chicken counted at once, its animation a second later, then the square.
    tapOn("kureButton");
    EXPECT_EQ(record(1)["kure02"].toInt(), Level04Model::GONE);
    EXPECT_TRUE(at("D12B"));
    advance(1.1);
    EXPECT_GE(movie()->currentFrame(), frameOf("D12-kure-sebrani"));
    EXPECT_EQ(playing(Level04Scene12::SHOUT_CHANNEL), "12klik_na_kure");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, square());
}

// A card found before is not awarded again; the sleeper's loop starts all the same.
TEST_F(Level04Scene12Test, TheJarSequenceWithTheCardFoundAwardsNothingAndStillStartsTheSleepersLoop) {
    atRest("D12", [](Records& r) { r.at(HOUSE12)["skrin"] = 1; });
    card("spac") = 1;
    global()["cardIndex"] = 1;
    global()["lastCard"] = "";
    const auto way = wayToTarget();
    dragJar(way.x, way.y);
    ASSERT_TRUE(tickUntil([&] { return at("D12B"); }, 80));
    EXPECT_EQ(card("spac").toInt(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "");
    EXPECT_EQ(playing(Level04Scene12::CHICKEN_CHANNEL), "12kure_spi");
}

TEST_F(Level04Scene12Test, ATapOnTheJarPutsItBackAtOnceAndAReleaseElsewhereGlidesHome) {
    atRest("D12", [](Records& r) { r.at(HOUSE12)["skrin"] = 1; });
    dragJar(2, -2);
    EXPECT_TRUE(shown("skrin.b"));
    EXPECT_FALSE(shown("skrin.banka"));
    EXPECT_DOUBLE_EQ(jarLocal().x, Level04Scene12::JAR_REST_X);
    EXPECT_DOUBLE_EQ(jarLocal().y, Level04Scene12::JAR_REST_Y);
    // 50 one way and 10 the other: home in 0.4 s, the drag armed again there.
    dragJar(50, 10);
    EXPECT_TRUE(shown("skrin.banka"));
    EXPECT_FALSE(shown("skrin.b"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    advance(0.3);
    EXPECT_TRUE(shown("skrin.banka"));
    advance(0.15);
    EXPECT_TRUE(shown("skrin.b"));
    EXPECT_FALSE(shown("skrin.banka"));
    EXPECT_NEAR(child("skrin.b")->rotation(), Level04Scene12::GLIDE_ROTATION, 1e-6);
    EXPECT_EQ(record(HOUSE12)["banka"].toInt(), 0);
    // The glide's end armed the drag again: the jar is taken from there onto its target.
    const auto way = wayToTarget();
    dragJar(way.x, way.y);
    EXPECT_EQ(playing(Level04Scene12::JAR_CHANNEL), "12klik_na_banku");
    EXPECT_GE(movie()->currentFrame(), frameOf("D12-odsaniStart"));
}

// A glide that ends during a shout or on the way out arms no drag of the jar. The wardrobe's close
// buttons come back during a shout (the room stays blocked until the square), not on the way out,
// which took the wardrobe's taps with it.
TEST_F(Level04Scene12Test, AGlideThatEndsDuringAShoutOrTheWalkOutArmsNoDragOfTheJar) {
    struct Case {
        const char* tap;
        bool closes;
    };
    for (const auto& c : {Case{"kureButton", true}, Case{"perinaButton", true}, Case{"dvereButton", false}}) {
        SCOPED_TRACE(c.tap);
        TearDown();
        SetUp();
        atRest("D12", [](Records& r) { r.at(HOUSE12)["skrin"] = 1; });
        dragJar(50, 10);
        ASSERT_TRUE(shown("skrin.banka")) << "gliding home for 0.4 s";
        tapOn(c.tap);
        ASSERT_FALSE(at("D12"));
        advance(0.45);
        ASSERT_TRUE(shown("skrin.b")) << "home";
        ASSERT_FALSE(at("D12"));
        // The shout blocks every touch of the room: lifted here to see what the glide's end armed.
        level()->unblockButtons();
        const auto way = wayToTarget();
        dragJar(way.x, way.y);
        EXPECT_EQ(playing(Level04Scene12::JAR_CHANNEL), "");
        EXPECT_TRUE(shown("skrin.b"));
        EXPECT_EQ(record(HOUSE12)["banka"].toInt(), 0);
        tapOn("skrin.closeButton1");
        tick(10);
        EXPECT_EQ(record(HOUSE12)["skrin"].toInt(), c.closes ? 0 : 1);
    }
}

// House 12 that notes, each time its exits are switched off, whether the door was still shown.
class DoorWatch12 : public Level04Scene12 {
  public:
    void setTravelButtonsAllowed(bool value) override {
        if (!value) doorShownAtSwitchOff.push_back(findClip<platform::Sprite>(houseValues().door)->visible());
        Level04Scene12::setTravelButtonsAllowed(value);
    }
    std::vector<bool> doorShownAtSwitchOff;
};

// The door's tap goes with the departure; the door itself is left shown for its flash. The exits'
// switch-off hides it too and the flash shows it again at once, so what the tap left is seen at the
// switch-off.
TEST_F(Level04Scene12Test, TheDoorFlashesOnTheWayOut) {
    VisitLevel04::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == HOUSE12 ? std::make_shared<DoorWatch12>() : nullptr;
    };
    atRest("D12");
    auto watch = std::dynamic_pointer_cast<DoorWatch12>(house());
    ASSERT_NE(watch, nullptr);
    watch->doorShownAtSwitchOff.clear();
    tapOn("dvereButton");
    EXPECT_EQ(watch->doorShownAtSwitchOff, std::vector<bool>{true})
        << "shown when the exits were switched off";
    auto door = child("dvereButton");
    EXPECT_TRUE(door->visible());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    advance(0.7);
    EXPECT_FALSE(door->visible());
}

TEST_F(Level04Scene12Test, ArrivingWithTheJarTakenWalksInByTheSecondWalkAndTheSleeperSleeps) {
    ASSERT_NE(arrive(HOUSE12, 22, 0, [](Records& r) { r.at(HOUSE12)["banka"] = Level04Model::HELD; }),
              nullptr);
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "12prichod_a_odchod");
    EXPECT_GE(movie()->currentFrame(), frameOf("D12-prichodB"));
    // The sleeper's loop shares channel 15 with the standing chicken's footsteps.
    EXPECT_EQ(playing(Level04Scene12::CHICKEN_CHANNEL), "12kure_spi");
    ASSERT_TRUE(tickUntil([&] { return at("D12B"); }, 60));
    tick(2);
    EXPECT_TRUE(shown("kureSpanek"));
    EXPECT_FALSE(shown("skrin.b"));
    EXPECT_EQ(playing(Level04Scene12::SLEEP_CHANNEL), "12spi_kure");
}

// The walk out used to leave the take and the wardrobe taps on: a take then scheduled its jump on a
// scene that was leaving.
TEST_F(Level04Scene12Test, TheDoorTakesTheTakeAndTheWardrobeTapsWithIt) {
    atRest("D12B", [](Records& r) {
        r.at(HOUSE12)["banka"] = Level04Model::HELD;
        r.at(HOUSE12)["skrin"] = 1;
    });
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D12-odchodB"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "12prichod_a_odchod");
    tapOn("kureButton");
    tapOn("skrin.closeButton1");
    EXPECT_EQ(record(1)["kure02"].toInt(), 0);
    EXPECT_EQ(house()->schedule().pendingTweens(), 0) << "no take scheduled";
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(40);
    EXPECT_EQ(level()->heldChanges, square());
    EXPECT_EQ(record(HOUSE12)["skrin"].toInt(), 1);
}

// A wardrobe still opening when the door is tapped arms nothing on the way out.
TEST_F(Level04Scene12Test, AWardrobeOpeningDuringTheWalkOutArmsNoTaps) {
    atRest("D12");
    tapOn("skrin.openButton");
    tapOn("dvereButton");
    ASSERT_TRUE(tickUntil([&] { return record(HOUSE12)["skrin"].toInt() == 1; }, 30));
    tick();
    const auto way = wayToTarget();
    dragJar(way.x, way.y);
    EXPECT_EQ(playing(Level04Scene12::JAR_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, square());
}

}  // namespace
}  // namespace verdigrove::level04::testing
