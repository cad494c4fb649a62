// Scene 10 of level 5, the space crossroads "nador", on its movie (data/05/5_10): the entries by the
// growth's state and the previous scene, the stuck planets pulled free, the party members pulled
// against the growth until it bursts, the far side's exits, melody, planets, seed and card, and what
// leaving ends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/Scene10Planetka1.h"
#include "verdigrove/level05/entities/Scene10Planetka3.h"
#include "verdigrove/level05/entities/Scene10Planetka5.h"
#include "verdigrove/level05/entities/Scene10Vesmir1.h"
#include "verdigrove/level05/entities/Scene10Vesmir2.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene10Planetka3;
using entities::Scene10Planetka5;
using entities::Scene10Vesmir1;
using scenes::Level05Scene10;

// Fixture for the crossroads' tests. It covers the near side, where stuck planets and party
// members are pulled against the growth, and the far side reached after the growth bursts.
class Level05Scene10Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene10> space() const { return scene<Level05Scene10>(); }
    bool resumeWith(const std::function<void(Records&)>& prepare) {
        resume(10, prepare);
        return space() != nullptr;
    }
    // Puts the scene straight on the far side by storing Level05Scene10::FAR in nador.
    static void farSide(Records& r) { r.at(10)["nador"] = Level05Scene10::FAR; }
    // Stores all six planets as pulled free and the growth's hit points as OPEN_HIT, so counted
    // pulls can damage it.
    static void allFree(Records& r) {
        for (int k = 1; k <= 6; ++k)
            r.at(10)["nadorPlanetka" + std::to_string(k)] = 1;
        r.at(10)["nadorHit"] = Scene10Vesmir1::OPEN_HIT;
    }
    bool exitsOpen() const {
        if (!space() || !space()->travelButtonsAllowed()) return false;
        // All four exits must be visible and travel allowed. One hidden exit counts as closed.
        for (const char* exit : {"button3", "button13", "button14", "button15"}) {
            if (!child(exit)->visible()) return false;
        }
        return true;
    }
    bool nearArmed() {
        return tickUntil(
            [&] {
                // The near side is ready once the movie sits on NEAR_REST with the hit marker
                // hidden. The hit marker shows only during a member's drag.
                return movie()->currentFrame() == frameOf(Level05Scene10::NEAR_REST) &&
                       !child("hit")->visible();
            },
            120);
    }
    bool farRest() {
        // Waits up to 200 ticks, which leaves room for a walk on the run clip or for the bang's
        // timeline.
        return tickUntil([&] { return record(10)["nador"].toInt() == Level05Scene10::FAR && exitsOpen(); },
                         200);
    }
    // A member pressed and the finger taken `distance` from it, straight down; then released.
    void pull(const std::string& member, double distance) {
        auto m = child(member);
        const auto button = centre(member + ".button");
        touchBegin(button.x, button.y);
        tick();
        // The distance is measured from the member's own position, not from its button's centre.
        // Two ticks pass before release, so the pull is seen at that distance.
        touchMove(m->x(), m->y() + distance);
        tick(2);
        touchEnd(m->x(), m->y() + distance);
        tick();
    }
    void endLevel() {
        // Same teardown as the garden's: destroy, drop the pointer, then 30 ticks with no level,
        // so looping cases start fresh.
        level()->destroy();
        level_.reset();
        tick(30);
    }
    // The planet's clip below the scene movie.
    std::shared_ptr<platform::MovieClip> planet(int n) const {
        // Planet 5's tappable clip is nested one level deeper, under pohyb.planetka.
        return clip(n == 5 ? "vesmir2.p5.pohyb.planetka" : "vesmir2.p" + std::to_string(n) + ".pohyb");
    }
    void tapPlanet(int n, const char* button = "button") {
        tapOn(
            std::string(n == 5 ? "vesmir2.p5.pohyb.planetka." : "vesmir2.p" + std::to_string(n) + ".pohyb.") +
            button);
    }
    bool parked(int n, int state) {
        return tickUntil(
            [&] {
                // A planet counts as parked only once its record holds the state and its clip has
                // stopped.
                return record(10)["planetka" + std::to_string(n)].toInt() == state && !planet(n)->isPlaying();
            },
            120);
    }
};

TEST_F(Level05Scene10Test, TheEntryByTheGrowthsStateAndThePreviousScene) {
    struct Case {
        int nador, from;
        const char* timelineWalk;  // played on the scene's timeline (near side)
        const char* runWalk;       // on the run clip (far side)
        int rest;                  // the state once at rest
    };
    // Each row is {nador, from scene, walk on the timeline, walk on the run clip, state at rest}.
    // A near arrival from 3, 14 or 15 walks on the timeline. A far arrival from 3, 13, 14 or 15
    // walks on the run clip. Reloads from 10, and a near arrival from 13, show the party at once.
    // nador 1 from 3 plays the bang's timeline and rests on the far side, at 2.
    const std::vector<Case> cases = {
        {0, 10, nullptr, nullptr, 0},
        {0, 3, "nador-z-roz02-do-nador", nullptr, 0},
        {0, 14, "nador-z-roz05-do-nador", nullptr, 0},
        {0, 15, "nador-z-roz06-do-nador", nullptr, 0},
        {0, 13, nullptr, nullptr, 0},
        {2, 10, nullptr, nullptr, 2},
        {2, 3, nullptr, "nador-z-roz02-do-nadorB", 2},
        {2, 13, nullptr, "nador-z-bludiste-do-nador", 2},
        {2, 14, nullptr, "nador-z-roz05-do-nadorB", 2},
        {2, 15, nullptr, "nador-z-roz06-do-nadorB", 2},
        {1, 3, "nador-velky-tresk01", nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nador << " from " << c.from);
        ASSERT_TRUE(arrive(10, c.from, 0, [&](Records& r) {
            r.at(10)["nador"] = c.nador;
            // Every non-zero growth state is seeded with all planets free, as the far side
            // expects.
            if (c.nador != 0) allFree(r);
        }));
        EXPECT_TRUE(record(10)["visited"].toBoolean());
        tick();
        if (c.timelineWalk) {
            EXPECT_GE(movie()->currentFrame(), frameOf(c.timelineWalk));
            EXPECT_LE(movie()->currentFrame(), frameOf(std::string(c.timelineWalk) + "end"));
        }
        if (c.runWalk) {
            EXPECT_TRUE(clip("run")->visible());
        }
        if (c.timelineWalk || c.runWalk) {
            EXPECT_FALSE(exitsOpen());
        }
        if (c.rest == 0) {
            ASSERT_TRUE(nearArmed());
            tick(5);
            // Even at rest the near side keeps its exits hidden, so only the growth can be worked
            // there.
            EXPECT_FALSE(exitsOpen()) << "the near side's exits are dead";
            EXPECT_FALSE(child("vesmir2")->visible());
        } else {
            ASSERT_TRUE(farRest());
            // A far side entered with nador 2 resets musicClicks to -1. The bang case leaves it at
            // 0.
            EXPECT_EQ(record(10)["musicClicks"].toInt(), c.nador == 2 ? -1 : 0);
            EXPECT_NE(space()->pylLampion, nullptr);
            EXPECT_FALSE(child("vesmir1")->visible());
            EXPECT_TRUE(planet(4)->visible());
        }
        endLevel();
    }
}

TEST(Scene10Vesmir1Windows, EachStuckPlanetsDirections) {
    struct Case {
        int planet;
        double a;
        bool holds;
    };
    // Each row is {planet, direction, holds}. Planet 5 holds 180 and -150 but not 140, so its
    // window wraps across ±180. Planet 6 holds from 161 round to -121: 160 and -120 fall outside.
    const std::vector<Case> cases = {{1, 0, true},    {1, -45, false}, {1, 39, true},   {2, -14, true},
                                     {2, 60, false},  {3, 90, true},   {3, 30, false},  {4, 149, true},
                                     {5, 180, true},  {5, -150, true}, {5, 140, false}, {5, 0, false},
                                     {6, -121, true}, {6, 161, true},  {6, 160, false}, {6, -120, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Scene10Vesmir1::windows()[size_t(c.planet - 1)].holds(c.a), c.holds)
            << c.planet << " " << c.a;
}

TEST_F(Level05Scene10Test, AStuckPlanetPulledThirtyFramesComesLooseAndLands) {
    ASSERT_TRUE(resumeWith({}));
    ASSERT_TRUE(nearArmed());
    auto growth = space()->vesmir1;
    const auto p = centre("vesmir1.vyprosteni1");
    touchBegin(p.x, p.y);
    tick();
    // A pull of 150 to the right lies inside planet 1's window, so the clip advances one frame per
    // tick: from 1 to 11 in ten ticks.
    touchMove(p.x + 150, p.y);
    tick(10);
    EXPECT_EQ(clip("vesmir1.vyprosteni1")->currentFrame(), 11);
    EXPECT_EQ(playing(10), "10pritahnou_kouli");
    // Lifted at 11 and pressed again: it goes on from there.
    touchEnd(p.x + 150, p.y);
    tick(3);
    EXPECT_EQ(clip("vesmir1.vyprosteni1")->currentFrame(), 11);
    touchBegin(p.x, p.y);
    tick();
    touchMove(p.x + 150, p.y);
    // After the second press, another 20 frames reach the thirtieth. The drag then ends by itself
    // and the per-frame handler stops, though the finger is still down.
    ASSERT_TRUE(tickUntil([&] { return growth->isDragging == 0; }, 40));
    EXPECT_FALSE(growth->enterFrameExecute) << "the pull ends with the finger still down";
    touchEnd(p.x + 150, p.y);
    ASSERT_TRUE(tickUntil([&] { return record(10)["nadorPlanetka1"].toInt() == 1; }, 30));
    // The growth's clip steps one frame per landed planet, so one landing shows frame 2. The hit
    // points stay STUCK_HIT while other planets remain stuck.
    EXPECT_EQ(clip("vesmir1.nador")->currentFrame(), 2);
    EXPECT_TRUE(child("vesmir1.nador.p1")->visible());
    EXPECT_EQ(record(10)["nadorHit"].toInt(), Scene10Vesmir1::STUCK_HIT);
}

TEST_F(Level05Scene10Test, TheLastLandingOpensTheGrowth) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        for (int k = 2; k <= 6; ++k)
            r.at(10)["nadorPlanetka" + std::to_string(k)] = 1;
    }));
    ASSERT_TRUE(nearArmed());
    // Five landings already stored put the growth at frame 6.
    EXPECT_EQ(clip("vesmir1.nador")->currentFrame(), 6);
    // Jumping to RELEASE replays planet 1's landing without a drag.
    clip("vesmir1.vyprosteni1")->gotoAndPlay(Scene10Vesmir1::RELEASE);
    ASSERT_TRUE(tickUntil([&] { return record(10)["nadorHit"].toInt() == Scene10Vesmir1::OPEN_HIT; }, 30));
    EXPECT_EQ(clip("vesmir1.nador")->currentFrame(), 6) << "the last landing does not advance the growth";
}

TEST(Level05Scene10Members, TheAngleWindows) {
    struct Case {
        const char* member;
        int rotation, held;
    };
    // Each row is {member, rotation, held angle}. lampion holds -85 at 210 but 115 at 209, and
    // raises -86 to -85. makovice gives -90 at 121 but keeps -89.
    const std::vector<Case> cases = {{"lampion", 210, -85}, {"lampion", 209, 115}, {"lampion", -86, -85},
                                     {"lampion", 0, 0},     {"houba", 136, 135},   {"houba", 210, -70},
                                     {"pirko", 229, 155},   {"pirko", 230, -45},   {"vetev", 146, -89},
                                     {"vetev", 66, 65},     {"makovice", 31, 30},  {"makovice", 121, -90},
                                     {"makovice", -89, -89}};
    for (const auto& c : cases) {
        for (const auto& m : Level05Scene10::members()) {
            // Only the table entries named like the case are checked, so a misspelt name checks
            // nothing.
            if (std::string(m.name) != c.member) continue;
            EXPECT_EQ(m.window(c.rotation), c.held) << c.member << c.rotation;
        }
    }
}

// The growth's hit points by the members' counted hits: makovice 3, lampion 2, pirko 1.
TEST_F(Level05Scene10Test, CountedPullsTakeTheMembersDamageUntilTheGrowthBursts) {
    struct Case {
        std::vector<const char*> pulls;
        int hit;
        bool bang;
    };
    // From the open growth's 3 hit points, makovice alone reaches 0 and bursts the growth, and
    // pirko alone leaves 2. Two lampion pulls reach -1, which still counts as a burst.
    const std::vector<Case> cases = {{{"makovice"}, 0, true},
                                     {{"pirko"}, 2, false},
                                     {{"lampion", "pirko"}, 0, true},
                                     {{"lampion", "lampion"}, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pulls.size());
        ASSERT_TRUE(resumeWith(allFree));
        ASSERT_TRUE(nearArmed());
        for (const char* m : c.pulls) {
            // A pull of 390 is long enough to be counted. The 15 ticks let the scene judge the
            // release before the next pull.
            pull(m, 390);
            tick(15);
        }
        EXPECT_EQ(record(10)["nadorHit"].toInt(), c.hit);
        EXPECT_EQ(record(10)["nador"].toInt() == Level05Scene10::BANG, c.bang);
        if (c.bang) {
            EXPECT_TRUE(child("vesmir2")->visible());
            ASSERT_TRUE(farRest());
            tapOn("makovice.button");
            // Once the growth has burst, a tap on a member starts no drag.
            EXPECT_TRUE(space()->isDragging.empty()) << "no member reacts after the bang";
        }
        endLevel();
    }
}

TEST_F(Level05Scene10Test, APullUnder200CountsNothingAndWhileStuckPlanetsRemainNothingIsTaken) {
    ASSERT_TRUE(resumeWith({}));
    ASSERT_TRUE(nearArmed());
    // With stuck planets left, even this long pull only plays the fall-back sound on channel 8.
    // The hit points stay STUCK_HIT.
    pull("pirko", 200 + 80 + 50);
    tick(15);
    EXPECT_EQ(playing(8), "10spadnou_zpet");
    EXPECT_EQ(record(10)["nadorHit"].toInt(), Scene10Vesmir1::STUCK_HIT);
    // Channel 8 is silenced first, so the direct checkDamage call below can show that a distance
    // of 199 plays nothing.
    sounds()->fadeOutMusic(0, 8, true);
    tick();
    space()->dragDistance = 199;
    space()->checkDamage();
    EXPECT_EQ(playing(8), "");
}

// The judgement is the scene's: leaving within 0.35 s of a release takes it along.
TEST_F(Level05Scene10Test, LeavingBeforeThePullIsJudgedEndsTheJudgement) {
    ASSERT_TRUE(resumeWith(allFree));
    ASSERT_TRUE(nearArmed());
    auto left = space();
    pull("makovice", 390);
    // The arrival comes right after the release, before the 0.35 s judgement. The departed scene
    // remembers makovice, but the records keep OPEN_HIT and NEAR.
    arrive(3, 10);
    tick(30);
    EXPECT_EQ(left->lastDrag, "makovice");
    EXPECT_EQ(record(10)["nadorHit"].toInt(), Scene10Vesmir1::OPEN_HIT);
    EXPECT_EQ(record(10)["nador"].toInt(), Level05Scene10::NEAR);
}

TEST_F(Level05Scene10Test, TheStrainSoundStepsWithThePullAndASecondDragIsIgnored) {
    ASSERT_TRUE(resumeWith({}));
    ASSERT_TRUE(nearArmed());
    auto m = child("lampion");
    const auto b = centre("lampion.button");
    touchBegin(b.x, b.y);
    tick();
    for (const auto& [distance, sound] :
         std::vector<std::pair<int, const char*>>{{80 + 69, "10natahujeme1"},
                                                  {80 + 70, "10natahujeme2"},
                                                  {80 + 210, "10natahujeme4"},
                                                  {80 + 280, "10natahujeme5"}}) {
        touchMove(m->x(), m->y() + distance);
        tick();
        EXPECT_EQ(playing(15), sound) << distance;
    }
    EXPECT_EQ(space()->isDragging, "lampion");
    // A pull of 280 past the start shows the stretch clip at frame 186.
    EXPECT_EQ(clip("lampion.tahani")->currentFrame(), 186) << "a pull of 280";
    EXPECT_TRUE(child("hit")->visible());
    // A second dragStart while lampion is held is ignored.
    space()->dragStart("pirko");
    EXPECT_EQ(space()->isDragging, "lampion");
    touchEnd(m->x(), m->y() + 400);
    tick();
    EXPECT_TRUE(space()->isDragging.empty());
    EXPECT_FALSE(child("hit")->visible());
}

// The four layers by the melody's step (a wrap from 12 to 1; another value raises channel 3).
TEST_F(Level05Scene10Test, TheMelodysLayers) {
    struct Case {
        int clicks;
        std::vector<double> volumes;  // channels 3, 4, 5, 6 after the fades, from 0.5 each
    };
    // Each row is {musicClicks, volumes of channels 3 to 6}, starting from 0.5 on each channel.
    // Steps 1 to 12 each set their own mix. 0 and 13 fall outside and only raise channel 3.
    const std::vector<Case> cases = {{1, {1, 1, 1, 0.5}},     {2, {1, 0, 1, 1}},       {3, {0, 0.5, 1, 1}},
                                     {4, {0.5, 1, 1, 1}},     {5, {0.5, 1, 0, 1}},     {6, {1, 1, 0.5, 0}},
                                     {7, {1, 1, 0.5, 1}},     {8, {1, 1, 1, 1}},       {9, {1, 0, 1, 1}},
                                     {10, {1, 0.5, 0, 0}},    {11, {1, 1, 0.5, 0.5}},  {12, {1, 1, 1, 0.5}},
                                     {0, {1, 0.5, 0.5, 0.5}}, {13, {1, 0.5, 0.5, 0.5}}};
    ASSERT_TRUE(resumeWith(farSide));
    ASSERT_TRUE(farRest());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        for (int channel = 3; channel <= 6; ++channel)
            sounds()->setVolume(channel, 0.5);
        record(10)["musicClicks"] = c.clicks;
        // clicks() acts on the stored musicClicks. The 80 ticks let its fades finish before the
        // volumes are read.
        space()->clicks();
        tick(80);
        for (int channel = 3; channel <= 6; ++channel)
            EXPECT_NEAR(sounds()->getVolume(channel), c.volumes[size_t(channel - 3)], 1e-6) << channel;
    }
    // The last case's stored 13 is left as it is.
    EXPECT_EQ(record(10)["musicClicks"].toInt(), 13);
}

// Each planet's taps: the click by the stored state, the parks, the melody and the exits.
TEST_F(Level05Scene10Test, ThePlanetsTapsByTheirState) {
    struct Case {
        int planet;
        const char* button;
        int channel;
        std::vector<std::pair<const char*, int>> taps;  // the sound and the state parked at
        int melodyTaps;
    };
    // Each row is {planet, button, channel, taps as (sound, parked state), melody steps}. Planet 1
    // cycles 1, 2, 3 and back to 1. Planets 2 and 4 stay at 2 and repeat their last click. Planet
    // 6 alternates 1 and 2 after its first click and never steps the melody.
    const std::vector<Case> cases = {
        {1,
         "button",
         9,
         {{"10zelena_klik1", 1}, {"10zelena_klik2", 2}, {"10zelena_klik3", 3}, {"10zelena_klik1", 1}},
         1},
        {2,
         "button1",
         8,
         {{"10modra2_klik1", 1}, {"10modra2_klik2", 2}, {"10modra2_klik3", 2}, {"10modra2_klik3", 2}},
         2},
        {4, "button", 13, {{"10fialova_klik1", 1}, {"10fialova_klik2", 2}, {"10fialova_klik3", 2}}, 1},
        {6,
         "button2",
         14,
         {{"10modra1_prvni_klik", 1},
          {"10modra1_dalsi_klik", 2},
          {"10modra1_dalsi_klik", 1},
          {"10modra1_dalsi_klik", 2}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet);
        ASSERT_TRUE(resumeWith(farSide));
        ASSERT_TRUE(farRest());
        // Reset for each case, so the count below is that planet's melody steps alone.
        record(10)["musicClicks"] = 0;
        for (const auto& [sound, state] : c.taps) {
            tapPlanet(c.planet, c.button);
            EXPECT_EQ(playing(c.channel), sound);
            // While a planet plays, the exits are hidden. They return two ticks after it parks.
            EXPECT_FALSE(exitsOpen()) << "hidden while the planet plays";
            ASSERT_TRUE(parked(c.planet, state)) << sound;
            tick(2);
            EXPECT_TRUE(exitsOpen());
        }
        EXPECT_EQ(record(10)["musicClicks"].toInt(), c.melodyTaps);
        endLevel();
    }
}

TEST_F(Level05Scene10Test, AParkedPlanetIsArmedOnTheFirstFrameAfterBinding) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        farSide(r);
        r.at(10)["planetka2"] = 2;
        r.at(10)["planetka1"] = 3;
    }));
    // Before any tick, stored state 2 already puts planet 2 on its second label. Planet 1's stored
    // 3 rests at frame 1, and its next tap gives the first click.
    EXPECT_EQ(planet(2)->currentFrame(), planet(2)->currentLabels().at(1).frame);
    EXPECT_EQ(planet(1)->currentFrame(), 1);
    ASSERT_TRUE(farRest());
    tapPlanet(1);
    EXPECT_EQ(playing(9), "10zelena_klik1");
}

// Planet 3: ten sheep and the seed at "stop2"; the thirteenth tap is the last and, with the others at
// their goals, gives the card. Its taps leave the exits usable.
TEST_F(Level05Scene10Test, PlanetThreesSheepSeedAndTheCard) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        farSide(r);
        r.at(10)["planetka1"] = 1;
        r.at(10)["planetka2"] = 2;
        r.at(10)["planetka4"] = 1;
        // The other five planets sit at the states the card needs, so planet 3's last tap can give
        // it.
        r.at(10)["planetka5"] = Scene10Planetka5::CHASE;
        r.at(10)["planetka6"] = 1;
        r.at(10)["planetka3"] = 2;
    }));
    ASSERT_TRUE(farRest());
    // Each entry of the shears table is one tap: the count stored, the sound and its channel.
    // Unlike the other planets' taps, these leave the exits open.
    for (const auto& s : Scene10Planetka3::shears()) {
        SCOPED_TRACE(s.count);
        tapPlanet(3);
        EXPECT_EQ(record(10)["planetka3"].toInt(), s.count);
        EXPECT_EQ(playing(s.channel), s.sound);
        EXPECT_TRUE(exitsOpen());
        // The entry with no sheep left reveals the seed, within 40 ticks.
        if (s.sheep == 0) {
            ASSERT_TRUE(tickUntil([&] { return record(10)["pecka"].toInt() == 1; }, 40));
            EXPECT_TRUE(child("vesmir2.p3.pohyb.pecka.button")->visible());
        }
        tick(2);
    }
    EXPECT_GT(card("vesmir").toInt(), 0);
    tick(20);
    // After the thirteenth tap the tenth sheep rests on SHEARED.
    EXPECT_EQ(clip("vesmir2.p3.pohyb.ovce10")->currentFrame(), Scene10Planetka3::SHEARED);
    tapOn("vesmir2.p3.pohyb.pecka.button");
    // Taking the seed marks it held, plays its sound on channel 12, and hides the seed within 80
    // ticks.
    EXPECT_EQ(record(10)["pecka"].toInt(), Level05Model::HELD);
    EXPECT_EQ(playing(12), "10khaki_bereme");
    ASSERT_TRUE(tickUntil([&] { return !child("vesmir2.p3.pohyb.pecka")->visible(); }, 80));
}

// The eighth seed taken elsewhere (here, as the level counts it: its record and `peckaDelete`) withdraws
// this one before the reveal: the planet neither reveals nor offers it, and no ninth seed is counted.
TEST_F(Level05Scene10Test, AWithdrawnSeedIsNotRevealed) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        farSide(r);
        seeds(r, {{4, 10}, {6, 20}, {7, 10}, {9, 10}, {12, 10}, {22, 10}, {23, 10}});
        r.at(10)["planetka3"] = 10;
    }));
    ASSERT_TRUE(farRest());
    auto level05 = std::dynamic_pointer_cast<Level05>(level());
    // The eighth seed is counted as the level counts it: record 27 held, then peckaDelete.
    record(27)["pecka"] = Level05Model::HELD;
    level05->peckaDelete();
    ASSERT_EQ(record(10)["pecka"].toInt(), Level05Model::WITHDRAWN);
    tapPlanet(3);
    EXPECT_EQ(record(10)["planetka3"].toInt(), 11);
    // The tap still moves the sheep on, but the seed's reveal sound is not played on channel 10.
    EXPECT_NE(playing(10), "10khaki_diamant");
    tick(30);
    EXPECT_FALSE(child("vesmir2.p3.pohyb.pecka")->visible());
    EXPECT_EQ(record(10)["pecka"].toInt(), Level05Model::WITHDRAWN);
    // getPeckaNumber(true) still reports seven, so the withdrawn seed adds nothing.
    EXPECT_EQ(level05->getPeckaNumber(true), 7) << "seven carried, no ninth seed";
    tapPlanet(3);
    EXPECT_EQ(record(10)["planetka3"].toInt(), 12) << "the sheep go on";
    // Taken before the reveal on an earlier visit: hidden as well.
    arrive(10, 10, 0, [](Records& r) { r.at(10)["pecka"] = Level05Model::HELD; });
    tick(3);
    EXPECT_FALSE(child("vesmir2.p3.pohyb.pecka")->visible());
}

TEST_F(Level05Scene10Test, PlanetFivesChaseSwellsUnderTheFingerAndItsFadesEndWithTheScene) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        farSide(r);
        // Stored 2 puts planet 5 one tap before the chase. That tap plays the dwarf's sound and
        // then the chase loop at full volume.
        r.at(10)["planetka5"] = 2;
    }));
    ASSERT_TRUE(farRest());
    tapPlanet(5);
    EXPECT_EQ(playing(15), "10cervena_trpaslik");
    ASSERT_TRUE(tickUntil([&] { return playing(15) == "10cervena_honicka"; }, 60));
    EXPECT_EQ(record(10)["planetka5"].toInt(), Scene10Planetka5::CHASE);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 1);
    // The finger leaves the planet: 1.5 s later the fade starts; the party leaves first.
    const auto p = centre("vesmir2.p5.pohyb.planetka.button");
    touchBegin(p.x, p.y);
    tick();
    // Once the finger slides off the planet, a delayed fade is scheduled on the chase, so pending
    // tweens exist.
    touchMove(10, 10);
    tick();
    auto chase = space()->vesmir2->planetka5;
    EXPECT_GT(chase->schedule().pendingTweens(), 0);
    arrive(3, 10);
    // The chase's pending fades are empty after the party leaves.
    EXPECT_EQ(chase->schedule().pendingTweens(), 0);
}

// Entered with the chase reached, the loop runs silent; a finger over the planet swells it, and one
// that leaves and comes back within 1.5 s keeps it at full volume (the leave's fade is dropped).
TEST_F(Level05Scene10Test, PlanetFivesChaseOnALaterVisitAndAFingerComingBack) {
    ASSERT_TRUE(resumeWith([](Records& r) {
        farSide(r);
        r.at(10)["planetka5"] = Scene10Planetka5::CHASE;
    }));
    ASSERT_TRUE(farRest());
    EXPECT_EQ(playing(15), "10cervena_honicka");
    // Entered with CHASE stored, the loop runs on channel 15 at volume 0.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 0);
    const auto p = centre("vesmir2.p5.pohyb.planetka.button");
    touchBegin(10, 10);
    tick();
    touchMove(p.x, p.y);
    tick(20);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 1);
    touchMove(10, 10);
    // The finger leaves for 10 ticks, less than the 1.5 s delay, and comes back, so the volume
    // stays at 1.
    tick(10);
    touchMove(p.x, p.y);
    tick(200);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), 1);
    touchEnd(p.x, p.y);
    // Lifting the finger lets the loop die away to 0 within 200 ticks.
    ASSERT_TRUE(tickUntil([&] { return sounds()->getVolume(15) == 0; }, 200)) << "lifted: it dies away";
}

TEST_F(Level05Scene10Test, AnExitHidesThePlanetsTapsAndWalksToItsScene) {
    struct Case {
        const char* exit;
        int scene;
    };
    for (const auto& c :
         std::vector<Case>{{"button3", 3}, {"button13", 13}, {"button14", 14}, {"button15", 15}}) {
        SCOPED_TRACE(c.exit);
        ASSERT_TRUE(resumeWith(farSide));
        ASSERT_TRUE(farRest());
        level()->holdChanges = true;
        tapOn(c.exit);
        // The tap on an exit drops the lamp at once, hides the planets' buttons and shows the
        // level's button block, before the held change arrives.
        EXPECT_EQ(space()->pylLampion, nullptr);
        EXPECT_FALSE(child("vesmir2.p1.pohyb.button")->visible());
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        // Each exit asks for its own scene. The change is held rather than performed, so the test
        // can end the level itself.
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
