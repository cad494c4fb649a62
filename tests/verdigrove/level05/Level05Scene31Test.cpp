// Scene 31 of level 5, the surfacing place, on its movie (data/05/5_31): the arrivals, the pumpkins,
// Burak's refusal, the beetle race (its rules as tables, then races won, lost, closed and tied on the
// panel), Burak's reaction with the helmet knocked off and taken, the dive back to the maze, and what
// the scene has started when it is left.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/scenes/Level05Scene31.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Point;
using platform::Value;
using scenes::Level05Scene31;
using Contact = Level05Scene31::Contact;

// The scene with its hot spots' registrations in sight.
class ProbeScene31 : public Level05Scene31 {
  public:
    using Handler = void (Level05Scene31::*)();
    // The touch manager holds `path` with this handler (replacing it with itself changes nothing).
    bool takes(const std::string& path, Handler handler) {
        auto target = findChild(path);
        return target && core::MouseManager::instance()->replaceClick(
                             target, platform::callback(static_cast<Level05Scene31*>(this), handler));
    }
    bool endHandlerSet() {
        return core::MouseManager::instance()->replaceEnd(
            platform::callback(static_cast<Level05Scene31*>(this), &ProbeScene31::pakaUpHandler));
    }
    static constexpr Handler DYNE1 = &ProbeScene31::dyne1Handler;
    static constexpr Handler DYNE2 = &ProbeScene31::dyne2Handler;
    static constexpr Handler DYNE3 = &ProbeScene31::dyne3Handler;
    static constexpr Handler DIVE = &ProbeScene31::gotoVodaHandler;
    static constexpr Handler ASK = &ProbeScene31::prilbaBurakHandler;
    static constexpr Handler RACE = &ProbeScene31::hraHandler;
    static constexpr Handler TAKE = &ProbeScene31::prilbaTakeHandler;
    static constexpr Handler LEVER = &ProbeScene31::pakaHandler;
    static constexpr Handler CLOSE = &ProbeScene31::closeGameHandler;
};

class Level05Scene31Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == Level05Scene31::SCENE_ID) return std::make_shared<ProbeScene31>();
            return nullptr;
        };
    }
    std::shared_ptr<ProbeScene31> place() const { return scene<ProbeScene31>(); }
    bool resumeWithHelmet(int prilba) {
        resume(31, [&](Records& r) { r.at(31)["prilba"] = prilba; });
        return place() != nullptr;
    }
    bool armed() {
        return place() && at(Level05Scene31::REST_LABEL) &&
               place()->takes("ponorkaButton", ProbeScene31::DIVE) &&
               place()->takes("hraButton", ProbeScene31::RACE) &&
               place()->takes("hraButton2", ProbeScene31::RACE);
    }
    bool atRest() {
        return tickUntil([&] { return armed(); }, 200);
    }
    std::shared_ptr<platform::MovieClip> panel() const { return clip("hra"); }
    std::shared_ptr<platform::MovieClip> brouk() const { return clip("hra.brouk"); }
    std::shared_ptr<platform::MovieClip> broukBurak() const { return clip("hra.broukBurak"); }
    Point at2(const std::shared_ptr<platform::DisplayObject>& c) const { return {c->x(), c->y()}; }
    // A tap on a race hot spot, then the countdown to the start.
    bool startRace(const char* button = "hraButton") {
        tapOn(button);
        return tickUntil([&] { return place()->started == 1; }, 130);
    }
    // A finger on the lever's knob (the touch delivered at the next frame).
    void holdLever() {
        const auto knob = centre("hra.paka");
        touchBegin(knob.x, knob.y);
        tick();
    }
    // Burak's path nearly done: the next frame of the race is his.
    void burakFinishes() const { place()->broukTween->setCurrentProgress(0.985); }
    // The race over and the panel faded out (Burak's reaction under way unless it was closed).
    void raceOver() { advance(Level05Scene31::PANEL_FADE + 0.05); }
    // The player's beetle put at `where` with the lap three quarters done; the lever pointing up.
    void lapAlmostDone(Point where) {
        holdLever();
        touchMove(480, 200);
        tick();
        brouk()->setX(where.x);
        brouk()->setY(where.y);
        place()->checkPoints = 4;
    }
    int reactionFrame() const { return clip("burakRadost")->currentFrame(); }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// ---- The race's rules ----

TEST(Level05Scene31Rules, TheLeverPointsFromTheStagesCentreAndDeflectsAtMost35) {
    struct Case {
        double x, y;
        double angle, distance;
    };
    const std::vector<Case> cases = {
        {480, 300, 0, 0},     // at the centre: no deflection, no move
        {500, 300, 0, 20},    // right, part deflection
        {480, 265, -90, 35},  // up, just full
        {480, 100, -90, 35},  // up, far: still 35
        {380, 400, 135, 35},  // down left
        {300, 300, 180, 35},  // left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        const auto lever = Level05Scene31::leverAt(c.x, c.y);
        EXPECT_NEAR(lever.angle, c.angle, 0.01);
        EXPECT_NEAR(lever.angleRad * 57.2958, lever.angle, 1e-9);
        EXPECT_NEAR(lever.distance, c.distance, 1e-9);
        const auto knob = Level05Scene31::knobAt(lever.angleRad, lever.distance);
        EXPECT_NEAR(std::hypot(knob.x, knob.y), c.distance, 1e-9);
        const auto shadow = Level05Scene31::shadowOf(knob);
        EXPECT_NEAR(shadow.x, 0.7 * knob.x + 5, 1e-9);
        EXPECT_NEAR(shadow.y, 0.7 * knob.y + 12, 1e-9);
    }
    // Full deflection moves 1.575 units a frame.
    const auto step = Level05Scene31::stepFrom({0, -150}, -std::numbers::pi / 2, 35);
    EXPECT_NEAR(step.y, -151.575, 1e-9);
    EXPECT_NEAR(step.x, 0, 1e-9);
}

TEST(Level05Scene31Rules, StepsOffTheRingArePulledBackAlongTheirDirection) {
    struct Case {
        Point in, out;
    };
    const std::vector<Case> cases = {
        {{0, -150}, {0, -150}},  // on the ring
        {{110, 0}, {110, 0}},    // on the inner edge
        {{0, 200}, {0, 200}},    // on the outer edge
        {{-100, 0}, {-110, 0}},  // inside: out to 110
        {{0, 201.5}, {0, 200}},  // outside: in to 200
        {{60, 80}, {66, 88}},    // inside at an angle (r 100 to 110)
        {{160, -160}, {100 * std::sqrt(2.0), -100 * std::sqrt(2.0)}},
        {{0, 0}, {110, 0}},  // the centre itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y);
        const auto out = Level05Scene31::ringClamp(c.in);
        EXPECT_NEAR(out.x, c.out.x, 1e-9);
        EXPECT_NEAR(out.y, c.out.y, 1e-9);
    }
}

// Contact within 40 units of Burak; which kind by the raw angles, so the kinds swap at the ring's left
// where the angle jumps from 180 to -180 degrees.
TEST(Level05Scene31Rules, ContactsByDistanceAndRawAngle) {
    struct Case {
        const char* what;
        Point before, next, burak;
        Contact contact;
    };
    const std::vector<Case> cases = {
        {"apart", {0, -150}, {1.5, -150}, {45, -150}, Contact::None},
        {"40 exactly", {0, -150}, {1.5, -150}, {40, -150}, Contact::None},
        {"into him from behind (clockwise at the top)",
         {0, -150},
         {1.5, -150},
         {30, -150},
         Contact::FromBehind},
        {"he runs into it from behind", {30, -150}, {31.5, -150}, {0, -150}, Contact::RunInto},
        {"the distance before the step counts", {0, -150}, {10, -150}, {-39, -150}, Contact::RunInto},
        // At the left, clockwise is upwards: the beetle below the seam, Burak above it (ahead).
        {"ahead across the seam reads as behind", {-150, 5}, {-150, 3.5}, {-150, -10}, Contact::RunInto},
        {"behind across the seam reads as ahead", {-150, -10}, {-150, -11.5}, {-150, 5}, Contact::FromBehind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Level05Scene31::contactOf(c.before, c.next, c.burak), c.contact);
    }
}

TEST(Level05Scene31Rules, BurakThrowsTheBeetleAcrossTheRing) {
    struct Case {
        double beetle, burak, radius;
    };
    const std::vector<Case> cases = {
        {190, 170, 110},  // outside him, both out far: to the inside
        {170, 150, 200},  // outside him, he is not far out: to the outside
        {180, 180, 110},  // equal radii: the second rule, both not below 145
        {120, 130, 200},  // inside him, both near the middle: to the outside
        {120, 150, 110},  // inside him, he is out: to the inside
        {144, 144, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.beetle << " " << c.burak);
        EXPECT_EQ(Level05Scene31::throwRadius(c.beetle, c.burak), c.radius);
    }
}

// A lap: upper left, upper right, lower right, lower left, upper left again; nothing else counts.
TEST(Level05Scene31Rules, TheLapCountsTheQuartersClockwiseFromTheUpperLeft) {
    const Point upperLeft{-100, -100}, upperRight{100, -100}, lowerRight{100, 100}, lowerLeft{-100, 100};
    struct Case {
        const char* what;
        std::vector<Point> path;
        int checkPoints;
    };
    const std::vector<Case> cases = {
        {"a start in the upper left counts at once", {upperLeft}, 1},
        {"a start in the upper right waits for the upper left", {upperRight, lowerRight}, 0},
        {"one lap", {upperLeft, upperRight, lowerRight, lowerLeft, upperLeft}, Level05Scene31::LAP_WON},
        {"the other way: a quarter a lap", {upperLeft, lowerLeft, lowerRight, upperRight, upperLeft}, 2},
        {"the other way, three laps",
         {upperLeft, lowerLeft, lowerRight, upperRight, upperLeft, lowerLeft, lowerRight, upperRight,
          upperLeft, lowerLeft, lowerRight, upperRight, upperLeft},
         Level05Scene31::LAP_WON},
        {"a quarter skipped stops the count", {upperLeft, upperRight, lowerLeft, upperLeft}, 2},
        {"on an axis counts nothing", {upperLeft, {0, -150}, {150, 0}, {0, 150}, {-150, 0}}, 1},
        {"a lap from the upper right",
         {upperRight, lowerRight, lowerLeft, upperLeft, upperRight, lowerRight, lowerLeft, upperLeft},
         Level05Scene31::LAP_WON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int checkPoints = 0;
        for (const auto& p : c.path)
            checkPoints = Level05Scene31::lapStep(checkPoints, p);
        EXPECT_EQ(checkPoints, c.checkPoints);
    }
}

TEST(Level05Scene31Rules, KnocksAreOneOfFiveSounds) {
    const std::vector<std::pair<double, std::string>> cases = {{0.0, "31naraz1"},
                                                               {0.2, "31naraz2"},
                                                               {0.5, "31naraz3"},
                                                               {0.79, "31naraz4"},
                                                               {0.8, "31narazej_generalni"},
                                                               {0.9999, "31narazej_generalni"}};
    for (const auto& [draw, sound] : cases)
        EXPECT_EQ(Level05Scene31::knockSound(draw), sound) << draw;
}

// ---- Arrival and rest ----

TEST_F(Level05Scene31Test, EachArrivalEndsAtRestWithTheHotSpotsArmed) {
    struct Case {
        int from;
        bool surfaces;
    };
    // A save from elsewhere (19) stands at rest as a resumed game does.
    for (const auto& c : std::vector<Case>{{31, false}, {35, true}, {19, false}}) {
        SCOPED_TRACE(c.from);
        if (c.from == 31)
            ASSERT_TRUE(resumeWithHelmet(0));
        else
            ASSERT_TRUE(arrive(31, c.from));
        EXPECT_TRUE(record(31)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), -1);
        EXPECT_EQ(playing(Level05Scene31::MUSIC_CHANNEL), "31PODKLAD");
        if (c.surfaces) {
            EXPECT_LT(movie()->currentFrame(), frameOf("poklop")) << "surfacing";
            EXPECT_TRUE(movie()->isPlaying());
            EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), "31vynoreni_ponorky");
            ASSERT_TRUE(tickUntil([&] { return at("poklop"); }, 60));
            tick();
            EXPECT_EQ(playing(Level05Scene31::HATCH_CHANNEL), "31otevre_poklop_vyskocej");
        } else {
            EXPECT_TRUE(at(Level05Scene31::REST_LABEL)) << "at rest at once";
            EXPECT_EQ(clip("ponorka.telo")->currentFrame(), Level05Scene31::SURFACED);
            EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), "") << "no surfacing sound";
            tick();
            EXPECT_TRUE(armed()) << "armed on the next frame";
        }
        ASSERT_TRUE(atRest());
        EXPECT_FALSE(movie()->isPlaying());
        EXPECT_TRUE(shown("burak"));
        EXPECT_FALSE(shown("burakRadost"));
        EXPECT_FALSE(shown("hra")) << "the race panel waits hidden";
        // The submarine's body ends surfaced and stays there.
        ASSERT_TRUE(
            tickUntil([&] { return clip("ponorka.telo")->currentFrame() == Level05Scene31::SURFACED; }, 90));
        tick(3);
        EXPECT_EQ(clip("ponorka.telo")->currentFrame(), Level05Scene31::SURFACED);
        endLevel();
    }
}

// The helmet by record 31's `prilba`, at rest and in Burak's reaction after a lost race.
TEST_F(Level05Scene31Test, TheHelmetByItsState) {
    struct Case {
        int prilba;
        bool lyingShown, lyingTakes, burakWears, promptArmed, canBeShot;
    };
    const std::vector<Case> cases = {{0, false, false, true, true, true},
                                     {1, true, true, false, false, false},
                                     {10, false, false, false, false, false},
                                     {20, false, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prilba);
        ASSERT_TRUE(resumeWithHelmet(c.prilba));
        ASSERT_TRUE(atRest());
        EXPECT_EQ(shown("prilba"), c.lyingShown);
        EXPECT_EQ(place()->takes("prilba", ProbeScene31::TAKE), c.lyingTakes);
        EXPECT_EQ(shown("burak.prilba"), c.burakWears);
        EXPECT_EQ(place()->takes("prilbaButton", ProbeScene31::ASK), c.promptArmed);
        ASSERT_TRUE(startRace());
        burakFinishes();
        tick();
        raceOver();
        EXPECT_TRUE(shown("burakRadost"));
        EXPECT_EQ(place()->prilbaShozeni, c.canBeShot ? 1 : 0);
        EXPECT_EQ(shown("burakRadost.prilba"), c.canBeShot);
        endLevel();
    }
}

TEST_F(Level05Scene31Test, BurakRefusesTheHelmetAndTheSceneReturnsToRest) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    tapOn("prilbaButton");
    EXPECT_FALSE(shown("prilbaButton"));
    EXPECT_FALSE(shown("ponorkaButton"));
    EXPECT_FALSE(shown("hraButton"));
    EXPECT_FALSE(shown("hraButton2"));
    EXPECT_GT(movie()->currentFrame(), frameOf(Level05Scene31::REFUSAL));
    EXPECT_LT(movie()->currentFrame(), frameOf("vod05-prilba01end"));
    EXPECT_FALSE(shown("burak")) << "the timeline shows the refusal";
    advance(1.0);
    EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), "31ne_ne");
    ASSERT_TRUE(atRest());
    EXPECT_TRUE(shown("burak"));
    EXPECT_TRUE(place()->takes("prilbaButton", ProbeScene31::ASK));
    EXPECT_EQ(record(31)["prilba"], Value(0));
}

// Each pumpkin shoots with its sound and takes no tap until its clip comes to frame 20, where it
// stands at frame 1 again.
TEST_F(Level05Scene31Test, EachPumpkinShootsAndRearmsAtFrame20) {
    struct Case {
        const char* pumpkin;
        ProbeScene31::Handler handler;
        const char* sound;
    };
    const std::vector<Case> cases = {{"dyne1", ProbeScene31::DYNE1, "31vystreli_vlevo"},
                                     {"dyne2", ProbeScene31::DYNE2, "31vystreli_vpravo"},
                                     {"dyne3", ProbeScene31::DYNE3, "31vystreli_druhy_zleva"}};
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumpkin);
        const std::string button = std::string(c.pumpkin) + ".button";
        EXPECT_TRUE(place()->takes(button, c.handler));
        EXPECT_EQ(clip(c.pumpkin)->currentFrame(), 1);
        tapOn(button);
        EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), c.sound);
        EXPECT_TRUE(clip(c.pumpkin)->isPlaying());
        EXPECT_FALSE(place()->takes(button, c.handler));
        EXPECT_TRUE(shown(button)) << "its tap area stays";
        ASSERT_TRUE(tickUntil([&] { return place()->takes(button, c.handler); }, 25));
        EXPECT_EQ(clip(c.pumpkin)->currentFrame(), 1);
        EXPECT_FALSE(clip(c.pumpkin)->isPlaying());
    }
}

// ---- The race ----

// The tap's jump is made outside a frame pass: the frame it shows reaches the watcher inside the jump,
// so the race is set up before the tap's frame is over.
TEST_F(Level05Scene31Test, ATapStartsTheRaceAtOnce) {
    for (const char* button : {"hraButton", "hraButton2"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(resumeWithHelmet(0));
        ASSERT_TRUE(atRest());
        const auto point = centre(button);
        touchBegin(point.x, point.y);
        tick();
        EXPECT_TRUE(place()->hraOn);
        EXPECT_EQ(place()->znacky.size(), size_t{13});
        EXPECT_EQ(playing(Level05Scene31::ENGINE_CHANNEL), "31oklepe_objevi_se_ruleta");
        EXPECT_EQ(playing(Level05Scene31::RACE_MUSIC_CHANNEL), "31podklad_ruleta");
        EXPECT_TRUE(place()->takes("closeButton", ProbeScene31::CLOSE));
        EXPECT_TRUE(place()->takes("hra.paka", ProbeScene31::LEVER));
        EXPECT_FALSE(shown("hraButton"));
        EXPECT_FALSE(shown("ponorkaButton"));
        EXPECT_TRUE(shown("hra"));
        touchEnd(point.x, point.y);
        tick();
        endLevel();
    }
}

// Burak's twelve way-points, each one of its two markers by the random source, the path closing on the
// first; other draws give other paths.
TEST_F(Level05Scene31Test, BurakDrivesARandomClosedPathOfTheMarkers) {
    std::vector<std::vector<Point>> paths;
    for (uint64_t seed : {7u, 7u, 8u}) {
        ASSERT_TRUE(resumeWithHelmet(0));
        ASSERT_TRUE(atRest());
        seedRandom(seed);
        tapOn("hraButton");
        const auto& path = place()->znacky;
        ASSERT_EQ(path.size(), size_t{13});
        EXPECT_EQ(path.front(), path.back());
        for (int i = 0; i < Level05Scene31::WAYPOINTS; ++i) {
            const Point one = at2(child("hra.z1_" + std::to_string(i)));
            const Point two = at2(child("hra.z2_" + std::to_string(i)));
            EXPECT_TRUE(path[size_t(i)] == one || path[size_t(i)] == two) << i;
        }
        paths.push_back(path);
        endLevel();
    }
    EXPECT_EQ(paths[0], paths[1]);
    EXPECT_NE(paths[0], paths[2]);
}

// The countdown: the red light at the panel's frame 25, the start at 99 (the panel stops on 100); the
// lever turns the beetle but it stays put before the start, and a lever held through it drives at once.
TEST_F(Level05Scene31Test, TheCountdownAndTheLeverBeforeTheStart) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    tapOn("hraButton");
    ASSERT_TRUE(tickUntil([&] { return panel()->currentFrame() == Level05Scene31::RED_LIGHT; }, 40));
    tick();
    EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), "31cerveny_svetlo");
    EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), "31startovani_auta");
    const Point start = at2(brouk());
    holdLever();
    EXPECT_EQ(place()->pakaOvladani, 1);
    EXPECT_FALSE(root->allowMenu()) << "no menu while the finger holds the lever";
    EXPECT_FALSE(shown("closeButton"));
    EXPECT_FALSE(shown("closeText"));
    touchMove(530, 300);
    tick(2);
    EXPECT_EQ(brouk()->rotation(), 0) << "turned right";
    EXPECT_EQ(at2(brouk()), start) << "not moving before the start";
    EXPECT_NEAR(clip("hra.paka.paka")->x(), 35, 1e-9);
    EXPECT_NEAR(clip("hra.paka.stin")->x(), 0.7 * 35 + 5, 1e-9);
    EXPECT_TRUE(clip("hra.brouk.telo")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return place()->started == 1; }, 80));
    EXPECT_EQ(panel()->currentFrame(), Level05Scene31::RACING);
    EXPECT_EQ(place()->pakaOvladani, 2);
    EXPECT_EQ(playing(Level05Scene31::BURAK_ENGINE_CHANNEL), "31jede_burak");
    EXPECT_EQ(playing(Level05Scene31::ENGINE_CHANNEL), "31jede_beruska");
    ASSERT_NE(place()->broukTween, nullptr);
    EXPECT_NE(at2(brouk()), start) << "driving from the start frame";
    const Point burakStart = at2(broukBurak());
    tick(5);
    EXPECT_NE(at2(broukBurak()), burakStart) << "Burak on his way";
    touchEnd(530, 300);
    tick();
    EXPECT_EQ(place()->pakaOvladani, 0);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(shown("closeText"));
    EXPECT_TRUE(place()->takes("closeButton", ProbeScene31::CLOSE));
    advance(Level05Scene31::LEVER_RETURN);
    EXPECT_NEAR(clip("hra.paka.paka")->x(), 0, 1e-9);
    EXPECT_NEAR(clip("hra.paka.stin")->y(), 12, 1e-9);
}

// Driven round the inside of the ring in real frames: the lap is done, the player wins (card
// "brouci", Burak's fury) and Burak cheers five times, then the party cheers and the scene rests.
TEST_F(Level05Scene31Test, ALapDrivenRoundTheRingWinsTheRace) {
    ASSERT_TRUE(resumeWithHelmet(10));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(startRace());
    holdLever();
    // Steer clockwise, a little into the middle, so the beetle slides along the inner edge.
    int frames = 0;
    while (place()->hraOn && frames++ < 800) {
        const double angle = std::atan2(brouk()->y(), brouk()->x()) + std::numbers::pi / 2 + 0.5;
        touchMove(480 + 100 * std::cos(angle), 300 + 100 * std::sin(angle));
        tick();
    }
    EXPECT_FALSE(place()->hraOn);
    EXPECT_EQ(place()->vyhra, Level05Scene31::PLAYER_WON);
    EXPECT_LT(place()->broukTween->currentProgress(), Level05Scene31::BURAK_DONE);
    EXPECT_NEAR(std::hypot(brouk()->x(), brouk()->y()), 110, 0.5);
    touchEnd(480, 300);
    raceOver();
    EXPECT_FALSE(shown("hra"));
    EXPECT_TRUE(shown("burakRadost"));
    EXPECT_FALSE(shown("burak"));
    EXPECT_NE(card("brouci"), Value(0));
    EXPECT_EQ(playing(Level05Scene31::BURAK_CHANNEL), "31zuri_prohraje");
    EXPECT_EQ(place()->prilbaShozeni, 0) << "the helmet is taken already";
    ASSERT_TRUE(tickUntil([&] { return at(Level05Scene31::CHEER); }, 5 * 17 + 10));
    EXPECT_EQ(place()->radostCounter, Level05Scene31::REACTION_LOOPS);
    EXPECT_EQ(playing(Level05Scene31::CHEER_CHANNEL), "31juchu");
    ASSERT_TRUE(atRest());
    EXPECT_FALSE(shown("burakRadost"));
}

// Won, lost, closed, tied: the result, the reaction, the card.
TEST_F(Level05Scene31Test, TheRacesEndings) {
    struct Case {
        const char* what;
        std::function<void()> end;
        int vyhra;
        bool reaction, card;
    };
    const std::vector<Case> cases = {
        {"won",
         [this] {
             lapAlmostDone({-150, 1});
         },
         Level05Scene31::PLAYER_WON, true, true},
        {"lost", [this] { burakFinishes(); }, Level05Scene31::BURAK_WON, true, false},
        {"closed", [this] { tapOn("closeButton"); }, Level05Scene31::CLOSED, false, false},
        {"tied: Burak's",
         [this] {
             lapAlmostDone({-150, 1});
             burakFinishes();
         },
         Level05Scene31::BURAK_WON, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(resumeWithHelmet(0));
        card("brouci") = 0;
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(startRace());
        c.end();
        tick();
        EXPECT_FALSE(place()->hraOn);
        EXPECT_EQ(place()->vyhra, c.vyhra);
        EXPECT_EQ(platform::TweenMax::getTweensOf(panel()).size(), size_t{1}) << "one end, one fade";
        EXPECT_FALSE(place()->takes("closeButton", ProbeScene31::CLOSE));
        EXPECT_FALSE(place()->takes("hra.paka", ProbeScene31::LEVER));
        EXPECT_TRUE(place()->znacky.empty());
        touchEnd(480, 300);
        raceOver();
        EXPECT_FALSE(shown("hra"));
        EXPECT_EQ(shown("burakRadost"), c.reaction);
        EXPECT_EQ(card("brouci") != Value(0), c.card);
        if (c.vyhra == Level05Scene31::BURAK_WON) {
            EXPECT_EQ(playing(Level05Scene31::BURAK_CHANNEL), "31burak_vyskoceni") << "Burak jumps for joy";
        }
        if (!c.reaction) {
            EXPECT_TRUE(at(Level05Scene31::REST_LABEL));
            EXPECT_TRUE(armed()) << "back at rest at once";
            EXPECT_TRUE(place()->takes("prilbaButton", ProbeScene31::ASK));
        } else {
            // Five loops, then back to rest (won: after the party's cheer).
            ASSERT_TRUE(atRest());
        }
        endLevel();
    }
}

// Burak's path takes 33 s, linearly; the race is his once it is past 98 % (after 32.34 s at his own
// pace).
TEST_F(Level05Scene31Test, BurakWinsPast98PercentOfHisPath) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(startRace());
    auto path = place()->broukTween;
    EXPECT_EQ(path->duration(), Level05Scene31::PATH_TIME);
    advance(10);
    EXPECT_NEAR(path->currentProgress(), 10 / Level05Scene31::PATH_TIME, 0.01);
    path->setCurrentProgress(0.975);
    tick();
    EXPECT_TRUE(place()->hraOn);
    path->setCurrentProgress(0.979);
    tick();
    EXPECT_FALSE(place()->hraOn);
    EXPECT_EQ(place()->vyhra, Level05Scene31::BURAK_WON);
}

// A second race in one visit: the panel is shown again at full opacity, counts down again and the
// beetles start where they started the first time.
TEST_F(Level05Scene31Test, ASecondRaceInOneVisitStartsFromAFreshPanel) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    tapOn("hraButton");
    const Point broukStart = at2(brouk());
    const Point burakStart = at2(broukBurak());
    const double burakTurn = broukBurak()->rotation();
    ASSERT_TRUE(tickUntil([&] { return place()->started == 1; }, 130));
    holdLever();
    touchMove(300, 300);
    tick(20);
    touchEnd(300, 300);
    tick();
    burakFinishes();
    tick();
    raceOver();
    EXPECT_NE(at2(brouk()), broukStart);
    ASSERT_TRUE(atRest());
    EXPECT_FALSE(shown("hra"));
    EXPECT_EQ(panel()->alpha(), 0);
    tapOn("hraButton2");
    EXPECT_TRUE(shown("hra"));
    EXPECT_EQ(panel()->alpha(), 1);
    EXPECT_TRUE(shown("closeText"));
    EXPECT_LT(panel()->currentFrame(), Level05Scene31::RED_LIGHT) << "counting down again";
    EXPECT_EQ(at2(brouk()), broukStart);
    EXPECT_EQ(at2(broukBurak()), burakStart);
    EXPECT_EQ(broukBurak()->rotation(), burakTurn);
    EXPECT_EQ(place()->checkPoints, 0);
    ASSERT_TRUE(tickUntil([&] { return place()->started == 1; }, 130));
    EXPECT_EQ(place()->broukTween->currentProgress(), 0);
}

// The race ends while the finger still holds the lever: the lever lets go (the knob springs back, the
// menu is allowed) and the finger's lift does not bring the close button back.
TEST_F(Level05Scene31Test, ALeverHeldAtTheEndIsReleased) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(startRace());
    holdLever();
    touchMove(480, 400);
    tick();
    EXPECT_NEAR(clip("hra.paka.paka")->y(), 35, 1e-9);
    burakFinishes();
    tick();
    EXPECT_FALSE(place()->hraOn);
    EXPECT_FALSE(place()->startDragPoint.has_value());
    EXPECT_EQ(place()->pakaOvladani, 0);
    EXPECT_FALSE(place()->endHandlerSet());
    EXPECT_TRUE(root->allowMenu());
    advance(Level05Scene31::LEVER_RETURN);
    EXPECT_NEAR(clip("hra.paka.paka")->y(), 0, 1e-9);
    EXPECT_NEAR(clip("hra.paka.stin")->x(), 5, 1e-9);
    EXPECT_NEAR(clip("hra.paka.stin")->y(), 12, 1e-9);
    touchEnd(480, 400);
    tick();
    EXPECT_FALSE(shown("closeButton"));
    EXPECT_FALSE(shown("closeText"));
}

// Touches: running into Burak from behind spins the beetle on the spot; being run into throws it across
// the ring; either doubles Burak's pace until a frame without contact.
TEST_F(Level05Scene31Test, ContactsSpinOrThrowTheBeetleAndSpeedBurakUp) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    // The race draws its twelve way-points, then one knock a contact.
    seedRandom(3);
    for (int i = 0; i < Level05Scene31::WAYPOINTS; ++i)
        platform::Random::random();
    const double firstDraw = platform::Random::random();
    const double secondDraw = platform::Random::random();
    seedRandom(3);
    ASSERT_TRUE(startRace());
    holdLever();
    touchMove(580, 300);  // right, full speed
    tick();
    // Burak just ahead, clockwise at the top: into him from behind.
    place()->broukTween->pause();
    broukBurak()->setX(25);
    broukBurak()->setY(-150);
    brouk()->setX(0);
    brouk()->setY(-150);
    tick();
    EXPECT_EQ(at2(brouk()), (Point{0, -150})) << "stays where it was";
    EXPECT_EQ(place()->broukTween->timeScale(), 2);
    EXPECT_EQ(playing(Level05Scene31::SPIN_CHANNEL), "31prudka_zatacka2");
    EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), Level05Scene31::knockSound(firstDraw));
    broukBurak()->setY(180);
    advance(0.5);
    EXPECT_TRUE(platform::TweenMax::isTweening(brouk())) << "spinning";
    EXPECT_EQ(at2(brouk()), (Point{0, -150})) << "on the spot";
    EXPECT_EQ(place()->broukTween->timeScale(), 2) << "no contact test while it spins";
    advance(0.55);
    EXPECT_FALSE(platform::TweenMax::isTweening(brouk()));
    EXPECT_GT(brouk()->x(), 0) << "driving on";
    EXPECT_EQ(place()->broukTween->timeScale(), 1) << "apart again";
    // Burak behind it at the top, the beetle further out: thrown to the inside.
    broukBurak()->setX(-10);
    broukBurak()->setY(-165);
    brouk()->setX(10);
    brouk()->setY(-185);
    tick();
    EXPECT_EQ(playing(Level05Scene31::SPIN_CHANNEL), "31prudcejc_zataci");
    EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), Level05Scene31::knockSound(secondDraw));
    EXPECT_EQ(place()->broukTween->timeScale(), 2);
    EXPECT_NEAR(brouk()->x(), 11.575, 1e-9) << "the step first";
    broukBurak()->setY(180);
    advance(2.05);
    EXPECT_NEAR(std::hypot(brouk()->x(), brouk()->y()), Level05Scene31::RING_INNER, 2);
    touchEnd(580, 300);
}

// ---- Burak's reaction and the helmet ----

// After a race Burak cheers with his helmet on; a tap on the second pumpkin fires nothing at once but
// at his next loop point, the helmet flies and lands at 81 (card "burak", the auto slot written), the
// party cheers, and the lying helmet is taken into the panel.
TEST_F(Level05Scene31Test, TheSecondPumpkinKnocksTheHelmetOffAndTheHelmetIsTaken) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(resumeWithHelmet(0));
        if (round == 2) card("burak") = 3;  // already found: the slot is written all the same
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(startRace());
        burakFinishes();
        tick();
        raceOver();
        ASSERT_EQ(place()->prilbaShozeni, 1);
        ASSERT_TRUE(tickUntil([&] { return reactionFrame() >= 5 && reactionFrame() < 12; }, 20));
        tapOn("dyne2.button");
        EXPECT_EQ(place()->prilbaShozeni, 2);
        EXPECT_FALSE(clip("dyne2")->isPlaying()) << "nothing fired yet";
        EXPECT_FALSE(place()->takes("dyne2.button", ProbeScene31::DYNE2));
        tapOn("dyne2.button");
        EXPECT_EQ(place()->prilbaShozeni, 2) << "a second tap does nothing";
        ASSERT_TRUE(tickUntil([&] { return reactionFrame() == Level05Scene31::REACTION_LOOP + 1; }, 20));
        EXPECT_EQ(place()->prilbaShozeni, 0);
        EXPECT_TRUE(clip("dyne2")->isPlaying());
        EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), "31vystreli_vpravo");
        ASSERT_TRUE(tickUntil([&] { return reactionFrame() == Level05Scene31::HELMET_FLIES + 1; }, 10));
        EXPECT_EQ(playing(Level05Scene31::HELMET_CHANNEL), "31vystreleni_prilby");
        ASSERT_TRUE(tickUntil([&] { return record(31)["prilba"] == Value(1); }, 70));
        EXPECT_TRUE(at(Level05Scene31::CHEER));
        EXPECT_TRUE(shown("prilba"));
        EXPECT_FALSE(shown("burakRadost"));
        EXPECT_EQ(reactionFrame(), 1);
        EXPECT_TRUE(shown("burak"));
        EXPECT_FALSE(shown("burak.prilba"));
        EXPECT_EQ(playing(Level05Scene31::CHEER_CHANNEL), "31juchu");
        EXPECT_EQ(card("burak"), Value(round == 1 ? 1 : 3));
        const auto saved =
            core::DataSaver::instance()->loadData("slotAuto")["levels"][size_t{5}]["scenes"][size_t{31}];
        EXPECT_EQ(saved["prilba"], Value(1));
        ASSERT_TRUE(atRest());
        EXPECT_FALSE(place()->takes("prilbaButton", ProbeScene31::ASK)) << "no prompt without the helmet";
        ASSERT_TRUE(place()->takes("prilba", ProbeScene31::TAKE));
        tapOn("prilba");
        EXPECT_EQ(record(31)["prilba"], Value(Level05Model::HELD));
        EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), "00inventar_cink");
        EXPECT_FALSE(place()->takes("prilba", ProbeScene31::TAKE));
        EXPECT_TRUE(tickUntil([&] { return barIcon("prilba")->visible(); }, 5)) << "prilba in";
        ASSERT_TRUE(
            tickUntil([&] { return clip("prilba")->currentFrame() == Level05Scene31::HELMET_GONE; }, 40));
        tick(3);
        EXPECT_EQ(clip("prilba")->currentFrame(), Level05Scene31::HELMET_GONE);
        endLevel();
    }
}

// Outside a reaction the second pumpkin fires at once; a reaction without a shot ends after five
// loops (lost: straight back to rest).
TEST_F(Level05Scene31Test, WithoutAShotTheReactionEndsAfterFiveLoops) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(startRace());
    burakFinishes();
    tick();
    raceOver();
    int loops = 0;
    int last = reactionFrame();
    ASSERT_TRUE(tickUntil(
        [&] {
            if (reactionFrame() < last) ++loops;
            last = reactionFrame();
            return armed();
        },
        5 * 17 + 20));
    EXPECT_EQ(loops, Level05Scene31::REACTION_LOOPS);
    EXPECT_FALSE(shown("burakRadost"));
    EXPECT_EQ(record(31)["prilba"], Value(0));
    tapOn("dyne2.button");
    EXPECT_TRUE(clip("dyne2")->isPlaying());
    EXPECT_EQ(playing(Level05Scene31::SHOT_CHANNEL), "31vystreli_vpravo");
}

// ---- The dive ----

// The dive: the hot spots go, the body dives and stops at 120, the party's jump sounds 10 frames
// later, and the level is asked for scene 35 once (the watcher records the frame it asked at).
TEST_F(Level05Scene31Test, TheDiveAsksForScene35Once) {
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    level()->holdChanges = true;
    tapOn("ponorkaButton");
    EXPECT_FALSE(shown("ponorkaButton"));
    EXPECT_FALSE(shown("prilbaButton"));
    EXPECT_FALSE(shown("hraButton"));
    EXPECT_TRUE(clip("ponorka.telo")->isPlaying());
    EXPECT_EQ(playing(16), "chozeni");
    tick(8);
    EXPECT_EQ(playing(Level05Scene31::CHEER_CHANNEL), "skujek_seskakujeme");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(20);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{Level05Scene31::MAZE_ID, 0}}));
    EXPECT_EQ(clip("ponorka.telo")->currentFrame(), Level05Scene31::DIVED);
}

TEST_F(Level05Scene31Test, TheDiveTakesTheGameToScene35) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWithHelmet(0));
    ASSERT_TRUE(atRest());
    tapOn("ponorkaButton");
    tick(80);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"35"});
    EXPECT_EQ(record(0)["previousSceneId"], Value(31));
    EXPECT_EQ(record(0)["currentSceneId"], Value(35));
}

// ---- Leaving ----

// What the scene has started ends with it: Burak's path, the lever's spring-back, the panel's fade (and
// with it the reaction), the dive's jump sound 10 frames on and the refusal's 1.0 s later.
TEST_F(Level05Scene31Test, WhatTheSceneStartedEndsWhenItIsLeft) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"Burak's path mid-race", [this] { ASSERT_TRUE(startRace()); },
         [this] {
             const Point where = at2(broukBurak());
             advance(1);
             EXPECT_EQ(at2(broukBurak()), where);
             EXPECT_EQ(playing(Level05Scene31::BURAK_ENGINE_CHANNEL), "") << "the engines are off too";
         }},
        {"the lever's spring-back",
         [this] {
             ASSERT_TRUE(startRace());
             holdLever();
             touchMove(480, 400);
             tick();
             touchEnd(480, 400);
             tick();
         },
         [this] {
             const double y = clip("hra.paka.paka")->y();
             advance(0.5);
             EXPECT_EQ(clip("hra.paka.paka")->y(), y);
         }},
        {"the panel's fade",
         [this] {
             ASSERT_TRUE(startRace());
             burakFinishes();
             tick();
         },
         [this] {
             advance(1);
             EXPECT_FALSE(shown("burakRadost")) << "no reaction";
         }},
        {"the dive's jump sound",
         [this] {
             level()->holdChanges = true;
             tapOn("ponorkaButton");
         },
         [this] {
             tick(15);
             EXPECT_EQ(playing(Level05Scene31::CHEER_CHANNEL), "");
         }},
        {"the refusal's voice", [this] { tapOn("prilbaButton"); },
         [this] {
             advance(1.5);
             EXPECT_EQ(playing(Level05Scene31::KNOCK_CHANNEL), "");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(resumeWithHelmet(0));
        ASSERT_TRUE(atRest());
        c.start();
        auto left = place();
        ASSERT_GT(left->schedule().pendingTweens(), 0);
        left->removeListeners();
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        EXPECT_TRUE(root->allowMenu());
        c.after();
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
