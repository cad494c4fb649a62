// The mechanic the shooting place's three fights share, one case per way they differ: the first
// charge, the aim point, the steps and hit radii, tough monsters and their eyes, the deaths, the loss
// detectors and the shot sounds; and what all three keep (the charge that takes back the shot before
// last, the lantern's touch target after a tough monster's death).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level06ShooterTestSupport.h"
#include "platform/core/Log.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene06;
using scenes::Level06Scene07;
using scenes::Level06Scene08;

// Scene 6 charges by itself 4 frames after the start; scenes 7 and 8 only by a touch on their lantern.
TEST_F(Level06ShooterTest, TheFirstChargeComesByItselfOnlyOnThePath) {
    auto* six = resumeFight(6);
    ASSERT_NE(six, nullptr);
    ASSERT_TRUE(tickUntil([&] { return child("startButton")->visible(); }, 5));
    tapOn("startButton");
    EXPECT_EQ(six->shooter().gameState(), 1);
    ASSERT_TRUE(tickUntil([&] { return six->shooter().charged() == 1; }, 4));
    EXPECT_EQ(six->shooter().slotState(0), Level06ShooterScene::SLOT_CHARGED);

    struct Case {
        int scene;
        const char* lantern;
    };
    for (const Case& c : std::vector<Case>{{7, "houby.l2"}, {8, "l2"}}) {
        SCOPED_TRACE(c.scene);
        level_.reset();
        auto* h = resumeFight(c.scene);
        ASSERT_NE(h, nullptr);
        tick(20);
        EXPECT_EQ(h->shooter().gameState(), 1);
        EXPECT_EQ(h->shooter().charged(), 0);
        tapOn(c.lantern);
        EXPECT_EQ(h->shooter().charged(), 1);
        EXPECT_EQ(playing(Level06ShooterScene::CHARGE_CHANNEL), "06lampion_ziska_seminko");
        // The lantern is not touched again until the shot is fired.
        EXPECT_EQ(h->shooter().nextSlot(), 0);
    }
}

// Scene 6 aims at the monster's body; scenes 7 and 8 at the monster clip itself.
TEST_F(Level06ShooterTest, TheAimPoint) {
    auto* six = resumeFight(6);
    ASSERT_NE(six, nullptr);
    hold(*six);
    six->fightOn();
    auto body = clip("z2.telo");
    body->setX(200);
    body->setY(-120);
    const auto z2 = clip("z2");
    EXPECT_DOUBLE_EQ(six->aim(2).x, z2->x() + 200);
    six->aimShot(0, 2, 0, 0);
    six->flyOnce();
    EXPECT_EQ(six->shooter().zlounState(2), Level06ShooterScene::HIT);
    // At the monster's own place the shot is still far from the body.
    six->aimShot(1, 3, 0, 0);
    clip("z3.telo")->setX(300);
    six->flyOnce();
    EXPECT_GE(six->shooter().slotState(1), Level06ShooterScene::FLYING);

    for (int id : {7, 8}) {
        SCOPED_TRACE(id);
        level_.reset();
        auto* h = resumeFight(id);
        ASSERT_NE(h, nullptr);
        hold(*h);
        const std::string path = h->shooter().rules().prefix + "z2";
        h->aimShot(0, 2, 5, 5);
        EXPECT_DOUBLE_EQ(h->shotAt(0).x, clip(path)->x() + 5);
        h->flyOnce();
        EXPECT_EQ(h->shooter().slotState(0), Level06ShooterScene::SLOT_SPENT);
    }
}

// One step of a shot at a distance straight to the left of its target: a hit, or a move by the
// fraction the distance gives.
TEST_F(Level06ShooterTest, StepsAndHitRadii) {
    struct Case {
        int scene;
        int monster;
        double distance;
        // 0: a hit, else the divisor of the step.
        double step;
    };
    const std::vector<Case> cases = {
        {6, 1, 19, 0},   {6, 1, 21, 7},   {6, 1, 79, 7},    {6, 1, 80, 15},  {6, 1, 149, 15},
        {6, 1, 150, 20}, {6, 6, 21, 7},   {7, 2, 19, 0},    {7, 2, 59, 5},   {7, 7, 59, 0},
        {7, 7, 61, 5},   {7, 7, 80, 10},  {7, 2, 150, 20},  {8, 1, 19, 0},   {8, 1, 109, 5},
        {8, 18, 109, 0}, {8, 18, 111, 5}, {8, 18, 120, 12}, {8, 1, 199, 12}, {8, 1, 200, 20},
    };
    int current = 0;
    ShooterHands* h = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(cat("scene ", c.scene, " monster ", c.monster, " at ", c.distance));
        if (c.scene != current) {
            level_.reset();
            h = resumeFight(c.scene);
            ASSERT_NE(h, nullptr);
            hold(*h);
            h->fightOn();
            current = c.scene;
        }
        h->activate(c.monster);
        h->aimShot(0, c.monster, -c.distance, 0);
        const auto before = h->shotAt(0);
        h->flyOnce();
        if (c.step == 0) {
            EXPECT_EQ(h->shooter().slotState(0), Level06ShooterScene::SLOT_SPENT);
            EXPECT_TRUE(clip(h->shooter().rules().prefix + "vybuch1")->visible());
        } else {
            EXPECT_EQ(h->shooter().slotState(0), Level06ShooterScene::FLYING + c.monster);
            EXPECT_NEAR(h->shotAt(0).x - before.x, int(c.distance) / c.step, 1e-9);
            EXPECT_EQ(clip(h->shooter().rules().prefix + "ocas1")->x(), h->shotAt(0).x);
        }
    }
}

// The tough monsters lose an eye a hit and die at the last; a shot still flying at them afterwards
// only explodes.
TEST_F(Level06ShooterTest, ToughMonstersLoseAnEyeAHit) {
    struct Case {
        int scene;
        int monster;
        int hp;
        // The eye of the first hit, and the sound of the first and second hits ("" none).
        const char* firstEye;
        const char* firstSound;
        const char* secondSound;
        const char* deathSound;
    };
    const std::vector<Case> cases = {
        {6, 6, 3, "z6.telo.oci.o1", "06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2", "06vybuch_boss"},
        {7, 7, 5, "houby.z7.oci.o1", "06vybuchnuti_vetsiho1", "06vybuchnuti_vetsiho2", "06vybuch_boss"},
        {7, 1, 2, "houby.z1.telo.o1", "", "", "06vybuch_zlouna"},
        {8, 18, 17, "z18.oci.o17", nullptr, nullptr, "06vybuch_boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat("scene ", c.scene, " monster ", c.monster));
        level_.reset();
        auto* h = resumeFight(c.scene);
        ASSERT_NE(h, nullptr);
        hold(*h);
        h->fightOn();
        h->activate(c.monster);
        auto& shooter = h->shooter();
        EXPECT_EQ(shooter.hitPoints(c.monster), c.hp);
        auto manager = sounds();
        manager->stopChannel(Level06ShooterScene::BIG_HIT_CHANNEL);
        h->aimShot(0, c.monster, 0, 0);
        h->flyOnce();
        EXPECT_EQ(shooter.hitPoints(c.monster), c.hp - 1);
        EXPECT_EQ(clip(c.firstEye)->currentFrame(), c.scene == 6 ? 1 : 2);
        tick();
        EXPECT_GT(clip(c.firstEye)->currentFrame(), 1);
        if (c.firstSound) {
            EXPECT_EQ(playing(Level06ShooterScene::BIG_HIT_CHANNEL), c.firstSound);
        }
        h->aimShot(1, c.monster, 0, 0);
        h->flyOnce();
        if (c.secondSound && c.hp > 2) {
            EXPECT_EQ(playing(Level06ShooterScene::BIG_HIT_CHANNEL), c.secondSound);
        }
        for (int hit = 3; hit <= c.hp; ++hit) {
            EXPECT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::ACTIVE);
            h->aimShot(0, c.monster, 0, 0);
            h->flyOnce();
        }
        EXPECT_EQ(shooter.hitPoints(c.monster), 0);
        EXPECT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::HIT);
        EXPECT_EQ(playing(Level06ShooterScene::HIT_CHANNEL), c.deathSound);
        manager->stopChannel(Level06ShooterScene::HIT_CHANNEL);
        h->aimShot(1, c.monster, 0, 0);
        h->flyOnce();
        EXPECT_EQ(shooter.slotState(1), Level06ShooterScene::SLOT_SPENT);
        EXPECT_EQ(shooter.hitPoints(c.monster), 0);
        EXPECT_EQ(playing(Level06ShooterScene::HIT_CHANNEL), "");
    }
}

// A hit monster's death: the body (scene 6) or the clip; dead at its last frame; a second shot at a
// dying monster starts its death again.
TEST_F(Level06ShooterTest, DeathFrames) {
    struct Case {
        int scene;
        int monster;
        const char* dying;
        int deadAt;
        int restOn;
    };
    const std::vector<Case> cases = {
        {6, 2, "z2.telo", 50, 50}, {7, 3, "houby.z3", 50, 50}, {8, 4, "z4", 49, 50}, {8, 18, "z18", 99, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dying);
        level_.reset();
        auto* h = resumeFight(c.scene);
        ASSERT_NE(h, nullptr);
        hold(*h);
        h->fightOn();
        h->activate(c.monster);
        auto& shooter = h->shooter();
        const int hits = shooter.hitPoints(c.monster) > 0 ? shooter.hitPoints(c.monster) : 1;
        for (int hit = 0; hit < hits; ++hit) {
            h->aimShot(hit % 2, c.monster, 0, 0);
            h->flyOnce();
        }
        ASSERT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::HIT);
        auto dying = clip(c.dying);
        dying->gotoAndStop(c.deadAt - 1);
        h->monstersOnce();
        EXPECT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::HIT);
        dying->gotoAndStop(c.deadAt);
        h->monstersOnce();
        EXPECT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::DEAD);
        EXPECT_EQ(dying->currentFrame(), c.restOn);
        if (c.monster != 18) {
            h->aimShot(0, c.monster, 0, 0);
            h->flyOnce();
            EXPECT_EQ(shooter.zlounState(c.monster), Level06ShooterScene::HIT);
        }
    }
}

// A monster that gets to the party unhit: its own attack frame (scene 6), its deadline on the
// mushrooms' clock (7), its collision label (8). A hit one passes harmlessly.
TEST_F(Level06ShooterTest, TheThreeLossDetectors) {
    struct Case {
        int scene;
        int monster;
        // The clock's path ("" the scene) and the frame of the loss.
        const char* clock;
        int frame;
        bool hitFirst;
        bool lost;
    };
    const std::vector<Case> cases = {
        {6, 1, "z1", 155, false, true},     {6, 6, "z6", 230, false, true},
        {6, 4, "z4", 119, false, false},    {6, 5, "z5", 110, true, false},
        {7, 6, "houby", 123, false, true},  {7, 7, "houby", 720, false, true},
        {7, 3, "houby", 329, false, false}, {7, 2, "houby", 390, true, false},
        {8, 19, "", 0, false, true},        {8, 18, "", 0, false, true},
        {8, 3, "", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cat("scene ", c.scene, " monster ", c.monster, " at ", c.frame));
        level_.reset();
        auto* h = resumeFight(c.scene);
        ASSERT_NE(h, nullptr);
        hold(*h);
        h->fightOn();
        if (c.hitFirst) {
            h->activate(c.monster);
            h->aimShot(0, c.monster, 0, 0);
            h->flyOnce();
        }
        if (std::string(c.clock).empty()) {
            movie()->gotoAndStop(frameOf(cat("c", c.monster)));
        } else {
            clip(c.clock)->gotoAndStop(c.frame);
        }
        h->monstersOnce();
        EXPECT_EQ(h->shooter().gameState(), c.lost ? 2 : 1);
        if (c.lost) {
            EXPECT_TRUE(clip("fade")->visible());
            EXPECT_EQ(playing(Level06ShooterScene::LOSS_CHANNEL), "06lampion_dostal_zasah");
            // A second monster getting there during the fade changes nothing.
            sounds()->stopChannel(Level06ShooterScene::LOSS_CHANNEL);
            h->monstersOnce();
            EXPECT_EQ(playing(Level06ShooterScene::LOSS_CHANNEL), "");
        }
    }
}

// Two shots fly at a time; a charge of the slot whose shot still flies takes that shot back.
TEST_F(Level06ShooterTest, AChargeTakesBackTheShotBeforeLast) {
    auto* h = resumeFight(8);
    ASSERT_NE(h, nullptr);
    hold(*h);
    h->fightOn();
    for (int n : {1, 2})
        h->activate(n);
    auto& shooter = h->shooter();
    h->charge();
    h->fire(1);
    h->charge();
    h->fire(2);
    EXPECT_EQ(shooter.slotState(0), Level06ShooterScene::FLYING + 1);
    EXPECT_EQ(shooter.slotState(1), Level06ShooterScene::FLYING + 2);
    h->charge();
    EXPECT_EQ(shooter.slotState(0), Level06ShooterScene::SLOT_CHARGED);
    h->flyOnce();
    const auto lantern = clip("l2");
    EXPECT_EQ(h->shotAt(0).x, lantern->x());
    EXPECT_EQ(h->shotAt(0).y, lantern->y());
    EXPECT_EQ(shooter.zlounState(1), Level06ShooterScene::ACTIVE);
}

// Scene 6's shot sounds follow the target; 7's and 8's are drawn from the random source (the same
// under the same seed), on channel 5 + the target (7) or 5 + the slot (8), and the teardowns leave
// those channels alone (12 in scene 7, 5 in scene 8).
TEST_F(Level06ShooterTest, ShotSoundsAndTheirChannels) {
    auto* six = resumeFight(6);
    ASSERT_NE(six, nullptr);
    hold(*six);
    six->charge();
    six->fire(3);
    EXPECT_EQ(playing(8), "06vystrel3");
    six->charge();
    six->fire(6);
    EXPECT_EQ(playing(11), "06vystrel1");

    struct Case {
        int scene;
        int monster;
        int channel;
    };
    for (const Case& c : std::vector<Case>{{7, 7, 12}, {8, 18, 5}}) {
        SCOPED_TRACE(c.scene);
        level_.reset();
        auto* h = resumeFight(c.scene);
        ASSERT_NE(h, nullptr);
        hold(*h);
        std::vector<std::vector<std::string>> runs(2);
        for (auto& names : runs) {
            platform::Random::seed(42);
            for (int shot = 0; shot < 6; ++shot) {
                h->charge();
                const int slot = h->shooter().nextSlot();
                h->fire(c.monster);
                // Scene 8's sound goes by the slot: only the first slot's is on the channel looked at.
                if (c.scene == 8 && slot != 0) continue;
                names.push_back(playing(c.channel));
                EXPECT_EQ(names.back().rfind("06vystrel", 0), 0u);
                EXPECT_LE(names.back().back(), '4');
            }
        }
        EXPECT_EQ(runs[0], runs[1]);
        level()->holdChanges = false;
        auto before = level()->currentScene;
        level()->changeScene(c.scene == 7 ? 8 : 1);
        ASSERT_TRUE(tickUntil([&] { return level()->currentScene != before && entered(); }, 300));
        EXPECT_NE(playing(c.channel), "") << "left to end by itself";
    }
}

// The crab's (scene 6) and the big mushroom's (7) death take the lantern's touch target only while no
// other monster comes: with one still active the lantern can be charged and that one shot. Monster 1
// of scene 7 never takes it; the boss's (8) always does, a small monster still coming or not.
TEST_F(Level06ShooterTest, AToughDeathLeavesTheLanternWhileAnotherMonsterComes) {
    using Disarm = Level06ShooterScene::Disarm;
    struct Case {
        int scene;
        int tough;
        int other;
        const char* target;
        Disarm disarm;
    };
    const std::vector<Case> cases = {{6, 6, 5, "l2.button", Disarm::WHILE_ALONE},
                                     {7, 7, 2, "houby.l2", Disarm::WHILE_ALONE},
                                     {7, 1, 0, "houby.l2", Disarm::NEVER},
                                     {8, 18, 1, "l2", Disarm::ALWAYS}};
    for (const Case& c : cases) {
        for (bool otherActive : {true, false}) {
            SCOPED_TRACE(cat("scene ", c.scene, " monster ", c.tough, otherActive ? " with " : " alone"));
            level_.reset();
            auto* h = resumeFight(c.scene);
            ASSERT_NE(h, nullptr);
            hold(*h);
            h->fightOn();
            h->activate(c.tough);
            if (otherActive && c.other) h->activate(c.other);
            auto& shooter = h->shooter();
            // The last hit's shot is fired: the lantern is armed again.
            const int hits = shooter.hitPoints(c.tough);
            for (int hit = 0; hit < hits; ++hit) {
                h->charge();
                h->fire(c.tough);
                h->aimShot(hit % 2, c.tough, 0, 0);
                h->flyOnce();
            }
            ASSERT_EQ(shooter.zlounState(c.tough), Level06ShooterScene::HIT);
            tapOn(c.target);
            const bool armed =
                c.disarm == Disarm::NEVER || (c.disarm == Disarm::WHILE_ALONE && otherActive && c.other);
            EXPECT_EQ(shooter.charged(), armed ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace verdigrove::level06::testing
