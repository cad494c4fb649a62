// The jelly monsters' place on its movie (data/06/6_03): the ways in by the stored stand, the stands'
// chain (the stages, the crab and the slime, the seed hopping round the small monsters), a stand's label
// handled twice, the juggling's rules as a table, a game won at seed stand 2 up to the solved end state
// and the card, a game lost and reset, the way out from a seed stand, the lantern's light, what the
// teardown ends and what the frame's upkeep does without its clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level06/entities/Scene03Pyl.h"
#include "verdigrove/level06/scenes/Level06Scene03.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene03;

// The place with its stage-1 entries and the ends of its two flights counted, and the juggling open.
class ProbeScene03 : public Level06Scene03 {
  public:
    int stage1Runs = 0;
    int burstEnds = 0;
    int winEnds = 0;

    using Level06Scene03::lSvetlo;
    using Level06Scene03::pinkaniInited;
    using Level06Scene03::pinkClickHandler;
    using Level06Scene03::pinkFrameHandler;
    using Level06Scene03::pyl;
    using Level06Scene03::velX;
    using Level06Scene03::velY;
    using Level06Scene03::zubatecAllow;
    using Level06Scene03::zubatecClicked;
    using Level06Scene03::zubatecHits;
    using Level06Scene03::zubatecIndex;
    using Level06Scene03::zubatecVelsY;

  protected:
    void fEnter1() override {
        ++stage1Runs;
        Level06Scene03::fEnter1();
    }
    void finishZ2() override {
        ++burstEnds;
        Level06Scene03::finishZ2();
    }
    void finishVyhra() override {
        ++winEnds;
        Level06Scene03::finishVyhra();
    }
};

using JellyChanges = std::vector<std::pair<int, int>>;

// The pink frame and the finger's x (game units) of the one tap that wins the juggling from its start.
constexpr int kJellyTestWinningFrame = 14;
constexpr double kJellyTestWinningX = 516;

class Level06Scene03Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 3 ? std::make_shared<ProbeScene03>() : nullptr;
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }

    std::shared_ptr<ProbeScene03> jelly() const { return scene<ProbeScene03>(); }
    // A game resumed in the place at the stand of `exitId`, the lantern at `lit`; scene changes held.
    bool resumeAt(int exitId, int lit = 0) {
        resume(3, [&](Records& r) {
            hubVisited(r);
            r.at(3)["exitId"] = exitId;
            r.at(1)["lampionSvetlo"] = lit;
        });
        if (!jelly()) return false;
        level()->holdChanges = true;
        return true;
    }
    bool until(const std::string& label, int maxFrames = 400) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    // Stands on the label, its routine run (the hot spots up).
    bool standsAt(const std::string& label, int maxFrames = 400) {
        return tickUntil([&] { return frame() == frameOf(label) && jelly()->travelButtonsAllowed(); },
                         maxFrames);
    }
    int frame() const { return movie()->currentFrame(); }
    int exitId() const { return record(3)["exitId"].toInt(); }
    // A touch at a point of `zouzel2` (the stage's middle is its origin); `tapGame` lifts it after a frame.
    void touchGame(double x, double y = 0) {
        touchBegin(x + Level06Scene03::STAGE_CENTRE_X, y + Level06Scene03::STAGE_CENTRE_Y);
    }
    void tapGame(double x, double y = 0) {
        touchGame(x, y);
        tick();
        touchEnd(x + Level06Scene03::STAGE_CENTRE_X, y + Level06Scene03::STAGE_CENTRE_Y);
    }
    // The finger slides onto a child from an empty corner of the stage.
    void slideOnto(const std::string& path) {
        const auto to = centre(path);
        touchBegin(950, 590);
        tick();
        touchMove(to.x, to.y);
        tick();
        touchEnd(to.x, to.y);
        tick();
    }
    // Seed stand 2 with the juggling begun (its first frame still to come).
    bool startJuggling() {
        if (!resumeAt(Level06Scene03::JUGGLING_STAND_EXIT) || !standsAt("S02-seminko2")) return false;
        tapOn("zouzelButton2");
        return tickUntil([&] { return jelly()->pinkaniInited == 1; }, 60);
    }
    std::shared_ptr<platform::MovieClip> bubble() const { return clip("zouzel2.lBublina"); }
    std::shared_ptr<platform::MovieClip> jumper(int n) const { return clip(cat("zouzel2.z", n)); }
    // Plays the juggling's winning tap and the frames up to the win.
    bool winJuggling() {
        tick(kJellyTestWinningFrame - 1);
        touchGame(kJellyTestWinningX - Level06Scene03::STAGE_CENTRE_X, 200);
        tick();
        touchEnd(kJellyTestWinningX, 500);
        return tickUntil([&] { return jelly()->pinkaniInited == 2; }, 150) &&
               clip("zouzel2.lBublinaVyhra")->visible();
    }
    void quit() {
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
    }
};

// ---- Ways in ----

TEST_F(Level06Scene03Test, AResumedGameStandsAtItsStoredStand) {
    struct Case {
        int exitId;
        const char* stand;
        int music;
    };
    const std::vector<Case> cases = {{0, "S02-krizovatka01", 1}, {1, "S02-krizovatka02", 1},
                                     {2, "S02-krizovatka03", 1}, {3, "S02-seminko3", 2},
                                     {4, "S02-seminko2", 2},     {5, "S02-seminko4", 2},
                                     {6, "S02-seminko1", 2},     {7, "S02-seminko5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitId);
        ASSERT_TRUE(resumeAt(c.exitId));
        EXPECT_EQ(frame(), frameOf(c.stand));
        ASSERT_TRUE(standsAt(c.stand, 3));
        tick(3);
        EXPECT_EQ(frame(), frameOf(c.stand));
        EXPECT_EQ(exitId(), c.exitId);
        EXPECT_NE(playing(c.music), "");
        EXPECT_EQ(playing(Level06Scene03::EFFECT_CHANNEL), "") << "no walk in";
        quit();
        tick(30);
    }
}

TEST_F(Level06Scene03Test, AWalkInFromTheHubEndsAtTheStandsPartOfThePlace) {
    struct Case {
        int stored;
        const char* walk;
        const char* stand;
        int storedAfter;
    };
    const std::vector<Case> cases = {{0, "S02-vchod", "S02-krizovatka01", 0},
                                     {1, "S02-vchod", "S02-krizovatka01", 0},
                                     {2, "S02-vchod3", "S02-krizovatka03", 2},
                                     {4, "S02-vchod4", "S02-seminko3", 3},
                                     {7, "S02-vchod4", "S02-seminko3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_NE(arrive(3, 1, 0, [&](Records& r) { r.at(3)["exitId"] = c.stored; }), nullptr);
        level()->holdChanges = true;
        EXPECT_GE(frame(), frameOf(c.walk));
        EXPECT_LT(frame(), frameOf(cat(c.walk, "end")));
        EXPECT_EQ(playing(Level06Scene03::EFFECT_CHANNEL), "03prijdeme_do_sceny");
        ASSERT_TRUE(standsAt(c.stand, 60));
        EXPECT_EQ(exitId(), c.storedAfter);
        quit();
        tick(30);
    }
}

// The walk's end jumps onto stage 1 and sets the frame check: the stand's routine runs inside the jump
// and once more for the frame check (in the next frame the scene's handler is shown, which may be the
// nested frame of a light clip's jump in the same tick), then no more; its hot spots are registered once.
TEST_F(Level06Scene03Test, AStandReachedByAJumpIsHandledTwiceAndChangesNothingTheSecondTime) {
    ASSERT_NE(arrive(3, 1), nullptr);
    level()->holdChanges = true;
    auto place = jelly();
    ASSERT_TRUE(tickUntil([&] { return place->stage1Runs > 0; }, 60));
    EXPECT_EQ(frame(), frameOf("S02-krizovatka01"));
    EXPECT_TRUE(record(3)["visited"].toBoolean());
    tick(5);
    EXPECT_EQ(place->stage1Runs, 2);
    EXPECT_EQ(frame(), frameOf("S02-krizovatka01"));
    platform::LogCapture log;
    tapOn("seminkoButton");
    EXPECT_GE(frame(), frameOf("S02-seminko01"));
    EXPECT_FALSE(child("seminkoButton")->visible());
    // A game resumed on the stand: the entry stops there before listening, so one run.
    quit();
    tick(30);
    ASSERT_TRUE(resumeAt(0));
    tick(5);
    EXPECT_EQ(jelly()->stage1Runs, 1);
}

// ---- The stands' chain ----

TEST_F(Level06Scene03Test, TheStandsLeadFromStageOneToTheSeedStands) {
    ASSERT_TRUE(resumeAt(0));
    ASSERT_TRUE(standsAt("S02-krizovatka01", 3));
    tapOn("seminkoButton");
    ASSERT_TRUE(standsAt("S02-krizovatka02", 60));
    EXPECT_EQ(exitId(), 1);
    // The crab's seed and body send the party back to stage 1, its hand and leg on to stage 3.
    tapOn("teloButton");
    ASSERT_TRUE(standsAt("S02-krizovatka01", 60));
    EXPECT_EQ(exitId(), 0);
    tapOn("seminkoButton");
    ASSERT_TRUE(standsAt("S02-krizovatka02", 60));
    sounds()->stopChannel(Level06Scene03::EFFECT_CHANNEL);
    tapOn("nohaButton2");
    ASSERT_TRUE(standsAt("S02-krizovatka03", 60));
    EXPECT_EQ(playing(Level06Scene03::EFFECT_CHANNEL), "03dotkne_nohy");
    EXPECT_EQ(exitId(), 2);
    // The slime's seed keeps the party at stage 3; its body falls apart into the small monsters.
    tapOn("seminkoButton3");
    ASSERT_TRUE(standsAt("S02-krizovatka03", 60));
    tapOn("hlenButton3");
    ASSERT_TRUE(until("podklad2", 60));
    tick();
    EXPECT_EQ(playing(Level06Scene03::SMALL_MONSTERS_CHANNEL), "03podklad_vic_malych");
    ASSERT_TRUE(standsAt("S02-seminko3", 100));
    EXPECT_EQ(exitId(), 3);
    EXPECT_TRUE(child("zouzel3.z3st")->visible());
    EXPECT_FALSE(child("zouzel1.z1st")->visible());
}

// At a seed stand the seed hops on when the finger goes over it, and a monster's animation returns to
// the stand when it is the stand's own monster, else the seed hops on: 3, 5, 1, 4, 2 and round again.
TEST_F(Level06Scene03Test, TheSeedHopsRoundTheSmallMonsters) {
    ASSERT_TRUE(resumeAt(3));
    ASSERT_TRUE(standsAt("S02-seminko3", 3));
    slideOnto("seminkoOver3");
    EXPECT_EQ(playing(Level06Scene03::SEED_CHANNEL), "03vystrceni_seminka");
    ASSERT_TRUE(standsAt("S02-seminko5", 60));
    EXPECT_EQ(exitId(), 7);
    tapOn("zouzelButton1");
    ASSERT_TRUE(standsAt("S02-seminko1", 120));
    EXPECT_EQ(exitId(), 6);
    EXPECT_EQ(record(3)["zouzel1"], platform::Value(1));
    tapOn("zouzelButton1");
    EXPECT_GT(frame(), frameOf("S02-kousek01A"));
    ASSERT_TRUE(standsAt("S02-seminko1", 60)) << "its own monster: the same stand";
    tick(3);
    EXPECT_EQ(exitId(), 6);
    tapOn("zouzelButton4");
    ASSERT_TRUE(standsAt("S02-seminko4", 120));
    EXPECT_EQ(exitId(), 5);
    EXPECT_EQ(record(3)["zouzel4"], platform::Value(1));
    slideOnto("seminkoOver4");
    ASSERT_TRUE(standsAt("S02-seminko2", 60));
    EXPECT_EQ(exitId(), Level06Scene03::JUGGLING_STAND_EXIT);
    slideOnto("seminkoOver2");
    ASSERT_TRUE(standsAt("S02-seminko3", 60));
    EXPECT_EQ(exitId(), 3);
    // Only the stand's seed moves it on.
    slideOnto("seminkoOver5");
    tick(3);
    EXPECT_EQ(frame(), frameOf("S02-seminko3"));
}

// ---- The juggling ----

TEST_F(Level06Scene03Test, TheJugglingStartsWithTheBubbleStillAndTheSceneStopped) {
    ASSERT_TRUE(resumeAt(Level06Scene03::JUGGLING_STAND_EXIT));
    ASSERT_TRUE(standsAt("S02-seminko2", 3));
    // A touch before the game starts launches nothing.
    tapGame(0);
    tapOn("zouzelButton2");
    auto place = jelly();
    EXPECT_TRUE(child("zouzel2")->visible());
    EXPECT_TRUE(child("zouzel2.z2st")->visible()) << "the party stands at the juggler";
    ASSERT_TRUE(tickUntil([&] { return place->pinkaniInited == 1; }, 60));
    const int stopped = frame();
    tick(3);
    EXPECT_EQ(frame(), stopped);
    EXPECT_EQ(clip("zouzel2")->currentFrame(), 33);
    EXPECT_TRUE(bubble()->visible());
    EXPECT_EQ(place->zubatecClicked, -1);
    EXPECT_EQ(place->zubatecIndex, 0);
    EXPECT_EQ(jumper(3)->y(), Level06Scene03::JUMPER_REST_Y);
}

// One frame of the game from a prepared state: a bubble at (0, 0) and jumper 1 at (dx, dy) from it,
// rising at `speed` before this frame.
TEST_F(Level06Scene03Test, AJumperHitsTheBubbleAtAnIntegerDistanceOf74) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    struct Case {
        const char* name;
        double dx, dy, speed, bubbleVelY, pause;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"straight below at 74", 0, 74, -5, 0, 0, true},
        {"straight below at 74.9", 0, 74.9, -5, 0, 0, true},
        {"straight below at 75", 0, 75, -5, 0, 0, false},
        {"aslant at 74.6", 44.4, 60, -5, 0, 0, true},
        {"falling after this frame's gravity", 0, 40, -1, 0, 0, false},
        {"the bubble rising at 10", 0, 40, -5, -10, 0, false},
        {"the bubble rising at 9.9", 0, 40, -5, -9.9, 0, true},
        {"in its hit pause", 0, 40, -5, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bubble()->setX(0);
        bubble()->setY(0);
        place->velX = 0;
        place->velY = c.bubbleVelY;
        // The jumper's step comes first: it is placed one speed below where it is measured.
        jumper(1)->setX(c.dx);
        jumper(1)->setY(c.dy - c.speed);
        place->zubatecVelsY[0] = c.speed;
        place->zubatecHits[0] = c.pause;
        place->pinkFrameHandler();
        const double speed = c.speed + 1;
        if (c.hit) {
            EXPECT_DOUBLE_EQ(place->zubatecVelsY[0], speed * Level06Scene03::HIT_DAMPING);
            EXPECT_DOUBLE_EQ(place->velY,
                             speed * Level06Scene03::HIT_DAMPING + Level06Scene03::BUBBLE_GRAVITY);
            EXPECT_DOUBLE_EQ(place->velX, -c.dx / 10);
            EXPECT_EQ(place->zubatecHits[0], Level06Scene03::HIT_PAUSE - 1);
        } else {
            EXPECT_DOUBLE_EQ(place->zubatecVelsY[0], speed);
            EXPECT_DOUBLE_EQ(place->velY, c.bubbleVelY + Level06Scene03::BUBBLE_GRAVITY);
            EXPECT_EQ(place->zubatecHits[0], c.pause - 1);
        }
        EXPECT_EQ(place->pinkaniInited, 1);
    }
}

TEST_F(Level06Scene03Test, TheBubbleWinsInsideAnIntegerDistanceOf69FallingAtStandTwo) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    struct Case {
        const char* name;
        double x, y, velY;
        int exitId;
        bool won;
    };
    const double tx = Level06Scene03::TARGET_X;
    const double ty = Level06Scene03::TARGET_Y;
    const std::vector<Case> cases = {
        {"at 69, falling", tx, ty - 69, 0, 4, true},
        {"at 69.9, falling", tx, ty - 69.9, 0, 4, true},
        {"at 70", tx, ty - 70, 0, 4, false},
        {"at 69, rising", tx, ty - 69, -1, 4, false},
        {"at 69, at rest after the frame's gravity", tx, ty - 69, -0.25, 4, false},
        {"at the middle, at seed stand 1", tx, ty, 0, 6, false},
        {"at the middle, at seed stand 5", tx, ty, 0, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record(3)["exitId"] = c.exitId;
        bubble()->setVisible(true);
        bubble()->setX(c.x);
        bubble()->setY(c.y);
        place->pinkaniInited = 1;
        place->velX = 0;
        place->velY = c.velY;
        place->pinkFrameHandler();
        EXPECT_EQ(place->pinkaniInited == 2, c.won);
        EXPECT_EQ(clip("zouzel2.lBublinaVyhra")->visible(), c.won);
        if (c.won) {
            EXPECT_FALSE(bubble()->visible());
            EXPECT_EQ(playing(Level06Scene03::EFFECT_CHANNEL), "03bublina_praskne");
            clip("zouzel2.lBublinaVyhra")->setVisible(false);
        }
    }
}

TEST_F(Level06Scene03Test, TheBubbleBouncesOffTheSidesAndFallsWithGravity) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    struct Case {
        double x, velX, endX, endVelX;
    };
    const std::vector<Case> cases = {
        {438, 3, 440, -2.7}, {-438, -3, -440, 2.7}, {437, 3, 440, 3}, {0, 3, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        bubble()->setX(c.x);
        bubble()->setY(0);
        place->velX = c.velX;
        place->velY = -2;
        place->pinkFrameHandler();
        EXPECT_DOUBLE_EQ(bubble()->x(), c.endX);
        EXPECT_DOUBLE_EQ(place->velX, c.endVelX);
        EXPECT_DOUBLE_EQ(bubble()->y(), -2);
        EXPECT_DOUBLE_EQ(place->velY, -1.75);
    }
}

// Touches during the 25 frames after a launch add one launch when they are over; the fifth launch takes
// jumper 1 again, in flight or not.
TEST_F(Level06Scene03Test, TouchesInTheCooldownLaunchOneJumperWhenItIsOver) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    // Keep the bubble out of the jumpers' way and in play.
    auto keepBubble = [&] {
        bubble()->setX(-400);
        bubble()->setY(-250);
        place->velX = 0;
        place->velY = -0.25;
    };
    keepBubble();
    tapGame(100);
    EXPECT_EQ(place->zubatecIndex, 1);
    EXPECT_DOUBLE_EQ(jumper(1)->x(), 100);
    EXPECT_DOUBLE_EQ(jumper(1)->y(), Level06Scene03::LAUNCH_Y + Level06Scene03::LAUNCH_SPEED);
    EXPECT_EQ(place->zubatecAllow, Level06Scene03::LAUNCH_COOLDOWN);
    // The cooldown's 25 frames, two touches among them.
    for (int t = 1; t <= Level06Scene03::LAUNCH_COOLDOWN; ++t) {
        keepBubble();
        if (t == 5 || t == 12)
            tapGame(t == 5 ? -200 : 200);
        else
            tick();
    }
    EXPECT_EQ(place->zubatecIndex, 1);
    EXPECT_EQ(place->zubatecAllow, 0);
    EXPECT_NE(place->zubatecClicked, -1);
    keepBubble();
    tick();
    EXPECT_EQ(place->zubatecIndex, 2) << "one launch for the two touches";
    EXPECT_DOUBLE_EQ(jumper(2)->x(), 200) << "where the finger is now";
    EXPECT_EQ(place->zubatecClicked, -1);
    for (int t = 0; t < 40; ++t) {
        keepBubble();
        tick();
    }
    EXPECT_EQ(place->zubatecIndex, 2);
    // Launches 3, 4 and 5: the fifth is jumper 1 once more.
    for (int launch = 3; launch <= 5; ++launch) {
        keepBubble();
        tapGame(-300 + 50 * launch);
        for (int t = 0; t < Level06Scene03::LAUNCH_COOLDOWN; ++t) {
            keepBubble();
            tick();
        }
    }
    EXPECT_EQ(place->zubatecIndex, 1);
    EXPECT_DOUBLE_EQ(jumper(1)->x(), -50);
}

// A bubble below 260 bursts: the burst flies to (-76, 240) after 1 s, in 1 s from near x 240 and in 3 s
// from elsewhere; then the game resets and the monster's animation leads back to the stand.
TEST_F(Level06Scene03Test, ALostBubbleBurstsAndTheGameResets) {
    struct Case {
        double x;
        int seconds;
    };
    for (const Case c : {Case{200, 1}, Case{100, 3}}) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(startJuggling());
        auto place = jelly();
        bubble()->setX(c.x);
        bubble()->setY(255);
        place->velX = 0;
        place->velY = 6;
        place->pinkFrameHandler();
        EXPECT_EQ(place->pinkaniInited, 2);
        auto burst = clip("zouzel2.lBublina2");
        EXPECT_TRUE(burst->visible());
        EXPECT_DOUBLE_EQ(burst->x(), c.x);
        EXPECT_DOUBLE_EQ(burst->y(), 260);
        EXPECT_FALSE(bubble()->visible());
        EXPECT_FALSE(child("zouzel2.button")->visible());
        EXPECT_EQ(playing(Level06Scene03::EFFECT_CHANNEL), "03bublina_praskne");
        // Touches no longer launch.
        tapGame(0);
        EXPECT_EQ(place->zubatecClicked, -1);
        // The flight's last frame brings the burst to (-76, 240) and ends it.
        int frames = 1;
        bool there = false;
        while (place->burstEnds == 0 && frames < 200) {
            tick();
            ++frames;
            there = burst->x() == -76 && burst->y() == 240;
        }
        EXPECT_TRUE(there);
        EXPECT_NEAR(frames, 25 * (1 + c.seconds), 2);
        EXPECT_EQ(place->pinkaniInited, 0);
        EXPECT_EQ(frame(), frameOf("finishZ2") - 1);
        tick();
        EXPECT_EQ(frame(), frameOf("finishZ2"));
        EXPECT_DOUBLE_EQ(burst->x(), 333);
        tick();
        EXPECT_FALSE(child("zouzel2")->visible());
        EXPECT_EQ(clip("zouzel2")->currentFrame(), 1);
        EXPECT_DOUBLE_EQ(bubble()->x(), Level06Scene03::BUBBLE_START_X);
        EXPECT_DOUBLE_EQ(bubble()->y(), Level06Scene03::BUBBLE_START_Y);
        EXPECT_TRUE(child("s")->visible()) << "at the juggler's stand";
        ASSERT_TRUE(standsAt("S02-seminko2", 60));
        EXPECT_EQ(place->burstEnds, 1);
        // Another game.
        tapOn("zouzelButton2");
        ASSERT_TRUE(tickUntil([&] { return place->pinkaniInited == 1; }, 60));
        EXPECT_DOUBLE_EQ(bubble()->x(), Level06Scene03::BUBBLE_START_X);
        EXPECT_DOUBLE_EQ(place->velY, Level06Scene03::START_VEL_Y);
        quit();
        tick(30);
    }
}

// A game played away from the juggler's stand can only be lost; its reset takes away the seed and the
// juggler's feelers ("s", "z2tykadlo.s", "z2tykadlo.t"), which the juggler's own stand keeps.
TEST_F(Level06Scene03Test, AGameLostAwayFromTheJugglersStandTakesItsSeedAndFeelers) {
    struct Case {
        int exitId;
        const char* stand;
    };
    for (const Case c : {Case{6, "S02-seminko1"}, Case{3, "S02-seminko3"}, Case{7, "S02-seminko5"}}) {
        SCOPED_TRACE(c.stand);
        ASSERT_TRUE(resumeAt(c.exitId));
        ASSERT_TRUE(standsAt(c.stand));
        tapOn("zouzelButton2");
        auto place = jelly();
        ASSERT_TRUE(tickUntil([&] { return place->pinkaniInited == 1; }, 60));
        for (const char* path : {"s", "z2tykadlo.s", "z2tykadlo.t"})
            ASSERT_TRUE(child(path)->visible()) << path;
        bubble()->setX(200);
        bubble()->setY(255);
        place->velX = 0;
        place->velY = 6;
        place->pinkFrameHandler();
        ASSERT_EQ(place->pinkaniInited, 2);
        ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("finishZ2"); }, 120));
        for (const char* path : {"s", "z2tykadlo.s", "z2tykadlo.t"})
            EXPECT_FALSE(child(path)->visible()) << path;
        EXPECT_FALSE(child("zouzel2")->visible());
        EXPECT_EQ(exitId(), c.exitId);
        quit();
        tick(30);
    }
}

// After a game ends, jumpers in flight fall with gravity 2 and the bubble is left where it is.
TEST_F(Level06Scene03Test, AfterTheGameJumpersFallFasterAndTheBubbleStays) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    place->pinkaniInited = 2;
    jumper(1)->setY(0);
    place->zubatecVelsY[0] = -3;
    bubble()->setX(300);
    bubble()->setY(-200);
    place->velX = 4;
    place->velY = 1;
    place->pinkFrameHandler();
    EXPECT_DOUBLE_EQ(jumper(1)->y(), -3);
    EXPECT_DOUBLE_EQ(place->zubatecVelsY[0], -1);
    EXPECT_DOUBLE_EQ(bubble()->x(), 300);
    EXPECT_DOUBLE_EQ(place->velY, 1);
}

// ---- The win ----

TEST_F(Level06Scene03Test, TheJugglingWonAtStandTwoSolvesThePlace) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    ASSERT_TRUE(winJuggling());
    EXPECT_EQ(place->winEnds, 0);
    tick(25 * 0.6 + 2);
    EXPECT_EQ(place->winEnds, 1);
    EXPECT_DOUBLE_EQ(clip("zouzel2.lBublinaVyhra")->x(), -80);
    EXPECT_GE(frame(), frameOf("S02-finale"));
    EXPECT_EQ(playing(Level06Scene03::SEED_CHANNEL), "03ziskame_seminko");
    ASSERT_TRUE(until("svetloPlus"));
    tick();
    EXPECT_EQ(place->lSvetlo, 1);
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(0)) << "the model changes at the end";
    ASSERT_TRUE(tickUntil([&] { return frame() == Level06Scene03::END_STATE_FRAME; }, 400));
    EXPECT_EQ(exitId(), Level06Scene03::SOLVED_EXIT);
    EXPECT_EQ(clip("zouzel2")->currentFrame(), 335);
    EXPECT_TRUE(place->travelButtonsAllowed());
    EXPECT_EQ(card("krab6"), platform::Value(0));
    const int cards = global()["cardIndex"].toInt();
    tick(10);
    tapOn("button1");
    EXPECT_EQ(card("krab6"), platform::Value(cards + 1));
    EXPECT_EQ(global()["lastCard"], platform::Value("krab6"));
    EXPECT_GT(frame(), Level06Scene03::END_STATE_FRAME);
    ASSERT_TRUE(until("S02-finaleend", 300));
    tick();
    EXPECT_EQ(clip("zouzel2")->currentFrame(), 501);
    EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(1));
    EXPECT_EQ(record(3)["solved"], platform::Value(1));
    EXPECT_EQ(level()->heldChanges, (JellyChanges{{1, 0}}));
    // The 26 s call was cancelled by the tap.
    tick(25 * 27);
    EXPECT_EQ(card("krab6"), platform::Value(cards + 1));
    EXPECT_EQ(level()->heldChanges, (JellyChanges{{1, 0}}));
}

// A solved place shows its end state whatever the way in; 26 s without a tap leave it once. The card
// is not counted again; the light and `solved` are raised again, the light past the lantern's steps.
TEST_F(Level06Scene03Test, TheSolvedEndStateLeavesAfter26SecondsOnce) {
    for (int from : {1, 3}) {
        SCOPED_TRACE(from);
        card("krab6") = 1;
        global()["cardIndex"] = 1;
        if (from == 3) {
            ASSERT_TRUE(resumeAt(Level06Scene03::SOLVED_EXIT, 7));
        } else {
            ASSERT_NE(arrive(3, 1, 0,
                             [](Records& r) {
                                 r.at(3)["exitId"] = Level06Scene03::SOLVED_EXIT;
                                 r.at(1)["lampionSvetlo"] = 7;
                             }),
                      nullptr);
            level()->holdChanges = true;
        }
        EXPECT_EQ(frame(), Level06Scene03::END_STATE_FRAME);
        EXPECT_EQ(clip("zouzel2")->currentFrame(), 335);
        EXPECT_TRUE(child("zouzel2")->visible());
        EXPECT_EQ(playing(Level06Scene03::LAST_PART_CHANNEL), "03podklad_posledni_cast");
        EXPECT_EQ(playing(Level06Scene03::SEED_MUSIC_CHANNEL), "03podklad_ziskame_seminko");
        tick(25 * 26 - 5);
        EXPECT_EQ(frame(), Level06Scene03::END_STATE_FRAME);
        ASSERT_TRUE(until("S02-finaleend", 200));
        tick(25 * 30);
        EXPECT_EQ(level()->heldChanges, (JellyChanges{{1, 0}}));
        EXPECT_EQ(card("krab6"), platform::Value(1));
        EXPECT_EQ(global()["cardIndex"], platform::Value(1));
        EXPECT_EQ(record(1)["lampionSvetlo"], platform::Value(8));
        EXPECT_EQ(record(3)["solved"], platform::Value(1));
        quit();
        tick(30);
    }
}

// ---- Leaving ----

TEST_F(Level06Scene03Test, TheStagesWalkOutToTheHub) {
    for (int stand : {0, 1, 2}) {
        SCOPED_TRACE(stand);
        ASSERT_TRUE(resumeAt(stand));
        tick(2);
        tapOn("button1");
        EXPECT_FALSE(jelly()->travelButtonsAllowed());
        const std::string walk = stand == 0 ? "S02-odchod" : cat("S02-odchod", stand + 1);
        EXPECT_GE(frame(), frameOf(walk));
        ASSERT_TRUE(until(walk + "end", 40));
        tick(5);
        EXPECT_EQ(level()->heldChanges, (JellyChanges{{1, 0}}));
        quit();
        tick(30);
    }
}

// From a seed stand the juggler walks the party out; the hub is asked for once, and the monsters take
// no taps meanwhile.
TEST_F(Level06Scene03Test, ASeedStandIsLeftThroughTheJugglerOnce) {
    ASSERT_TRUE(resumeAt(5));
    ASSERT_TRUE(standsAt("S02-seminko4", 3));
    tapOn("button1");
    EXPECT_TRUE(child("zouzel2")->visible());
    EXPECT_FALSE(child("l")->visible());
    EXPECT_GE(clip("zouzel2")->currentFrame(), 505);
    const int stand = frame();
    tapOn("zouzelButton4");
    slideOnto("seminkoOver4");
    EXPECT_EQ(frame(), stand);
    ASSERT_TRUE(tickUntil([&] { return clip("zouzel2")->currentFrame() == 545; }, 60));
    tick(10);
    EXPECT_EQ(level()->heldChanges, (JellyChanges{{1, 0}}));
    EXPECT_EQ(frame(), stand);
}

// ---- The lantern ----

TEST_F(Level06Scene03Test, TheLightClipsShowTheLanternsLightClampedToTheirFrames) {
    for (int lit : {0, 2, 7}) {
        SCOPED_TRACE(lit);
        ASSERT_TRUE(resumeAt(3, lit));
        tick(2);
        const int last = clip("l.telo.svetlo")->totalFrames();
        const int shown = lit < 1 ? 1 : lit > last ? last : lit;
        for (const char* light :
             {"l.telo.svetlo", "l2.svetlo", "zouzel1.l.telo.svetlo", "zouzel2.l2.svetlo",
              "zouzel2.lBublina.telo.svetlo", "zouzel2.lBublina2.telo.svetlo", "zouzel5.l.telo.svetlo"})
            EXPECT_EQ(clip(light)->currentFrame(), shown) << light;
        quit();
        tick(30);
    }
}

// ---- Teardown ----

// The burst's and the win's flights are the scene's: quitting while they fly ends them with it.
TEST_F(Level06Scene03Test, QuittingMidFlightEndsTheBurstAndTheWin) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won);
        ASSERT_TRUE(startJuggling());
        auto place = jelly();
        if (won) {
            ASSERT_TRUE(winJuggling());
        } else {
            bubble()->setY(259);
            place->velY = 3;
            place->pinkFrameHandler();
            ASSERT_EQ(place->pinkaniInited, 2);
            tick(30);
            ASSERT_NE(clip("zouzel2.lBublina2")->x(), -76) << "still flying";
        }
        platform::LogCapture log;
        quit();
        tick(25 * 6);
        EXPECT_EQ(place->burstEnds, 0);
        EXPECT_EQ(place->winEnds, 0);
        EXPECT_EQ(countLines(log, "Uncaught"), 0u);
        EXPECT_EQ(place->scene(), nullptr);
    }
}

TEST_F(Level06Scene03Test, TheTeardownEndsTheGamesTouchesTheHotSpotsAndTheSounds) {
    ASSERT_TRUE(startJuggling());
    auto place = jelly();
    place->removeListeners();
    touchGame(0);
    tick();
    EXPECT_EQ(place->zubatecClicked, -1);
    EXPECT_FALSE(child("zouzelButton1")->visible());
    EXPECT_FALSE(child("button1")->visible());
    tick(60);
    for (int channel : {1, 2, 3, 4, 8, 9, 10})
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_EQ(place->pyl, nullptr) << "the pollen is never bound";
}

// The pollen, bound to a clip of nineteen "p" clips: each fades in after 0.3 to 0.6 s and takes no
// touches; leaving fades them out, and the scene's teardown ends fades still running.
TEST_F(Level06Scene03Test, ThePollenFadesInAndOutAndEndsWithTheScene) {
    ASSERT_TRUE(resumeAt(0));
    auto cloud = std::make_shared<platform::MovieClip>();
    std::vector<std::shared_ptr<platform::MovieClip>> pollen;
    for (int n = 1; n <= entities::Scene03Pyl::POLLEN_CLIPS; ++n) {
        auto grain = std::make_shared<platform::MovieClip>();
        grain->setName(cat("p", n));
        cloud->addChild(grain);
        pollen.push_back(grain);
    }
    movie()->addChild(cloud);
    auto pyl = std::make_shared<entities::Scene03Pyl>();
    pyl->setScene(jelly());
    pyl->setMovie(cloud);
    EXPECT_FALSE(cloud->mouseEnabled());
    for (const auto& grain : pollen) {
        EXPECT_EQ(grain->alpha(), 0);
        EXPECT_FALSE(grain->mouseEnabled());
    }
    tick(7);
    for (const auto& grain : pollen)
        EXPECT_LT(grain->alpha(), 1);
    tick(20);
    for (const auto& grain : pollen)
        EXPECT_EQ(grain->alpha(), 1);
    pyl->exitSceneHandler();
    tick(10);
    for (const auto& grain : pollen)
        EXPECT_EQ(grain->alpha(), 0);
    // Bound again and left at once: the fades in end with the scene.
    pyl->setMovie(cloud);
    quit();
    tick(30);
    for (const auto& grain : pollen)
        EXPECT_EQ(grain->alpha(), 0);
}

// ---- Missing clips ----

// The frame's upkeep leaves out what the movie lacks; the game does nothing without its monster.
TEST_F(Level06Scene03Test, TheUpkeepSkipsMissingClips) {
    ASSERT_TRUE(resumeAt(3));
    tick(2);
    auto root = movie();
    for (const char* name : {"l", "l2", "zouzel1", "zouzel3", "zouzel4"})
        root->removeChild(root->getChildByName(name));
    auto zouzel5 = clip("zouzel5");
    zouzel5->removeChild(zouzel5->getChildByName("utok"));
    auto zouzel2 = clip("zouzel2");
    zouzel2->removeChild(zouzel2->getChildByName("l2"));
    platform::LogCapture log;
    tick(5);
    EXPECT_EQ(countLines(log, "Uncaught"), 0u);
    EXPECT_EQ(frame(), frameOf("S02-seminko3"));
    jelly()->pinkaniInited = 1;
    root->removeChild(zouzel2);
    jelly()->pinkFrameHandler();
    tick(2);
    EXPECT_EQ(countLines(log, "Uncaught"), 0u);
}

}  // namespace
}  // namespace verdigrove::level06::testing
