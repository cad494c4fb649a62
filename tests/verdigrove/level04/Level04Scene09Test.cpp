// House 9 on its real movie (data/04/4_09): the feather's rules (the steering step along the edge of
// its area, the shake that drops a heap); the rest resumed and after the walk in from the square; the
// try on the chicken; the pepper game with the steering held to the area's shape, the heaps and what
// they touch, the eater woken and the chicken's take window; the card; the door and the teardown,
// which ends what the house scheduled (the take's counter and cheer, the wake-up, the feather's
// flights home).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/scenes/Level04Scene09.h"

namespace verdigrove::level04::testing {
namespace {

using core::MouseManager;
using scenes::Level04Scene09;

constexpr int HOUSE09 = 9;

// ---- Pure rules ----

TEST(Scene09FeatherRules, AHeapNeedsAReversalWithAChangeOfVelocityAMovementAndTheCoolDownOver) {
    struct Case {
        int dx, dy, lastVelX, lastVelY, counter;
        bool shake;
        const char* why;
    };
    for (const auto& c : {
             Case{0, 10, 0, -8, -1, true, "up, then down"},
             Case{-6, 0, 7, 0, -1, true, "right, then left"},
             Case{5, -1, 4, 1, -1, false, "a reversal on y with too small a change"},
             Case{0, 30, 0, 30, -1, false, "a steady fall, however fast"},
             Case{0, 12, 0, 3, -1, false, "faster the same way"},
             Case{0, 4, 0, -4, -1, false, "a movement of only 4"},
             Case{0, 10, 0, -8, 0, false, "the cool-down not yet below 0"},
             Case{0, -10, 0, 8, -50, true, "a cool-down long past"},
         })
        EXPECT_EQ(Level04Scene09::isShake(c.dx, c.dy, c.lastVelX, c.lastVelY, c.counter), c.shake) << c.why;
}

TEST(Scene09FeatherRules, TheFeatherGoesAFifthOfTheWayOrSlidesAlongTheEdgeByAtMostFive) {
    // A box 100 … 300 × 100 … 200.
    const auto box = [](int x, int y) { return x >= 100 && x <= 300 && y >= 100 && y <= 200; };
    struct Case {
        int ox, oy;
        double mx, my;
        Level04Scene09::PirkoPoint to;
        const char* why;
    };
    for (const auto& c : {
             Case{200, 150, 250, 100, {210, 140}, "inside: a fifth of the way"},
             Case{200, 150, 151, 149, {190, 149}, "truncated toward zero"},
             Case{
                 200, 150, 199, 150, {199, 150}, "less than a fifth of a unit left: truncated to the finger"},
             Case{295, 150, 500, 160, {300, 155}, "the fifth leaves the box: each axis slides 5"},
             Case{298, 150, 500, 150, {298, 150}, "at the edge: 5 further would leave the box"},
             Case{200, 198, 900, 900, {205, 198}, "a corner: y stays, x slides 5 toward the finger"},
             Case{102, 150, -400, 150, {102, 150}, "the finger far to the left of the left edge"},
         }) {
        EXPECT_EQ(Level04Scene09::pirkoStep(c.ox, c.oy, c.mx, c.my, box), c.to) << c.why;
    }
    // The y step is tested from the old x even when the x step went through: an L whose foot lies
    // below the old point only.
    const auto ell = [](int x, int y) {
        return (x >= 0 && x <= 100 && y >= 0 && y <= 50) || (x <= 10 && y <= 100);
    };
    EXPECT_EQ(Level04Scene09::pirkoStep(8, 48, 400, 400, ell), (Level04Scene09::PirkoPoint{13, 53}));
}

// ---- The house ----

class Level04Scene09Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene09> house() const { return scene<Level04Scene09>(); }
    bool past(const std::string& label) const { return movie()->currentFrame() >= frameOf(label); }
    // Resumed at rest with the records `prepare` leaves, scene changes held.
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE09, prepare), nullptr);
        ASSERT_NE(house(), nullptr);
        level()->holdChanges = true;
        tick(2);
        ASSERT_TRUE(at("D09"));
    }
    // A game point on the stage.
    static platform::Point stage(double x, double y) {
        return {MouseManager::dx + x * MouseManager::factor60, MouseManager::dy + y * MouseManager::factor60};
    }
    static void fingerDown(double x, double y) {
        const auto p = stage(x, y);
        touchBegin(p.x, p.y);
    }
    static void fingerTo(double x, double y) {
        const auto p = stage(x, y);
        touchMove(p.x, p.y);
    }
    static void fingerUp(double x, double y) {
        const auto p = stage(x, y);
        touchEnd(p.x, p.y);
    }
    // The pepper tapped at rest; the feather steered from "peprStart" on.
    void startGame() {
        tapOn("peprButton");
        ASSERT_TRUE(tickUntil([&] { return at("peprStart"); }, 30));
        tick();
        ASSERT_TRUE(house()->isPirkoMoving);
    }
    // The feather brought above the eater and shaken up and down until pepper has reached him.
    void pepperOnTheEater() {
        fingerDown(720, 150);
        tick(25);
        bool low = true;
        for (int i = 0; i < 20 && !house()->jedlikTriggered; ++i) {
            fingerTo(720, low ? 280 : 150);
            low = !low;
            tick(6);
        }
        fingerUp(720, 150);
        ASSERT_TRUE(house()->jedlikTriggered);
    }
    // A heap let fall by hand at (x, y) of the room, standing still there.
    void heapAt(int index, double x, double y) {
        auto heap = clip("peprSypani" + std::to_string(index));
        heap->setX(x);
        heap->setY(y);
        heap->setVisible(true);
        heap->gotoAndPlay(1);
    }
    // The eater's wake-up as pepper starts it: the game begun (the cage's and the door's taps gone),
    // the feather not flying.
    void wakeUp() {
        tapOn("peprButton");
        movie()->gotoAndPlay(frameOf("peprJedlik"));
        tick();
    }
    // A tap on the cage tried for the chicken.
    bool triedForTheChicken() const { return past("D09-kure01") && !past("D09-pepr"); }
};

TEST_F(Level04Scene09Test, ResumedTheKitchenRestsAtOnceWithTheCageThePepperAndTheDoorArmed) {
    ASSERT_NE(resume(HOUSE09), nullptr);
    tick();
    EXPECT_TRUE(at("D09"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("kureButton"));
    EXPECT_TRUE(shown("peprButton"));
    EXPECT_FALSE(shown("peprDvereButton"));
    EXPECT_FALSE(shown("pirkoPepr"));
    EXPECT_FALSE(shown("miskyAnim"));
    EXPECT_FALSE(shown("klec.kaslani"));
    EXPECT_TRUE(shown("klec.kure"));
    EXPECT_TRUE(record(HOUSE09)["visited"].toBoolean());
    EXPECT_EQ(playing(6), "09podklad");
    EXPECT_EQ(playing(Level04Scene09::STIR_CHANNEL), "09michani");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_EQ(house()->nosic->movie(), clip("nosic"));
}

TEST_F(Level04Scene09Test, FromTheSquareThePartyWalksInWithTheDoorSoundAndOnlyTheExitUntilTheRest) {
    ASSERT_NE(arrive(HOUSE09, 22, 9,
                     [](Records&) {
                         sounds()->playSound("podklad_mesto", Level04SoundManager::TOWN_MUSIC_CHANNEL,
                                             Level04SoundManager::ENDLESS, 0);
                     }),
              nullptr);
    ASSERT_NE(house(), nullptr);
    EXPECT_TRUE(past("D09-prichod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "09prichod_a_odchod");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    // No tap on the cage during the walk in.
    tapOn("kureButton");
    EXPECT_FALSE(past("D09-kure01"));
    advance(0.35);
    EXPECT_EQ(playing(Level04SoundManager::TOWN_MUSIC_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 30));
    tick();
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("kureButton"));
}

TEST_F(Level04Scene09Test, ATapOnTheCageOnlyTriesForTheChicken) {
    atRest();
    tapOn("kureButton");
    EXPECT_TRUE(past("D09-kure01"));
    EXPECT_EQ(playing(Level04Scene09::CAGE_CHANNEL), "09pokus_kure");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("peprButton"));
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 40));
    tick(2);
    EXPECT_EQ(record(1)["kure06"].toInt(), 0);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("kureButton"));
    EXPECT_TRUE(shown("peprButton"));
}

TEST_F(Level04Scene09Test, WithChicken6TakenTheCageIsEmptyAndNeverArmed) {
    atRest([](Records& r) { r.at(1)["kure06"] = Level04Model::GONE; });
    EXPECT_FALSE(shown("klec.kure"));
    tapOn("kureButton");
    EXPECT_FALSE(triedForTheChicken());
    wakeUp();
    ASSERT_TRUE(tickUntil([&] { return at("kucharAnim2"); }, 80));
    tick();
    EXPECT_FALSE(shown("kureButton"));
    tapOn("kureButton");
    EXPECT_FALSE(house()->kureTakenProgress);
    ASSERT_TRUE(tickUntil([&] { return past("takeKureStart"); }, 30));
    EXPECT_FALSE(shown("klecAnim.kure"));
    EXPECT_FALSE(shown("klec"));
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 120));
    tick();
    EXPECT_TRUE(shown("klec"));
    EXPECT_FALSE(shown("klec.kure"));
    tapOn("kureButton");
    EXPECT_FALSE(triedForTheChicken());
}

TEST_F(Level04Scene09Test, AfterTheFirstWakeUpTheBowlsLieFallenAndASecondWakeUpAwardsNothing) {
    atRest([](Records& r) { r.at(HOUSE09)["jedlik"] = 1; });
    card("jedlik") = 1;
    global()["cardIndex"] = 1;
    global()["lastCard"] = "";
    EXPECT_EQ(clip("miskyAnim")->currentFrame(), Level04Scene09::MISKY_REST);
    EXPECT_FALSE(clip("miskyAnim")->isPlaying());
    EXPECT_FALSE(shown("jedlik.telo.m1"));
    EXPECT_FALSE(shown("jedlik.telo.m2"));
    wakeUp();
    ASSERT_TRUE(tickUntil([&] { return past("krokySound"); }, 20));
    EXPECT_EQ(playing(Level04Scene09::CYMBAL_CHANNEL), "") << "no salt-shaker fall";
    EXPECT_EQ(clip("miskyAnim")->currentFrame(), Level04Scene09::MISKY_REST);
    ASSERT_TRUE(tickUntil([&] { return past("jedlikSpi"); }, 160));
    EXPECT_TRUE(shown("jedlik"));
    EXPECT_TRUE(clip("jedlik.telo")->isPlaying());
    EXPECT_EQ(card("jedlik").toInt(), 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), 1);
    EXPECT_EQ(global()["lastCard"].toString(), "");
}

// The whole pepper game as the player plays it: the feather steered above the eater and shaken there,
// the eater woken, the chicken taken in his wake-up, the card when he sleeps again.
TEST_F(Level04Scene09Test, PepperOnTheEaterWakesHimTheChickenIsTakenInHisWakeUpAndHisCardFollows) {
    atRest();
    ASSERT_NO_FATAL_FAILURE(startGame());
    EXPECT_EQ(playing(Level04Scene09::FLIGHT_CHANNEL), "09litani");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("kureButton"));
    EXPECT_TRUE(shown("pirkoPepr"));
    EXPECT_TRUE(shown("peprDvereButton"));
    EXPECT_TRUE(shown("peprButton"));
    ASSERT_NO_FATAL_FAILURE(pepperOnTheEater());
    EXPECT_GT(house()->sypaniIndex, 0);
    EXPECT_EQ(playing(Level04Scene09::HEAP_CHANNEL), "09sypani_pepre");
    EXPECT_FALSE(shown("peprButton"));
    EXPECT_FALSE(shown("peprDvereButton"));
    // 0.7 s later the eater wakes and the feather flies home in 41 frames.
    ASSERT_TRUE(tickUntil([&] { return past("peprJedlik"); }, 20));
    EXPECT_FALSE(shown("jedlik"));
    EXPECT_EQ(clip("jedlik.telo")->currentFrame(), 1);
    EXPECT_FALSE(house()->isPirkoMoving);
    EXPECT_EQ(playing(Level04Scene09::WAKE_CHANNEL), "09spac_se_probudi");
    EXPECT_EQ(playing(Level04Scene09::CYMBAL_CHANNEL), "09spac_se_probudi_cinel");
    tick(Level04Scene09::PIRKO_WAKE_FRAMES + 1);
    EXPECT_FALSE(shown("pirkoPepr"));
    EXPECT_DOUBLE_EQ(child("pirkoPepr")->x(), Level04Scene09::PIRKO_HOME_X);
    EXPECT_DOUBLE_EQ(child("pirkoPepr")->y(), Level04Scene09::PIRKO_HOME_Y);
    // The bowls fell at "miskyAnim" (the first wake-up).
    EXPECT_EQ(record(HOUSE09)["jedlik"].toInt(), 1);
    EXPECT_FALSE(shown("jedlik.telo.m1"));
    // The take's window.
    ASSERT_TRUE(tickUntil([&] { return past("kucharAnim2"); }, 80));
    tick();
    EXPECT_EQ(playing(Level04Scene09::CAGE_CHANNEL), "09nad_kotel");
    ASSERT_TRUE(shown("kureButton"));
    ASSERT_TRUE(tickUntil([&] { return past("takeKureStart"); }, 30));
    tapOn("kureButton");
    EXPECT_EQ(record(1)["kure06"].toInt(), Level04Model::GONE);
    EXPECT_EQ(playing(Level04Scene09::CAGE_CHANNEL), "09ziskani_kurete");
    EXPECT_TRUE(clip("klecAnim")->isPlaying());
    // The card when he sleeps again, then the rest.
    ASSERT_TRUE(tickUntil([&] { return past("jedlikSpi"); }, 120));
    EXPECT_GT(card("jedlik").toInt(), 0);
    EXPECT_EQ(global()["lastCard"].toString(), "jedlik");
    EXPECT_TRUE(shown("jedlik"));
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 30));
    tick(2);
    EXPECT_TRUE(shown("kuchar"));
    EXPECT_TRUE(shown("klec"));
    EXPECT_FALSE(shown("klec.kure"));
    EXPECT_FALSE(house()->jedlikTriggered);
    EXPECT_TRUE(house()->travelButtonsAllowed());
    tapOn("kureButton");
    EXPECT_FALSE(triedForTheChicken()) << "the chicken is gone: no try";
    EXPECT_TRUE(shown("peprButton"));
    advance(3.5);
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu");
}

// The cage tapped in the take's window: before "takeKureStart" the take waits for it, from there on
// it is at once; untapped, the window closes at "takeKureEnd" and the chicken stays for another time.
TEST_F(Level04Scene09Test, TheTakeWindowOpensAtKucharAnim2AndClosesAtTakeKureEnd) {
    struct Case {
        const char* tapAfter;  // nullptr: no tap
        bool atOnce;
    };
    for (const auto& c : {Case{"kucharAnim2", false}, Case{"takeKureStart", true}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.tapAfter ? c.tapAfter : "no tap");
        atRest();
        wakeUp();
        ASSERT_TRUE(tickUntil([&] { return past("kucharAnim2"); }, 80));
        tick();
        if (c.tapAfter) {
            ASSERT_TRUE(tickUntil([&] { return past(c.tapAfter); }, 30));
            tapOn("kureButton");
            EXPECT_EQ(record(1)["kure06"].toInt(), c.atOnce ? Level04Model::GONE : 0);
            EXPECT_FALSE(shown("kureButton"));
            EXPECT_EQ(house()->kureTakenProgress, !c.atOnce);
            ASSERT_TRUE(tickUntil([&] { return past("takeKureStart"); }, 30));
            tick();
            EXPECT_EQ(record(1)["kure06"].toInt(), Level04Model::GONE);
            EXPECT_TRUE(clip("klecAnim")->isPlaying());
        }
        ASSERT_TRUE(tickUntil([&] { return past("takeKureEnd"); }, 60));
        tick();
        EXPECT_FALSE(shown("kureButton"));
        EXPECT_FALSE(house()->kureTakenProgress);
        EXPECT_EQ(record(1)["kure06"].toInt(), c.tapAfter ? Level04Model::GONE : 0);
        tapOn("kureButton");
        EXPECT_EQ(record(1)["kure06"].toInt(), c.tapAfter ? Level04Model::GONE : 0);
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene09Test, TheSteeredPointKeepsToTheAreasShapeNotItsBounds) {
    atRest();
    auto area = child("allowPirko");
    // A point of the notch above the cage: inside the area's bounds, outside its shape.
    EXPECT_TRUE(MouseManager::hitTestPoint2(area, 600, 340, false, true));
    EXPECT_FALSE(MouseManager::hitTestPoint2(area, 600, 340, true, true));
    ASSERT_NO_FATAL_FAILURE(startGame());

    fingerDown(600, 340);
    tick(60);
    // Held in the foot, within 5 of its edge at 420.
    EXPECT_LE(house()->pirkoPeprX, 420);
    EXPECT_GT(house()->pirkoPeprX, 415);
    EXPECT_EQ(house()->pirkoPeprY, 340);
    EXPECT_DOUBLE_EQ(child("pirkoPepr")->x(), house()->pirkoPeprX - Level04Scene09::PIRKO_OFFSET);
    EXPECT_DOUBLE_EQ(child("pirkoPepr")->y(), 340);
    // Above the foot's top the finger leads the point up and over.
    fingerTo(600, 200);
    tick(60);
    EXPECT_GE(house()->pirkoPeprX, 596);
    EXPECT_LE(house()->pirkoPeprX, 600);
    EXPECT_EQ(house()->pirkoPeprY, 200);
    fingerUp(600, 200);
}

TEST_F(Level04Scene09Test, TwoQuickReversalsDropOneHeapAndTheEleventhHeapIsTheFirstAgain) {
    atRest();
    ASSERT_NO_FATAL_FAILURE(startGame());
    fingerDown(600, 150);
    tick(40);
    // Coming to rest, and resting, drops nothing: no reversal.
    const int rested = house()->sypaniIndex;
    tick(20);
    EXPECT_EQ(house()->sypaniIndex, rested);
    // Heaps 1 … 10 were used before: the next is heap 1 again, restarted though it still falls.
    house()->sypaniIndex = 10;
    heapAt(1, 100, 100);
    tick(10);
    fingerTo(600, 280);
    tick();
    EXPECT_EQ(house()->sypaniIndex, 10) << "down from rest: no reversal";
    fingerTo(600, 110);
    tick();
    EXPECT_EQ(house()->sypaniIndex, 1);
    EXPECT_LE(clip("peprSypani1")->currentFrame(), 2);
    EXPECT_TRUE(shown("peprSypani1"));
    // Back down again at once: the cool-down holds the second heap back.
    fingerTo(600, 280);
    tick();
    EXPECT_EQ(house()->sypaniIndex, 1);
    fingerUp(600, 280);
}

// What a heap does to what it falls on (placed by hand on the target, the game running).
TEST_F(Level04Scene09Test, AHeapMakesTheDinersThePartyAndTheChickenCoughTheCookCurseAndWakesTheEater) {
    struct Case {
        const char* what;
        double x, y;
        bool chickenTaken;
    };
    for (const auto& c : {Case{"diner", 290, 410, false}, Case{"cook", 170, 300, false},
                          Case{"party", 600, 480, false}, Case{"chicken", 560, 335, false},
                          Case{"chicken taken", 560, 335, true}, Case{"eater", 715, 420, false}}) {
        SCOPED_TRACE(c.what);
        atRest([&c](Records& r) { r.at(1)["kure06"] = c.chickenTaken ? Level04Model::GONE : 0; });
        house()->pirkoSype = true;
        heapAt(1, c.x, c.y);
        tick(4);
        const std::string what = c.what;
        EXPECT_EQ(clip("stravovnik01")->isPlaying(), what == "diner");
        EXPECT_EQ(clip("kuchar")->isPlaying(), what == "cook");
        EXPECT_EQ(clip("lampionKaslani")->currentFrame() > 1, what == "party");
        EXPECT_EQ(shown("klec.kaslani"), what == "chicken");
        EXPECT_EQ(shown("klec.kure"), what != "chicken" && !c.chickenTaken);
        EXPECT_EQ(house()->jedlikTriggered, what == "eater");
        const char* cough = what == "diner" || what == "party" || what == "chicken" ? "09kaslani" : "";
        EXPECT_EQ(playing(Level04Scene09::COUGH_CHANNEL), cough);
        EXPECT_EQ(playing(Level04Scene09::CURSE_CHANNEL), what == "cook" ? "09nadavani_kratke" : "");
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene09Test, TheDinersTheCookAndTheCoughsComeBackToRestByThemselves) {
    atRest();
    house()->pirkoSype = true;
    heapAt(1, 290, 410);
    heapAt(2, 170, 300);
    heapAt(3, 600, 480);
    heapAt(4, 560, 335);
    tick(4);
    ASSERT_TRUE(clip("stravovnik01")->isPlaying());
    ASSERT_TRUE(clip("klec.kaslani")->isPlaying());
    tick(45);
    EXPECT_EQ(clip("stravovnik01")->currentFrame(), 1);
    EXPECT_FALSE(clip("stravovnik01")->isPlaying());
    EXPECT_EQ(clip("kuchar")->currentFrame(), 1);
    EXPECT_EQ(clip("lampionKaslani")->currentFrame(), 1);
    EXPECT_EQ(clip("vetevKaslani")->currentFrame(), 1);
    EXPECT_EQ(clip("klec.kaslani")->currentFrame(), 1);
    EXPECT_FALSE(shown("klec.kaslani"));
    EXPECT_TRUE(shown("klec.kure"));
    // Spent heaps are put away at their frame 36.
    EXPECT_EQ(clip("peprSypani1")->currentFrame(), 1);
    EXPECT_FALSE(shown("peprSypani1"));
}

TEST_F(Level04Scene09Test, HeapsHaveNoEffectAfterTheGameEndedOrOnceTheEaterWasReached) {
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "ended" : "eater reached");
        atRest();
        house()->pirkoSype = !ended;
        house()->jedlikTriggered = !ended;
        heapAt(1, 290, 410);
        heapAt(2, 715, 420);
        tick(4);
        EXPECT_FALSE(clip("stravovnik01")->isPlaying());
        EXPECT_EQ(house()->schedule().pendingTweens(), 0) << "no wake-up";
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene09Test, TwoHeapsOnTheEaterWakeHimOnce) {
    atRest();
    platform::LogCapture log;
    house()->pirkoSype = true;
    heapAt(1, 715, 420);
    heapAt(2, 705, 415);
    tick(4);
    EXPECT_TRUE(house()->jedlikTriggered);
    EXPECT_EQ(house()->schedule().pendingTweens(), 1);
    advance(0.75);
    EXPECT_TRUE(past("peprJedlik"));
    advance(1);
    EXPECT_EQ(house()->schedule().pendingTweens(), 1) << "the feather's flight home only";
}

TEST_F(Level04Scene09Test, ThePlayerEndsTheGameTheFeatherFliesHomeAndTheKitchenRestsAgain) {
    atRest();
    ASSERT_NO_FATAL_FAILURE(startGame());
    tapOn("peprDvereButton");
    EXPECT_FALSE(house()->pirkoSype);
    EXPECT_FALSE(house()->isPirkoMoving);
    EXPECT_FALSE(shown("peprDvereButton"));
    EXPECT_FALSE(shown("peprButton"));
    EXPECT_TRUE(shown("pirkoPepr"));
    advance(Level04Scene09::PIRKO_BACK_TIME + 0.05);
    EXPECT_FALSE(shown("pirkoPepr"));
    EXPECT_TRUE(past("peprBack"));
    advance(Level04Scene09::PIRKO_BACK_TIME + 0.05);
    EXPECT_EQ(playing(Level04Scene09::FLIGHT_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 30));
    tick();
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("peprButton"));
    EXPECT_TRUE(shown("kureButton"));
}

// The last game's movement is kept: a new game whose first frame turns against it shakes a heap at
// once.
TEST_F(Level04Scene09Test, ANewGameStartsWithTheLastGamesMovement) {
    atRest();
    ASSERT_NO_FATAL_FAILURE(startGame());
    fingerDown(600, 150);
    tick(3);
    const int lastVelY = house()->lastVelY;
    ASSERT_LT(lastVelY, -4);
    fingerUp(600, 150);
    tapOn("peprButton");
    ASSERT_TRUE(tickUntil([&] { return at("D09"); }, 60));
    tick();
    EXPECT_EQ(house()->lastVelY, lastVelY);
    const int lastVelX = house()->lastVelX;
    ASSERT_GT(lastVelX, 4);
    // The finger last lay on the pepper, to the left: the first frame of steering turns against the
    // last game's movement to the right and shakes a heap.
    const int heaps = house()->sypaniIndex;
    tapOn("peprButton");
    ASSERT_TRUE(tickUntil([&] { return at("peprStart"); }, 30));
    EXPECT_EQ(house()->sypaniIndex, heaps + 1);
}

TEST_F(Level04Scene09Test, TheDoorWalksOutToTheSquareAndTheTeardownFadesAllButTheDoorSounds) {
    atRest();
    sounds()->playSound("09kaslani", Level04Scene09::COUGH_CHANNEL, Level04SoundManager::ENDLESS, 0);
    tapOn("dvereButton");
    EXPECT_FALSE(shown("kureButton"));
    EXPECT_FALSE(shown("peprButton"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "09prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, HOUSE09}}));
    EXPECT_EQ(playing(Level04SoundManager::TOWN_MUSIC_CHANNEL), "podklad_mesto");
    auto porter = house()->nosic;
    house()->removeListeners();
    EXPECT_EQ(house()->nosic, nullptr);
    EXPECT_FALSE(porter->movieFrameExecute);
    EXPECT_EQ(playing(6), "");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "09prichod_a_odchod");
    EXPECT_EQ(playing(Level04Scene09::COUGH_CHANNEL), "09kaslani");
    advance(0.35);
    EXPECT_EQ(playing(Level04Scene09::COUGH_CHANNEL), "");
    EXPECT_EQ(playing(Level04Scene09::STIR_CHANNEL), "");
}

// ---- Leaving while something is scheduled: the house's teardown ends it ----

TEST_F(Level04Scene09Test, LeavingRightAfterTheTakeEndsTheCounterAndTheCheer) {
    atRest();
    wakeUp();
    ASSERT_TRUE(tickUntil([&] { return past("takeKureStart"); }, 120));
    tick();
    tapOn("kureButton");
    ASSERT_EQ(record(1)["kure06"].toInt(), Level04Model::GONE);
    EXPECT_EQ(house()->schedule().pendingTweens(), 2) << "the counter and the cheer";
    platform::LogCapture log;
    house()->removeListeners();
    EXPECT_EQ(house()->schedule().pendingTweens(), 0);
    advance(4);
    EXPECT_FALSE(log.contains("animateObjectives"));
    EXPECT_NE(playing(Level04SoundManager::CHEER_CHANNEL), "juchu");
    EXPECT_EQ(record(1)["kure06"].toInt(), Level04Model::GONE);
}

TEST_F(Level04Scene09Test, LeavingAfterPepperReachedTheEaterEndsHisWakeUp) {
    atRest();
    house()->pirkoSype = true;
    heapAt(1, 715, 420);
    tick(4);
    ASSERT_TRUE(house()->jedlikTriggered);
    EXPECT_EQ(house()->schedule().pendingTweens(), 1) << "the wake-up";
    house()->removeListeners();
    EXPECT_EQ(house()->schedule().pendingTweens(), 0);
    advance(1);
    EXPECT_LT(movie()->currentFrame(), frameOf("peprJedlik"));
    EXPECT_TRUE(shown("jedlik"));
    EXPECT_EQ(playing(Level04Scene09::WAKE_CHANNEL), "");
}

TEST_F(Level04Scene09Test, LeavingWhileTheFeatherFliesHomeEndsItsFlight) {
    for (const bool woken : {false, true}) {
        SCOPED_TRACE(woken ? "after the wake-up" : "after the player's end");
        atRest();
        ASSERT_NO_FATAL_FAILURE(startGame());
        if (woken) {
            heapAt(1, 715, 420);
            advance(1.0);
            ASSERT_TRUE(past("peprJedlik"));
        } else {
            tapOn("peprDvereButton");
        }
        EXPECT_GT(house()->schedule().pendingTweens(), 0);
        const int frame = movie()->currentFrame();
        house()->removeListeners();
        EXPECT_EQ(house()->schedule().pendingTweens(), 0);
        tick(Level04Scene09::PIRKO_WAKE_FRAMES + 5);
        EXPECT_TRUE(shown("pirkoPepr")) << "the flight's end did not come";
        EXPECT_NE(child("pirkoPepr")->x(), Level04Scene09::PIRKO_HOME_X);
        if (!woken) {
            EXPECT_EQ(movie()->currentFrame(), frame) << "no jump to peprBack";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
