// House 2 and its hen house on their movie (data/04/4_02): the dark and the lit hen house, the coin
// hen, the hatched chick, the rope with the chicken running on it and the fling into the ceiling, the
// party's joy, the door, and what is left running when the party leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/runtime/Player.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level04/entities/Scene02Slepicarna.h"
#include "verdigrove/level04/scenes/Level04Scene02.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene02Slepicarna;
using scenes::Level04Scene02;

class Level04Scene02Test : public Level04SceneTest {
  protected:
    // A game resumed in house 2 with the jar used (the hen house lit), or as `prepare` leaves it.
    bool resumeLit(const Prepare& prepare = {}) {
        resume(2, [&](Records& r) {
            r.at(12)["banka"] = Level04Model::GONE;
            if (prepare) prepare(r);
        });
        return house() != nullptr;
    }
    std::shared_ptr<Level04Scene02> house() const { return scene<Level04Scene02>(); }
    std::shared_ptr<Scene02Slepicarna> hen() const { return house() ? house()->slepicarna() : nullptr; }
    std::shared_ptr<platform::MovieClip> henClip(const std::string& path) const {
        return clip("slepicarna." + path);
    }
    int henFrameOf(const std::string& label) const { return hen()->labels()->frame(label); }
    bool doorOpen() const {
        return house()->travelButtonsAllowed() && child("slepicarna.dvereButton")->visible();
    }
    // A point of the hen-house clip on the stage.
    platform::Point onStage(double x, double y) const { return child("slepicarna")->localToGlobal({x, y}); }
    // The rope at the fraction t of its way, on the stage (its control point at rest).
    platform::Point ropeAt(double t) const {
        const double cx = Scene02Slepicarna::REST_CONTROL_X, cy = Scene02Slepicarna::REST_CONTROL_Y;
        const double x = (1 - t) * (1 - t) * Scene02Slepicarna::ROPE_LEFT_X + 2 * t * (1 - t) * cx +
                         t * t * Scene02Slepicarna::ROPE_RIGHT_X;
        const double y = (1 - t) * (1 - t) * Scene02Slepicarna::ROPE_END_Y + 2 * t * (1 - t) * cy +
                         t * t * Scene02Slepicarna::ROPE_END_Y;
        return onStage(x, y);
    }
    double kureX() const { return henClip("kureLano")->x(); }
    static bool inFlingWindow(double x) {
        return x > Scene02Slepicarna::FLING_MIN_X + 20 && x < Scene02Slepicarna::FLING_MAX_X - 20;
    }

    // Grabs the rope at `from`, pulls it by (dx, dy) and waits until `ready` holds (the finger stays
    // down); returns whether it did.
    bool pull(platform::Point from, double dx, double dy, const std::function<bool()>& ready = {}) {
        touchBegin(from.x, from.y);
        tick();
        touchMove(from.x + dx, from.y + dy);
        tick();
        return !ready || tickUntil(ready, 200);
    }
};

// ---- Pure rules ----

TEST(Scene02SlepicarnaRules, TheFlingNeedsTheRopePulledTo250WithTheChickenBetweenMinus110And90) {
    struct Release {
        int controlY;
        double x;
        bool fling;
    };
    for (const auto& r : {Release{249, 0, false}, Release{250, 0, true}, Release{300, -110, true},
                          Release{250, 90, true}, Release{250, -110.5, false}, Release{250, 90.5, false},
                          Release{120, 0, false}, Release{60, -20, false}})
        EXPECT_EQ(Scene02Slepicarna::isFling(r.controlY, r.x), r.fling) << r.controlY << " " << r.x;
}

TEST(Scene02SlepicarnaRules, TheControlPointFollowsTheFingerWithinItsBounds) {
    EXPECT_EQ(Scene02Slepicarna::controlXFor(0), 0);
    EXPECT_EQ(Scene02Slepicarna::controlXFor(42.9), 42);
    EXPECT_EQ(Scene02Slepicarna::controlXFor(-42.9), -42);
    EXPECT_EQ(Scene02Slepicarna::controlXFor(900), 150);
    EXPECT_EQ(Scene02Slepicarna::controlXFor(-900), -150);
    EXPECT_EQ(Scene02Slepicarna::controlYFor(0), 120);
    EXPECT_EQ(Scene02Slepicarna::controlYFor(130.7), 250);
    EXPECT_EQ(Scene02Slepicarna::controlYFor(900), 300);
    EXPECT_EQ(Scene02Slepicarna::controlYFor(-900), 60);
}

// A draw below 1/175 would start an ambient clip on frame 0; it starts on frame 1.
TEST(Scene02SlepicarnaRules, AnAmbientClipStartsOnAFrameFrom1To174) {
    EXPECT_EQ(Scene02Slepicarna::ambientStartFrame(0), 1);
    EXPECT_EQ(Scene02Slepicarna::ambientStartFrame(0.005), 1);
    EXPECT_EQ(Scene02Slepicarna::ambientStartFrame(1.0 / 175), 1);
    EXPECT_EQ(Scene02Slepicarna::ambientStartFrame(0.5), 87);
    EXPECT_EQ(Scene02Slepicarna::ambientStartFrame(0.99999), 174);
}

TEST(Scene02SlepicarnaRules, TheJoySoundDrawsASecondNumberOnlyWhenTheFirstDoesNotDecide) {
    int firstDecided = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::seed(seed);
        const double r1 = platform::Random::random();
        const double r2 = platform::Random::random();
        const double r3 = platform::Random::random();
        platform::Random::seed(seed);
        const std::string sound = Level04Scene02::joySound();
        const double next = platform::Random::random();
        if (r1 > 0.7) {
            ++firstDecided;
            EXPECT_EQ(sound, "juchu2");
            EXPECT_EQ(next, r2) << "one draw only";
        } else {
            EXPECT_EQ(sound, r2 > 0.35 ? "juchu3" : "juchu4");
            EXPECT_EQ(next, r3);
        }
    }
    EXPECT_GT(firstDecided, 0);
}

// ---- The dark and the lit hen house ----

TEST_F(Level04Scene02Test, TheDarkHenHouseHasOnlyItsMusicTheRopeAndTheDoor) {
    resume(2);
    ASSERT_NE(hen(), nullptr);
    tick();
    EXPECT_EQ(hen()->movie()->currentFrame(), 1);
    EXPECT_FALSE(hen()->movie()->isPlaying());
    EXPECT_FALSE(henClip("vejceKlip")->visible());
    EXPECT_FALSE(henClip("kureMince")->visible());
    EXPECT_EQ(playing(7), "02podklad1");
    EXPECT_EQ(playing(6), "");
    EXPECT_EQ(playing(11), "") << "no chicken runs in the dark";
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(record(2)["visited"].toBoolean());
    for (const char* member : {"lampion", "houba", "makovice", "pirko", "vetev"})
        EXPECT_TRUE(henClip(member)->visible()) << member;
    // The rope is drawn at rest, the topmost child of the hen house.
    ASSERT_NE(hen()->rope(), nullptr);
    EXPECT_EQ(hen()->movie()->getChildAt(hen()->movie()->numChildren() - 1), hen()->rope());
    EXPECT_TRUE(hen()->rope()->hitTestPoint(ropeAt(0.5).x, ropeAt(0.5).y, true));
    EXPECT_EQ(hen()->controlY, Scene02Slepicarna::REST_CONTROL_Y);
    EXPECT_EQ(card("slepice").toInt(), 0);
}

TEST_F(Level04Scene02Test, TheLitHenHouseRestsAtItsEndWithTheChickenRunningAndTheCardOnce) {
    auto& world = core::WorldModel::instance()->levels.at(0);
    world["cardIndex"] = 4;
    ASSERT_TRUE(resumeLit());
    EXPECT_EQ(playing(6), "02podklad2");
    EXPECT_EQ(playing(7), "");
    EXPECT_TRUE(henClip("vejceKlip")->visible());
    EXPECT_TRUE(henClip("kureMince")->visible());
    tick();
    EXPECT_EQ(hen()->movie()->currentFrame(), henFrameOf("end"));
    EXPECT_EQ(card("slepice").toInt(), 5);
    EXPECT_EQ(card("lastCard").toString(), "slepice");
    EXPECT_TRUE(doorOpen());
    // The chicken runs leftwards from 65 % of its way, to the running loop on channel 11.
    EXPECT_EQ(playing(11), "02pobihani_rozsviceni");
    EXPECT_EQ(hen()->direction(), -1);
    ASSERT_NE(hen()->runTween(), nullptr);
    EXPECT_NEAR(hen()->runTween()->currentProgress(), Scene02Slepicarna::RUN_START_PROGRESS, 0.05);
    EXPECT_TRUE(henClip("kureLano")->visible());
    // A frame later the idle state: the ambient clips play, the coin hen can be tapped.
    tick();
    for (const char* ambient : {"s1", "s6", "k1", "k7"})
        EXPECT_TRUE(henClip(ambient)->isPlaying()) << ambient;
    EXPECT_TRUE(henClip("kureMince.button")->visible());
    EXPECT_FALSE(henClip("hnizda")->mouseEnabled());

    // The chicken turns at the left end and runs back, mirrored.
    ASSERT_TRUE(tickUntil([&] { return hen()->direction() == 1; }, 40));
    EXPECT_EQ(henClip("kureLano")->scaleX(), -1);
    ASSERT_TRUE(tickUntil([&] { return hen()->direction() == -1; }, 60));
    EXPECT_EQ(henClip("kureLano")->scaleX(), 1);

    // The next visit: the card is not awarded again.
    ASSERT_NE(arrive(2, 22), nullptr);
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 60));
    EXPECT_EQ(card("slepice").toInt(), 5);
    EXPECT_EQ(card("cardIndex").toInt(), 5);
}

// ---- The jar and the egg ----

TEST_F(Level04Scene02Test, TheJarLightsTheHenHouseAndItsEndAwardsTheCard) {
    resume(2, [](Records& r) {
        hold(r, "banka");
        hold(r, "vejce");
    });
    ASSERT_NE(hen(), nullptr);
    tick();
    // In the dark the egg cannot be dragged.
    const auto eggHome = barIcon("vejce")->x();
    dragBarIcon("vejce", centre("slepicarna.slepiceVejceHit"));
    tick();
    EXPECT_EQ(barIcon("vejce")->x(), eggHome);
    EXPECT_EQ(record(3)["vejce"].toInt(), Level04Model::HELD);

    // Beside the hen house the jar glides home and can be dragged again.
    const auto jarHome = barIcon("banka")->x();
    dragBarIcon("banka", {880, 560});
    tick();
    EXPECT_EQ(hen()->movie()->currentFrame(), 1);
    advance(0.55);
    EXPECT_EQ(barIcon("banka")->x(), jarHome);

    dragBarIcon("banka", centre("slepicarna.button"));
    tick();
    EXPECT_TRUE(hen()->movie()->isPlaying());
    EXPECT_FALSE(barIcon("banka")->visible());
    EXPECT_EQ(barIcon("banka")->x(), jarHome) << "the icon is put back in its place";
    EXPECT_EQ(playing(10), "02rozsviceni");
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(record(12)["banka"].toInt(), Level04Model::HELD) << "used only at the end";
    ASSERT_TRUE(tickUntil([&] { return hen()->movie()->currentFrame() == henFrameOf("rozsviceniSound"); }));
    EXPECT_EQ(playing(10), "02zarivka");
    ASSERT_TRUE(tickUntil([&] { return hen()->movie()->currentFrame() == henFrameOf("hnizda"); }));
    EXPECT_EQ(playing(6), "02podklad2");
    EXPECT_TRUE(henClip("vejceKlip")->visible());
    advance(1.05);
    EXPECT_EQ(playing(7), "") << "the dark music has faded";
    ASSERT_TRUE(tickUntil([&] { return henClip("kureMince")->visible(); }));
    ASSERT_TRUE(tickUntil([&] { return playing(11) == "02pobihani_rozsviceni"; }));
    ASSERT_TRUE(tickUntil([&] { return hen()->movie()->currentFrame() == henFrameOf("end"); }));
    EXPECT_EQ(record(12)["banka"].toInt(), Level04Model::GONE);
    EXPECT_EQ(card("slepice").toInt(), 1);
    EXPECT_TRUE(doorOpen());
    EXPECT_FALSE(hen()->movie()->isPlaying());

    // One frame on, the egg can be dragged.
    tick();
    dragBarIcon("vejce", {880, 560});
    tick();
    EXPECT_NE(barIcon("vejce")->x(), eggHome) << "the egg is on its way home";
}

// The egg counts by its registration point on the hen's round shape, not by its box: a point in a
// corner of the target's bounds misses.
TEST_F(Level04Scene02Test, TheEggDroppedOnTheBroodingHenHatchesIntoChickenOne) {
    ASSERT_TRUE(resumeLit([](Records& r) { hold(r, "vejce"); }));
    tick(3);
    auto target = child("slepicarna.slepiceVejceHit");
    const auto bounds = target->getBounds(&platform::Player::instance().stage());
    const platform::Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const platform::Point corner{bounds.x + 4, bounds.y + 4};
    ASSERT_TRUE(target->hitTestPoint(corner.x, corner.y, false));
    ASSERT_FALSE(target->hitTestPoint(corner.x, corner.y, true));
    // The finger holds the egg 55 units right of and 15 below its registration point.
    const auto finger = [](platform::Point p) {
        return platform::Point{p.x + 55, p.y + Scene02Slepicarna::VEJCE_LIFT};
    };
    const auto home = barIcon("vejce")->x();
    dragBarIcon("vejce", finger(corner));
    tick();
    EXPECT_EQ(record(3)["vejce"].toInt(), Level04Model::HELD);
    EXPECT_EQ(level()->inventoryOpen, 4) << "held open while the missed egg glides home";
    advance(0.55);
    EXPECT_EQ(barIcon("vejce")->x(), home);
    // Opened (2) once home, and at once taken on by the bar's slide (3).
    EXPECT_TRUE(level()->inventoryOpen == 2 || level()->inventoryOpen == 3) << level()->inventoryOpen;

    dragBarIcon("vejce", finger(middle));
    tick();
    EXPECT_FALSE(barIcon("vejce")->visible());
    EXPECT_EQ(barIcon("vejce")->x(), home);
    EXPECT_TRUE(henClip("vejceKlip")->isPlaying());
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(12), "02vylihnuti");
    ASSERT_TRUE(tickUntil([&] { return record(1)["kure01"].toInt() == 1; }, 300));
    EXPECT_EQ(record(3)["vejce"].toInt(), Level04Model::GONE);
    EXPECT_EQ(record(2)["vysedeneVejce"].toInt(), 1);
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(henClip("vejceKlip.kureBody")->visible());
    tick();
    EXPECT_EQ(henClip("vejceKlip")->currentFrame(), Scene02Slepicarna::VEJCE_REST);
    tapOn("slepicarna.vejceKlip.kureBody");
    EXPECT_EQ(record(1)["kure01"].toInt(), Level04Model::GONE);
}

TEST_F(Level04Scene02Test, TheDoorEndsTheDragsOfTheJarAndTheEgg) {
    resume(2, [](Records& r) { hold(r, "banka"); });
    ASSERT_NE(hen(), nullptr);
    tick();
    level()->holdChanges = true;
    tapOn("slepicarna.dvereButton");
    const auto home = barIcon("banka")->x();
    dragBarIcon("banka", centre("slepicarna.button"));
    tick();
    EXPECT_EQ(barIcon("banka")->x(), home);
    EXPECT_EQ(hen()->movie()->currentFrame(), 1);
    EXPECT_EQ(record(12)["banka"].toInt(), Level04Model::HELD);
}

// ---- The coin hen ----

TEST_F(Level04Scene02Test, TheCoinRollsOutOnlyWhileTheHenIsUpAndIsTakenFromTheFloor) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    // Under the sitting hen the coin cannot be tapped.
    tapOn("slepicarna.kureMince.minceButton1");
    EXPECT_EQ(henClip("kureMince.mince")->currentFrame(), 1);
    EXPECT_EQ(record(2)["mince"].toInt(), 0);

    tapOn("slepicarna.kureMince.button");
    EXPECT_EQ(playing(14), "02zvednuti_a_sedani");
    EXPECT_FALSE(doorOpen()) << "the door is locked while she is up";
    ASSERT_TRUE(tickUntil(
        [&] { return henClip("kureMince")->currentFrame() >= Scene02Slepicarna::KURE_MINCE_UP + 1; }));
    tapOn("slepicarna.kureMince.minceButton1");
    EXPECT_EQ(playing(13), "02kutaleni_mince");
    EXPECT_GT(henClip("kureMince.mince")->currentFrame(), 1);
    // She sits down again; the coin rolls on to the floor.
    ASSERT_TRUE(tickUntil([&] { return henClip("kureMince")->currentFrame() == 1; }, 40));
    ASSERT_TRUE(tickUntil([&] { return record(2)["mince"].toInt() == 1; }, 60));
    tick();
    EXPECT_EQ(henClip("kureMince.mince")->currentFrame(), Scene02Slepicarna::MINCE_REST);
    EXPECT_TRUE(henClip("kureMince.mince.body")->visible());
    EXPECT_TRUE(doorOpen());

    tapOn("slepicarna.kureMince.minceButton2");
    EXPECT_EQ(record(2)["mince"].toInt(), Level04Model::HELD);
    EXPECT_EQ(playing(13), "02ziskame_minci");
    tick();
    EXPECT_TRUE(level()->objectivesSprite->getChildByName("mince")->visible());
    ASSERT_TRUE(tickUntil([&] { return !henClip("kureMince.mince.body")->visible(); }, 40));
    EXPECT_EQ(henClip("kureMince.mince.body")->currentFrame(), Scene02Slepicarna::MINCE_BODY_GONE);
    // A second tap does nothing more.
    tapOn("slepicarna.kureMince.minceButton2");
    EXPECT_EQ(record(2)["mince"].toInt(), Level04Model::HELD);
}

TEST_F(Level04Scene02Test, ACoinLeftOnTheFloorWaitsThereOnTheNextVisitAndThreeCoinsElsewhereCloseThePlace) {
    ASSERT_TRUE(resumeLit([](Records& r) { r.at(2)["mince"] = 1; }));
    tick(3);
    EXPECT_EQ(henClip("kureMince.mince")->currentFrame(), Scene02Slepicarna::MINCE_REST);
    tapOn("slepicarna.kureMince.minceButton2");
    EXPECT_EQ(record(2)["mince"].toInt(), Level04Model::HELD);

    // Three coins taken in other houses: this place is closed, the hen can still be lifted.
    level_.reset();
    ASSERT_TRUE(resumeLit([](Records& r) {
        for (int place : {6, 8, 11})
            r.at(size_t(place))["mince"] = Level04Model::GONE;
    }));
    EXPECT_EQ(record(2)["mince"].toInt(), Level04Model::GONE);
    tick(2);
    EXPECT_FALSE(henClip("kureMince.mince")->visible());
    tapOn("slepicarna.kureMince.button");
    EXPECT_EQ(playing(14), "02zvednuti_a_sedani");
}

TEST_F(Level04Scene02Test, TheTwoHensLiftThemselvesWhenTappedAndCanBeTappedAgainWhenDown) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    for (const char* hen : {"nadzvednuti", "vejceKlip.nadzvednuti"}) {
        SCOPED_TRACE(hen);
        const std::string path = std::string("slepicarna.") + hen;
        sounds()->stopChannel(14);
        tapOn(path);
        EXPECT_EQ(playing(14), "02zvednuti_a_sedani");
        EXPECT_TRUE(clip(path)->isPlaying());
        // Up, she takes no tap; down again, she stands still and does.
        sounds()->stopChannel(14);
        tapOn(path);
        EXPECT_EQ(playing(14), "");
        ASSERT_TRUE(tickUntil([&] { return clip(path)->currentFrame() == 1; }, 60));
        tick();
        EXPECT_FALSE(clip(path)->isPlaying());
        tapOn(path);
        EXPECT_EQ(playing(14), "02zvednuti_a_sedani");
    }
}

// ---- The hatched chick and the party's joy ----

TEST_F(Level04Scene02Test, TheWaitingChickJoinsThePartyWhoseJoyLeavesTheDoorOpen) {
    ASSERT_TRUE(resumeLit([](Records& r) {
        r.at(1)["kure01"] = 1;
        r.at(2)["vysedeneVejce"] = 1;
        r.at(3)["vejce"] = Level04Model::GONE;
    }));
    // The idle state a frame after the rest replays the end of the hatching, which arms the chick.
    tick(3);
    EXPECT_EQ(henClip("vejceKlip")->currentFrame(), Scene02Slepicarna::VEJCE_REST);
    EXPECT_TRUE(henClip("vejceKlip.kureBody")->visible());
    EXPECT_EQ(record(1)["kure01"].toInt(), 1);
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    tapOn("slepicarna.vejceKlip.kureBody");
    EXPECT_EQ(record(1)["kure01"].toInt(), Level04Model::GONE);
    EXPECT_EQ(playing(14), "00ziskame_kure");
    EXPECT_NE(playing(18).rfind("juchu", 0), std::string::npos);
    EXPECT_GE(movie()->currentFrame(), frameOf("radost"));
    EXPECT_FALSE(henClip("lampion")->visible());
    ASSERT_TRUE(tickUntil(
        [&] { return henClip("vejceKlip.kureBody")->currentFrame() == Scene02Slepicarna::KURE_BODY_REST; },
        40));
    // Kept as the house always did: the door stays open during the joy, and leaves at once.
    EXPECT_TRUE(doorOpen());
    level()->holdChanges = true;
    tapOn("slepicarna.dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D02-odchod"));
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 2}}));
}

TEST_F(Level04Scene02Test, AfterTheJoyThePartyRestsAgainAndTheNestStaysEmpty) {
    ASSERT_TRUE(resumeLit([](Records& r) {
        r.at(1)["kure01"] = 1;
        r.at(2)["vysedeneVejce"] = 1;
        r.at(3)["vejce"] = Level04Model::GONE;
    }));
    tick(3);
    tapOn("slepicarna.vejceKlip.kureBody");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() == frameOf("D02"); }, 60));
    tick();
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(henClip("lampion")->visible());

    // The egg used in house 16 instead: the nest rests on its first frame and nothing hatches.
    level_.reset();
    ASSERT_TRUE(resumeLit([](Records& r) { r.at(1)["kure01"] = Level04Model::GONE; }));
    tick(3);
    EXPECT_EQ(henClip("vejceKlip")->currentFrame(), 1);
    EXPECT_FALSE(henClip("vejceKlip.kureBody")->visible());
}

// ---- The rope ----

TEST_F(Level04Scene02Test, APullDownWithTheChickenMidwayFlingsItIntoTheCeilingAndATapBringsItHome) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    // A finger on the drawn line itself grabs the rope.
    const auto grip = ropeAt(0.5);
    ASSERT_TRUE(hen()->rope()->hitTestPoint(grip.x, grip.y, true));
    ASSERT_TRUE(pull(grip, 0, 150, [&] { return inFlingWindow(kureX()); }));
    EXPECT_EQ(hen()->controlY, 270);
    EXPECT_EQ(hen()->controlX, 0);
    const double x = kureX();
    touchEnd(grip.x, grip.y + 150);
    tick();
    EXPECT_FALSE(henClip("kureLano")->visible());
    EXPECT_TRUE(henClip("kureHit")->visible());
    EXPECT_TRUE(henClip("kureHit")->isPlaying());
    EXPECT_DOUBLE_EQ(henClip("kureHit")->x(), x);
    EXPECT_DOUBLE_EQ(record(2)["kureHitX"].toNumber(), x);
    EXPECT_EQ(playing(11), "02odpinknuti_kratke") << "the running loop ends";
    EXPECT_EQ(playing(10), "02zabodnuti_do_stropu");
    // The rope springs back; it no longer takes the finger.
    advance(0.7);
    EXPECT_EQ(hen()->controlX, Scene02Slepicarna::REST_CONTROL_X);
    EXPECT_EQ(hen()->controlY, Scene02Slepicarna::REST_CONTROL_Y);
    ASSERT_TRUE(pull(grip, 0, 100));
    EXPECT_EQ(hen()->controlY, Scene02Slepicarna::REST_CONTROL_Y);
    touchEnd(grip.x, grip.y + 100);
    tick();

    ASSERT_TRUE(
        tickUntil([&] { return henClip("kureHit")->currentFrame() == Scene02Slepicarna::KURE_HIT_WAIT; }));
    EXPECT_EQ(record(1)["kure03"].toInt(), 1);
    tapOn("slepicarna.kureHit");
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(10), "02sundani_kurete");
    ASSERT_TRUE(
        tickUntil([&] { return henClip("kureHit")->currentFrame() == Scene02Slepicarna::KURE_HIT_LANDED; }));
    EXPECT_EQ(playing(10), "02spadnuti_kurete");
    ASSERT_TRUE(tickUntil([&] { return record(1)["kure03"].toInt() == Level04Model::GONE; }));
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(14), "00ziskame_kure");
    EXPECT_NE(playing(18).rfind("juchu", 0), std::string::npos);
    EXPECT_GE(hen()->movie()->currentFrame(), henFrameOf("radost"));
    // At the hen house's own "radostend" the buttons come back and it rests at its end.
    ASSERT_TRUE(tickUntil([&] { return hen()->movie()->currentFrame() == henFrameOf("end"); }, 60));
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    EXPECT_TRUE(doorOpen());
    ASSERT_TRUE(tickUntil(
        [&] { return henClip("kureHit")->currentFrame() == Scene02Slepicarna::KURE_HIT_LAST; }, 60));
}

TEST_F(Level04Scene02Test, AMissTwangsByHowFarTheRopeWasPulledAndTheChickenRunsOn) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    // A grip on whole units, so that the finger's displacement is exact.
    const platform::Point grip{std::round(ropeAt(0.5).x), std::round(ropeAt(0.5).y)};
    struct Pull {
        double dx, dy;
        int controlX, controlY;
        const char* twang;
    };
    // Released with the chicken midway: only the pull's depth decides, and only below 250 it misses.
    for (const auto& p :
         {Pull{0, 129, 0, 249, "02odpinknuti_dlhe"}, Pull{0, 101, 0, 221, "02odpinknuti_dlhe"},
          Pull{0, 100, 0, 220, "02odpinknuti_kratke"}, Pull{400, 0, 150, 120, "02odpinknuti_kratke"},
          Pull{-30, -400, -30, 60, "02odpinknuti_kratke"}}) {
        SCOPED_TRACE(p.controlY);
        ASSERT_TRUE(pull(grip, p.dx, p.dy, [&] { return inFlingWindow(kureX()); }));
        EXPECT_EQ(hen()->controlX, p.controlX);
        EXPECT_EQ(hen()->controlY, p.controlY);
        const double progress = hen()->runTween()->currentProgress();
        const int direction = hen()->direction();
        touchEnd(grip.x + p.dx, grip.y + p.dy);
        tick();
        EXPECT_TRUE(henClip("kureLano")->visible());
        EXPECT_EQ(playing(11), "02pobihani_rozsviceni");
        EXPECT_EQ(playing(10), p.twang);
        // Springing back, the chicken keeps its way along the rope and its direction.
        EXPECT_EQ(hen()->direction(), direction);
        EXPECT_NEAR(hen()->runTween()->currentProgress(), progress, 0.05);
        advance(0.7);
        EXPECT_EQ(hen()->controlX, Scene02Slepicarna::REST_CONTROL_X);
        EXPECT_EQ(hen()->controlY, Scene02Slepicarna::REST_CONTROL_Y);
    }
}

TEST_F(Level04Scene02Test, ATouchWithoutMoveIsJudgedAtRestAndMisses) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    const auto grip = ropeAt(0.3);
    touchBegin(grip.x, grip.y);
    tick();
    touchEnd(grip.x, grip.y);
    tick();
    EXPECT_EQ(playing(10), "02odpinknuti_kratke");
    EXPECT_TRUE(henClip("kureLano")->visible());
}

TEST_F(Level04Scene02Test, AChickenInTheCeilingWaitsThereOnTheNextVisitAndAChickenHomeIsGone) {
    ASSERT_TRUE(resumeLit([](Records& r) {
        r.at(1)["kure03"] = 1;
        r.at(2)["kureHitX"] = -37.5;
    }));
    tick(2);
    EXPECT_FALSE(henClip("kureLano")->visible());
    EXPECT_TRUE(henClip("kureHit")->visible());
    EXPECT_EQ(henClip("kureHit")->currentFrame(), Scene02Slepicarna::KURE_HIT_WAIT);
    EXPECT_DOUBLE_EQ(henClip("kureHit")->x(), -37.5);
    EXPECT_EQ(playing(11), "");
    tapOn("slepicarna.kureHit");
    EXPECT_EQ(playing(10), "02sundani_kurete");

    level_.reset();
    ASSERT_TRUE(resumeLit([](Records& r) { r.at(1)["kure03"] = Level04Model::GONE; }));
    tick(2);
    EXPECT_FALSE(henClip("kureLano")->visible());
    EXPECT_FALSE(henClip("kureHit")->visible());
}

// ---- Leaving ----

TEST_F(Level04Scene02Test, TheDoorWalksThePartyOutAndTheTeardownStopsTheHenHouseMusic) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    level()->holdChanges = true;
    tapOn("slepicarna.dvereButton");
    EXPECT_FALSE(doorOpen());
    EXPECT_FALSE(henClip("lampion")->visible());
    EXPECT_EQ(playing(9), "02prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 2}}));
    sounds()->playSound("02podklad2", 6, Level04SoundManager::ENDLESS, 0);
    sounds()->playSound("02podklad1", 7, Level04SoundManager::ENDLESS, 0);
    house()->removeListeners();
    EXPECT_EQ(playing(6), "");
    EXPECT_EQ(playing(7), "");
    EXPECT_EQ(hen(), nullptr);
}

// What the hen house starts ends with the house: the chicken's run and the rope's spring, even while
// they are still running.
TEST_F(Level04Scene02Test, LeavingWhileTheRunAndTheSpringArePendingEndsThem) {
    ASSERT_TRUE(resumeLit());
    tick(2);
    auto entity = hen();
    const auto grip = ropeAt(0.5);
    ASSERT_TRUE(pull(grip, 0, 60));
    touchEnd(grip.x, grip.y + 60);
    tick();
    ASSERT_NE(entity->controlY, Scene02Slepicarna::REST_CONTROL_Y);
    ASSERT_EQ(entity->schedule().pendingTweens(), 2) << "the run and the spring";
    auto kureLano = henClip("kureLano");
    house()->removeListeners();
    EXPECT_EQ(entity->schedule().pendingTweens(), 0);
    const double x = kureLano->x();
    const int controlY = entity->controlY;
    const int direction = entity->direction();
    advance(3);
    EXPECT_EQ(kureLano->x(), x);
    EXPECT_EQ(entity->controlY, controlY);
    EXPECT_EQ(entity->direction(), direction) << "no run ended after the house";
}

}  // namespace
}  // namespace verdigrove::level04::testing
